// Merging ten visible 1080 x 840 layers with mixed masks into one new layer
// (pictures, masks, outlines, its four work files, composite and descriptor),
// against a plain row-pointer copy of the same ten pictures plus writing four
// 1080 x 840 BMP files.
#include "BenchDocument.h"
#include "BenchSupport.h"

#include "document/model/Document.h"
#include "document/model/LayerMerge.h"

#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 840;
constexpr int kLayers = 10;

struct Fixture {
    QTemporaryDir dir;
    DocumentEnvironment env;
    std::unique_ptr<Document> doc;
    TInsv layers;

    Fixture()
    {
        doc = bench::makeDocument(env, dir, kWidth, kHeight);
        for (int i = 0; i < kLayers; ++i) {
            QImage picture = pixels::newPicture(kWidth, kHeight, FaireRGB(std::uint8_t(20 * i), 90, 200));
            const int index = doc->AjouterImage(picture, QImage(), nullptr, QStringLiteral("in"),
                                                QStringLiteral("L%1").arg(i));
            Insv& layer = doc->Images[std::size_t(index)];
            layer.X = i * 7;
            layer.Y = -i * 5;
            // Mixed masks: opaque, transparent and partial bands.
            layer.Masque = Trans(kWidth, kHeight, 100);
            for (int y = 0; y < kHeight; ++y) {
                std::uint8_t* row = layer.Masque.row(y);
                for (int x = 0; x < kWidth; ++x)
                    row[x] = (x + y * 3 + i * 11) % 7 == 0 ? 0 : ((x / 40 + i) % 3 == 0 ? 50 : 100);
            }
        }
        layers = doc->Images;
    }
};

const bool registered = [] {
    static Fixture* fixture = new Fixture;
    bench::registerComparison(
        "merge", 2.0,
        [] {
            fixture->doc->Images = fixture->layers;
            fixture->doc->setCurrentLayer(1);
            benchmark::DoNotOptimize(FusionnerImages(*fixture->doc, mergemodes::kVisible));
            // The new layer's files go, or every run would leave four more.
            fixture->doc->SupprimerFichiersImage(fixture->doc->DerniereImage());
        },
        [] {
            QImage target = pixels::newPicture(kWidth + 70, kHeight + 50, CouleursCles::red);
            for (int i = 1; i <= kLayers; ++i) {
                const QImage& source = fixture->layers[std::size_t(i)].Image;
                for (int y = 0; y < kHeight; ++y)
                    std::memcpy(target.scanLine(y), source.constScanLine(y), std::size_t(kWidth) * 4);
            }
            for (int f = 0; f < 4; ++f)
                pictures::writeBmp(fixture->dir.path() + QStringLiteral("/ref%1.bmp").arg(f),
                                   target.copy(0, 0, kWidth, kHeight));
            benchmark::DoNotOptimize(target.constBits());
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
