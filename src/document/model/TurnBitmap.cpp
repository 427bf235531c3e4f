#include "document/model/TurnBitmap.h"

#include "pictures/Pixels.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Round to nearest, halves to even, as std::nearbyint does in the default
// rounding mode, without a call: adding and taking away 1.5 x 2^52 leaves the
// double rounded to an integer (exact for magnitudes far below 2^51).
inline int roundHalfEven(double v)
{
    constexpr double kShift = 6755399441055744.0;
    return int((v + kShift) - kShift);
}

// The least and greatest x of a convex polygon within the band lo <= y <= hi
// (from > until when the band misses it).
std::pair<double, double> spanOfBand(const std::array<std::pair<double, double>, 4>& polygon, double lo, double hi)
{
    double from = std::numeric_limits<double>::max();
    double until = std::numeric_limits<double>::lowest();
    const auto take = [&](double x) {
        from = std::min(from, x);
        until = std::max(until, x);
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto [x0, y0] = polygon[i];
        const auto [x1, y1] = polygon[(i + 1) % polygon.size()];
        if (y0 >= lo && y0 <= hi)
            take(x0);
        if (y0 == y1)
            continue;
        // Where the edge crosses the band's two lines.
        for (const double line : {lo, hi}) {
            const double t = (line - y0) / (y1 - y0);
            if (t >= 0 && t <= 1)
                take(x0 + t * (x1 - x0));
        }
    }
    return {from, until};
}

} // namespace

QImage TournerBitmap(const QImage& picture, float angle, PixelRGB background)
{
    const QImage source = pixels::toSystemPicture(picture);
    const int width = source.width();
    const int height = source.height();
    if (width <= 0 || height <= 0)
        return QImage();
    const int side = int(std::nearbyint(std::hypot(double(width), double(height))));
    QImage target = pixels::newPicture(side, side, CouleursCles::red);
    if (target.isNull())
        return QImage();

    // Pixels are compared as words without their fourth byte.
    constexpr std::uint32_t kColour = 0x00FFFFFF;
    const std::uint32_t key = std::bit_cast<std::uint32_t>(background) & kColour;
    const auto isKey = [key](std::uint32_t p) { return (p & kColour) == key; };

    // With dx = x - W / 2 and dy = H / 2 - y (y upwards) the turned place is
    // (R + dx cos θ + dy sin θ, R - dy cos θ + dx sin θ): the polar form
    // r cos(a - θ), r sin(a - θ) expanded.
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    const double R = side / 2.0;
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    const auto unsignedSide = unsigned(side);
    std::uint32_t* const to = reinterpret_cast<std::uint32_t*>(target.bits());
    const qsizetype toStride = target.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y));
        const double dy = halfH - y;
        // Target coordinates at x = 0, advanced by (c, s) per column.
        const double tx0 = R - halfW * c + dy * s;
        const double ty0 = R - dy * c - halfW * s;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            if (isKey(p))
                continue;
            const int tx = roundHalfEven(tx0 + x * c);
            const int ty = roundHalfEven(ty0 + x * s);
            if (unsigned(tx) < unsignedSide && unsigned(ty) < unsignedSide)
                to[ty * toStride + tx] = p;
        }
    }

    // Holes lie only between carried pixels, all of which lie within the turned
    // source (a parallelogram) widened by the rounding: each row is looked at
    // there only.
    const auto turned = [&](double x, double y) {
        const double dx = x - halfW, dy = halfH - y;
        return std::pair{R + dx * c + dy * s, R - dy * c + dx * s};
    };
    const std::array<std::pair<double, double>, 4> corners{turned(0, 0), turned(width - 1, 0),
                                                           turned(width - 1, height - 1), turned(0, height - 1)};
    for (int y = 0; y < side; ++y) {
        const auto [from, until] = spanOfBand(corners, y - 1.0, y + 1.0);
        if (from > until)
            continue;
        std::uint32_t* row = to + y * toStride;
        const int last = std::min(int(std::ceil(until)) + 1, side - 2);
        for (int x = std::max(int(std::floor(from)) - 1, 1); x <= last; ++x) {
            if (!isKey(row[x]) || isKey(row[x - 1]) || isKey(row[x + 1]))
                continue;
            const auto left = std::bit_cast<PixelRGB>(row[x - 1]);
            const auto right = std::bit_cast<PixelRGB>(row[x + 1]);
            row[x] = std::bit_cast<std::uint32_t>(FaireRGB(std::uint8_t((left.r + right.r) / 2),
                                                           std::uint8_t((left.g + right.g) / 2),
                                                           std::uint8_t((left.b + right.b) / 2)));
        }
    }
    return target;
}
