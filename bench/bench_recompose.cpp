// Rebuilding the display of an 840 x 1080 shield document with 10 full-size
// layers (opaque shapes with soft edges on transparent ground), against a plain
// row-pointer copy of the same 10 pictures.
//
// recompose_soft: the same document whose masks are partly opaque at every byte,
// against QPainter laying the same 10 layers (premultiplied, alpha from the mask)
// over a white picture with SourceOver.
//
// drag_step: one step of a drag of the middle layer of a 4096 x 4096 document of
// 30 full-size layers (the display composed in parts, the filters left for the
// end of the drag), against a memcpy of one 4096 x 4096 picture.
#include "BenchSupport.h"

#include "document/model/Document.h"
#include "document/filters/FilterEngine.h"

#include <QPainter>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// Every mask byte partly opaque (1..99), a different pattern for each layer.
struct SoftFixture {
    Fixture base;
    std::vector<QImage> premultiplied;
    QImage target;

    SoftFixture()
    {
        if (!base.doc)
            return;
        for (int i = 1; i <= kLayers; ++i) {
            Insv& layer = base.doc->Images[std::size_t(i)];
            QImage layered(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < kHeight; ++y) {
                std::uint8_t* m = layer.Masque.row(y);
                const auto* from = reinterpret_cast<const PixelRGB*>(layer.Image.constScanLine(y));
                auto* to = reinterpret_cast<QRgb*>(layered.scanLine(y));
                for (int x = 0; x < kWidth; ++x) {
                    m[x] = std::uint8_t(1 + (x * 7 + y * 13 + i * 29) % 99);
                    const int alpha = (m[x] * 255 + 50) / 100;
                    to[x] = qPremultiply(qRgba(from[x].r, from[x].g, from[x].b, alpha));
                }
            }
            premultiplied.push_back(layered);
        }
        target = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    }
};

// The large document of the drag: 30 layers of 4096 x 4096 (discs with soft
// rims over transparent ground, in five pictures shared between the layers).
struct DragFixture {
    static constexpr int kSide = 4096;
    static constexpr int kDragLayers = 30;
    static constexpr int kMoving = 15;
    QTemporaryDir dir;
    DocumentEnvironment env;
    std::unique_ptr<Document> doc;
    QImage copySource = pixels::newPicture(kSide, kSide, FaireRGB(1, 2, 3));
    QImage copyTarget = pixels::newPicture(kSide, kSide);
    int direction = 1;

    DragFixture()
    {
        env.DossierTemporaire = dir.path() + QStringLiteral("/temp/");
        env.display.shieldPattern = pixels::newPicture(16, 16, FaireRGB(200, 200, 200));
        NewDocumentSettings settings;
        settings.CheminPtg = dir.path() + QStringLiteral("/Drag.ptg");
        settings.Largeur = kSide;
        settings.Hauteur = kSide;
        QString error;
        doc = Document::create(env, settings, &error);
        if (!doc) {
            std::fprintf(stderr, "no document: %s\n", qPrintable(error));
            return;
        }
        std::vector<QImage> pictures;
        std::vector<Trans> masks;
        for (int v = 0; v < 5; ++v) {
            pictures.push_back(pixels::newPicture(kSide, kSide, FaireRGB(std::uint8_t(40 * v), 90, 160)));
            Trans mask(kSide, kSide, 0);
            const double c = kSide * (0.4 + 0.05 * v);
            const double radius = kSide * 0.3;
            for (int y = 0; y < kSide; ++y) {
                std::uint8_t* m = mask.row(y);
                for (int x = 0; x < kSide; ++x) {
                    const double d = std::hypot(x - c, y - c);
                    m[x] = d <= radius ? 100 : d >= radius + 8 ? 0 : std::uint8_t(100 - (d - radius) * 12);
                }
            }
            masks.push_back(std::move(mask));
        }
        doc->Images.reserve(kDragLayers + 1);
        for (int i = 1; i <= kDragLayers; ++i) {
            Insv layer;
            layer.Image = pictures[std::size_t(i % 5)];
            layer.Masque = masks[std::size_t(i % 5)];
            layer.X = (i * 97) % 600 - 300;
            layer.Y = (i * 61) % 600 - 300;
            doc->Images.push_back(std::move(layer));
        }
        doc->setCurrentLayer(kMoving);
        doc->RecomposerImages(true);
        doc->beginLayerDrag({kMoving});
        step(); // the kept parts are made at the first step
    }

    void step()
    {
        Insv& moving = doc->Images[std::size_t(kMoving)];
        moving.X += direction;
        moving.Y += direction;
        direction = -direction;
        doc->recomposeDragStep();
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

    static SoftFixture soft;
    if (soft.base.doc)
        bench::registerComparison(
            "recompose_soft", 2.0, [] { soft.base.doc->RecomposerImages(true); },
            [] {
                soft.target.fill(Qt::white);
                QPainter painter(&soft.target);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                for (const QImage& layer : soft.premultiplied)
                    painter.drawImage(0, 0, layer);
            });

    static DragFixture drag;
    if (drag.doc)
        bench::registerComparison(
            "drag_step", 4.0, [] { drag.step(); },
            [] {
                std::memcpy(drag.copyTarget.bits(), drag.copySource.constBits(),
                            std::size_t(drag.copySource.sizeInBytes()));
                benchmark::ClobberMemory();
            });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
