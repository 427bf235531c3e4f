/*
 * Turns each sample drawing into its plain vector text and writes the drawings catalogue from
 * those texts. drawingPlainText looks up the drawing's figure, normalises it at the drawing's
 * scale and writes the record as text. writeDrawingsCatalogue scrambles that text into one
 * composed line per drawing and hands all the lines to the pack tree.
 */
#include "Drawings.h"

#include "CatalogueFigures.h"
#include "PackTree.h"

#include "catalogues/DrawingsCatalogue.h"
#include "text/Scrambling.h"
#include "vector/model/VtgText.h"

namespace sample {

bool drawingPlainText(const SampleDrawing& drawing, QString& text, QString* error)
{
    const Figure figure = catalogueFigure(drawing.figure);
    // An empty outline is treated as an unknown figure name, so the drawing fails instead of
    // producing a record with no traces.
    if (figure.outline.isEmpty()) {
        if (error)
            *error = QStringLiteral("no figure ") + drawing.figure;
        return false;
    }
    return vtgtext::writeRecord(normalisedDrawing(figure, drawing.scale), ZoomView{}, text, error);
}

bool writeDrawingsCatalogue(const PackTree& sources, QString* error)
{
    QStringList lines;
    for (const SampleDrawing& drawing : sampleDrawings()) {
        QString text;
        // The first failing drawing stops the whole catalogue, and its error text is already set.
        if (!drawingPlainText(drawing, text, error))
            return false;
        QString line;
        if (!composeDrawingsCatalogueLine(drawing.category, drawing.subFolder, drawingFileName(drawing),
                                          CoderChaine(text), line)) {
            if (error)
                *error = QStringLiteral("a field of drawing %1 holds the separator").arg(drawing.name);
            return false;
        }
        lines.append(line);
    }
    return sources.scrambledText(QStringLiteral("vtg/Dessins.txt"), lines, error);
}

} // namespace sample
