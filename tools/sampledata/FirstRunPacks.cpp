// The two first-run packs: sources/sources.zip (unpacked into sources/ at the
// first start) and rozexemples.zip (unpacked into the program folder). Their
// files are laid out in trees under the staging folder, zipped there, and laid
// into the program folder when their content changed.
#include "Drawings.h"
#include "PackParts.h"
#include "PackTree.h"
#include "SampleGenerator.h"

#include <functional>

namespace {

using Part = std::function<bool(const sample::PackTree&, QString*)>;

bool buildPack(const sample::PackTree& tree, const std::vector<Part>& parts, const QString& archive,
               QString& error)
{
    if (!tree.reset(&error))
        return false;
    for (const Part& part : parts)
        if (!part(tree, &error))
            return false;
    return sample::zipTree(tree.root(), archive, &error);
}

bool writeFirstRunPacks(const SampleOutput& output, QString& error)
{
    const QString staging = output.stagingDir;
    const sample::PackTree sources(staging + QStringLiteral("/sources-tree"));
    const sample::PackTree roz(staging + QStringLiteral("/roz-tree"));
    const QString sourcesPack = staging + QStringLiteral("/sources.zip");
    const QString rozPack = staging + QStringLiteral("/rozexemples.zip");
    if (!buildPack(sources,
                   {sample::writePalette, sample::writeFurs, sample::writeMotifs, sample::writeFilterPictures,
                    sample::writeCatalogue, sample::writeDrawingsCatalogue},
                   sourcesPack, error) ||
        !buildPack(roz, {sample::writeRegisters, sample::writeHelpPages, sample::writeEditorTexts}, rozPack,
                   error))
        return false;
    bool laid = false;
    const QString& base = output.programDir;
    return sample::layPack(sourcesPack, base + QStringLiteral("/sources/sources.zip"),
                           staging + QStringLiteral("/laid/sources.zip"),
                           base + QStringLiteral("/sources/vtg/Dessins.txt"), laid, &error) &&
           sample::layPack(rozPack, base + QStringLiteral("/rozexemples.zip"),
                           staging + QStringLiteral("/laid/rozexemples.zip"),
                           base + QStringLiteral("/dessins/V1/ver.ver"), laid, &error);
}

} // namespace

VORN_SAMPLE_GENERATOR(first_run_packs, writeFirstRunPacks);
