#pragma once

#include <QList>
#include <QString>

// A file the program holds open (FilePanelHost::openFiles): file management
// neither deletes, moves nor replaces it.
struct OpenFile {
    enum class Holder { DocumentWindow, DrawingEditor, Armorial };
    QString path;
    Holder holder = Holder::DocumentWindow;
};

// The open file that `path` names (the same path, or the same existing file
// under another name); null when none.
const OpenFile* openFileAt(const QList<OpenFile>& open, const QString& path);
