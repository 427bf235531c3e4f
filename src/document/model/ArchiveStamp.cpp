#include "document/model/ArchiveStamp.h"

#include <QFile>
#include <QFileInfo>

namespace {

// An archive up to this size is fingerprinted whenever a stamp is taken (a
// few milliseconds); a larger one only when its time cannot be trusted.
constexpr qint64 kAlwaysHashedBytes = qint64(32) * 1024 * 1024;
// The file is read in pieces of this size.
constexpr qint64 kChunkBytes = qint64(4) * 1024 * 1024;

// A time with no part of a second: the file system may keep whole seconds
// (or two), and a write of the same size within that tick leaves the time as
// it was.
bool isCoarse(const QDateTime& time) { return time.time().msec() == 0; }

// The fingerprint of the file's bytes: that of the fingerprints of its pieces.
// False when the file cannot be read whole.
bool fingerprint(const QString& path, ContentHash& hash)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray pieces;
    QByteArray chunk;
    for (;;) {
        chunk = file.read(kChunkBytes);
        if (chunk.isEmpty())
            break;
        const ContentHash piece = contentHash(chunk);
        pieces.append(reinterpret_cast<const char*>(&piece), sizeof piece);
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    hash = contentHash(pieces);
    return true;
}

} // namespace

ArchiveStamp ArchiveStamp::of(const QString& archivePath)
{
    ArchiveStamp stamp;
    const QFileInfo info(archivePath);
    if (!info.isFile())
        return stamp;
    stamp.path = info.absoluteFilePath();
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    if (stamp.size <= kAlwaysHashedBytes || isCoarse(stamp.modified))
        stamp.hashed = fingerprint(archivePath, stamp.hash);
    return stamp;
}

ArchiveStamp::OnDisk ArchiveStamp::against(const QString& archivePath) const
{
    const QFileInfo info(archivePath);
    if (path.isEmpty() || info.absoluteFilePath() != path)
        return OnDisk::Unrecorded;
    if (!info.exists())
        return OnDisk::Gone;
    if (!info.isFile() || info.size() != size)
        return OnDisk::Changed;
    if (info.lastModified() == modified && !isCoarse(modified))
        return OnDisk::AsRecorded;
    ContentHash now;
    return hashed && fingerprint(archivePath, now) && now == hash ? OnDisk::AsRecorded : OnDisk::Changed;
}
