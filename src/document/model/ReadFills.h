#pragma once

#include "document/model/FillPictureCache.h"

#include "records/ElementList.h"
#include "pictures/FillPictures.h"

#include <QString>
#include <QStringList>

#include <vector>

struct LanguageState;

// The fill pictures of the vector layers of a document being read: one picture
// per distinct tincture, fur or semé reference (kind, picture name, light and
// contrast), prepared before the layers are rendered so that each is made once.

// The element list of one vector layer and the size of the layer's picture.
struct LayerFills {
    LesClics clicks;
    int width = 0;
    int height = 0;
};

struct ReadFills {
    // The prepared pictures, each found by the lookup of a render (its path is
    // the click's own picture path, whatever file stood in for it).
    TMapal prepared;
    // One line per reference whose picture is missing: the reference, "¤", the
    // width, height and value of its picture.
    QStringList missing;
};

// Prepares the fill pictures of the layers. References are taken in sorted
// order; each picture is as large as the largest layer using it (and never
// smaller than the reference before it). A missing picture is noted and stands
// in for:
//   a plain tincture (kind 2, index below 11): the tincture of the same index in
//     "Palette A";
//   a fur (kind 2, index 11 and above): its palette, when the palette's folder is
//     missing, becomes "Palette A";
//   a semé (kind 4): a white picture.
// A name that leaves its fill folder (see isContainedFillName) is a missing
// picture. Missing references share their stand-in: one picture for every
// reference that stands in with the same file at the same size and settings.
ReadFills prepareReadFills(const std::vector<LayerFills>& layers, const FillFolders& folders);

// How many pictures prepareReadFills prepares at most for the layers (one per
// distinct reference), and the largest size one of them takes.
struct ReadFillsSize {
    qint64 count = 0;
    int width = 0;
    int height = 0;
};
ReadFillsSize readFillsSize(const std::vector<LayerFills>& layers);

// "Les couleurs suivantes sont absentes …", a blank line, then one missing
// reference a line.
QString missingColoursMessage(const LanguageState* language, const QStringList& missing);
