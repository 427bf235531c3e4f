#pragma once

#include "PictureLoadResult.h"

#include <QByteArray>
#include <QString>

// Reading a picture file's bytes, shared by the loader and the library-picture
// container.
namespace pictures {

// Files larger than this are not read.
inline constexpr qint64 kMaxFileBytes = qint64(512) * 1024 * 1024;

// Reads a whole file (at most maxBytes). Only the file's own size is allocated,
// never the cap. Missing, unreadable and oversized files fail with the matching
// error.
LoadError readWholeFile(const QString& path, QByteArray& bytes, QString* reason,
                        qint64 maxBytes = kMaxFileBytes);

} // namespace pictures
