#include "document/filters/FilterSteps.h"

#include "pictures/LuminanceMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <new>
#include <utility>

namespace {

constexpr int kMaskDark = 30; // mask values below this are dark strokes

// Held within 0..255 by minimum and maximum, with no branch: pixel loops call it
// for every channel.
std::uint8_t clampByte(double v) { return std::uint8_t(std::min(std::max(v, 0.0), 255.0)); }
std::uint8_t clampByte(int v) { return std::uint8_t(std::clamp(v, 0, 255)); }
// Round to nearest, halves to even, as std::nearbyint gives it in the default
// rounding mode, inline (the library call costs more than the rest of a pixel):
// past 1.5 x 2^52 a double has no fraction bits, so the sum is rounded to an
// integer, and taking the constant back is exact (|v| below 2^51).
double roundHalfEven(double v)
{
    constexpr double kNoFraction = 6755399441055744.0;
    return (v + kNoFraction) - kNoFraction;
}
// Values beyond -1 and 256 are held there first: they end at 0 and 255 alike.
std::uint8_t roundByte(double v) { return clampByte(roundHalfEven(std::min(std::max(v, -1.0), 256.0))); }

// A row to write of a picture that shares its pixels with no other: reached
// without QImage's detach, which is not safe from several threads at once.
PixelRGB* rowOf(QImage& picture, int y)
{
    return reinterpret_cast<PixelRGB*>(const_cast<uchar*>(std::as_const(picture).constScanLine(y)));
}

// The eight directions, north first, clockwise (x right, y down).
constexpr std::array<std::array<int, 2>, 8> kDirections{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// Round(value + k x (8 - intensite / 2)) for every dark value, k = Round(30 / n x d).
std::array<std::uint8_t, kMaskDark> fadedValues(int n, int d, int intensite)
{
    const double k = std::nearbyint(30.0 / n * d);
    const double e = k * (8.0 - intensite / 2.0);
    std::array<std::uint8_t, kMaskDark> t{};
    for (int v = 0; v < kMaskDark; ++v)
        t[std::size_t(v)] = roundByte(v + e);
    return t;
}

// Lays the dark pixels moved by (dx, dy) onto the rows y0..y1 of the plane:
// `lay` decides what a pixel becomes.
template <class Lay>
void layMoved(const DarkRows& dark, GreyPlane& plane, int dx, int dy, int y0, int y1, Lay lay)
{
    const int width = plane.width;
    const int from = std::max(y0, dy), to = std::min(y1, int(dark.size()) + dy);
    for (int y = from; y < to; ++y) {
        std::uint8_t* row = plane.row(y);
        for (const DarkPixel& p : dark[std::size_t(y - dy)]) {
            const int x = p.x + dx;
            if (x >= 0 && x < width)
                lay(row[x], p.value);
        }
    }
}

} // namespace

void GreyPlane::reset(int w, int h, std::uint8_t fill)
{
    width = w;
    height = h;
    bytes.assign(std::size_t(w) * std::size_t(h), fill);
}

namespace {

// Keeps a work picture of the size that no one else holds (its pixels were
// written by the last run and are written again before they are read); makes
// a new one otherwise. False when memory runs out.
bool keepOrMake(QImage& picture, int width, int height)
{
    if (picture.size() == QSize(width, height) && picture.format() == QImage::Format_RGB32 && picture.isDetached())
        return true;
    picture = QImage(width, height, QImage::Format_RGB32);
    return !picture.isNull();
}

} // namespace

bool AllouerTamponsFiltres(TamponsFiltres& buffers, int height, int width)
{
    if (!pixels::isAcceptableSize(width, height)) {
        buffers = TamponsFiltres{};
        return false;
    }
    // Every step writes each pixel of its output before anything reads it: the
    // pictures need no fill (untouched pages cost no memory), and those of an
    // earlier run of the same size serve again.
    for (QImage* p : {&buffers.Result, &buffers.Source, &buffers.Layer}) {
        if (!keepOrMake(*p, width, height)) {
            buffers = TamponsFiltres{};
            return false;
        }
    }
    return true;
}

bool AllouerMasque(TamponsFiltres& buffers, int height, int width)
{
    try {
        if (!keepOrMake(buffers.Mask, width, height))
            return false;
        buffers.Blur.reset(width, height, 255);
        buffers.Shadow.reset(width, height, 255);
        // Rows emptied, their room kept for the next dark pixels.
        for (std::vector<DarkPixel>& row : buffers.dark)
            row.clear();
        buffers.dark.resize(std::size_t(height));
    } catch (const std::bad_alloc&) {
        buffers.Mask = QImage();
        return false;
    }
    return true;
}

bool AllouerTamponFormes(TamponsFiltres& buffers, int height, int width)
{
    if (buffers.Shapes.size() == QSize(width, height) && buffers.Shapes.format() == QImage::Format_RGB32
        && buffers.Shapes.isDetached()) {
        buffers.Shapes.fill(Qt::white);
        return true;
    }
    buffers.Shapes = pixels::newPicture(width, height);
    return !buffers.Shapes.isNull();
}

void MasquerTraits(const QImage& picture, TamponsFiltres& buffers, int y0, int y1)
{
    const int width = picture.width();
    TRGB rows(std::size_t(y1 - y0));
    for (int y = y0; y < y1; ++y) {
        auto* out = rowOf(buffers.Mask, y);
        std::copy_n(reinterpret_cast<const PixelRGB*>(picture.constScanLine(y)), width, out);
        rows[std::size_t(y - y0)] = out;
    }
    MasqueLuminance(rows, y1 - y0, width);
    for (int y = y0; y < y1; ++y) {
        const PixelRGB* row = rows[std::size_t(y - y0)];
        std::vector<DarkPixel>& dark = buffers.dark[std::size_t(y)];
        dark.clear();
        for (int x = 0; x < width; ++x)
            if (row[x].r < kMaskDark)
                dark.push_back({x, row[x].r});
    }
}

void FiltrerFlou(const DarkRows& dark, GreyPlane& blur, int largeur, int intensite, int y0, int y1)
{
    // Each target row takes the minimum of whole rows: for each d, the dark rows
    // d above, d below and its own, each laid as the row of the values its dark
    // pixels lay (white elsewhere), shifted by -d, 0 or d. The same minimum as
    // laying every dark pixel in turn, at a cost that no longer grows with the
    // dark pixels 64 times over, and in loops the compiler makes vector code.
    largeur = std::min(largeur, kMaxBlurWidth);
    const int width = blur.width;
    const int rows = int(dark.size());
    y1 = std::min(y1, blur.height);
    if (largeur < 1 || y0 >= y1 || width <= 0)
        return;
    // The laid rows of the source rows [first, last) for one d; an empty one
    // for a row without dark pixels.
    const int first = std::max(0, y0 - largeur), last = std::min(rows, y1 + largeur);
    if (first >= last)
        return;
    static thread_local std::vector<std::uint8_t> laid;
    laid.resize(std::size_t(last - first) * std::size_t(width));
    std::vector<bool> hasDark(std::size_t(last - first));
    for (int s = first; s < last; ++s)
        hasDark[std::size_t(s - first)] = !dark[std::size_t(s)].empty();
    const auto laidRow = [&](int s) { return laid.data() + std::size_t(s - first) * std::size_t(width); };
    // target[x] = min(target[x], source[x - dx]) where both lie in the row.
    const auto lower = [width](std::uint8_t* __restrict target, const std::uint8_t* __restrict source, int dx) {
        const int from = std::max(0, dx), to = std::min(width, width + dx);
        for (int x = from; x < to; ++x)
            target[x] = std::min(target[x], source[x - dx]);
    };
    for (int d = 1; d <= largeur; ++d) {
        const auto faded = fadedValues(largeur, d, intensite);
        for (int s = first; s < last; ++s) {
            if (!hasDark[std::size_t(s - first)])
                continue;
            std::uint8_t* row = laidRow(s);
            std::fill_n(row, width, std::uint8_t(255));
            for (const DarkPixel& p : dark[std::size_t(s)])
                row[p.x] = faded[p.value];
        }
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* target = blur.row(y);
            // The directions north first, clockwise: (dx, dy) lays the row y - dy.
            const auto lay = [&](int dy, std::initializer_list<int> shifts) {
                const int s = y - dy;
                if (s < first || s >= last || !hasDark[std::size_t(s - first)])
                    return;
                for (const int dx : shifts)
                    lower(target, laidRow(s), dx);
            };
            lay(-d, {0, d, -d});
            lay(0, {d, -d});
            lay(d, {d, 0, -d});
        }
    }
}

