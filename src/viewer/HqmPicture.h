#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pellimar {

// LireHqm: the picture of one shield file (.hqm), as a 24-bit picture, or a null
// picture when the file is missing or unreadable, its stored name does not match
// the file's name, or its picture cannot be decoded. Nothing is shown or written.
QImage LireHqm(const QString& path);

} // namespace pellimar
