/*
 * Reads a plain zip archive's central directory once, then unpacks single members from the file by
 * their position, so several threads can read at the same time. open() finds the end record and
 * checks that the archive is one disk with no 64-bit records. It then decodes every central entry
 * into m_entries, m_names and m_index; any entry it cannot take makes the whole open fail and
 * leaves the object closed. read() refuses a name that is missing, too large or damaged, and
 * answers Unhandled for a member it does not take on, so the caller falls back to SafeZip. Every
 * read goes through pread on the one descriptor, which moves no shared file offset.
 */
#include "ZipDirectory.h"

#include "WholeDeflate.h"

#include "text/TextCodec.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// The standard zip record signatures and the fixed sizes of the end record, a central entry and a
// local header, each before its variable-length name, extra field and comment.
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr qint64 kEndSize = 22;
constexpr qint64 kCentralSize = 46;
constexpr qint64 kLocalSize = 30;
// The most a central directory read here may hold; larger ones are left to SafeZip.
constexpr qint64 kMaxDirectoryBytes = qint64(64) * 1024 * 1024;
constexpr quint16 kEncryptedFlag = 0x0001;
constexpr quint16 kUtf8Flag = 0x0800;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
// The extra field of a separate Unicode name, which libzip prefers to the name.
constexpr quint16 kUnicodeNameField = 0x7075;

// Zip fields are little-endian; these read them byte by byte, so neither alignment nor host byte
// order matters.
quint16 le16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
quint32 le32(const uchar* p) { return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24); }

bool readAt(int fd, qint64 offset, char* to, qint64 bytes)
{
    while (bytes > 0) {
        const ssize_t n = ::pread(fd, to, std::size_t(bytes), off_t(offset));
        // Zero means end of file and a negative result an error; either way the caller treats the
        // bytes as unreadable.
        if (n <= 0)
            return false;
        to += n;
        offset += n;
        bytes -= n;
    }
    return true;
}

bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

bool hasField(const uchar* extra, int length, quint16 id)
{
    // Walks the extra field as a chain of records, each an id, a length and its data; a record
    // whose header would cross `length` ends the walk.
    for (int at = 0; at + 4 <= length;) {
        const quint16 fieldId = le16(extra + at);
        const int fieldLength = le16(extra + at + 2);
        if (fieldId == id)
            return true;
        at += 4 + fieldLength;
    }
    return false;
}

// The name as SafeZip decodes it; false when it is left to SafeZip.
bool memberName(const QByteArray& raw, quint16 flags, QString& name)
{
    // An empty name or one with a NUL byte is left to SafeZip rather than decoded here.
    if (raw.isEmpty() || raw.contains('\0'))
        return false;
    if ((flags & kUtf8Flag) || isAscii(raw)) {
        // Unflagged plain ASCII decodes the same as Latin-1, so no codec is needed. A name flagged
        // UTF-8 that is not valid UTF-8 is left to SafeZip, which then gives the name.
        if (!(flags & kUtf8Flag))
            name = QString::fromLatin1(raw);
        else if (!textcodec::isValidUtf8(raw))
            return false;
        else
            name = textcodec::decode(raw);
        return true;
    }
    // Unflagged names with high bytes are read as Windows-1252, as SafeZip reads them.
    name = textcodec::fromWindows1252(raw);
    return true;
}

ZipDirectory::Read refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return ZipDirectory::Read::Refused;
}

} // namespace

ZipDirectory::~ZipDirectory() { close(); }

void ZipDirectory::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_dataEnd = 0;
    m_entries.clear();
    m_names.clear();
    m_index.clear();
}

