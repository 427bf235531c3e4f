#pragma once

#include <QByteArray>
#include <QString>

// True when the file holds exactly these bytes, read a chunk at a time into
// `chunk` (room kept between calls): a file already holding them is neither
// written again nor read whole.
bool fileHoldsBytes(const QString& path, const QByteArray& bytes, QByteArray& chunk);