void FiltrerOmbre(const DarkRows& dark, GreyPlane& shadow, int distance, bool degressive, int direction,
                  int intensite, int y0, int y1)
{
    if (direction < 1 || direction > 8)
        return;
    distance = std::min(distance, kMaxShadowDistance);
    const auto& dir = kDirections[std::size_t(direction - 1)];
    for (int d = 1; d <= distance; ++d) {
        if (degressive) {
            const auto faded = fadedValues(distance, d, intensite);
            layMoved(dark, shadow, dir[0] * d, dir[1] * d, y0, y1,
                     [&](std::uint8_t& px, std::uint8_t v) { px = faded[v]; });
        } else {
            layMoved(dark, shadow, dir[0] * d, dir[1] * d, y0, y1, [](std::uint8_t& px, std::uint8_t v) { px = v; });
        }
    }
}

void AssombrirParCalque(QImage& out, const QImage& base, const GreyPlane& calque, int s, int y0, int y1)
{
    // What each base value becomes under each layer value below 200.
    // Made once per strength on each thread, not again for every band.
    static thread_local std::vector<std::uint8_t> table;
    static thread_local int tableStrength = 0;
    if (table.empty() || tableStrength != s) {
        table.resize(200 * 256);
        for (int c = 0; c < 200; ++c) {
            const double a = (255.0 - c) / 255.0 * s / 10.0;
            const double dark = (255 - c) * a;
            for (int b = 0; b < 256; ++b)
                table[std::size_t(c * 256 + b)] = roundByte(b - dark);
        }
        tableStrength = s;
    }
    const int width = out.width();
    for (int y = y0; y < y1; ++y) {
        const auto* in = reinterpret_cast<const PixelRGB*>(base.constScanLine(y));
        auto* o = rowOf(out, y);
        const std::uint8_t* layer = calque.row(y);
        for (int x = 0; x < width; ++x) {
            const int c = layer[x];
            if (c >= 200) {
                o[x] = in[x];
                continue;
            }
            const std::uint8_t* t = table.data() + std::size_t(c) * 256;
            o[x] = FaireRGB(t[in[x].r], t[in[x].g], t[in[x].b]);
        }
    }
}

