// Saving and reopening a document of 840 x 1080 with 10 layers, against the zip
// and unzip commands on the same member files. Each save starts with no saved
// record, so that every member is written (none carried over from the last).
#include "BenchDocument.h"
#include "BenchSupport.h"

#include "document/model/ArchiveReader.h"
#include "document/model/Document.h"
#include "document/model/VectorLayers.h"
#include "document/model/WorkingFolders.h"

#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "archive/SafeZip.h"
#include "common/ScriptedDialogService.h"
#include "vector/model/VectorEditorState.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 1080;
constexpr int kLayers = 10;

// A charge-like picture: a field, two bands, a sprinkle of noise, and a red
// surround that the layer's mask keys out.
QImage layerPicture(int width, int height, int seed)
{
    QImage picture = pixels::newPicture(width, height, FaireRGB(std::uint8_t(40 + 17 * seed), 90, 160));
    const TRGB rows = rowTable(picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (x < width / 10 || y < height / 12)
                rows[std::size_t(y)][x] = FaireRGB(255, 0, 0);
            else if ((x + y + 7 * seed) % 300 < 80)
                rows[std::size_t(y)][x] = FaireRGB(230, 200, 40);
            if (std::rand() % 20 == 0)
                rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(std::rand()), std::uint8_t(std::rand()), 0);
        }
    return picture;
}

struct Fixture {
    QTemporaryDir dir;
    DocumentEnvironment env;
    ScriptedDialogService dialogs;
    VectorEditorState editor;
    VectorLayers vectors{editor};
    std::unique_ptr<Document> doc;
    QStringList memberFiles; // the member files in the working folder, in archive order
    QString saved;           // the archive saved once, read by both

    Fixture()
    {
        std::srand(7);
        doc = bench::makeDocument(env, dir, kWidth, kHeight);
        for (int i = 1; i < kLayers; ++i) {
            const int w = 300 + 60 * i;
            const int h = 400 + 70 * i;
            doc->AjouterImage(layerPicture(w, h, i), QImage(), nullptr, QStringLiteral("ex"),
                              QStringLiteral("Piece%1").arg(i));
        }
        save();
        saved = doc->CheminPtg;
        SafeZip zip;
        zip.open(saved, SafeZip::OpenMode::ReadOnly);
        for (const QString& name : zip.memberNames())
            memberFiles.append(doc->DossierTravail + name);
    }

    void save()
    {
        QString error;
        if (!doc->EnregistrerDocument(true, &error))
            std::fprintf(stderr, "save: %s\n", qPrintable(error));
    }

    void open()
    {
        // A document is read into a working folder of its own: the one of the
        // last reading goes first.
        SupprimerDossierTravail(env.DossierTemporaire, QStringLiteral("Copie"));
        PtgReadSettings settings;
        if (!LirePtg(env, dir.filePath("docs/Copie.ptg"), settings, vectors, dialogs))
            std::fprintf(stderr, "open: %s\n", qPrintable(dialogs.lastText()));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    Fixture& f = fixture(); // made before any timing starts
    f.doc->EnregistrerCopie(f.dir.filePath("docs/Copie.ptg"));
    bench::registerComparison("ptg_save", 1.5,
                              [] {
                                  // Nothing recorded: every member is made and deflated anew,
                                  // as the reference zips every member file.
                                  fixture().doc->savedArchive = SavedArchive{};
                                  fixture().save();
                              },
                              [] {
                                  const QString out = fixture().dir.filePath("reference.zip");
                                  QFile::remove(out); // zip would otherwise update the old archive
                                  bench::runCommand(QStringLiteral("zip"),
                                      QStringList{QStringLiteral("-q"), QStringLiteral("-6"), QStringLiteral("-j"), out}
                                          + fixture().memberFiles);
                              });
    bench::registerComparison("ptg_open", 2.0, [] { fixture().open(); },
                              [] {
                                  const QString out = fixture().dir.filePath("reference");
                                  QDir(out).removeRecursively();
                                  bench::runCommand(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"),
                                                                fixture().dir.filePath("docs/Copie.ptg"),
                                                                QStringLiteral("-d"), out});
                              });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
