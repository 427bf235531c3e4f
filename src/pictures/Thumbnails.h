#pragma once

#include "PictureLoadResult.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class SafeZip;

// Previews and thumbnails: pictures fitted into the 140 x 180 cell of the
// thumbnail boards, keeping their proportions (sizes truncated, at least 1).
namespace thumbnails {

inline constexpr int kCellWidth = 140;  // LargeurMiniature
inline constexpr int kCellHeight = 180; // HauteurMiniature

// The size of a preview (document previews, board thumbnails): with q = height /
// width, q <= 1.2273 gives 140 wide and Trunc(140 q) high, otherwise 180 high and
// Trunc(180 / q) wide (so a preview may overhang its cell by a few pixels).
QSize previewSize(QSize full);
// The size of a thumbnail stored in a thumbnail archive: q > 1 gives 180 high and
// Trunc(180 / q) wide, otherwise 140 wide and Trunc(140 q) high.
QSize archiveThumbnailSize(QSize full);

// A picture file decoded straight at its preview size (JPEGs at 1/2..1/8 by DCT
// scaling, the fast road for folders of large pictures).
pictures::LoadResult loadPreview(const QString& path);

} // namespace thumbnails

// The picture reduced to its preview size (smooth scaling) as JPEG bytes of
// quality 100; empty for a null picture.
QByteArray BitmapVersJpeg(const QImage& picture);

// Makes the thumbnail of a picture file (archiveThumbnailSize, 24-bit BMP) and adds
// it to the open archive under NomMiniature of the file's name (lion.jpg gives
// lionjpg.bmp), replacing a member of that name. Returns the member name, or an
// empty text with the reason when the picture does not load or the archive
// refuses it. Nothing is left in any folder: the member is added from memory.
QString AjouterMiniatureZip(const QString& picturePath, SafeZip& archive, QString* error = nullptr);