void MelangerChamps(QImage& acc, const QImage& field, int y0, int y1)
{
    const int width = acc.width();
    const auto mix = [](std::uint8_t a, std::uint8_t n) { return std::uint8_t((a + 2 * n + 1) / 3); };
    for (int y = y0; y < y1; ++y) {
        auto* a = rowOf(acc, y);
        const auto* n = reinterpret_cast<const PixelRGB*>(field.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (n[x].r == 255 && n[x].g == 255 && n[x].b == 255)
                continue;
            a[x] = FaireRGB(mix(a[x].r, n[x].r), mix(a[x].g, n[x].g), mix(a[x].b, n[x].b));
        }
    }
}

void ComposerChamps(QImage& out, const QImage& src, const QImage& champ, int pct, int y0, int y1)
{
    // v for each difference R - G (-255..255) and source value; m for each G.
    // Made once per percent on each thread, not again for every band.
    static thread_local std::vector<std::uint8_t> lit;
    static thread_local int litPercent = 0;
    if (lit.empty() || litPercent != pct) {
        lit.resize(511 * 256);
        for (int d = -255; d <= 255; ++d) {
            const double shift = d / 255.0 * pct;
            for (int s = 0; s < 256; ++s)
                lit[std::size_t((d + 255) * 256 + s)] =
                    std::uint8_t(std::nearbyint(std::clamp(s + shift, 0.0, 255.0)));
        }
        litPercent = pct;
    }
    std::array<std::uint8_t, 256> relief{};
    for (int g = 0; g < 256; ++g)
        relief[std::size_t(g)] = std::uint8_t(std::clamp<long long>((300LL - g) * pct, 0, 255));
    const int width = out.width();
    for (int y = y0; y < y1; ++y) {
        const auto* s = reinterpret_cast<const PixelRGB*>(src.constScanLine(y));
        const auto* c = reinterpret_cast<const PixelRGB*>(champ.constScanLine(y));
        auto* o = rowOf(out, y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* t = lit.data() + std::size_t(c[x].r - c[x].g + 255) * 256;
            const std::uint8_t m = relief[c[x].g];
            const auto move = [m](std::uint8_t v) { return std::uint8_t(v > 128 ? v + m : v - m); };
            o[x] = FaireRGB(move(t[s[x].r]), move(t[s[x].g]), move(t[s[x].b]));
        }
    }
}

