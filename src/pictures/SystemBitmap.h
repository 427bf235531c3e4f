#pragma once

#include "PictureLoadResult.h"

#include <QByteArray>

// The bitmaps the system writes for its own files (layer pictures and masks of
// documents): 24 bits a pixel without compression, rows bottom-up (or top-down
// when the height is negative). Read by this small reader of its own, so that a
// document archive reaches no general-purpose decoder: any other format under
// such a name is a damaged file.
namespace pictures {

// Every number of the header is checked before any arithmetic; the size must be
// acceptable (pixels::isAcceptableSize) and the bytes must hold every row.
LoadResult decodeSystemBitmap(const QByteArray& data);

// The most bytes a system bitmap of width x height may take: its headers (with
// room for the larger header versions) and its rows padded to four bytes.
qint64 systemBitmapBytes(qint64 width, qint64 height);

} // namespace pictures
