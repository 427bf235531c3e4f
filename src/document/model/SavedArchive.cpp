#include "document/model/SavedArchive.h"

#include <QFileInfo>

SavedArchive SavedArchive::of(const QString& archivePath, const QString& workingFolder)
{
    SavedArchive record;
    const QFileInfo info(archivePath);
    record.path = info.absoluteFilePath();
    record.folder = workingFolder;
    if (info.isFile()) {
        record.size = info.size();
        record.modified = info.lastModified();
    }
    return record;
}

bool SavedArchive::describes(const QString& archivePath, const QString& workingFolder) const
{
    if (size < 0 || members.isEmpty() || folder != workingFolder)
        return false;
    const QFileInfo info(archivePath);
    return info.absoluteFilePath() == path && info.isFile() && !info.isSymLink() && info.size() == size
        && info.lastModified() == modified;
}