void FiltrerForme(QImage& acc, const QImage& shape, int intensite, int y0, int y1)
{
    const int width = std::min(acc.width(), shape.width());
    const int to = std::min(y1, shape.height());
    // What each accumulator value becomes under each shape value, made once per
    // intensity on each thread.
    static thread_local std::vector<std::uint8_t> darkened;
    static thread_local int darkenedFor = 0;
    if (darkened.empty() || darkenedFor != intensite) {
        darkened.resize(256 * 256);
        for (int sv = 0; sv < 256; ++sv)
            for (int a = 0; a < 256; ++a)
                // Held within 0..255 in 64 bits: a hostile intensity does not wrap around.
                darkened[std::size_t(sv * 256 + a)] =
                    std::uint8_t(std::clamp<long long>((20LL * a - (255LL - sv) * intensite) / 20, 0, 255));
        darkenedFor = intensite;
    }
    const std::uint8_t* table = darkened.data();
    for (int y = y0; y < to; ++y) {
        auto* a = rowOf(acc, y);
        const auto* s = reinterpret_cast<const PixelRGB*>(shape.constScanLine(y));
        for (int x = 0; x < width; ++x)
            a[x] = FaireRGB(table[s[x].r * 256 + a[x].r], table[s[x].g * 256 + a[x].g], table[s[x].b * 256 + a[x].b]);
    }
}

void ComposerFormes(QImage& out, const QImage& acc, int y0, int y1)
{
    const int width = out.width();
    const auto lay = [](std::uint8_t o, std::uint8_t a) { return clampByte(int(o) - (255 - int(a))); };
    for (int y = y0; y < y1; ++y) {
        auto* o = rowOf(out, y);
        const auto* a = reinterpret_cast<const PixelRGB*>(acc.constScanLine(y));
        for (int x = 0; x < width; ++x)
            o[x] = FaireRGB(lay(o[x].r, a[x].r), lay(o[x].g, a[x].g), lay(o[x].b, a[x].b));
    }
}

namespace {

double textureStrength(int intensite, std::uint8_t red) { return (255.0 - red) / 255.0 * intensite / 10.0; }

PixelRGB tintWith(double a, PixelRGB base, PixelRGB tex)
{
    const auto tint = [a](std::uint8_t b, std::uint8_t t) { return roundByte(b - (255 - t) * a); };
    return FaireRGB(tint(base.r, tex.r), tint(base.g, tex.g), tint(base.b, tex.b));
}

} // namespace

PixelRGB TeinterPixelTexture(int intensite, PixelRGB base, PixelRGB tex)
{
    return tintWith(textureStrength(intensite, tex.r), base, tex);
}

void FiltrerTexture(QImage& result, const QImage& texture, int intensite, int y0, int y1)
{
    // The strength a for each red of the texture, the same values as pixel by pixel.
    std::array<double, 256> strength;
    for (int red = 0; red < 256; ++red)
        strength[std::size_t(red)] = textureStrength(intensite, std::uint8_t(red));
    const int width = result.width();
    for (int y = y0; y < y1; ++y) {
        auto* o = rowOf(result, y);
        const auto* t = reinterpret_cast<const PixelRGB*>(texture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            o[x] = tintWith(strength[t[x].r], o[x], t[x]);
    }
}

bool FiltrerChamp(bool first, const QImage& field, QImage& layer, int y0, int y1)
{
    if (first)
        copyRows(layer, field, y0, y1);
    else
        MelangerChamps(layer, field, y0, y1);
    return false;
}

float facteurChamp(float factor, int intensite) { return float(double(factor) * (intensite * 15 / 100.0)); }

void copyRows(QImage& out, const QImage& in, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        std::copy_n(in.constScanLine(y), std::size_t(in.width()) * 4, reinterpret_cast<uchar*>(rowOf(out, y)));
}

int fieldPercent(float factor)
{
    const double pct = std::trunc(double(factor) * 100.0);
    return int(std::clamp(pct, -1e6, 1e6));
}