bool ZipDirectory::open(const QString& path)
{
    // A reopen first drops the previous archive, so a failed open leaves the object closed rather
    // than half-filled.
    close();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // A regular file shorter than an end record with no comment cannot be an archive.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < kEndSize) {
        ::close(fd);
        return false;
    }
    const qint64 fileSize = info.st_size;

    // The end record: the only one whose comment reaches the end of the file.
    const qint64 tailSize = std::min<qint64>(fileSize, kEndSize + 0xFFFF);
    QByteArray tail(tailSize, Qt::Uninitialized);
    if (!readAt(fd, fileSize - tailSize, tail.data(), tailSize)) {
        ::close(fd);
        return false;
    }
    const auto* t = reinterpret_cast<const uchar*>(tail.constData());
    qint64 end = -1;
    // Scans backward from the last place an end record can start. The first candidate whose
    // comment length makes it end exactly at the file's end is taken. Example: a 1000-byte file
    // with no comment reads a 1000-byte tail; the record at 978, with comment length 0, gives 978
    // + 22 + 0 = 1000 and matches.
    for (qint64 at = tailSize - kEndSize; at >= 0; --at)
        if (le32(t + at) == kEndSignature && at + kEndSize + le16(t + at + 20) == tailSize) {
            end = at;
            break;
        }
    if (end < 0) {
        ::close(fd);
        return false;
    }
    const uchar* e = t + end;
    const quint16 disk = le16(e + 4), directoryDisk = le16(e + 6);
    const quint16 onDisk = le16(e + 8), count = le16(e + 10);
    const quint32 directorySize = le32(e + 12), directoryOffset = le32(e + 16);
    const qint64 endOffset = fileSize - tailSize + end;
    // Refuses several disks, counts that disagree, the all-ones values that mark 64-bit records,
    // oversized directories, and a directory that does not lie right before the end record. The
    // last test, count × 46 bytes ≤ directory size, ensures the fixed parts of all announced
    // entries can fit.
    if (disk != 0 || directoryDisk != 0 || onDisk != count || count == 0xFFFF || directorySize == 0xFFFFFFFF ||
        directoryOffset == 0xFFFFFFFF || qint64(directorySize) > kMaxDirectoryBytes ||
        qint64(directoryOffset) + directorySize != endOffset || qint64(count) * kCentralSize > directorySize) {
        ::close(fd);
        return false;
    }

    QByteArray directory(directorySize, Qt::Uninitialized);
    if (!readAt(fd, directoryOffset, directory.data(), directorySize)) {
        ::close(fd);
        return false;
    }
    const auto* d = reinterpret_cast<const uchar*>(directory.constData());
    std::vector<Entry> entries;
    entries.reserve(count);
    QStringList names;
    names.reserve(count);
    QHash<QString, int> index;
    index.reserve(count);
    qint64 at = 0;
    for (int n = 0; n < count; ++n) {
        // Each entry must start with the central signature and fit in the directory; the offset
        // advances by its fixed part plus its name, extra field and comment.
        if (at + kCentralSize > directorySize || le32(d + at) != kCentralSignature) {
            ::close(fd);
            return false;
        }
        const uchar* c = d + at;
        Entry entry;
        entry.flags = le16(c + 8);
        entry.method = le16(c + 10);
        entry.crc = le32(c + 16);
        const quint32 packed = le32(c + 20), size = le32(c + 24), local = le32(c + 42);
        const int nameLength = le16(c + 28), extraLength = le16(c + 30), commentLength = le16(c + 32);
        // Refuses 64-bit size or offset markers, a member starting on another disk, an entry
        // running past the directory, and a separate Unicode name, which libzip would prefer to
        // the stored name.
        if (packed == 0xFFFFFFFF || size == 0xFFFFFFFF || local == 0xFFFFFFFF || le16(c + 34) != 0 ||
            at + kCentralSize + nameLength + extraLength + commentLength > directorySize ||
            hasField(c + kCentralSize + nameLength, extraLength, kUnicodeNameField)) {
            ::close(fd);
            return false;
        }
        entry.packedSize = packed;
        entry.size = size;
        entry.localOffset = local;
        QString name;
        if (!memberName(QByteArray(reinterpret_cast<const char*>(c + kCentralSize), nameLength), entry.flags, name)) {
            ::close(fd);
            return false;
        }
        // On a duplicate name the index keeps the first member, while names keeps every member in
        // archive order.
        if (!index.contains(name))
            index.insert(name, n);
        names.append(name);
        entries.push_back(entry);
        at += kCentralSize + nameLength + extraLength + commentLength;
    }
    // State is set only after every entry has been read, so a failed open never leaves a partial
    // directory behind.
    m_fd = fd;
    // Member data must end before the central directory; read() checks every member's bytes
    // against this.
    m_dataEnd = directoryOffset;
    m_entries = std::move(entries);
    m_names = std::move(names);
    m_index = std::move(index);
    return true;
}

ZipDirectory::Read ZipDirectory::read(const QString& name, QByteArray& out, qint64 maxBytes, QString* error) const
{
    out.clear();
    const auto found = m_index.constFind(name);
    if (m_fd < 0 || found == m_index.constEnd())
        return refuse(error, QStringLiteral("no member %1").arg(name));
    const Entry& entry = m_entries[std::size_t(*found)];
    if (entry.size > maxBytes)
        return refuse(error, QStringLiteral("member %1 is too large").arg(name));
    // Sizes beyond what deflate makes are no member of ours, and a large
    // member is read by SafeZip, a little at a time.
    const bool plain = entry.method == kStored ? entry.packedSize == entry.size
                                               : entry.method == kDeflated && entry.size <= wholedeflate::kMaxWholeBytes &&
                                                     wholedeflate::plausibleSizes(entry.packedSize, entry.size);
    if ((entry.flags & kEncryptedFlag) || !plain)
        return Read::Unhandled;

    uchar local[kLocalSize];
    if (!readAt(m_fd, entry.localOffset, reinterpret_cast<char*>(local), kLocalSize) ||
        le32(local) != kLocalSignature)
        return Read::Unhandled;
    // The data starts after the local header's own name and extra field, whose lengths may differ
    // from the central entry's, so they are read here.
    const qint64 dataOffset = entry.localOffset + kLocalSize + le16(local + 26) + le16(local + 28);
    // A member whose packed bytes would reach into the central directory is left to SafeZip.
    if (dataOffset + entry.packedSize > m_dataEnd)
        return Read::Unhandled;

    const QString damaged = QStringLiteral("member %1 is damaged").arg(name);
    QByteArray packed(entry.packedSize, Qt::Uninitialized);
    if (!readAt(m_fd, dataOffset, packed.data(), entry.packedSize))
        return refuse(error, damaged);
    if (entry.method == kStored) {
        out = std::move(packed);
    } else {
        out.resize(entry.size);
        // Only an exact fill counts: a stream that is short, too long or broken is reported as
        // damaged and the output cleared.
        if (wholedeflate::inflate(packed.constData(), std::size_t(packed.size()), out.data(), std::size_t(entry.size))
            != wholedeflate::Inflated::Done) {
            out.clear();
            return refuse(error, damaged);
        }
    }
    // Both stored and inflated bytes must match the directory's checksum before Done is returned.
    if (wholedeflate::crc32(0, out.constData(), std::size_t(out.size())) != entry.crc) {
        out.clear();
        return refuse(error, damaged);
    }
    return Read::Done;
}
