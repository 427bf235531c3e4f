#pragma once

#include "viewer/ViewerPaths.h"

#include "common/ScriptedDialogService.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace viewertest {

// The bytes of a shield file holding a small picture of one colour under the
// given embedded name.
QByteArray hqmBytes(const QString& storedName, QColor colour);

// A data root in a temporary folder: sourcecus/index.txt, sourcecus/ecus.txt and
// sourcecus/images/<name>.hqm, written as the viewer reads them.
class LibraryFixture {
public:
    LibraryFixture();
    QString root() const { return m_dir.path(); }
    pellimar::ViewerPaths paths() const { return {root()}; }

    void writeWords(const QStringList& words) const;
    // One line per shield: name, "¤", blazon.
    void writeShieldLines(const QStringList& names, const QStringList& blazons) const;
    // A picture whose stored name matches its file.
    void writePicture(const QString& name, QColor colour = Qt::blue) const;
    void writeRawPicture(const QString& name, const QByteArray& bytes) const;
    // n shields "ecu00" … with pictures, blazons "d'or au lion de gueules n°k".
    void writeShields(int n) const;

private:
    QTemporaryDir m_dir;
};

// The texts of every dialog shown so far.
QStringList shownTexts(const ScriptedDialogService& dialogs);

QStringList readScrambledLines(const QString& path);

} // namespace viewertest
