// Hostile drawing files drawn as the program draws them, not only read. Each
// input is a drawing text (its lines as the editor writes them, before they are
// scrambled); it is written as a .vtg in a scratch folder, then:
//   - read as the board of drawing files reads it: once, within the decode
//     budget, for its thumbnail and whether it reads as a drawing; the answer
//     agrees with a reading of its own, and the thumbnail is the cell's size;
//   - its first record pixelised as a vector layer renders it, when the layer
//     its box declares fits a document's budget (what the program checks before
//     it lays a drawing file on a document): the traces drawn into the picture
//     and the mask of its box, the element list of header string 3 replayed
//     over them with the fills of an empty palette folder.
// Under the limits fuzz/vtg_render.options gives, no input may crash, leave a
// sanitizer report or take more memory than those limits.

#include "FuzzSupport.h"

#include "document/model/DocumentEnvironment.h"
#include "document/model/FillPictureCache.h"
#include "document/model/MemoryBudget.h"
#include "document/model/VectorRendering.h"
#include "pictures/DecodeBudget.h"
#include "records/ElementList.h"
#include "vector/model/DrawingFileLook.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The budget of the board's readings and of a document here: well under the
// fuzzer's limits.
constexpr qint64 kBudget = qint64(256) * 1024 * 1024;

struct Scratch {
    QTemporaryDir dir;
    QString drawing;
    FillFolders fills;
    DocumentEnvironment env;

    Scratch()
    {
        require(dir.isValid(), "a scratch folder");
        drawing = dir.filePath(QStringLiteral("dessin.vtg"));
        for (const char* folder : {"palettes/Palette A", "motifs", "semes"})
            QDir().mkpath(dir.filePath(QLatin1String(folder)));
        fills.palettes = dir.filePath(QStringLiteral("palettes"));
        fills.currentPalette = QStringLiteral("Palette A");
        fills.furs = dir.filePath(QStringLiteral("motifs"));
        fills.semes = dir.filePath(QStringLiteral("semes"));
        pictures::setDecodeBudget(kBudget);
        env.memoryBudget = kBudget;
    }
};

Scratch& scratch()
{
    static int argc = 1;
    static char name[] = "fuzz_vtg_render";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static Scratch s;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Scratch& s = scratch();
    if (!V_EcrireVtgCode(inputLines(data, size), s.drawing))
        return 0;

    const DrawingFileLook look = lookAtDrawingFile(s.drawing, kDrawingFileCell, kDrawingFileCell);
    require(!look.tooLarge, "an input of this size is never too large for the budget");
    require(look.thumbnail.isNull() || look.thumbnail.size() == QSize(kDrawingFileCell, kDrawingFileCell),
            "a thumbnail is the cell's size");
    require(look.valid == drawingFileIsValid(s.drawing), "one reading gives the answer of another");
    require(pictures::decodeBudgetHighWater() <= kBudget, "the readings stay within the budget");

    // Pixelised as a layer from a drawing file: pen widths of 3, the first record.
    QString text;
    if (!readVtgFileText(s.drawing, text))
        return 0;
    vtgtext::ReadSettings reading;
    reading.keepPenWidth = false;
    reading.maxRecords = 1;
    const EqVTG drawing = vtgtext::readDrawing(text, reading);
    require(!drawing.empty(), "at least one record");
    memorybudget::Footprint footprint;
    addDrawingLayer(footprint, drawing);
    if (!memorybudget::fits(s.env, footprint))
        return 0;
    FillSource fills(s.fills, nullptr);
    const RenduVtg rendered = renderDrawing(drawing, TexteVersElements(drawing.front().Chaines[3]), &fills);
    if (!rendered.isNull())
        require(rendered.couleur.size() == rendered.masque.size(), "the picture and its mask agree");
    return 0;
}
