#include "text/TextCodec.h"
#include "text/SystemReason.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace {

TEST(TextFile, Windows1252FileReadsAndWritesBackByteIdentical)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs.txt");
    // "¤" (0xA4), "é" (0xE9), "€" (0x80), an unassigned byte (0x81), CR LF lines.
    const QByteArray bytes("A1\xA4" "b\xE9\r\n\x80\x81z\r\n");
    ASSERT_TRUE(testsupport::writeFile(path, bytes));

    QStringList lines;
    ASSERT_TRUE(textfile::readLines(path, lines));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString::fromUtf8("A1¤bé"));
    EXPECT_EQ(lines[1].at(0), QChar(0x20AC));

    ASSERT_TRUE(textfile::writeLines(path, lines));
    EXPECT_EQ(testsupport::readFile(path), bytes);
}

TEST(TextFile, TextOutsideWindows1252RoundTripsAsUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("names.txt");
    const QStringList lines = {QString::fromUtf8("Łódź ¤ 紋章"), QString::fromUtf8("Ã©")};
    ASSERT_TRUE(textfile::writeLines(path, lines));
    QStringList back;
    ASSERT_TRUE(textfile::readLines(path, back));
    EXPECT_EQ(back, lines);

    // A Windows-1252 text whose bytes would form UTF-8 is written so that it
    // still reads back unchanged.
    ASSERT_TRUE(textfile::writeLines(path, {QString::fromUtf8("Ã©")}));
    ASSERT_TRUE(textfile::readLines(path, back));
    EXPECT_EQ(back, QStringList{QString::fromUtf8("Ã©")});

    // The same when only one line's bytes would form UTF-8 and the file is read
    // line by line, each line decoded on its own (the whole would not).
    const QStringList mixed = {QString::fromUtf8("PV00Â¤5"), QString::fromUtf8("ª a note")};
    ASSERT_TRUE(textfile::writeLines(path, mixed));
    ASSERT_TRUE(textfile::readLinesEachDecoded(path, back));
    EXPECT_EQ(back, mixed);
    ASSERT_TRUE(textfile::readLines(path, back));
    EXPECT_EQ(back, mixed);

    // A text that begins with the byte-order mark's character keeps it.
    const QStringList marked = {QString(QChar(0xFEFF)) + "Q108", "next"};
    ASSERT_TRUE(textfile::writeLines(path, marked));
    ASSERT_TRUE(textfile::readLines(path, back));
    EXPECT_EQ(back, marked);
    ASSERT_TRUE(textfile::writeLines(path, back));
    ASSERT_TRUE(textfile::readLines(path, back));
    EXPECT_EQ(back, marked);
}

TEST(TextFile, LineSplittingAsAListLoadsIt)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\rb", {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfile::splitLines(QString::fromUtf8(c.text)), c.lines) << c.text;
    EXPECT_EQ(textfile::joinLines({"a", "b"}), "a\r\nb\r\n");
}

TEST(TextFile, MissingFileAndFailedWriteAreReported)
{
    QTemporaryDir dir;
    QStringList lines = {"stale"};
    QString error;
    EXPECT_FALSE(textfile::readLines(dir.filePath("missing.txt"), lines, &error));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(error.isEmpty());

    // Writing into a folder that does not exist fails and says so.
    error.clear();
    EXPECT_FALSE(textfile::writeLines(dir.filePath("no/such/folder/f.txt"), {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextFile, FailedWriteLeavesOldFileIntact)
{
    QTemporaryDir dir;
    const QString sub = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString path = sub + "/keep.txt";
    ASSERT_TRUE(textfile::writeLines(path, {"old"}));
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile(sub + "/probe").open(QIODevice::WriteOnly)) {
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    EXPECT_FALSE(textfile::writeLines(path, {"new"}));
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStringList back;
    ASSERT_TRUE(textfile::readLines(path, back));
    EXPECT_EQ(back, QStringList{"old"});
}

TEST(TextFile, CommitThatCannotReplaceTheTargetFailsAndKeepsIt)
{
    // The target is a folder holding a file: the write cannot be put in its place.
    QTemporaryDir dir;
    const QString path = dir.filePath("target.txt");
    ASSERT_TRUE(testsupport::writeFile(path + "/inside", "kept"));
    QString error;
    EXPECT_FALSE(textfile::writeLines(path, {"new"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testsupport::readFile(path + "/inside"), "kept");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "no temporary left";
}

TEST(TextCodec, Utf8Validation)
{
    EXPECT_TRUE(textcodec::isValidUtf8("plain"));
    EXPECT_TRUE(textcodec::isValidUtf8("\xC3\xA9"));
    EXPECT_FALSE(textcodec::isValidUtf8("\xE9"));          // Windows-1252 é
    EXPECT_FALSE(textcodec::isValidUtf8("\xC3"));          // truncated
    EXPECT_FALSE(textcodec::isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(textcodec::isValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_EQ(textcodec::decode("\xEF\xBB\xBFok"), "ok");  // byte-order mark dropped
}

TEST(TextCodec, EveryWindows1252ByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = textcodec::fromWindows1252(all);
    EXPECT_TRUE(textcodec::canEncodeWindows1252(text));
    EXPECT_EQ(textcodec::toWindows1252(text), all);
}

} // namespace

// On a full disk a write fails with the system's reason and leaves the old file
// as it was, whether the bytes fit in the writer's buffer (the failure then
// comes at the flush, which the save-file alone would let pass and rename an
// empty file over the old one) or not.
TEST(TextFile, AWriteOnAFullDiskFailsAndKeepsTheOldFile)
{
    testsupport::SmallDisk disk(256);
    if (!disk.available())
        GTEST_SKIP() << "no disk of our own can be mounted here";
    const QString path = disk.path() + "/keep.txt";
    ASSERT_TRUE(textfile::writeBytes(path, "the old text"));
    disk.fill();
    for (const qsizetype size : {qsizetype(100), qsizetype(1024 * 1024)}) {
        QString error;
        EXPECT_FALSE(textfile::writeBytes(path, QByteArray(size, 'n'), &error)) << size;
        EXPECT_EQ(error, systemreason::text(ENOSPC)) << size;
        EXPECT_EQ(testsupport::readFile(path), "the old text") << size;
    }
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), (QStringList{"filler", "keep.txt"})) << "no scratch left";
}
