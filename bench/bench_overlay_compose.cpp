// Composing the drawing module's display of a 1080 x 840 document of 10 layers
// with 3 active overlays (a drawing overlay with strokes, two cut overlays with
// polygons) over the current layer, against rebuilding the display of the same
// document without overlays, measured in the same run.
#include "BenchDocument.h"
#include "BenchSupport.h"

#include "document/window/DrawingOverlays.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 840;
constexpr int kLayers = 10;

struct Fixture {
    QTemporaryDir dir;
    DocumentEnvironment env;
    std::unique_ptr<Document> doc;
    DrawingOverlays overlays;
    QImage cl, sv;

    Fixture()
    {
        doc = bench::makeDocument(env, dir, kWidth, kHeight);
        for (int i = 0; i < kLayers; ++i) {
            // Layer i shrinks by 20 × 15 per step and moves by (10i, 7i), so it ends at 1080 − 10i
            // across. Layer 9 is 900 × 705 at (90, 63), inside the document.
            QImage picture = pixels::newPicture(kWidth - 20 * i, kHeight - 15 * i,
                                                FaireRGB(std::uint8_t(20 * i), 90, 160));
            const int index = doc->AjouterImage(picture, QImage(), nullptr, QStringLiteral("in"), QString());
            Insv& layer = doc->Images[std::size_t(index)];
            layer.X = 10 * i;
            layer.Y = 7 * i;
            for (int y = 0; y < layer.height(); ++y) {
                std::uint8_t* m = layer.Masque.row(y);
                for (int x = 0; x < layer.width(); ++x)
                    m[x] = (x / 30 + y / 30 + i) % 4 == 0 ? 0 : ((x + y) % 9 == 0 ? 50 : 100);
            }
        }
        // The overlays are composed over layer 5.
        doc->setCurrentLayer(5);
        const Insv& current = *doc->currentLayer();
        // Two copies of the current layer's picture, passed to each composition.
        cl = current.Image.copy();
        sv = current.Image.copy();

        // begin comes first, before any overlay is added to the document.
        overlays.begin(*doc);
        QImage display = pixels::newPicture(kWidth, kHeight);
        DrawingOverlays::Pen pen{5, FaireRGB(250, 200, 0)};
        overlays.AjouterCalqueDessin(QStringLiteral("d"));
        overlays.DESS_TraiterOuts(overlays::kPencil);
        // 400 clicks, each pressed and released at one point, along a sine of amplitude 100 from x
        // = 100 to 898.
        for (int k = 0; k < 400; ++k) {
            const QPoint p(100 + k * 2, 200 + int(100 * std::sin(k / 20.0)));
            overlays.DESS_MouseDown(*doc, p, pen, false, 1.0, display);
            overlays.DESS_MouseUp(*doc, p, pen, false, false);
        }
        overlays.DESS_TraiterOuts(overlays::kCutPolygon);
        // Two rectangles drawn with the cut polygon tool, each with its first corner repeated to
        // close it.
        for (const QRect box : {QRect(150, 150, 300, 250), QRect(600, 400, 200, 300)}) {
            const QPoint corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(),
                                      box.topLeft()};
            for (const QPoint p : corners) {
                overlays.DESS_MouseDown(*doc, p, pen, false, 1.0, display);
                overlays.DESS_MouseMove(*doc, p, pen, false, 1.0, display);
                overlays.DESS_MouseUp(*doc, p, pen, false, false);
            }
        }
    }
};

const bool registered = [] {
    // Built at registration, before timing. Being static, it is reachable from the inner lambdas
    // without capture.
    static Fixture* f = new Fixture;
    bench::registerComparison(
        "overlay_compose", 2.0,
        [] {
            ComposerCalquesDessin(*f->doc, f->overlays, f->cl, f->sv);
            benchmark::DoNotOptimize(f->doc->Fond.constBits());
        },
        [] {
            // The reference rebuilds the same document's display without overlays.
            f->doc->RecomposerImages(true);
            benchmark::DoNotOptimize(f->doc->Fond.constBits());
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
