#pragma once

#include "ColouringState.h"

#include "pictures/FillPictures.h"
#include "pictures/WorkBitmaps.h"
#include "records/ElementList.h"

#include <QPointF>

#include <functional>

// Prepares the picture a tincture or semé click paints with, at the layer's
// size (PreparerMotifEmail with the tool's folders).
using MotifMaker = std::function<QImage(const QString& name, int width, int height, int light, int contrast,
                                        int index)>;

// What a click of the colouring tool did.
struct ColouringClickResult {
    bool counted = false;        // a step is to be written
    bool withReference = false;  // the step keeps the reference line picture (opacity)
    UnClic record;               // the click as a vector layer's element list keeps it
    bool motifMissing = false;   // the tincture's or semé's picture could not be prepared: no step
    QString motifFile;           // the picture asked for then
};

// The kind of element-list record a tool mode makes (-1: none).
int clickKindOfMode(int mode);

// The click algorithm on the work pictures of the layer being coloured, at
// `document` (display point / scale: document pixels, not truncated):
//  1. PointClic := Trunc(document) - the layer's place; CouleurCliquee := the
//     working line picture there.
//  2. Only a left click inside the layer counts (the pipette is the caller's).
//  3. Colour, tincture and semé: on an opaque pixel the zone bounded by the
//     lines (MarquerZoneTraits) is painted (paintZone); on a transparent one
//     nothing, but the step counts all the same. Semés are prepared with index
//     0: they are never recoloured as furs, live or replayed.
//  4. Transparency and opacity: the zone by colour distance (MarquerZoneClic)
//     takes mask 0 and red, or mask 100 and white.
// The record names its picture relative to its folder: a plain tincture under
// the palettes folder ("Palette A/..."), a fur under the furs folder followed by
// "§" and the palette, a semé under the semés folder.
ColouringClickResult colourClick(ColouringState& state, WorkBitmaps& work, const ColouredLayerFacts& layer,
                                 QPointF document, bool leftButton, PixelRGB plainColour,
                                 const FillFolders& folders, const MotifMaker& motif);
