// Members deflated and unpacked whole (libdeflate) against the stream-at-a-time
// road of libzip and the system's zlib: each reads what the other writes, byte
// for byte, and both refuse a damaged member alike.
#include "archive/SafeZip.h"
#include "archive/ZipDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Bytes that deflate as a picture does: runs, repeats and noise.
QByteArray pictureLike(int size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = (i / 3000) % 3 == 0 ? char(rng.bounded(256)) : char((i / 7) % 251);
    return bytes;
}

// The members as libzip's stream unpacks them (the system's zlib), by name;
// a member it refuses is left out.
QHash<QString, QByteArray> readByStream(const QString& path)
{
    QHash<QString, QByteArray> out;
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!za)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_file_t* f = zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0 ? zip_fopen_index(za, zip_uint64_t(i), 0) : nullptr;
        if (!f)
            continue;
        // A buffer at a time: a member may announce far more than it holds.
        QByteArray bytes;
        char buffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, qsizetype(n));
        zip_fclose(f);
        if (n == 0 && zip_uint64_t(bytes.size()) == st.size)
            out.insert(QString::fromUtf8(st.name), bytes);
    }
    zip_close(za);
    return out;
}

// A raw deflate stream unpacked by the system's zlib.
QByteArray zlibInflate(const QByteArray& packed, qsizetype size)
{
    QByteArray out(size + 1, '\0');
    z_stream s{};
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK)
        return {};
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    s.avail_in = uInt(packed.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    const int status = inflate(&s, Z_FINISH);
    out.resize(qsizetype(s.total_out));
    inflateEnd(&s);
    return status == Z_STREAM_END ? out : QByteArray();
}

// The archive with a 32-bit field of the member's local and central headers
// set: `local` and `central` are the field's offsets in each header.
QByteArray withField(QByteArray archive, const QByteArray& name, int local, int central, quint32 value)
{
    const auto put = [&](qsizetype at) {
        for (int k = 0; k < 4; ++k)
            archive[at + k] = char((value >> (8 * k)) & 0xFF);
    };
    for (qsizetype at = archive.indexOf("PK\x03\x04"); at >= 0; at = archive.indexOf("PK\x03\x04", at + 4))
        if (archive.mid(at + 30, name.size()) == name)
            put(at + local);
    for (qsizetype at = archive.indexOf("PK\x01\x02"); at >= 0; at = archive.indexOf("PK\x01\x02", at + 4))
        if (archive.mid(at + 46, name.size()) == name)
            put(at + central);
    return archive;
}

} // namespace

// What libzip deflates through zlib is read whole byte for byte (read, the
// lock-free reader, extraction on one and several threads), and what is
// deflated whole or in parts is read back by zlib, alone and in an archive.
TEST(WholeDeflate, EachRoadReadsWhatTheOtherWrites)
{
    QTemporaryDir dir;
    const std::vector<std::pair<QString, QByteArray>> members = {
        {"empty.txt", {}},
        {"line.txt", "one line"},
        {"text.txt", QByteArray("a line of a list\r\n").repeated(5000)},
        {"noise.bin", pictureLike(3000, 1).left(2999)},
        {"picture.bmp", pictureLike(3100000, 2)},
    };
    const QString byLibzip = dir.filePath("libzip.zip");
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(byLibzip, SafeZip::OpenMode::Replace));
        for (const auto& [name, bytes] : members)
            ASSERT_TRUE(zip.addData(name, bytes)); // deflated by libzip at commit
        ASSERT_TRUE(zip.commit());
    }
    const QString byUs = dir.filePath("ours.zip");
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(byUs, SafeZip::OpenMode::Replace));
        for (const auto& [name, bytes] : members) {
            for (const qint64 wholeUpTo : {wholedeflate::kMaxWholeBytes, qint64(0)}) {
                SCOPED_TRACE(name.toStdString() + (wholeUpTo == 0 ? " in parts" : " whole"));
                DeflatedMember deflated;
                ASSERT_TRUE(SafeZip::deflate(bytes, deflated, nullptr, 2, wholeUpTo));
                EXPECT_EQ(zlibInflate(deflated.deflated, bytes.size()), bytes);
                EXPECT_EQ(deflated.crc, quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()),
                                                      uInt(bytes.size()))));
                EXPECT_EQ(deflated.size, bytes.size());
                const QString stored = (wholeUpTo == 0 ? QStringLiteral("parts-") : QString()) + name;
                ASSERT_TRUE(zip.addDeflated(stored, deflated));
            }
        }
        ASSERT_TRUE(zip.commit());
    }
    const QHash<QString, QByteArray> ours = readByStream(byUs);
    EXPECT_EQ(ours.size(), qsizetype(2 * members.size()));
    for (const auto& [name, bytes] : members) {
        EXPECT_EQ(ours.value(name), bytes) << name.toStdString();
        EXPECT_EQ(ours.value("parts-" + name), bytes) << name.toStdString();
    }

    for (const QString& archive : {byLibzip, byUs}) {
        SCOPED_TRACE(archive.toStdString());
        SafeZip zip;
        ZipDirectory directory;
        ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::ReadOnly));
        ASSERT_TRUE(directory.open(archive));
        ZipLimits several;
        several.threads = 3;
        const QString one = dir.filePath(QFileInfo(archive).baseName() + "-one");
        const QString three = dir.filePath(QFileInfo(archive).baseName() + "-three");
        ASSERT_TRUE(zip.extractAll(one).ok);
        ASSERT_TRUE(zip.extractAll(three, several).ok);
        for (const QString& name : zip.memberNames()) {
            SCOPED_TRACE(name.toStdString());
            const QByteArray expected = members[std::size_t(std::find_if(members.begin(), members.end(), [&](const auto& m) {
                                                                   return name.endsWith(m.first);
                                                               }) - members.begin())].second;
            QByteArray read;
            ASSERT_TRUE(zip.read(name, read));
            EXPECT_EQ(read, expected);
            EXPECT_EQ(directory.read(name, read, 1 << 30), ZipDirectory::Read::Done);
            EXPECT_EQ(read, expected);
            EXPECT_EQ(readFile(one + "/" + name), expected);
            EXPECT_EQ(readFile(three + "/" + name), expected);
        }
    }
}

