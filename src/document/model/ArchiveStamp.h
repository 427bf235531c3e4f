#pragma once

#include "archive/ContentHash.h"

#include <QDateTime>
#include <QString>

// A document's archive as it stood on disk when the document last read or
// wrote it: its size and time, and a fingerprint of its bytes when the archive
// is small or its time too coarse to tell two writes apart. Comparing it with
// the file as it now is tells whether someone else (another program, another
// copy of this one on a shared folder) wrote the file since.
struct ArchiveStamp {
    enum class OnDisk {
        Unrecorded, // no stamp of that file: the document never read or wrote it
        AsRecorded, // the bytes the document read or wrote
        Changed,    // written since by someone else
        Gone,       // removed since
    };

    QString path; // absolute; empty when no stamp was taken
    qint64 size = -1;
    QDateTime modified;
    bool hashed = false;
    ContentHash hash;

    // The stamp of the file as it now is; none (Unrecorded) for a missing one.
    static ArchiveStamp of(const QString& archivePath);

    // How the file at the path stands against the stamp. Size and time decide
    // when they can: the bytes are read only when the size is the same and the
    // time differs or cannot be trusted, and when there is no fingerprint to
    // compare them with the file counts as changed.
    OnDisk against(const QString& archivePath) const;
};
