/*
 * Records what an archive held, and checks the record still applies: of() stamps the file as it
 * stands now, and describes() accepts a record only while its folder and bytes match.
 */
#include "document/model/SavedArchive.h"

#include <QFileInfo>

SavedArchive SavedArchive::of(const QString& archivePath, const QString& workingFolder)
{
    SavedArchive record;
    record.stamp = ArchiveStamp::of(archivePath);
    record.folder = workingFolder;
    return record;
}

bool SavedArchive::describes(const QString& archivePath, const QString& workingFolder) const
{
    // A record with no members has nothing to carry over, and a symbolic link is refused.
    if (members.isEmpty() || folder != workingFolder || QFileInfo(archivePath).isSymLink())
        return false;
    return stamp.against(archivePath) == ArchiveStamp::OnDisk::AsRecorded;
}