// A damaged deflated member is refused as libzip's stream refuses it, named
// with what is wrong, by read and by extraction, which writes no file of it.
TEST(WholeDeflate, DamagedDeflatedMembersAreRefusedAsTheStreamRefusesThem)
{
    QTemporaryDir dir;
    const QByteArray bytes = pictureLike(200000, 3);
    const QString path = dir.filePath("good.zip");
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(path, SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addData("ok.txt", "fine"));
        ASSERT_TRUE(zip.addData("bad.bmp", bytes));
        ASSERT_TRUE(zip.commit());
    }
    const QByteArray good = readFile(path);
    QByteArray flipped = good;
    const qsizetype middle = good.indexOf("bad.bmp") + 7 + 2000;
    flipped[middle] = char(flipped[middle] ^ 0x5A);
    // Sizes at 22 and 18 of a local header, 24 and 20 of a central one; the
    // checksum at 14 and 16.
    struct Case {
        const char* what;
        QByteArray archive;
        const char* reason;
    };
    const Case cases[] = {
        {"a byte of its stream changed", flipped, "bad.bmp"},
        {"more announced than it holds", withField(good, "bad.bmp", 22, 24, 200100), "bad.bmp is damaged"},
        {"less announced than it holds", withField(good, "bad.bmp", 22, 24, 199900), "bad.bmp unpacks to more"},
        {"a wrong checksum", withField(good, "bad.bmp", 14, 16, 0x12345678), "checksum"},
        {"far more announced than a stream holds", withField(good, "bad.bmp", 22, 24, 0x7FFFFFFF), "bad.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = dir.filePath("bad.zip");
        ASSERT_TRUE(writeFile(archive, c.archive));
        EXPECT_FALSE(readByStream(archive).contains("bad.bmp")) << "the stream refuses it too";
        SafeZip zip;
        ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::ReadOnly));
        QByteArray read;
        EXPECT_FALSE(zip.read("bad.bmp", read));
        EXPECT_TRUE(read.isEmpty());
        EXPECT_TRUE(zip.errorString().contains("bad.bmp")) << zip.errorString().toStdString();
        ASSERT_TRUE(zip.read("ok.txt", read));
        EXPECT_EQ(read, "fine");
        for (const int threads : {1, 2}) {
            ZipLimits limits;
            limits.threads = threads;
            const QString target = dir.filePath(QStringLiteral("out%1").arg(threads));
            const ZipExtraction result = zip.extractAll(target, limits);
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.error.contains(c.reason)) << result.error.toStdString();
            EXPECT_FALSE(QFileInfo::exists(target + "/bad.bmp"));
            EXPECT_TRUE(QDir(target).entryList(QDir::Files | QDir::Hidden).filter(".unzip-").isEmpty());
        }
    }
}
