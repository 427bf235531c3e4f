#pragma once

#include "Colours.h"

#include <algorithm>
#include <cstdint>

// Colour mixing, channel by channel. "Rounded" is to the nearest integer with
// halves to even, computed exactly in integers.

namespace colourmix {

// numerator / denominator rounded, halves to even (both non-negative). Without
// branches: pixel loops call it for every channel, and the rest is as good as
// random there.
constexpr int divideRoundHalfEven(int numerator, int denominator)
{
    const int q = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    return q + int(twiceRest > denominator) + (int(twiceRest == denominator) & q & 1);
}

constexpr std::uint8_t clampByte(int v) { return std::uint8_t(std::clamp(v, 0, 255)); }

// Per channel: rounded(((scale - weight) x first + weight x second) / scale).
constexpr PixelRGB weighted(int weight, int scale, PixelRGB first, PixelRGB second)
{
    const auto mix = [&](int a, int b) {
        return clampByte(divideRoundHalfEven((scale - weight) * a + weight * b, scale));
    };
    return FaireRGB(mix(first.r, second.r), mix(first.g, second.g), mix(first.b, second.b));
}

} // namespace colourmix

// (100 - p) % of the first and p % of the second; p is an opacity percent (a
// value above 100 counts as 100).
constexpr PixelRGB MelangerPourcent(std::uint8_t percent, PixelRGB first, PixelRGB second)
{
    return colourmix::weighted(std::min<int>(percent, 100), 100, first, second);
}

// The weight w = (2 x red of the first) modulo 256 goes to the second, 255 - w to
// the first (a red of 128 keeps the first; 127 gives almost all the second).
constexpr PixelRGB MelangerCouleurs(PixelRGB first, PixelRGB second)
{
    return colourmix::weighted((2 * first.r) % 256, 255, first, second);
}

// Per channel: rounded(first x second / 255).
constexpr PixelRGB MultiplierCouleurs(PixelRGB first, PixelRGB second)
{
    const auto mul = [](int a, int b) {
        return std::uint8_t(colourmix::divideRoundHalfEven(a * b, 255));
    };
    return FaireRGB(mul(first.r, second.r), mul(first.g, second.g), mul(first.b, second.b));
}

// Per channel: colour - amount, clamped to 0..255.
constexpr PixelRGB DecalerCouleur(int amount, PixelRGB colour)
{
    using colourmix::clampByte;
    const int a = std::clamp(amount, -256, 256);
    return FaireRGB(clampByte(colour.r - a), clampByte(colour.g - a), clampByte(colour.b - a));
}

// A pixel laid over a place of a composition: its colour and the place's new
// opacity percent.
struct CombinedPixel {
    PixelRGB colour;
    std::uint8_t opacity = 0;
};

// Lays the image pixel L of opacity percent M over the place holding D with the
// opacity percent A:
//   A = 0    the place takes L with opacity M;
//   A = 100  (100 - M) % of D and M % of L, opacity 100;
//   else     per channel V = ((D x A / 3) x k / 100 + ((100 - A / 3) x k / 100 + 3M) x L) / 100
//            with k = 100 - 3M, rounded and held in 0..255; opacity M + (100 - M) x A / 100
//            rounded.
// Rounding is halves to even. A and M above 100 count as 100, so the opacity
// always stays within 0..100.
//
// combinePartlyOpaque is the third case alone (0 < A < 100, M <= 100).
CombinedPixel combinePartlyOpaque(int displayOpacity, int imageOpacity, PixelRGB display,
                                  PixelRGB image);
inline CombinedPixel CombinerPixel(std::uint8_t displayOpacity, std::uint8_t imageOpacity,
                                   PixelRGB display, PixelRGB image)
{
    // The two common cases stay inline: an empty place, an opaque place.
    const int a = std::min<int>(displayOpacity, 100);
    const int m = std::min<int>(imageOpacity, 100);
    if (a == 0)
        return {image, std::uint8_t(m)};
    if (a == 100)
        return {MelangerPourcent(std::uint8_t(m), display, image), 100};
    return combinePartlyOpaque(a, m, display, image);
}
