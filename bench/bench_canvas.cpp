// Painting the visible part of a zoomed document: a 1080 x 840 display picture
// shown at 250 %, of which a 1200 x 900 window is exposed, painted by the
// document window's canvas (nearest neighbour, exposed part only) into a
// picture of the window's size; against QImage::scaled (fast transformation) of
// the same source rectangle to the same size.
#include "BenchSupport.h"

#include "document/window/DocumentCanvas.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cstdint>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 840;
constexpr double kScale = 2.5;
const QRect kExposed(700, 500, 1200, 900);

struct Fixture {
    QImage display;
    QImage target;
    DocumentCanvas canvas;

    Fixture()
    {
        // Every pixel different from its neighbours, as a composed shield is.
        display = QImage(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(display.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = qRgb((x * 7) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255);
        }
        target = QImage(kExposed.size(), QImage::Format_RGB32);
        canvas.setPicture(&display);
        canvas.resize(int(kWidth * kScale), int(kHeight * kScale));
    }
};

// Made on first use: the canvas needs the application that the benchmark run
// creates (the first call falls in the runs that only count iterations).
Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    const QRect source(int(kExposed.x() / kScale), int(kExposed.y() / kScale), int(kExposed.width() / kScale),
                       int(kExposed.height() / kScale));
    bench::registerComparison(
        "canvas_paint", 1.5,
        [] {
            // The canvas paints the exposed rectangle into the target, where it
            // lies at (0, 0).
            Fixture& f = fixture();
            f.canvas.render(&f.target, QPoint(0, 0), QRegion(kExposed), QWidget::DrawChildren);
        },
        [source] {
            QImage scaled = fixture().display.copy(source).scaled(kExposed.size(), Qt::IgnoreAspectRatio,
                                                          Qt::FastTransformation);
            (void)scaled;
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
