#pragma once

#include "document/model/ArchiveStamp.h"

#include "archive/ContentHash.h"

#include <QHash>
#include <QString>

// What a document's archive held when the document last saved or read it: for
// each layer member, the picture it was made from and a fingerprint of its
// bytes. A later save carries a member whose picture is unchanged over from the
// archive as it is (neither made nor deflated again), provided the archive is
// still the file it was then.
struct SavedMember {
    // The cacheKey() of the picture the member was made from; 0 for a mask,
    // which has none. A picture of the same key has not changed since.
    qint64 pictureKey = 0;
    // The fingerprint of the member's unpacked bytes.
    ContentHash hash;
    // For a mask member a save made: the fingerprint of the mask it was made
    // from (its opacity bytes and sizes). A mask of the same fingerprint makes
    // the same member, which is then carried over without being made again.
    bool hasSource = false;
    ContentHash source;
};

struct SavedArchive {
    ArchiveStamp stamp; // the archive as it stood on disk
    QString folder;     // the working folder its members came from or went to
    QHash<QString, SavedMember> members;

    // The record of the archive as it now is on disk, with no member yet.
    static SavedArchive of(const QString& archivePath, const QString& workingFolder);
    // True when the record is of this archive and working folder, and the file
    // holds the bytes it held then (see ArchiveStamp::against).
    bool describes(const QString& archivePath, const QString& workingFolder) const;
};
