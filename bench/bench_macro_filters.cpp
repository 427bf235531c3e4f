// The filter macro over 10 documents of 840 x 1080 with 5 layers, against, per
// document, the unzip command, one pass of the filter engine and the zip command
// on the four members the macro changes, written into a copy.
#include "BenchDocument.h"
#include "BenchSupport.h"

#include "colouring/BatchMacros.h"
#include "document/model/PtgMembers.h"
#include "document/model/VectorLayers.h"
#include "pictures/Pixels.h"
#include "vector/model/VectorEditorState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// 5 layers: the base picture made by makeDocument plus layers 1 to 4 added in the constructor.
constexpr int kWidth = 840;
constexpr int kHeight = 1080;
constexpr int kLayers = 5;
constexpr int kDocuments = 10;

// A layer with bands and dark strokes for the blur to find.
QImage layerPicture(int width, int height, int seed)
{
    // The base colour varies with seed: 40 + 29 × 4 = 156 at most, within a byte.
    QImage picture = pixels::newPicture(width, height, FaireRGB(std::uint8_t(40 + 29 * seed), 120, 170));
    const TRGB rows = rowTable(picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x + 3 * y + 11 * seed) % 97 < 4)
                rows[std::size_t(y)][x] = FaireRGB(0, 0, 0);
    return picture;
}

struct Fixture {
    QTemporaryDir dir;
    DocumentEnvironment env;
    VectorEditorState editor;
    VectorLayers vectors{editor};
    // The filter set used by both sides; only its blur fields are set.
    EnsFIL blur;
    QStringList paths;
    QImage flat; // one document's picture for the engine's pass

    Fixture()
    {
        blur.Flou = 1;
        blur.FlouIntensite = 4;
        blur.FlouLargeur = 3;
        auto doc = bench::makeDocument(env, dir, kWidth, kHeight);
        for (int i = 1; i < kLayers; ++i)
            doc->AjouterImage(layerPicture(400 + 80 * i, 500 + 90 * i, i), QImage(), nullptr, QStringLiteral("ex"),
                              QStringLiteral("Piece%1").arg(i));
        QString error;
        // A failed save or copy is printed but does not stop the fixture.
        if (!doc->EnregistrerDocument(true, &error))
            std::fprintf(stderr, "save: %s\n", qPrintable(error));
        // The composite is rendered once; the reference's filter pass works on this same picture
        // each time.
        doc->RendreComposite(2);
        flat = doc->Composite;
        // Ten copies of the one document under docs/, the files the macro runs over.
        for (int n = 0; n < kDocuments; ++n) {
            const QString path = dir.filePath(QStringLiteral("docs/Doc%1.ptg").arg(n));
            if (!doc->EnregistrerCopie(path, &error))
                std::fprintf(stderr, "copy: %s\n", qPrintable(error));
            paths.append(path);
        }
        // The unzip command makes only the last folder of its target.
        QDir().mkpath(dir.filePath(QStringLiteral("reference")));
    }

    void macro()
    {
        macros::RenderingRun run{env, vectors, {}, blur, {}, {}};
        // Each document must come back Changed; any other outcome is printed, and timing goes on.
        for (const QString& path : paths)
            if (macros::MacroFiltresForme(macros::kFilters, path, run).state != macros::Outcome::State::Changed)
                std::fprintf(stderr, "macro failed on %s\n", qPrintable(path));
    }

    void reference()
    {
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).completeBaseName();
            const QString out = dir.filePath(QStringLiteral("reference/") + name);
            // Each round unzips into an emptied folder, so no earlier extraction is left.
            QDir(out).removeRecursively();
            bench::runCommand(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), path,
                                                        QStringLiteral("-d"), out});
            env.filterEngine->AppliquerFiltres(true, blur, flat);
            const QString copy = out + QStringLiteral(".zip");
            // Removing the old copy first is needed because zip would otherwise update the
            // existing archive.
            QFile::remove(copy);
            QStringList members;
            for (const QString& member : {ptgmembers::filterList(name), ptgmembers::generalFilter(name),
                                          ptgmembers::composite(name), ptgmembers::preview(name)})
                members.append(out + u'/' + member);
            // -j stores the four members without their folder paths.
            bench::runCommand(QStringLiteral("zip"), QStringList{QStringLiteral("-q"), QStringLiteral("-j"), copy}
                                                         + members);
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    fixture(); // made before any timing starts
    bench::registerComparison("macro_filters", 2.0, [] { fixture().macro(); }, [] { fixture().reference(); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
