// Saving and reading a document of the size printed arms reach: 30 layers of
// 3000 x 3000 on a document of 3000 x 3000 (about 2.4 GB of member files).
//   ptg_save_large: one layer changed since the last save; the other layers'
//                   members are carried over from the archive as they are.
//   ptg_save_full:  every layer changed (nothing is carried over).
//   Reference of both: pigz -6 on every core compressing the same member files
//   (nothing written).
//   ptg_open_large: reading the archive into a new document (members unpacked,
//                   pictures decoded, the document made), against unzip of the
//                   same archive.
#include "BenchDocument.h"
#include "BenchSupport.h"

#include "document/model/ArchiveReader.h"
#include "document/model/Document.h"
#include "document/model/VectorLayers.h"
#include "document/model/WorkingFolders.h"

#include "archive/SafeZip.h"
#include "common/ScriptedDialogService.h"
#include "pictures/Pixels.h"
#include "vector/model/VectorEditorState.h"

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSide = 3000;
constexpr int kLayers = 30;
constexpr int kChanged = 15;

// A charge-like picture: a field, diagonal bands, a sprinkle of noise (one
// pixel in twenty), and a red surround that the layer's mask keys out.
QImage layerPicture(int side, unsigned seed)
{
    QImage picture = pixels::newPicture(side, side, FaireRGB(std::uint8_t(40 + 7 * seed), 90, 160));
    const TRGB rows = rowTable(picture);
    std::uint32_t state = 2463534242u + seed;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int y = 0; y < side; ++y) {
        PixelRGB* row = rows[std::size_t(y)];
        for (int x = 0; x < side; ++x) {
            if (x < side / 10 || y < side / 12)
                row[x] = FaireRGB(255, 0, 0);
            else if ((x + y + 7 * int(seed)) % 300 < 80)
                row[x] = FaireRGB(230, 200, 40);
            const std::uint32_t r = next();
            if (r % 20 == 0)
                row[x] = FaireRGB(std::uint8_t(r >> 8), std::uint8_t(r >> 16), 0);
        }
    }
    return picture;
}

void runQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
}

struct Fixture {
    QTemporaryDir dir;
    DocumentEnvironment env;
    ScriptedDialogService dialogs;
    VectorEditorState editor;
    VectorLayers vectors{editor};
    std::unique_ptr<Document> doc;
    QStringList memberFiles; // the member files in the working folder, in archive order
    QImage changed[2];       // the two pictures the changed layer takes in turn
    int turn = 0;

    Fixture()
    {
        doc = bench::makeDocument(env, dir, kSide, kSide);
        for (int i = 1; i < kLayers; ++i)
            doc->AjouterImage(layerPicture(kSide, unsigned(i)), QImage(), nullptr, QStringLiteral("ex"),
                              QStringLiteral("Piece%1").arg(i));
        changed[0] = doc->Images[kChanged].Image;
        changed[1] = layerPicture(kSide, 99);
        save();
        SafeZip zip;
        zip.open(doc->CheminPtg, SafeZip::OpenMode::ReadOnly);
        for (const QString& name : zip.memberNames())
            memberFiles.append(doc->DossierTravail + name);
        zip.discard();
        // The archive read by both, its members named after it.
        doc->EnregistrerCopie(dir.filePath("docs/Copie.ptg"));
    }

    void save()
    {
        QString error;
        doc->Modifie = 1;
        if (!doc->EnregistrerDocument(true, &error))
            std::fprintf(stderr, "save: %s\n", qPrintable(error));
    }
    void changeOneLayer()
    {
        turn = 1 - turn;
        doc->Images[kChanged].Image = changed[turn];
    }
    void pigz()
    {
        runQuietly(QStringLiteral("pigz"),
                   QStringList{QStringLiteral("-6"), QStringLiteral("-c"), QStringLiteral("-p"),
                               QString::number(QThread::idealThreadCount())}
                       + memberFiles);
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
        "ptg_save_large", 0.5,
        [] {
            fixture().changeOneLayer();
            fixture().save();
        },
        [] { fixture().pigz(); });
    bench::registerComparison(
        "ptg_save_full", 1.5,
        [] {
            // Nothing recorded: every member is made and deflated anew.
            fixture().doc->savedArchive = SavedArchive{};
            fixture().save();
        },
        [] { fixture().pigz(); });
    bench::registerComparison(
        "ptg_open_large", 1.2,
        [] {
            PtgReadSettings settings;
            if (!LirePtg(fixture().env, fixture().dir.filePath("docs/Copie.ptg"), settings, fixture().vectors,
                         fixture().dialogs))
                std::fprintf(stderr, "open: %s\n", qPrintable(fixture().dialogs.lastText()));
        },
        [] {
            runQuietly(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"),
                                                 fixture().dir.filePath("docs/Copie.ptg"), QStringLiteral("-d"),
                                                 fixture().dir.filePath("reference")});
        },
        [] {
            // What the last reading unpacked goes between runs, untimed.
            SupprimerDossierTravail(fixture().env.DossierTemporaire, QStringLiteral("Copie"));
            QDir(fixture().dir.filePath("reference")).removeRecursively();
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
