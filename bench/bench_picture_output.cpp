// The output step of a composite of 840 x 1080 at 300 %: stretched (nearest
// neighbour) and written as JPEG quality 85 and as GIF, against GraphicsMagick
// sampling the same picture to the same size and writing the same formats.
#include "BenchSupport.h"

#include "document/PictureOutput.h"
#include "pictures/Pixels.h"

#include <Magick++.h>
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 1080;
constexpr int kScale = 3;

struct Fixture {
    QTemporaryDir dir;
    QImage composite;
    Magick::Image magick;

    Fixture()
    {
        // Flat tinctures with a few charges: the kind of picture arms are.
        composite = pixels::newPicture(kWidth, kHeight, FaireRGB(200, 20, 30));
        const TRGB rows = rowTable(composite);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (x > kWidth / 2)
                    rows[y][x] = FaireRGB(250, 210, 0);
                if ((x / 60 + y / 60) % 5 == 0)
                    rows[y][x] = FaireRGB(0, 60, 160);
            }
        magick.read(kWidth, kHeight, "BGRA", Magick::CharPixel, composite.constBits());
    }

    void ours(sortie::OutputFormat format, const char* name)
    {
        sortie::exporterImage(composite, kWidth * kScale, kHeight * kScale, format, 85, dir.filePath(name));
    }

    void reference(const char* magickFormat, const char* name)
    {
        Magick::Image work = magick;
        work.sample(Magick::Geometry(kWidth * kScale, kHeight * kScale));
        work.quality(85);
        work.magick(magickFormat);
        work.write(dir.filePath(name).toStdString());
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    Magick::InitializeMagick(nullptr);
    fixture();
    bench::registerComparison(
        "export_jpeg", 1.2, [] { fixture().ours(sortie::OutputFormat::Jpeg, "ours.jpg"); },
        [] { fixture().reference("JPEG", "ref.jpg"); });
    bench::registerComparison(
        "export_gif", 1.5, [] { fixture().ours(sortie::OutputFormat::Gif, "ours.gif"); },
        [] { fixture().reference("GIF", "ref.gif"); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
