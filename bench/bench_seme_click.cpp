// A tincture click of the semé editor (the second with the same tincture, so
// its fill picture is already prepared) on the red class of a 1200 x 1650 motif
// picture, against Qt drawing the same fill picture over the same picture in
// multiply mode. The click tests the class and paints in one pass.
#include "BenchSupport.h"

#include "colouring/SemeEditing.h"
#include "pictures/Pixels.h"

#include <QPainter>

#include <cstdio>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 1650;

// White, with red roundels (anti-aliased edges: shaded reds) and blue bars.
QImage motifPicture()
{
    QImage tile(120, 120, QImage::Format_RGB32);
    tile.fill(Qt::white);
    {
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QPointF(40, 40), 28, 28);
        p.setBrush(QColor(0, 0, 255));
        p.drawRect(80, 70, 30, 40);
    }
    QImage picture = pixels::newPicture(kWidth, kHeight);
    pixels::tileOnto(picture, tile);
    return picture;
}

// A tincture: reds with a little green, so repeated clicks keep the class.
QImage tinctureFill()
{
    QImage fill = pixels::newPicture(kWidth, kHeight);
    const TRGB rows = rowTable(fill);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            rows[std::size_t(y)][x] = FaireRGB(255, std::uint8_t((x + y) % 40), 0);
    return fill;
}

struct Fixture {
    QImage work = motifPicture();
    QImage reference = work.copy();
    QImage fill = tinctureFill();
    semeedit::ClassBounds bounds;
};

const bool registered = [] {
    static Fixture f;
    const qint64 first = semeedit::colourClass(f.work, f.bounds, QPoint(40, 40), {}, &f.fill);
    std::printf("red class: %lld pixels of %d\n", static_cast<long long>(first), kWidth * kHeight);
    bench::registerComparison(
        "seme_click", 1.2, [] { semeedit::colourClass(f.work, f.bounds, QPoint(40, 40), {}, &f.fill); },
        [] {
            QPainter painter(&f.reference);
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.drawImage(0, 0, f.fill);
        });
    return true;
}();

} // namespace
VORN_BENCH_MAIN()
