/*
 * Checks ZipDirectory against SafeZip on the same archives: both must list the same member names,
 * and each read either agrees with SafeZip on success and bytes or is answered Unhandled with
 * nothing written. Archives come from libzip (deflated or stored members), from storedZip with
 * hand-set announced sizes, from flipped bytes, from random damage and truncation, and from bzip2
 * compression.
 */
#include "archive/SafeZip.h"
#include "archive/ZipDirectory.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>

namespace {

using testsupport::storedZip;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Seeded, so every run builds the same bytes; noise barely compresses, which is why damagedAt can
// look for a slice of it inside a deflated member.
QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

struct Member {
    QString name;
    QByteArray bytes;
    // False means libzip deflates the member at level 6.
    bool stored = false;
};

// An archive written by libzip, each member deflated or stored.
QByteArray libzipArchive(const QString& path, const std::vector<Member>& members)
{
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za)
        return {};
    for (const Member& m : members) {
        // With a free flag of 0, libzip does not take the buffer, so each member's bytes must stay
        // alive until zip_close writes the archive.
        zip_source_t* src = zip_source_buffer(za, m.bytes.constData(), zip_uint64_t(m.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(za, m.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            return {};
        zip_set_file_compression(za, zip_uint64_t(index), m.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
    }
    // Only zip_close writes the file, so the bytes are read back after it; an empty result is what
    // callers check with ASSERT_FALSE.
    if (zip_close(za) != 0)
        return {};
    return readFile(path);
}

// The archive with one byte of `member` (found by its bytes) changed.
QByteArray damagedAt(QByteArray archive, const QByteArray& member)
{
    // Only the first match is changed, at its middle: for plain (17 bytes times 40, so 680) that
    // is the byte at offset 340 of the match; if nothing matches, the archive comes back
    // unchanged.
    const qsizetype at = archive.indexOf(member);
    if (at >= 0)
        archive[at + member.size() / 2] = char(archive[at + member.size() / 2] ^ 0x5A);
    return archive;
}

// Names, bytes and refusals as SafeZip gives them, for every member and a
// missing one, under a generous cap and under one smaller than some members.
// Members laid out as no writer lays them out may be left to SafeZip.
TEST(ZipDirectory, ReadsWhatSafeZipReads)
{
    QTemporaryDir dir;
    const QString scratch = dir.filePath("scratch.zip");
    const QByteArray text = QByteArray("a line of a catalogue\r\n").repeated(300);
    const QByteArray random = noise(5000, 7);
    const QByteArray plain = QByteArray("stored as it is, ").repeated(40);
    // The last name is UTF-8 with a folder, added with the UTF-8 flag, which the case below calls
    // a flagged name.
    const QByteArray mixed = libzipArchive(scratch, {{"text.txt", text},
                                                     {"noise.bin", random},
                                                     {"empty.txt", {}},
                                                     {"plain.txt", plain, true},
                                                     {"empty-stored.txt", {}, true},
                                                     {QString::fromUtf8("\xc3\xa9" "cu/lion.hqm"), "lion"}});
    ASSERT_FALSE(mixed.isEmpty());
    struct Case {
        const char* what;
        QByteArray archive;
        // False where ZipDirectory is allowed to answer Unhandled for some member.
        bool allHandled;
    };
    const Case cases[] = {
        {"stored, deflated, empty and flagged names", mixed, true},
        {"a stored member's byte changed", damagedAt(mixed, plain), true},
        {"a deflated member's byte changed", damagedAt(mixed, random.mid(1000, 64)), true},
        {"Windows-1252 names and two members of one name",
         storedZip({{"\xe9" "cu.txt", "one"}, {"b.txt", "x"}, {"\xe9" "cu.txt", "two"}}), true},
        {"more announced than stored", storedZip({{"ok.txt", "fine"}, {"bad.txt", QByteArray(100, 'b'), 300}}),
         false},
        {"less announced than stored", storedZip({{"ok.txt", "fine"}, {"bad.txt", QByteArray(100, 'b'), 10}}),
         true},
        {"an absurd size", storedZip({{"ok.txt", "fine"}, {"bad.txt", "b", 0xFFFFFFF0}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("case.zip");
        ASSERT_TRUE(writeFile(path, c.archive));
        SafeZip zip;
        ZipDirectory directory;
        ASSERT_TRUE(zip.open(path, SafeZip::OpenMode::ReadOnly));
        ASSERT_TRUE(directory.open(path));
        EXPECT_EQ(directory.memberNames(), zip.memberNames());
        // 1 << 20 is above every member; 1000 is below text (23 bytes times 300, so 6900) and
        // noise (5000) but above plain (680), so both readers must refuse the large ones alike.
        for (const qint64 cap : {qint64(1) << 20, qint64(1000)})
            for (const QString& name : zip.memberNames() + QStringList{"missing.txt"}) {
                SCOPED_TRACE(name.toStdString() + " under " + std::to_string(cap));
                // read starts non-empty so that an Unhandled answer is seen to clear it.
                QByteArray expected, read("left over");
                const bool ok = zip.read(name, expected, cap);
                const ZipDirectory::Read answer = directory.read(name, read, cap);
                if (answer == ZipDirectory::Read::Unhandled) {
                    EXPECT_FALSE(c.allHandled);
                    EXPECT_TRUE(read.isEmpty());
                    continue;
                }
                // On a refusal SafeZip's output is expected empty too, so the byte comparison also
                // holds then.
                EXPECT_EQ(answer == ZipDirectory::Read::Done, ok);
                EXPECT_EQ(read, expected);
            }
    }
}

// Damaged anywhere: whatever both readers read, they read alike.
TEST(ZipDirectory, DamagedArchivesReadAlikeOrNotAtAll)
{
    QTemporaryDir dir;
    const QByteArray good = libzipArchive(dir.filePath("good.zip"), {{"a/one.txt", QByteArray(3000, 'x')},
                                                                    {"two.txt", "two", true},
                                                                    {"three.bin", noise(700, 3)}});
    ASSERT_FALSE(good.isEmpty());
    QRandomGenerator rng(11);
    const QString path = dir.filePath("bad.zip");
    for (int n = 0; n < 300; ++n) {
        QByteArray damaged = good;
        // One to three random bytes are overwritten, cycling with n; every fiftieth round also
        // truncates the file at a random length.
        for (int k = 0; k < 1 + n % 3; ++k)
            damaged[rng.bounded(int(damaged.size()))] = char(rng.bounded(256));
        ASSERT_TRUE(writeFile(path, n % 50 == 49 ? damaged.left(rng.bounded(int(damaged.size()))) : damaged));
        ZipDirectory directory;
        SafeZip zip;
        // Only members the directory reads as Done and SafeZip also reads are compared, so either
        // reader may refuse where the other accepts.
        if (!directory.open(path))
            continue;
        const bool both = zip.open(path, SafeZip::OpenMode::ReadOnly);
        for (const QString& name : directory.memberNames()) {
            QByteArray read, expected;
            if (directory.read(name, read, 1 << 20) == ZipDirectory::Read::Done && both &&
                zip.read(name, expected)) {
                EXPECT_EQ(read, expected) << n << ' ' << name.toStdString();
            }
        }
    }
}

// Members of another method are left to SafeZip, which reads them.
TEST(ZipDirectory, OtherMethodsAreLeftToSafeZip)
{
    // The second argument asks whether libzip can compress, not just decompress, with bzip2.
    if (!zip_compression_method_supported(ZIP_CM_BZIP2, 1))
        GTEST_SKIP() << "this libzip writes no bzip2";
    QTemporaryDir dir;
    const QString path = dir.filePath("b.zip");
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    const QByteArray bytes = QByteArray("bzip2 ").repeated(100);
    const zip_int64_t index =
        zip_file_add(za, "b.txt", zip_source_buffer(za, bytes.constData(), zip_uint64_t(bytes.size()), 0), 0);
    ASSERT_GE(index, 0);
    // Level 0 asks libzip for the method's default level.
    zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_BZIP2, 0);
    ASSERT_EQ(zip_close(za), 0);
    ZipDirectory directory;
    ASSERT_TRUE(directory.open(path));
    QByteArray read;
    EXPECT_EQ(directory.read("b.txt", read, 1 << 20), ZipDirectory::Read::Unhandled);
    EXPECT_TRUE(read.isEmpty());
}

} // namespace
