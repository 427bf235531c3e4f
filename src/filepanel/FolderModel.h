#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the panel's drive box, folder list and file list show, read from the file
// system without any widget.
namespace foldermodel {

// A line of the folder list: the folders from the root down to the open one, then
// the open folder's sub-folders.
struct FolderLine {
    QString name;   // what the line shows ("/" for the root)
    QString path;   // the folder it opens, absolute, without a trailing "/" (but "/")
    int depth = 0;  // indentation: ancestors by level, sub-folders one below the open folder
    bool open = false; // the open folder itself
    friend bool operator==(const FolderLine&, const FolderLine&) = default;
};

// A folder as the panel holds it: absolute and clean, without a trailing "/"
// (the root stays "/"). Empty for an empty text.
QString normalFolder(const QString& folder);

// The lines of the folder list for the open folder. A folder that does not exist
// gives only its ancestors' lines.
QList<FolderLine> folderLines(const QString& folder);

// The names of the folder's files that match the mask ("*.ptg;*.bmp", case
// ignored), sorted by name ignoring case; names beginning with "." are left out.
QStringList listFiles(const QString& folder, const QString& mask);

// The files of the folder matching the mask that no path of text reaches (their
// names are not UTF-8), by their readable names (see unreachableFileNames).
QStringList unreachableFiles(const QString& folder, const QString& mask);

// The starting points of the drive box: the home folder, then the root of every
// mounted file system that is ready, each once.
QStringList driveRoots();

// The index of the root that holds the folder (the longest that does), -1 when
// none does.
int rootHolding(const QStringList& roots, const QString& folder);

} // namespace foldermodel
