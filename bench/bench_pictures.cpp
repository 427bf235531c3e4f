// A 4000 x 3000 JPEG loaded as a board thumbnail against a full decode of the
// same file on one thread (QImageReader::read at full size). Both run on one
// thread: the gain is Qt's scaled decode (QImageReader::setScaledSize, which the
// JPEG plugin turns into libjpeg's DCT scaling and decodes an eighth of each
// side), not code of ours.
#include "BenchSupport.h"

#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "pictures/Thumbnails.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString jpeg;

    Fixture()
    {
        // Photograph-like content: smooth gradients with grain, so that the
        // entropy-coded data are of a realistic size.
        QImage picture = pixels::newPicture(4000, 3000);
        const TRGB rows = rowTable(picture);
        std::srand(11);
        for (int y = 0; y < 3000; ++y)
            for (int x = 0; x < 4000; ++x) {
                const int grain = std::rand() % 24;
                rows[std::size_t(y)][x] =
                    FaireRGB(std::uint8_t((x / 16 + grain) % 256), std::uint8_t((y / 12 + grain) % 256),
                             std::uint8_t(128 + 100 * std::sin((x + y) / 200.0)));
            }
        jpeg = dir.filePath("photo.jpg");
        if (!pictures::writeJpeg(jpeg, picture, 90))
            std::fprintf(stderr, "cannot write the JPEG fixture\n");
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    fixture(); // made before any timing starts
    bench::registerComparison(
        "jpeg_thumbnail", 0.6,
        [] {
            const pictures::LoadResult r = thumbnails::loadPreview(fixture().jpeg);
            if (!r.ok() || r.image.size() != QSize(140, 105))
                std::fprintf(stderr, "thumbnail failed\n");
        },
        [] {
            QImageReader reader(fixture().jpeg);
            if (reader.read().isNull())
                std::fprintf(stderr, "full decode failed\n");
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
