// The output step of a composite of 840 x 1080 at 300 %: stretched (nearest
// neighbour) and written as JPEG quality 85 and as GIF, against GraphicsMagick
// sampling the same picture to the same size and writing the same formats. The
// GIF is made from the composite as the filters shade it (thousands of colours),
// so that both writers reduce the colours to 256.
#include "BenchSupport.h"

#include "document/output/PictureOutput.h"
#include "pictures/Pixels.h"

#include <Magick++.h>
#include <benchmark/benchmark.h>

#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 1080;
constexpr int kScale = 3;

struct Fixture {
    QTemporaryDir dir;
    QImage composite;
    QImage shaded;
    Magick::Image magick;
    Magick::Image magickShaded;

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

        // The same tinctures lit from the top left and darkened towards the
        // bottom right, as the light fields of the filters leave them.
        shaded = composite.copy();
        const TRGB shadedRows = rowTable(shaded);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                PixelRGB& p = shadedRows[y][x];
                const double light = 1.15 - 0.55 * (double(x) / kWidth + double(y) / kHeight) / 2.0;
                const auto lit = [&](std::uint8_t c) { return std::uint8_t(std::min(255.0, c * light + 12.0)); };
                p = FaireRGB(lit(p.r), lit(p.g), lit(p.b));
            }
        magickShaded.read(kWidth, kHeight, "BGRA", Magick::CharPixel, shaded.constBits());
        const QImage colours = shaded.convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> seen;
        for (int y = 0; y < kHeight; y += 4)
            for (int x = 0; x < kWidth; x += 4)
                seen.insert(colours.pixel(x, y));
        if (seen.size() <= 256)
            std::fprintf(stderr, "the shaded fixture has only %lld colours\n", qlonglong(seen.size()));
    }

    void ours(const QImage& picture, sortie::OutputFormat format, const char* name)
    {
        sortie::exporterImage(picture, kWidth * kScale, kHeight * kScale, format, 85, dir.filePath(name));
    }

    void reference(const Magick::Image& picture, const char* magickFormat, const char* name)
    {
        Magick::Image work = picture;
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
        "export_jpeg", 1.2, [] { fixture().ours(fixture().composite, sortie::OutputFormat::Jpeg, "ours.jpg"); },
        [] { fixture().reference(fixture().magick, "JPEG", "ref.jpg"); });
    bench::registerComparison(
        "export_gif", 1.5, [] { fixture().ours(fixture().shaded, sortie::OutputFormat::Gif, "ours.gif"); },
        [] { fixture().reference(fixture().magickShaded, "GIF", "ref.gif"); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
