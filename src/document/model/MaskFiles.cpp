/*
 * Converts a layer mask, one opacity byte per pixel, to and from its file picture, where the
 * opacity lies in the red byte and green and blue are 255. maskToPicture and maskFromPicture go
 * through a QImage. encodeMaskBmp writes the BMP rows straight from the mask, and
 * maskFromSystemBitmap reads the rows straight back, so neither builds the full picture. Readers
 * count any red above 100 as 100, and MasqueVersBitmap is encoding followed by writing.
 */
#include "document/model/MaskFiles.h"

#include "pictures/PictureWriters.h"
#include "pictures/SystemBitmap.h"
#include "text/TextFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

QImage maskToPicture(const Trans& mask, int width, int height)
{
    // White start: only red is rewritten below, so green and blue stay 255.
    QImage picture = pixels::newPicture(width, height, CouleursCles::white);
    if (picture.isNull())
        return picture;
    const TRGB rows = rowTable(picture);
    // Only the overlap of picture and mask is copied; rows and columns past the mask get red 0, so
    // a 3 x 2 mask in a 5 x 4 picture leaves columns 3-4 and rows 2-3 at 0.
    const int h = std::min(height, mask.height());
    const int w = std::min(width, mask.width());
    for (int y = 0; y < height; ++y) {
        PixelRGB* row = rows[std::size_t(y)];
        if (y >= h) {
            for (int x = 0; x < width; ++x)
                row[x].r = 0;
            continue;
        }
        const std::uint8_t* m = mask.row(y);
        for (int x = 0; x < w; ++x)
            row[x].r = m[x];
        for (int x = w; x < width; ++x)
            row[x].r = 0;
    }
    return picture;
}

Trans maskFromPicture(const QImage& picture)
{
    const QImage p = pixels::toSystemPicture(picture);
    Trans mask(p.width(), p.height(), 0);
    const ConstTRGB rows = rowTable(p);
    for (int y = 0; y < p.height(); ++y) {
        const PixelRGB* row = rows[std::size_t(y)];
        std::uint8_t* m = mask.row(y);
        for (int x = 0; x < p.width(); ++x)
            m[x] = std::min<std::uint8_t>(row[x].r, 100);
    }
    return mask;
}

bool maskFromSystemBitmap(const QByteArray& bytes, QSize size, Trans& mask, QString& why)
{
    pictures::SystemBitmapRows rows;
    const pictures::LoadResult checked = pictures::systemBitmapRows(bytes, rows);
    if (checked.error != pictures::LoadError::None) {
        why = checked.reason;
        return false;
    }
    // The size is checked before the mask is assigned, so a file of the wrong size leaves mask as
    // it was.
    if (rows.width != size.width() || rows.height != size.height()) {
        why = QStringLiteral("not of the size of its layer");
        return false;
    }
    mask = Trans(int(rows.width), int(rows.height), 0);
    for (qint64 y = 0; y < rows.height; ++y) {
        const unsigned char* in = rows.row(y);
        std::uint8_t* m = mask.row(int(y));
        for (qint64 x = 0; x < rows.width; ++x)
            m[x] = std::min<std::uint8_t>(in[3 * x + 2], 100);
    }
    return true;
}

bool encodeMaskBmp(const Trans& mask, int width, int height, QByteArray& out, QString* error)
{
    if (!pixels::isAcceptableSize(width, height)) {
        // No partial bytes are left in out.
        out.clear();
        if (error)
            *error = QStringLiteral("mask picture of %1 x %2 cannot be made").arg(width).arg(height);
        return false;
    }
    const int h = std::min(height, mask.height());
    const int w = std::min(width, mask.width());
    return pictures::encodeBmpRows(
        width, height,
        [&mask, width, w, h](int y, uchar* o) {
            // Blue and green 255, the opacity in red; places beyond the mask 0.
            const std::uint8_t* m = y < h ? mask.row(y) : nullptr;
            // Rows past the mask have no known pixels and come out as FF FF 00 throughout.
            const int known = m ? w : 0;
            int x = 0;
            // Four pixels at a time: FF FF m0 FF | FF m1 FF FF | m2 FF FF m3.
            for (; x + 4 <= known; x += 4, o += 12) {
                // Opacities 10, 20, 30 and 40 give the bytes FF FF 0A, FF FF 14, FF FF 1E and FF
                // FF 28 for the four pixels.
                const std::uint32_t words[3] = {0xFF00FFFFu | (std::uint32_t(m[x]) << 16),
                                                0xFFFF00FFu | (std::uint32_t(m[x + 1]) << 8),
                                                0x00FFFF00u | std::uint32_t(m[x + 2]) | (std::uint32_t(m[x + 3]) << 24)};
                std::memcpy(o, words, sizeof words);
            }
            // The zero to three pixels left after the groups of four.
            for (; x < known; ++x, o += 3) {
                o[0] = 255;
                o[1] = 255;
                o[2] = m[x];
            }
            for (int x = known; x < width; ++x, o += 3) {
                o[0] = 255;
                o[1] = 255;
                o[2] = 0;
            }
        },
        out, error);
}

bool MasqueVersBitmap(int height, int width, const QString& file, const Trans& mask, QString* error)
{
    QByteArray bytes;
    // The file is written only after the encoding succeeded.
    return encodeMaskBmp(mask, width, height, bytes, error) && textfile::writeBytes(file, bytes, error);
}
