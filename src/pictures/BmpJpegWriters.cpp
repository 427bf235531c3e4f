/*
 * Turns pictures into file bytes: a 24-bit uncompressed BMP built by hand, or a JPEG through Qt's
 * image writer. Each is encoded into a byte array first, and the write functions then write those
 * bytes whole. encodeBmpRows lays the 54-byte header and asks a callback for each row's blue,
 * green and red bytes, bottom row first. encodeBmp supplies those rows from the picture in the
 * system format. On an encoding failure the output array is left empty, and the reason goes to
 * `error` when one is given.
 */
#include "PictureWriters.h"

#include "Pixels.h"
#include "text/TextFile.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdint>
#include <cstring>

namespace pictures {
namespace {

void putLe16(uchar* p, std::uint32_t v)
{
    p[0] = uchar(v);
    p[1] = uchar(v >> 8);
}
void putLe32(uchar* p, std::uint32_t v)
{
    putLe16(p, v & 0xFFFF);
    putLe16(p + 2, v >> 16);
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool encodeBmpRows(int width, int height, const std::function<void(int, uchar*)>& row, QByteArray& out,
                   QString* error)
{
    if (width <= 0 || height <= 0) {
        out.clear();
        return fail(error, QStringLiteral("no picture to write"));
    }
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    const qint64 rowBytes = (qint64(width) * 3 + 3) & ~qint64(3);
    const qint64 imageBytes = rowBytes * height;
    constexpr int kFileHeader = 14;
    constexpr int kInfoHeader = 40;
    const qint64 total = kFileHeader + kInfoHeader + imageBytes;
    // The file size field is 32 bits, so larger totals are refused before any room is taken.
    if (total > 0x7FFFFFFF) {
        out.clear();
        return fail(error, QStringLiteral("picture too large for a BMP file"));
    }
    // The room `out` already has is used again: every byte is written below.
    out.resize(total);
    auto* p = reinterpret_cast<uchar*>(out.data());
    std::memset(p, 0, kFileHeader + kInfoHeader);
    p[0] = 'B';
    p[1] = 'M';
    putLe32(p + 2, std::uint32_t(total));
    putLe32(p + 10, kFileHeader + kInfoHeader);
    uchar* info = p + kFileHeader;
    putLe32(info, kInfoHeader);
    putLe32(info + 4, std::uint32_t(width));
    putLe32(info + 8, std::uint32_t(height)); // positive: rows bottom-up
    putLe16(info + 12, 1);                    // planes
    putLe16(info + 14, 24);                   // bits a pixel
    putLe32(info + 16, 0);                    // no compression
    putLe32(info + 20, std::uint32_t(imageBytes));
    putLe32(info + 24, 3780); // 96 pixels an inch
    putLe32(info + 28, 3780);

    uchar* rowOut = p + kFileHeader + kInfoHeader;
    const std::size_t padding = std::size_t(rowBytes - qint64(width) * 3);
    // Rows are taken from the last picture row to the first, matching the positive height in the
    // header.
    for (int y = height - 1; y >= 0; --y, rowOut += rowBytes) {
        row(y, rowOut);
        // The padding is zeroed after the callback, so no old bytes of a reused buffer remain in
        // it.
        std::memset(rowOut + qint64(width) * 3, 0, padding);
    }
    return true;
}

bool encodeBmp(const QImage& picture, QByteArray& out, QString* error)
{
    if (picture.isNull()) {
        out.clear();
        return fail(error, QStringLiteral("no picture to write"));
    }
    const QImage src = pixels::toSystemPicture(picture);
    const int width = src.width();
    return encodeBmpRows(
        width, src.height(),
        [&src, width](int y, uchar* o) {
            const uchar* in = src.constScanLine(y);
            int x = 0;
            // Four pixels (blue, green, red, unused) give three words of
            // blue, green, red bytes.
            for (; x + 4 <= width; x += 4, in += 16, o += 12) {
                std::uint32_t p[4];
                std::memcpy(p, in, sizeof p);
                // On a little-endian processor, word 0 holds pixel 0's three bytes and pixel 1's
                // blue, word 1 holds pixel 1's green and red with pixel 2's blue and green, and
                // word 2 holds pixel 2's red and pixel 3's three bytes.
                const std::uint32_t words[3] = {(p[0] & 0xFFFFFFu) | (p[1] << 24),
                                                ((p[1] >> 8) & 0xFFFFu) | (p[2] << 16),
                                                ((p[2] >> 16) & 0xFFu) | (p[3] << 8)};
                std::memcpy(o, words, sizeof words);
            }
            for (; x < width; ++x, in += 4) {
                *o++ = in[0];
                *o++ = in[1];
                *o++ = in[2];
            }
        },
        out, error);
}

bool writeBmp(const QString& path, const QImage& picture, QString* error)
{
    QByteArray bytes;
    // The file is written only when encoding succeeded, so `error` holds the first failure.
    return encodeBmp(picture, bytes, error) && textfile::writeBytes(path, bytes, error);
}

bool encodeJpeg(const QImage& picture, int quality, QByteArray& out, QString* error)
{
    out.clear();
    if (picture.isNull())
        return fail(error, QStringLiteral("no picture to write"));
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // A quality outside 1..100 is held at the nearer end: 0 becomes 1, and 150 becomes 100.
    writer.setQuality(std::clamp(quality, 1, 100));
    if (!writer.write(pixels::toSystemPicture(picture))) {
        out.clear();
        return fail(error, QStringLiteral("JPEG: %1").arg(writer.errorString()));
    }
    return true;
}

bool writeJpeg(const QString& path, const QImage& picture, int quality, QString* error)
{
    QByteArray bytes;
    return encodeJpeg(picture, quality, bytes, error) && textfile::writeBytes(path, bytes, error);
}

} // namespace pictures
