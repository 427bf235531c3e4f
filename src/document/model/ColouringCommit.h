#pragma once

#include "records/ElementList.h"
#include "pictures/WorkBitmaps.h"

#include <QString>

class Document;

// The colouring of one layer written into its document (the validation of the
// colouring tool and its commit before another layer becomes current):
//  1. the coloured picture becomes layer `index`'s picture, saved as its cl and
//     at files; the working mask becomes its mask;
//  2. a layer with a vector drawing gets `clicks` appended to its element list,
//     pruned when asked (see pruneColouringClicks; the caller passes the rule);
//  3. the working line picture is saved as its sv file; the document is modified;
//  4. the mask file, then the composite rendered in mode 2, saved as the
//     document's "ap.bmp" and its JPEG as "ap.jpg".
// Only layer `index` is written: the work pictures must be of its size. The
// six files are replaced together or not at all: when one cannot be written
// the layer, its files, the composite and the modified flag stay as they were
// and false is returned with the reason.
bool commitColouring(Document& document, int index, const WorkBitmaps& work, const LesClics& clicks,
                     void (*prune)(LesClics&), QString* error = nullptr);
