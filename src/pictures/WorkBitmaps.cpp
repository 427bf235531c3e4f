/*
 * Builds the work pictures of a layer: the layer's picture converted, the stored coloured and line
 * pictures loaded and checked against its size, and a second copy of the lines, then a row table
 * for each. Everything is built in a local value and moved into the caller's record only on
 * success.
 */
#include "WorkBitmaps.h"

#include "PictureLoader.h"

namespace {

// The error is written only when the caller passes somewhere to put it.
bool loadStored(const QString& path, QSize size, QImage& picture, QString* error)
{
    pictures::LoadResult loaded = pictures::loadPicture(path);
    if (!loaded.ok()) {
        if (error)
            *error = path + QLatin1String(": ") + loaded.reason;
        return false;
    }
    if (loaded.image.size() != size) {
        if (error)
            *error = path + QLatin1String(": the picture is not the size of the layer");
        return false;
    }
    picture = pixels::toSystemPicture(loaded.image);
    return true;
}

} // namespace

bool CreerBitmapsTravail(const WorkLayerSource& layer, WorkBitmaps& work, QString* error)
{
    // Emptied first, so every early return leaves `work` empty rather than holding the previous
    // layer.
    LibererBitmapsTravail(work);
    if (layer.picture.isNull()) {
        if (error)
            *error = QStringLiteral("the layer has no picture");
        return false;
    }
    WorkBitmaps built;
    built.picture = pixels::toSystemPicture(layer.picture);
    built.width = built.picture.width();
    built.height = built.picture.height();
    const QSize size = built.picture.size();
    if (!loadStored(layer.colouredFile, size, built.coloured, error)
        || !loadStored(layer.lineFile, size, built.referenceLines, error))
        return false;
    // copy() gives its own buffer, so tool painting never alters the reference lines.
    built.workingLines = built.referenceLines.copy();
    built.mask = layer.mask;
    built.x = layer.x;
    built.y = layer.y;
    // Row tables are taken after every image is final; the move below keeps each image's pixel
    // data in place.
    built.pictureRows = rowTable(built.picture);
    built.RangsTravailCl = rowTable(built.coloured);
    built.RangsTravailSv = rowTable(built.referenceLines);
    built.workingLineRows = rowTable(built.workingLines);
    work = std::move(built);
    return true;
}

void LibererBitmapsTravail(WorkBitmaps& work) { work = WorkBitmaps{}; }
