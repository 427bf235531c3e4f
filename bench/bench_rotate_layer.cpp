// Turning a 1080 x 840 layer picture by 30 degrees, against QImage::transformed
// with Qt::FastTransformation (nearest neighbour) of the same picture.
#include "BenchSupport.h"

#include "document/model/TurnBitmap.h"

#include "pictures/Pixels.h"

#include <QTransform>

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 840;
constexpr double kDegrees = 30;

QImage picture()
{
    // A disc of colour on the transparent red: the turn carries every pixel
    // that is not red.
    QImage p = pixels::newPicture(kWidth, kHeight, CouleursCles::red);
    const TRGB rows = rowTable(p);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int dx = x - kWidth / 2, dy = y - kHeight / 2;
            if (dx * dx + dy * dy < 400 * 400)
                rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(x), std::uint8_t(y), 120);
        }
    return p;
}

const bool registered = [] {
    static const QImage source = picture();
    static const float angle = float(kDegrees * std::numbers::pi / 180);
    bench::registerComparison(
        "rotate_layer", 2.0,
        [] {
            const QImage turned = TournerBitmap(source, angle, CouleursCles::red);
            benchmark::DoNotOptimize(turned.constBits());
        },
        [] {
            const QImage turned = source.transformed(QTransform().rotate(kDegrees), Qt::FastTransformation);
            benchmark::DoNotOptimize(turned.constBits());
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
