#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>

// Colours of the system: the pixel of a 24-bit picture, the Windows colour integer,
// the conversions between them, the colour tests with their fixed thresholds and
// the key colours that mark zones in pictures.

// A Windows colour integer: red in the low byte, then green, then blue.
using ColorRef = std::uint32_t;

// One pixel as it lies in memory in a picture (QImage::Format_RGB32): blue, green,
// red, then a byte that the format wants at 255. Passed by value it is the 32-bit
// integer whose byte 0 is blue, byte 1 green and byte 2 red.
struct PixelRGB {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t x = 255;
};
static_assert(sizeof(PixelRGB) == 4);
static_assert(std::endian::native == std::endian::little,
              "PixelRGB mirrors the memory layout of a little-endian RGB32 picture");

// The pixel of the given red, green and blue.
constexpr PixelRGB FaireRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return PixelRGB{blue, green, red, 255};
}

// Red from the colour's low byte, green from its second, blue from its third.
// No system colour is resolved: the high byte is ignored.
constexpr PixelRGB CouleurVersRGB(ColorRef colour)
{
    return FaireRGB(std::uint8_t(colour), std::uint8_t(colour >> 8), std::uint8_t(colour >> 16));
}

constexpr ColorRef RGBVersCouleur(PixelRGB p)
{
    return ColorRef(p.r) | (ColorRef(p.g) << 8) | (ColorRef(p.b) << 16);
}

// --- Colour tests (R, G, B are the pixel's red, green and blue) -----------------

constexpr bool CouleursEgales(PixelRGB a, PixelRGB b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The pixel in memory equals the colour integer.
constexpr bool PixelEgalCouleur(const PixelRGB* pixel, ColorRef colour)
{
    return CouleursEgales(*pixel, CouleurVersRGB(colour));
}

// Each of R, G and B differs by at most 10 x tolerance (tolerance 0 is equality).
constexpr bool CouleursProches(int tolerance, PixelRGB a, PixelRGB b)
{
    const int limit = 10 * tolerance;
    return std::abs(a.r - b.r) <= limit && std::abs(a.g - b.g) <= limit
        && std::abs(a.b - b.b) <= limit;
}

constexpr bool EstClair(PixelRGB p) { return p.r > 128 && p.g > 128 && p.b > 128; }
constexpr bool EstNoir(PixelRGB p) { return p.r < 9 && p.g < 9 && p.b < 9; }
constexpr bool EstGris(PixelRGB p) { return p.r == p.g && p.g == p.b && p.r > 20; }
constexpr bool EstRougePur(PixelRGB p) { return p.b == 0 && p.g == 0 && p.r > 0; }
constexpr bool EstRougePur5(PixelRGB p) { return p.b == 0 && p.g == 0 && p.r > 5; }
constexpr bool VertEgalBleu(PixelRGB p)
{
    return p.b != 0 && p.g != 0 && p.r > 0 && p.b != p.r && p.g == p.b;
}
constexpr bool VertEgalBleu6(PixelRGB p)
{
    return p.b != 0 && p.g != 0 && p.r >= 6 && p.b != p.r && p.g == p.b;
}
// No two of R, G, B are both 0 and no two are both 255: false for black, white and
// the pure primaries and secondaries.
constexpr bool EstCouleurNuancee(PixelRGB p)
{
    const auto both = [](int u, int v) { return (u == 0 && v == 0) || (u == 255 && v == 255); };
    return !both(p.r, p.g) && !both(p.g, p.b) && !both(p.r, p.b);
}

// --- Key colours ---------------------------------------------------------------
// Colours that mark zones of tincture, fur and drawing pictures. Always refer to
// them by name.
namespace CouleursCles {
inline constexpr PixelRGB black = FaireRGB(0, 0, 0);
// An unfilled zone.
inline constexpr PixelRGB white = FaireRGB(255, 255, 255);
// A transparent or cut zone.
inline constexpr PixelRGB red = FaireRGB(255, 0, 0);
// The zone of a fur picture that takes its second tincture (the spots).
inline constexpr PixelRGB cyan = FaireRGB(0, 255, 255);
// The zone of a fur picture that takes its first tincture (the field).
inline constexpr PixelRGB paleCyan = FaireRGB(100, 255, 255);
inline constexpr PixelRGB green = FaireRGB(0, 255, 0);
// The fill marker of the renderer: paints a found zone, never expected in a picture.
inline constexpr PixelRGB zoneMarker = FaireRGB(1, 255, 1);
// The empty colour of drawing overlays.
inline constexpr PixelRGB overlayEmpty = FaireRGB(1, 2, 254);
inline constexpr PixelRGB blue = FaireRGB(0, 0, 255);
} // namespace CouleursCles
