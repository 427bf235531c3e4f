/*
 * Applies light and then contrast to each pixel in place, either on a row table or on a QImage
 * first replaced by its pixels::toSystemPicture form.
 */
#include "LightContrast.h"

#include "ColourMixes.h"

namespace {

// Round(s / 3) >= 160 for a sum s of three components: s / 3 is never a half, so
// the rounding is (s + 1) div 3.
constexpr bool isLight(int sum) { return (sum + 1) / 3 >= 160; }

} // namespace

void C_AppLumCst(const TRGB& rows, int height, int width, int light, int contrast)
{
    if (light == 0 && contrast == 0)
        return;
    using colourmix::clampByte;
    for (int y = 0; y < height; ++y) {
        PixelRGB* row = rows[std::size_t(y)];
        for (int x = 0; x < width; ++x) {
            PixelRGB& p = row[x];
            const int r = clampByte(p.r + light);
            const int g = clampByte(p.g + light);
            const int b = clampByte(p.b + light);
            // The light or dark choice is made on the components after light was added. For
            // example, (150,150,150) with light 20 gives a sum of 510 and a mean of 170, so
            // contrast 30 lifts each component to 200.
            const int d = isLight(r + g + b) ? contrast : -contrast;
            p.r = clampByte(r + d);
            p.g = clampByte(g + d);
            p.b = clampByte(b + d);
        }
    }
}

void C_AppLumCst(QImage& picture, int light, int contrast)
{
    if (picture.isNull() || (light == 0 && contrast == 0))
        return;
    picture = pixels::toSystemPicture(picture);
    C_AppLumCst(rowTable(picture), picture.height(), picture.width(), light, contrast);
}
