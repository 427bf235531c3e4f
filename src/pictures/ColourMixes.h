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

// Lays the image pixel L of opacity percent M over the place holding D with the
// opacity percent A:
//   A = 0    the place takes L with opacity M;
//   A = 100  (100 - M) % of D and M % of L, opacity 100;
//   else     per channel V = ((D x A / 3) x k / 100 + ((100 - A / 3) x k / 100 + 3M) x L) / 100
//            with k = 100 - 3M, rounded and held in 0..255; opacity M + (100 - M) x A / 100
//            rounded.
// Rounding is halves to even, of the exact value. A and M above 100 count as 100,
// so the opacity always stays within 0..100.
//
// All three cases are one sum over 30000: V = (w x D + (30000 - w) x L) / 30000
// with w = A x k in the third case (the two weights of its formula add up to
// 30000), w = 0 in the first and w = 300 x (100 - M) in the second. Every pixel
// then takes the same integer steps, with no branch, so that loops over runs of
// partly opaque pixels are vectorised.
namespace colourmix {

constexpr int kCombineScale = 30000;

// The weight of the place's colour D, over kCombineScale (a, m within 0..100).
constexpr int placeWeight(int a, int m)
{
    const int partial = a * (100 - 3 * m);
    const int opaque = 300 * (100 - m);
    return a == 100 ? opaque : partial; // a = 0 gives 0 through `partial`
}

// rounded((w x d + (scale - w) x l) / scale), held in 0..255.
constexpr std::uint8_t combineChannel(int w, int d, int l)
{
    const int n = std::clamp(w * d + (kCombineScale - w) * l, 0, 255 * kCombineScale);
    return std::uint8_t(divideRoundHalfEven(n, kCombineScale));
}

// rounded(m + (100 - m) x a / 100).
constexpr std::uint8_t combinedOpacity(int a, int m)
{
    return std::uint8_t(divideRoundHalfEven(100 * m + (100 - m) * a, 100));
}

} // namespace colourmix

// A pixel laid over a place of a composition: its colour and the place's new
// opacity percent.
struct CombinedPixel {
    PixelRGB colour;
    std::uint8_t opacity = 0;
};

constexpr CombinedPixel CombinerPixel(std::uint8_t displayOpacity, std::uint8_t imageOpacity,
                                      PixelRGB display, PixelRGB image)
{
    using namespace colourmix;
    const int a = std::min<int>(displayOpacity, 100);
    const int m = std::min<int>(imageOpacity, 100);
    const int w = placeWeight(a, m);
    return {FaireRGB(combineChannel(w, display.r, image.r), combineChannel(w, display.g, image.g),
                     combineChannel(w, display.b, image.b)),
            combinedOpacity(a, m)};
}

namespace colourmix {

// The code the runs below take: the widest vectors the processor has (512 or
// 256 bits) or plain loops. Every code gives the same bytes.
enum class RunCode { Plain, Vector256, Vector512 };
// Lets the runs take at most `widest` (tests check each code the processor
// has); returns the code they now take.
RunCode limitRunCode(RunCode widest);
// The code the runs take now; the program's other vector loops follow it too.
RunCode currentRunCode();

} // namespace colourmix

// Lays a run of `count` image pixels with their opacity bytes over places and
// their opacity bytes, pixel i over place i (CombinerPixel for each).
void combineRun(PixelRGB* places, std::uint8_t* placeOpacity, const PixelRGB* pixels,
                const std::uint8_t* pixelOpacity, int count);

// Mixes a run of `count` pixels into places, pixel i at percents[i] over place i
// (MelangerPourcent for each).
void mixRun(PixelRGB* places, const PixelRGB* pixels, const std::uint8_t* percents, int count);
