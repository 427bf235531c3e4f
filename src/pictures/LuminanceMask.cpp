/*
 * Turns a picture into a dark-stroke mask in place, using one grey table that is built on first
 * use and then shared by both overloads.
 */
#include "LuminanceMask.h"

#include "text/Numbers.h"

#include <array>
#include <cmath>

namespace {

// The grey of each luminance 0..255.
const std::array<std::uint8_t, 256>& greyOfLuminance()
{
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        for (int l = 0; l < 256; ++l) {
            const int v = numbers::roundToInt(std::sqrt(l / 255.0) * 255.0);
            // Only luminance 0..3 keeps its grey (0, 16, 23, 28). Luminance 4 gives 32, so every
            // luminance from 4 up turns white.
            t[std::size_t(l)] = std::uint8_t(v > 30 ? 255 : v);
        }
        return t;
    }();
    return table;
}

} // namespace

void MasqueLuminance(const TRGB& rows, int height, int width)
{
    const auto& grey = greyOfLuminance();
    for (int y = 0; y < height; ++y) {
        PixelRGB* row = rows[std::size_t(y)];
        for (int x = 0; x < width; ++x) {
            // The weights sum to 420, so l stays within 0..255 and always indexes the table.
            const int l = (130 * row[x].r + 220 * row[x].g + 70 * row[x].b) / 420;
            const std::uint8_t v = grey[std::size_t(l)];
            row[x] = FaireRGB(v, v, v);
        }
    }
}

void MasqueLuminance(QImage& picture)
{
    if (picture.isNull())
        return;
    picture = pixels::toSystemPicture(picture);
    MasqueLuminance(rowTable(picture), picture.height(), picture.width());
}
