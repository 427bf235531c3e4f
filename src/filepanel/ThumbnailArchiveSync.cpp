/*
 * Finds a folder's first .ptb archive and brings its members in line with the folder's pictures.
 * SynchroniserPtb first opens the archive read-only, only to take its member list. From that list
 * and the pictures it works out the members missing and the stale ones. Only when either set is
 * non-empty does it reopen the archive for update, add and remove, then commit once. A failed open
 * or remove, or a round that changes nothing, leaves the archive unwritten.
 */
#include "ThumbnailArchiveSync.h"

#include "archive/SafeZip.h"
#include "pictures/Thumbnails.h"
#include "text/FolderListing.h"
#include "text/Names.h"

#include <QDir>
#include <QSet>

QString firstThumbnailArchive(const QString& folder)
{
    const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
    // The first name in the sorted listing that matches "*.ptb" is taken; any other archive is
    // ignored.
    for (const QString& name : sortedEntryNames(folder, false))
        if (matchesMask(name, QStringLiteral("*.ptb")))
            return base + name;
    return {};
}

PtbSyncResult SynchroniserPtb(const QString& folder, const QHash<QString, QByteArray>& alreadyMade,
                              const QString& mask)
{
    PtbSyncResult result;
    const QString archivePath = firstThumbnailArchive(folder);
    if (archivePath.isEmpty())
        return result;
    result.archiveFound = true;

    SafeZip zip;
    if (!zip.open(archivePath, SafeZip::OpenMode::ReadOnly)) {
        result.error = zip.errorString();
        return result;
    }
    const QStringList memberList = zip.memberNames();
    const QSet<QString> members(memberList.begin(), memberList.end());
    // The read-only handle is discarded before the archive is reopened for update below.
    zip.discard();

    const QStringList pictures = ListerImagesDossier(folder, mask.isEmpty() ? defaultPictureMask() : mask);
    QSet<QString> wanted;
    QStringList missingPaths;
    for (const QString& path : pictures) {
        // Each picture's member name goes into wanted, so that every member not named by a picture
        // is stale.
        const QString member = NomMiniature(QString(), fileNamePart(path), true);
        wanted.insert(member);
        if (!members.contains(member))
            missingPaths.append(path);
    }
    QStringList stale;
    for (const QString& member : memberList)
        if (!wanted.contains(member))
            stale.append(member);
    // Already in line: nothing is opened for writing and written stays false.
    if (missingPaths.isEmpty() && stale.isEmpty())
        return result;

    if (!zip.open(archivePath, SafeZip::OpenMode::Update)) {
        result.error = zip.errorString();
        return result;
    }
    QStringList added;
    for (const QString& path : missingPaths) {
        const QString member = NomMiniature(QString(), fileNamePart(path), true);
        const auto made = alreadyMade.constFind(member);
        // A thumbnail from alreadyMade is stored as it is; otherwise it is made from the picture.
        // A member that cannot be added is left out of added, without setting error.
        if (made != alreadyMade.constEnd()) {
            if (zip.addData(member, made.value()))
                added.append(member);
        } else if (!AjouterMiniatureZip(path, zip).isEmpty()) {
            added.append(member);
        }
    }
    // A failed removal discards the pending additions as well, so nothing at all is written.
    if (!stale.isEmpty() && !zip.remove(stale)) {
        result.error = zip.errorString();
        zip.discard();
        return result;
    }
    // When every addition failed and nothing is stale, the update is discarded rather than
    // committed.
    if (added.isEmpty() && stale.isEmpty()) {
        zip.discard();
        return result;
    }
    if (!zip.commit()) {
        result.error = zip.errorString();
        return result;
    }
    // added and removed are reported only after a successful commit.
    result.written = true;
    result.added = added;
    result.removed = stale;
    return result;
}
