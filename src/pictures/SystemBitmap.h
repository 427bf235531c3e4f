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

// Where the rows of a system bitmap lie in its bytes, its header checked as
// decodeSystemBitmap checks it.
struct SystemBitmapRows {
    const unsigned char* bytes = nullptr;
    qint64 width = 0, height = 0;
    qint64 offset = 0, rowBytes = 0;
    bool topDown = false;
    // Row y from the top: `width` pixels of blue, green, red.
    const unsigned char* row(qint64 y) const { return bytes + offset + rowBytes * (topDown ? y : height - 1 - y); }
};
// The rows of the bitmap; a failure (no picture, with the reason) when its
// header or size is refused or it does not hold every row. `data` must outlive
// the rows.
LoadResult systemBitmapRows(const QByteArray& data, SystemBitmapRows& rows);

// The most bytes a system bitmap of width x height may take: its headers (with
// room for the larger header versions) and its rows padded to four bytes.
qint64 systemBitmapBytes(qint64 width, qint64 height);

} // namespace pictures
