// Hostile document archives, as a person would receive them. Each input is
// written as a .ptg in a scratch program folder, read into a document through
// LirePtg, saved again and closed. Under the limits fuzz/ptg_open.options gives
// (-rss_limit_mb=1500, -malloc_limit_mb=600, inputs up to 1 MB) no input may
// crash or exhaust memory, and:
//   - a refused archive leaves no working folder behind;
//   - an accepted one holds what the descriptor checks allow, saves, reads
//     again from what was saved, and its close leaves the working base empty;
//   - nothing is ever written outside the scratch program folder's working base
//     and the archive itself.
// The mutator works on the archive's members half of the time (their bytes,
// names, duplicates, removals), so that inputs get past the checksums.

#include "FuzzSupport.h"
#include "ZipMutator.h"

#include "document/model/ArchiveReader.h"
#include "document/model/VectorLayers.h"
#include "document/model/WorkingFolders.h"

#include "common/ScriptedDialogService.h"
#include "pictures/Pixels.h"
#include "pictures/PictureWriters.h"
#include "text/ProgramPaths.h"
#include "vector/model/VectorEditorState.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The memory one document may take here: well under the fuzzer's limits.
constexpr qint64 kBudget = qint64(256) * 1024 * 1024;

// A program folder of its own, with a palette, a fur and a semé for the fills.
struct Scratch {
    QTemporaryDir dir;
    ProgramPaths paths;
    DocumentEnvironment env;
    ScriptedDialogService dialogs;
    VectorEditorState editor;
    VectorLayers vectors{editor};
    PtgReadSettings settings;
    QString ptg;

    Scratch()
    {
        require(dir.isValid(), "a scratch folder");
        paths = ProgramPaths::forBase(dir.path() + QStringLiteral("/program"));
        for (const QString& folder : paths.workingFolders())
            require(VerifierDossier(folder), "the working folders are made");
        const QString palette = paths.palettes + QStringLiteral("Palette A/");
        QDir().mkpath(palette);
        for (int i = 0; i < 11; ++i)
            pictures::writeBmp(palette + QStringLiteral("A%1.bmp").arg(i, 2, 10, QChar(u'0')),
                               pixels::newPicture(2, 2, FaireRGB(std::uint8_t(20 * i), 100, 200)));
        pictures::writeBmp(paths.fourrures + QStringLiteral("f01-hermine.bmp"),
                           pixels::newPicture(3, 1, FaireRGB(255, 255, 255)));
        pictures::writeBmp(paths.semesPers + QStringLiteral("s1.bmp"), pixels::newPicture(2, 2, FaireRGB(1, 2, 3)));
        env.DossierTemporaire = paths.DossierTemporaire;
        env.memoryBudget = kBudget;
        vectors.dossiers = FillFolders::of(paths, QStringLiteral("Palette A"));
        ptg = paths.imgptg + QStringLiteral("Doc.ptg");
    }

    // Every entry under the working base.
    QStringList workingEntries() const
    {
        QStringList entries;
        QDirIterator it(paths.DossierTemporaire, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next());
        return entries;
    }
};

Scratch* scratch = nullptr;

void writeInput(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input is written");
    require(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size), "the input is written whole");
}

void close(std::unique_ptr<Document>& doc)
{
    const QString name = doc->NomDocument;
    doc.reset();
    SupprimerDossierTravail(scratch->env.DossierTemporaire, name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    scratch = new Scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t(1) << 20)
        return 0;
    Scratch& s = *scratch;
    s.dialogs.clear();
    writeInput(s.ptg, data, size);

    std::unique_ptr<Document> doc = LirePtg(s.env, s.ptg, s.settings, s.vectors, s.dialogs);
    // FUZZ_VERBOSE=1: what each input gave (to look at the seeds).
    static const bool verbose = qEnvironmentVariableIsSet("FUZZ_VERBOSE");
    if (verbose)
        std::fprintf(stderr, "%s: %s\n", doc ? "opened" : "refused",
                     qPrintable(s.dialogs.shown().isEmpty() ? QString() : s.dialogs.shown().first().text));
    if (!doc) {
        require(!s.env.OuvertureReussie, "a refused archive says so");
        require(s.workingEntries().isEmpty(), "a refused archive leaves no working folder");
        return 0;
    }
    require(s.env.OuvertureReussie, "an accepted archive says so");
    require(pixels::isAcceptableSize(doc->Largeur, doc->Hauteur), "the document size is acceptable");
    for (const Insv& layer : doc->Images) {
        require(!layer.Image.isNull(), "every layer has its picture");
        require(layer.Masque.width() == layer.width() && layer.Masque.height() == layer.height(),
                "every mask is of its layer's size");
    }

    QString error;
    const bool saved = doc->EnregistrerDocument(true, &error);
    const qsizetype layers = qsizetype(doc->Images.size());
    close(doc);
    require(s.workingEntries().isEmpty(), "a closed document leaves nothing in the working base");
    if (!saved)
        return 0;

    // What the writer wrote, the reader reads again.
    s.dialogs.clear();
    doc = LirePtg(s.env, s.ptg, s.settings, s.vectors, s.dialogs);
    if (!doc)
        std::fprintf(stderr, "%s\n", qPrintable(s.dialogs.lastText()));
    require(doc != nullptr, "a saved document reads again");
    require(qsizetype(doc->Images.size()) == layers, "a saved document keeps its layers");
    close(doc);
    require(s.workingEntries().isEmpty(), "a closed document leaves nothing in the working base");
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return zipbytes::mutate(data, size, maxSize, seed);
}
