/*
 * Finds the open file a path names by comparing cleaned absolute paths, then by asking isSameFile
 * whether two names lead to one file.
 */
#include "OpenFiles.h"

#include "FileManagementJob.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString absoluteClean(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

const OpenFile* openFileAt(const QList<OpenFile>& open, const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QString wanted = absoluteClean(path);
    for (const OpenFile& file : open)
        if (!file.path.isEmpty() && (absoluteClean(file.path) == wanted || isSameFile(file.path, path)))
            return &file;
    return nullptr;
}
