#pragma once

#include "text/ProgramPaths.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// The first-run packs as the build made them, unpacked the way a first start
// unpacks them, and small readers the checks share.
namespace samplefixture {

// The packs the build staged (tools/sampledata), by file name.
QString stagedPack(const QString& name);

// A program folder holding both packs unpacked by the start-up's own pack
// installation, made once per test process. `error` says what failed.
struct Unpacked {
    QString base;
    QString error;
    QStringList setAside; // packs the installation refused
    ProgramPaths paths() const { return ProgramPaths::forBase(base); }
    QString path(const QString& relative) const { return base + u'/' + relative; }
};
const Unpacked& unpacked();

// Every member of a zip archive with its bytes, in archive order.
QList<QPair<QString, QByteArray>> members(const QString& archive);
// The files under a folder, relative to it, sorted.
QStringList filesUnder(const QString& folder);
// A picture file read by the program's loader (GIF, JPEG, BMP).
QImage picture(const QString& path);
// Every colour of a picture.
QSet<QRgb> coloursOf(const QImage& picture);
// The lines of a text resource or file.
QStringList lines(const QString& path);

} // namespace samplefixture
