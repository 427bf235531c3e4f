/*
 * Support helpers for tests: an output folder, whole-file reads and writes, zip archives built
 * either through SafeZip or byte by byte, a minimal GIF, and a small tmpfs disk. storedZip writes
 * each member's local header and data to `out` while gathering the matching central directory
 * entries in `central`. It then appends that directory and an end record pointing back at it.
 * SmallDisk mounts in its constructor; makeReadOnly and the destructor act on the mount only when
 * m_mounted records success.
 */
#include "TestSupport.h"

#include "archive/SafeZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace testsupport {

QString outputDir()
{
    // The VORN_TEST_OUTPUT environment variable overrides the compiled-in default. mkpath runs on
    // every call, so the folder is made on first use and left as it is afterwards.
    QString dir = qEnvironmentVariable("VORN_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QStringLiteral(VORN_TEST_OUTPUT_DEFAULT);
    QDir().mkpath(dir);
    return dir;
}

bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& members)
{
    SafeZip zip;
    // Any addData failure returns at once without commit; otherwise commit's result is the
    // function's result.
    if (!zip.open(path, SafeZip::OpenMode::Replace))
        return false;
    for (const auto& [name, bytes] : members)
        if (!zip.addData(name, bytes))
            return false;
    return zip.commit();
}

QByteArray tinyGif(int screenWidth, int screenHeight, int left, int top)
{
    // Writes a value as two little-endian bytes, the GIF byte order: 300 becomes 0x2C then 0x01.
    const auto le16 = [](int v) {
        QByteArray two(2, '\0');
        two[0] = char(v & 0xFF);
        two[1] = char((v >> 8) & 0xFF);
        return two;
    };
    QByteArray gif = "GIF89a";
    gif += le16(screenWidth) + le16(screenHeight) + QByteArray("\x80\x00\x00", 3); // two-colour table
    gif += QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
    // The image descriptor places a 1 x 1 image at (left, top).
    gif += '\x2C' + le16(left) + le16(top) + le16(1) + le16(1) + '\x00';
    gif += QByteArray("\x02\x02\x44\x01\x00\x3B", 6);
    return gif;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure, not only a failed open.
    return f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, the same result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

namespace {

quint32 crc32Of(const QByteArray& bytes)
{
    // The CRC-32 that zip headers carry: the register starts at all ones, each byte is folded in
    // bit by bit with the reflected polynomial, and the result is inverted.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

QByteArray storedZip(const QList<RawMember>& members)
{
    QByteArray out;
    QByteArray central;
    for (const RawMember& m : members) {
        // The local header's offset is recorded because the central directory entry must point
        // back to it.
        const quint32 offset = quint32(out.size());
        // A non-negative `announced` lets both size fields lie: announced 10 with 4 bytes stored
        // gives headers claiming 10 while only 4 follow. The CRC is always computed from the real
        // bytes.
        const quint32 size = quint32(m.announced >= 0 ? m.announced : m.bytes.size());
        const quint32 crc = crc32Of(m.bytes);
        // Local header.
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        // Compression method 0 means stored, so the compressed and uncompressed sizes are the same
        // value.
        put16(out, 0); // stored
        put16(out, 0);
        put16(out, 0x21);
        put32(out, crc);
        put32(out, size);
        put32(out, size);
        put16(out, quint32(m.name.size()));
        put16(out, 0);
        out.append(m.name);
        out.append(m.bytes);
        // Central directory entry.
        put32(central, 0x02014b50);
        put16(central, 20);
        put16(central, 20);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0x21);
        put32(central, crc);
        put32(central, size);
        put32(central, size);
        put16(central, quint32(m.name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, offset);
        central.append(m.name);
    }
    // The end of central directory record follows: disk numbers zero, entry counts, then the
    // directory's size and offset, and an empty comment.
    const quint32 centralOffset = quint32(out.size());
    out.append(central);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(members.size()));
    put16(out, quint32(members.size()));
    put32(out, quint32(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

SmallDisk::SmallDisk(int kilobytes)
{
    // Auto-removal is turned off so the folder outlives the QTemporaryDir object; the destructor
    // removes it instead.
    QTemporaryDir dir;
    dir.setAutoRemove(false);
    m_path = dir.path();
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    // Mounting usually needs privileges. A failure leaves m_mounted false, so available() reports
    // it and the tests can skip.
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH unmounts even while files on the disk are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    QDir(m_path).removeRecursively();
}

bool SmallDisk::makeReadOnly()
{
    return m_mounted
           && ::mount(nullptr, QFile::encodeName(m_path).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void SmallDisk::fill()
{
    QFile filler(m_path + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    // 4096-byte blocks are written until one falls short, then single bytes fill the last gap.
    // Unbuffered makes each write reach the file system at once, so the first refused write ends
    // its loop.
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1) {
    }
}

} // namespace testsupport
