// Rebuilding the display of an 840 x 1080 shield document with 10 full-size
// layers (opaque shapes with soft edges on transparent ground), against a plain
// row-pointer copy of the same 10 pictures.
#include "BenchSupport.h"

#include "document/Document.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 1080;
constexpr int kLayers = 10;

struct Fixture {
    QTemporaryDir dir;
    DocumentEnvironment env;
    std::unique_ptr<Document> doc;
    QImage copyTarget;

    Fixture()
    {
        env.DossierTemporaire = dir.path() + QStringLiteral("/temp/");
        env.display.shieldPattern = pixels::newPicture(16, 16, FaireRGB(200, 200, 200));
        NewDocumentSettings settings;
        settings.CheminPtg = dir.path() + QStringLiteral("/Bench.ptg");
        settings.Largeur = kWidth;
        settings.Hauteur = kHeight;
        QString error;
        doc = Document::create(env, settings, &error);
        if (!doc) {
            std::fprintf(stderr, "no document: %s\n", qPrintable(error));
            return;
        }
        for (int i = 0; i < kLayers; ++i) {
            // Each layer: a coloured picture whose mask is a disc, opaque inside,
            // fading over an 8-pixel rim, transparent outside.
            QImage picture = pixels::newPicture(kWidth, kHeight, FaireRGB(std::uint8_t(20 * i), 90, 160));
            const int index = doc->AjouterImage(picture, QImage(), nullptr, QStringLiteral("in"), QString());
            Insv& layer = doc->Images[std::size_t(index)];
            const double cx = kWidth * (0.3 + 0.04 * i);
            const double cy = kHeight * (0.35 + 0.03 * i);
            const double radius = 250 + 15 * i;
            for (int y = 0; y < kHeight; ++y) {
                std::uint8_t* m = layer.Masque.row(y);
                for (int x = 0; x < kWidth; ++x) {
                    const double d = std::hypot(x - cx, y - cy);
                    m[x] = d <= radius ? 100 : d >= radius + 8 ? 0 : std::uint8_t(100 - (d - radius) * 12);
                }
            }
        }
        copyTarget = pixels::newPicture(kWidth, kHeight);
    }
};

const bool registered = [] {
    static Fixture f; // made before any timing starts
    if (!f.doc)
        return false;
    bench::registerComparison(
        "recompose", 4.0, [] { f.doc->RecomposerImages(true); },
        [] {
            const TRGB to = rowTable(f.copyTarget);
            for (int i = 1; i <= kLayers; ++i) {
                const ConstTRGB from = rowTable(std::as_const(f.doc->Images[std::size_t(i)].Image));
                for (int y = 0; y < kHeight; ++y)
                    std::memcpy(to[std::size_t(y)], from[std::size_t(y)], kWidth * sizeof(PixelRGB));
            }
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
