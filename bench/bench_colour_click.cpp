// A tincture click of the colouring tool (its picture prepared, "Ensemble" off)
// in the left half of an 840 x 1080 layer split by an anti-aliased vertical
// line, without step files, against the system flood fill of the same zone on
// the same line picture. The click finds its zone while scanning (the line rule
// is tested pixel by pixel) and paints it from the tincture picture.
#include "BenchSupport.h"

#include "colouring/ColouringClick.h"
#include "pictures/FloodFill.h"
#include "pictures/Pixels.h"

#include <cstdio>

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 1080;

// White with a vertical line in the middle: black, grey at its two edges.
QImage splitLayer()
{
    QImage picture = pixels::newPicture(kWidth, kHeight);
    const TRGB rows = rowTable(picture);
    for (int y = 0; y < kHeight; ++y) {
        rows[std::size_t(y)][kWidth / 2 - 2] = FaireRGB(190, 190, 190);
        rows[std::size_t(y)][kWidth / 2 - 1] = CouleursCles::black;
        rows[std::size_t(y)][kWidth / 2] = CouleursCles::black;
        rows[std::size_t(y)][kWidth / 2 + 1] = FaireRGB(120, 120, 120);
    }
    return picture;
}

struct Fixture {
    WorkBitmaps work;
    QImage tincture = pixels::newPicture(kWidth, kHeight, FaireRGB(30, 60, 200));
    ColouringState state;
    QImage reference;
    bool referenceGreen = false;

    Fixture()
    {
        const QImage lines = splitLayer();
        work.width = kWidth;
        work.height = kHeight;
        work.picture = lines.copy();
        work.mask = Trans(kWidth, kHeight, 100);
        work.coloured = lines.copy();
        work.referenceLines = lines.copy();
        work.workingLines = lines.copy();
        state.ModeCouleur = colourmodes::kTincture;
        state.ToutesZones = false;
        state.IndexEmail = 2;
        reference = lines.copy();
    }
};

const PixelRGB kGreen = FaireRGB(0, 255, 0);

const bool registered = [] {
    static Fixture f;
    static const MotifMaker prepared = [](const QString&, int, int, int, int, int) { return f.tincture; };
    QImage check = f.reference.copy();
    const floodfill::Result r = floodfill::fill(check, 10, 10, CouleursCles::white, kGreen);
    std::printf("zone: %lld pixels of %d\n", static_cast<long long>(r.filled), kWidth * kHeight);
    bench::registerComparison(
        "colour_click", 5.0,
        [] {
            colourClick(f.state, f.work, ColouredLayerFacts{}, QPointF(10, 10), true, CouleursCles::white,
                        FillFolders{}, prepared);
        },
        [] {
            const PixelRGB from = f.referenceGreen ? kGreen : CouleursCles::white;
            const PixelRGB to = f.referenceGreen ? CouleursCles::white : kGreen;
            floodfill::fill(f.reference, 10, 10, from, to);
            f.referenceGreen = !f.referenceGreen;
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
