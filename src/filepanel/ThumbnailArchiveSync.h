#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The thumbnail archive (.ptb) of a picture folder kept in line with its pictures.

// The archive a board of the folder uses: the first "*.ptb" of its listing (as
// folder + "/" + name), or an empty text.
QString firstThumbnailArchive(const QString& folder);

struct PtbSyncResult {
    bool archiveFound = false;
    // The archive was rewritten (false when it was already in line, or when it
    // could not be read or written: it is then left as it was).
    bool written = false;
    QStringList added;   // members added
    QStringList removed; // stale members removed
    QString error;       // why the archive could not be read or written
};

// SynchroniserPtb: after it the folder's first .ptb holds exactly one member per
// picture of the mask (text 398), and nothing else. `alreadyMade` holds members a
// board has just made (member name -> 24-bit BMP bytes); they are used as they are
// and the other missing thumbnails are made here. All changes go into one write;
// an archive that cannot be read or written stays byte-identical.
PtbSyncResult SynchroniserPtb(const QString& folder, const QHash<QString, QByteArray>& alreadyMade = {},
                              const QString& mask = QString());
