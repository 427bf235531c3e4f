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
//
// recompose_1t, recompose_soft_1t, drag_step_1t: the same with ours on one
// thread, as the references run.
//
// drag_step_soft: one step of the same drag where the 15 layers above the
// moving one are half opaque (soft rims), against a full recompose of the same
// document.
//
// drag_release: the end of a drag of the middle layer (the filters drawn once
// where it ended) with the blur and the shadow shown, against a full recompose
// of the same document. The drag document shows them for drag_step too, whose
// steps leave them out.
#include "BenchSupport.h"

#include "document/model/Document.h"
#include "document/filters/FilterEngine.h"

#include <QPainter>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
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
// With `softAbove`, the layers above the moving one are half opaque where the
// others are opaque. With `filters`, the blur and the shadow are shown.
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

    explicit DragFixture(bool softAbove = false, bool filters = false)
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
        std::vector<Trans> masks, softMasks;
        for (int v = 0; v < 5; ++v) {
            // Dark strokes every 64 rows, for the blur and the shadow.
            pictures.push_back(pixels::newPicture(kSide, kSide, FaireRGB(std::uint8_t(40 * v), 90, 160)));
            for (int y = 8 * v; y < kSide; y += 64)
                std::fill_n(reinterpret_cast<PixelRGB*>(pictures.back().scanLine(y)), kSide, FaireRGB(0, 0, 0));
            Trans mask(kSide, kSide, 0);
            Trans soft(kSide, kSide, 0);
            const double c = kSide * (0.4 + 0.05 * v);
            const double radius = kSide * 0.3;
            for (int y = 0; y < kSide; ++y) {
                std::uint8_t* m = mask.row(y);
                std::uint8_t* h = soft.row(y);
                for (int x = 0; x < kSide; ++x) {
                    const double d = std::hypot(x - c, y - c);
                    m[x] = d <= radius ? 100 : d >= radius + 8 ? 0 : std::uint8_t(100 - (d - radius) * 12);
                    h[x] = std::uint8_t(m[x] / 2);
                }
            }
            masks.push_back(std::move(mask));
            softMasks.push_back(std::move(soft));
        }
        doc->Images.reserve(kDragLayers + 1);
        for (int i = 1; i <= kDragLayers; ++i) {
            Insv layer;
            layer.Image = pictures[std::size_t(i % 5)];
            layer.Masque = (softAbove && i > kMoving ? softMasks : masks)[std::size_t(i % 5)];
            layer.X = (i * 97) % 600 - 300;
            layer.Y = (i * 61) % 600 - 300;
            doc->Images.push_back(std::move(layer));
        }
        if (filters) {
            env.display.show3DFilters = true;
            doc->Filtres.Flou = 1;
            doc->Filtres.FlouIntensite = 8;
            doc->Filtres.FlouLargeur = 8;
            doc->Filtres.Ombre = doc->Filtres.OmbreDegressive = 1;
            doc->Filtres.OmbreIntensite = 4;
            doc->Filtres.OmbreDistance = 20;
            doc->Filtres.OmbreDirection = 4;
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

    // A drag begun and stepped (the release's scratch), untimed.
    void dragged()
    {
        doc->beginLayerDrag({kMoving});
        step();
    }
    void release()
    {
        if (doc->endLayerDrag())
            doc->recomposeMoved();
    }
};

// Runs `work` with the engine of `env` on one thread.
void onOneThread(DocumentEnvironment& env, const std::function<void()>& work)
{
    env.filterEngine->setThreadCount(1);
    work();
    env.filterEngine->setThreadCount(0);
}

const bool registered = [] {
    static Fixture f; // made before any timing starts
    if (!f.doc)
        return false;
    const auto copyLayers = [] {
        const TRGB to = rowTable(f.copyTarget);
        for (int i = 1; i <= kLayers; ++i) {
            const ConstTRGB from = rowTable(std::as_const(f.doc->Images[std::size_t(i)].Image));
            for (int y = 0; y < kHeight; ++y)
                std::memcpy(to[std::size_t(y)], from[std::size_t(y)], kWidth * sizeof(PixelRGB));
        }
    };
    bench::registerComparison("recompose", 4.0, [] { f.doc->RecomposerImages(true); }, copyLayers);
    bench::registerComparison(
        "recompose_1t", 1.2, [] { onOneThread(f.env, [] { f.doc->RecomposerImages(true); }); }, copyLayers);

    static SoftFixture soft;
    if (soft.base.doc) {
        const auto painted = [] {
            soft.target.fill(Qt::white);
            QPainter painter(&soft.target);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            for (const QImage& layer : soft.premultiplied)
                painter.drawImage(0, 0, layer);
        };
        bench::registerComparison("recompose_soft", 2.0, [] { soft.base.doc->RecomposerImages(true); }, painted);
        bench::registerComparison(
            "recompose_soft_1t", 2.0,
            [] { onOneThread(soft.base.env, [] { soft.base.doc->RecomposerImages(true); }); }, painted);
    }

    // The blur and the shadow shown: the steps leave them out, the release
    // draws them.
    static DragFixture drag(false, true);
    if (drag.doc) {
        const auto copied = [] {
            std::memcpy(drag.copyTarget.bits(), drag.copySource.constBits(),
                        std::size_t(drag.copySource.sizeInBytes()));
            benchmark::ClobberMemory();
        };
        bench::registerComparison("drag_step", 4.0, [] { drag.step(); }, copied);
        bench::registerComparison(
            "drag_step_1t", 4.0, [] { onOneThread(drag.env, [] { drag.step(); }); }, copied);
    }

    static DragFixture softDrag(true);
    if (softDrag.doc)
        bench::registerComparison("drag_step_soft", 1.0, [] { softDrag.step(); },
                                  [] { softDrag.doc->RecomposerImages(true); });

    if (drag.doc)
        bench::registerComparison(
            "drag_release", 0.5, [] { drag.release(); }, [] { drag.doc->RecomposerImages(true); },
            [] { drag.dragged(); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
