#pragma once

#include "document/model/ElementReplay.h"
#include "document/model/FillPictureCache.h"
#include "document/model/MemoryBudget.h"

#include "records/DrawingRecords.h"
#include "records/ElementList.h"
#include "vector/model/TracePath.h"

#include <QImage>

class QPainter;
class QPainterPath;

// Rendering of a vector layer: the traces of its drawing, then its element list
// replayed over them. A drawing whose bounding box is (w, h, x, y) renders into a
// picture of (w + 20) x (h + 20) pixels; a screen point (px, py) lands at
// (px - x + 10, py - y + 10), leaving a 10-pixel margin on every side. Nothing is
// antialiased: zones are found by exact colours (white an unfilled zone, red a
// transparent one).

// The two pictures of a render: the colour picture and the mask picture (red
// where the layer is transparent).
struct RenduVtg {
    QImage couleur;
    QImage masque;
    // No pictures: replaying the element list would take more than its budget
    // (replayBudget).
    bool tooCostly = false;
    bool isNull() const { return couleur.isNull() || masque.isNull(); }
};

// A new picture of the box's size: white, or a copy of `base` when given; then,
// unless the record has no traces, every trace of more than 5 points drawn with a
// pen of the colour and width (at least 1). Null when the box's size cannot be
// allocated.
QImage DessinerTracesCalque(const CadreVtg& box, const icVTG& record, const QImage* base, int penWidth,
                            ColorRef colour);

// Draws one trace of n points: screen points 2 to n - 1 (the first in-handle and
// the last out-handle left out), shifted into the picture, as one cubic Bézier
// polyline. The painter's pen is used as it is.
void DessinerTraceCalque(QPainter& painter, const Segm& trace, const CadreVtg& box);


// What laying the drawing on a document as a new layer takes: the layer at the
// size its render has (the first record's box with its margins) and one fill
// picture at that size for each distinct fill of its element list (header
// string 3). A drawing read from a file declares its box: this is checked
// against the document's budget before anything of it is rendered.
void addDrawingLayer(memorybudget::Footprint& footprint, const EqVTG& drawing);

// Renders the first record of the drawing with its element list: the mask
// picture (traces in black, pen at least 1, then the mask pass) and the colour
// picture (the traces in the plain-view colour over the mask picture, then the
// colour pass). Without fills (no document to take them from) the clicks are
// not replayed. Null pictures when the box's size cannot be allocated, or when
// the two replays together would take more than the budget of the picture
// (tooCostly).
RenduVtg renderDrawing(const EqVTG& drawing, const LesClics& clicks, FillSource* fills);
