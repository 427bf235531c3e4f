/*
 * Paints the pixels a mask gives 0 onto a copy of a picture, and builds an ARGB32 picture whose
 * alpha is the mask read as a percentage, its transparent pixels first painted white through
 * paintTransparentPart.
 */
#include "TransparentPart.h"

#include <algorithm>

namespace pixels {

namespace {

bool matches(const QImage& picture, const Trans& mask)
{
    return mask.width() == picture.width() && mask.height() == picture.height();
}

} // namespace

QImage paintTransparentPart(const QImage& picture, const Trans& mask, PixelRGB colour)
{
    if (picture.isNull() || !matches(picture, mask))
        return picture;
    // copy() gives a separate buffer, so painting never reaches the caller's picture.
    QImage out = picture.format() == QImage::Format_RGB32 ? picture.copy() : toSystemPicture(picture);
    const TRGB rows = rowTable(out);
    for (int y = 0; y < out.height(); ++y) {
        const std::uint8_t* m = mask.row(y);
        PixelRGB* row = rows[std::size_t(y)];
        for (int x = 0; x < out.width(); ++x)
            if (m[x] == 0)
                row[x] = colour;
    }
    return out;
}

QImage withMaskAsAlpha(const QImage& picture, const Trans& mask)
{
    if (picture.isNull())
        return {};
    QImage out = paintTransparentPart(picture, mask, CouleursCles::white).convertToFormat(QImage::Format_ARGB32);
    // On a mismatched mask nothing was painted, and the converted picture keeps full alpha.
    if (out.isNull() || !matches(picture, mask))
        return out;
    for (int y = 0; y < out.height(); ++y) {
        const std::uint8_t* m = mask.row(y);
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Bytes above 100 count as 100; the +50 rounds half up: 50 gives (12750 + 50) / 100 =
            // 128.
            const int alpha = (std::min<int>(m[x], 100) * 255 + 50) / 100;
            row[x] = (row[x] & 0x00FFFFFFu) | (QRgb(alpha) << 24);
        }
    }
    return out;
}

} // namespace pixels
