#pragma once

#include <QImage>
#include <QString>

// A layer's picture as kept in memory, else as its work file in the folder (a
// null picture when neither holds it).
QImage pictureOrFile(const QImage& inMemory, const QString& folder, const QString& fileName);
