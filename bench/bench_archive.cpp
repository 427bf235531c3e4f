// Adding 40 document-sized BMP pictures (1080 x 840) to an archive and extracting
// them, with SafeZip and with the zip and unzip commands on the same files.
#include "BenchSupport.h"

#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "archive/SafeZip.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kFiles = 40;

struct Fixture {
    QTemporaryDir dir;
    QStringList files;
    QString archive; // made by SafeZip, extracted by both

    Fixture()
    {
        QDir().mkpath(dir.filePath("src"));
        std::srand(7);
        for (int i = 0; i < kFiles; ++i) {
            // A shield-like picture: a field, two bands and a sprinkle of noise.
            QImage picture = pixels::newPicture(840, 1080, FaireRGB(std::uint8_t(40 + 5 * i), 90, 160));
            const TRGB rows = rowTable(picture);
            for (int y = 0; y < 1080; ++y)
                for (int x = 0; x < 840; ++x) {
                    if ((x + y + 7 * i) % 300 < 80)
                        rows[std::size_t(y)][x] = FaireRGB(230, 200, 40);
                    if (std::rand() % 20 == 0)
                        rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(std::rand()), std::uint8_t(std::rand()), 0);
                }
            const QString path = dir.filePath(QStringLiteral("src/layer%1cl.bmp").arg(i, 2, 10, QChar(u'0')));
            pictures::writeBmp(path, picture);
            files.append(path);
        }
        archive = dir.filePath("made.ptg");
        addWithSafeZip(archive);
    }

    void addWithSafeZip(const QString& path) const
    {
        SafeZip zip;
        if (!zip.open(path, SafeZip::OpenMode::Replace) || !zip.addFiles(files) || !zip.commit())
            std::fprintf(stderr, "SafeZip: %s\n", qPrintable(zip.errorString()));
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
        "archive_add", 1.3, [] { fixture().addWithSafeZip(fixture().dir.filePath("ours.ptg")); },
        [] {
            const QString out = fixture().dir.filePath("reference.zip");
            QFile::remove(out); // zip would otherwise update the old archive
            bench::runCommand(QStringLiteral("zip"),
                              QStringList{QStringLiteral("-q"), QStringLiteral("-j"), out} + fixture().files);
        });
    bench::registerComparison(
        "archive_extract", 1.3,
        [] {
            const ZipExtraction r = SafeZip::extractArchive(fixture().archive, fixture().dir.filePath("ours"));
            if (!r.ok)
                std::fprintf(stderr, "extract: %s\n", qPrintable(r.error));
        },
        [] {
            bench::runCommand(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), fixture().archive,
                                          QStringLiteral("-d"), fixture().dir.filePath("reference")});
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
