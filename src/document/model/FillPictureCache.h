#pragma once

#include "records/DrawingRecords.h"
#include "records/ElementList.h"
#include "pictures/FillPictures.h"

#include <QImage>
#include <QString>

#include <vector>

// The fill pictures prepared for the element lists of a document's vector
// layers: one entry per distinct tincture, fur or semé at given settings, so that
// a picture is prepared once per render, not once per click.

// The path an entry takes when its picture file does not exist.
inline const QString kMissingFillPath = QStringLiteral("erreur");

// One prepared fill picture.
struct Mapal {
    std::int32_t kind = clickkinds::kTincture; // kTincture or kSeme
    std::int32_t light = 0;
    std::int32_t contrast = 0;
    std::int32_t value = 0;  // the tincture index (above 10: a fur)
    QString name;            // the picture name as the click records it
    QString path;            // the full path, or kMissingFillPath
    std::int32_t width = 0;
    std::int32_t height = 0;
    QImage picture;          // null for a missing file
};
using TMapal = std::vector<Mapal>;

// The full path of a fill click's picture: kind 2 in the furs folder when its
// value is 11 or more, else in the palettes folder; kind 4 in the semés folder.
// Empty for the other kinds.
QString fillPicturePath(const FillFolders& folders, const UnClic& click);

// An entry of the click's settings (kind, light, contrast, index, name) for the
// path and size, without its picture.
Mapal describedFill(const UnClic& click, const QString& path, int width, int height);

// The entry prepared for exactly these settings: kind, path, light, contrast and
// whether the index is a fur's (the only use of the index). Null when none.
const Mapal* findPreparedFill(const TMapal& cache, std::int32_t kind, const QString& path,
                              std::int32_t light, std::int32_t contrast, std::int32_t value);

// Prepares one entry per distinct fill of the drawing's element list (kinds 2 and
// 4, distinct by the settings findPreparedFill compares), at width x height, in
// sorted order of their keys. A picture file that does not exist gives the path
// kMissingFillPath and no picture. When `motifClicks` is given, each fill click
// is appended to it with the width and height in place of x and y.
TMapal PreparerMotifsCalque(int width, int height, const EqVTG& drawing, const FillFolders& folders,
                            LesClics* motifClicks = nullptr);

// Where a replay of an element list takes its fill pictures: the document's
// prepared entries first; a fill they lack (or hold smaller than the picture
// being filled) is prepared on the spot and kept for the rest of the replay,
// even when its picture cannot be made: each is made once.
class FillSource {
public:
    FillSource(const FillFolders& folders, const TMapal* cache);

    // The picture of a tincture or semé click, at least width x height; null
    // when it cannot be made.
    QImage pictureFor(const UnClic& click, int width, int height);

private:
    const FillFolders& m_folders;
    const TMapal* m_cache;
    TMapal m_preparedNow;
};
