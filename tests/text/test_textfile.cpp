#include "text/TextCodec.h"
#include "text/SystemReason.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <sys/stat.h>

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

namespace {

// A text file where a list is read from, as something else than a plain file or
// larger than its reader takes: refused at once, named by its reason, never
// waited on nor read past the cap.
struct Hostile {
    const char* what;
    std::function<bool(const QString& path)> make;
    qint64 maxBytes;
    qsizetype maxLines;
    textfile::ReadProblem problem;
};

} // namespace

TEST(TextFile, OnlyAPlainFileIsReadAndNeverPastItsCaps)
{
    const Hostile cases[] = {
        {"a pipe nobody writes to", [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0644) == 0; },
         1024, -1, textfile::ReadProblem::NotAFile},
        {"a link to an endless device",
         [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }, 1024, -1,
         textfile::ReadProblem::NotAFile},
        {"a folder", [](const QString& path) { return QDir().mkpath(path); }, 1024, -1,
         textfile::ReadProblem::NotAFile},
        {"a file that reports no size yet holds more (the system's own)",
         [](const QString& path) { return QFile::link(QStringLiteral("/proc/self/maps"), path); }, 16, -1,
         textfile::ReadProblem::TooLarge},
        {"a file one byte over its cap", [](const QString& path) { return testsupport::writeFile(path, "12345"); },
         4, -1, textfile::ReadProblem::TooLarge},
        {"a file exactly at its cap", [](const QString& path) { return testsupport::writeFile(path, "1234"); }, 4,
         -1, textfile::ReadProblem::None},
        {"a sparse file of 64 GB",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 36);
         },
         textfile::kMaxTextBytes, -1, textfile::ReadProblem::TooLarge},
        {"one line over the line cap", [](const QString& path) { return testsupport::writeFile(path, "a\r\n\r\nc"); },
         1024, 2, textfile::ReadProblem::TooManyLines},
        {"lines at the line cap, the last one ended",
         [](const QString& path) { return testsupport::writeFile(path, "a\r\n\nc\r"); }, 1024, 3,
         textfile::ReadProblem::None},
        {"nothing there", [](const QString&) { return true; }, 1024, -1, textfile::ReadProblem::Missing},
        {"a link that leads nowhere",
         [](const QString& path) { return QFile::link(path + ".gone", path); }, 1024, -1,
         textfile::ReadProblem::Missing},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("list.txt");
        ASSERT_TRUE(c.make(path));
        QByteArray bytes;
        QString reason;
        EXPECT_EQ(textfile::readFile(path, bytes, c.maxBytes, &reason, c.maxLines), c.problem);
        if (c.problem == textfile::ReadProblem::None) {
            EXPECT_TRUE(reason.isEmpty());
            continue;
        }
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_FALSE(reason.isEmpty());
        // Every reader of lines above it refuses the same way, its lines empty.
        QStringList lines = {"stale"};
        EXPECT_FALSE(textfile::readLines(path, lines, nullptr, c.maxBytes, c.maxLines < 0 ? 1000 : c.maxLines));
        EXPECT_TRUE(lines.isEmpty());
        lines = {"stale"};
        EXPECT_FALSE(textfile::readLinesEachDecoded(path, lines, nullptr, c.maxBytes,
                                                    c.maxLines < 0 ? 1000 : c.maxLines));
        EXPECT_TRUE(lines.isEmpty());
    }
}

// The reasons are the interface language's once it set them, the cap given.
TEST(TextFile, TheReasonsAreWordedInTheLanguageSet)
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big.txt");
    ASSERT_TRUE(testsupport::writeFile(big, "a\nb\nc\n"));
    QStringList lines;
    QString reason;
    EXPECT_FALSE(textfile::readLines(big, lines, &reason, 4));
    EXPECT_EQ(reason, "It is larger than allowed, in bytes at most: 4");
    textfile::setTexts("pas un fichier", "trop grand : ", "trop de lignes : ");
    EXPECT_FALSE(textfile::readLines(big, lines, &reason, 1024, 2));
    EXPECT_EQ(reason, "trop de lignes : 2");
    EXPECT_FALSE(textfile::readLines(dir.path(), lines, &reason));
    EXPECT_EQ(reason, "pas un fichier");
    textfile::setTexts({}, {}, {});
}

// A writer refuses what the file's reader would refuse (more bytes or lines
// than its caps), before anything is written: the file keeps its bytes.
TEST(TextFile, WhatIsWrittenIsWithinTheReadersCaps)
{
    struct Case {
        const char* what;
        QStringList lines;
        qint64 maxBytes;
        qsizetype maxLines;
        bool written;
    };
    const Case cases[] = {
        {"at both caps", {"ab", "cd"}, 8, 2, true},
        {"one line over", {"a", "b", "c"}, 100, 2, false},
        {"one byte over (each line ends with CR LF)", {"ab", "cde"}, 8, 2, false},
        {"no caps", {"a", "b", "c"}, -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("list.txt");
        ASSERT_TRUE(testsupport::writeFile(path, "old\r\n"));
        QString error;
        EXPECT_EQ(textfile::writeLines(path, c.lines, &error, c.maxBytes, c.maxLines), c.written);
        if (c.written) {
            QStringList back;
            ASSERT_TRUE(textfile::readLines(path, back, nullptr, c.maxBytes < 0 ? textfile::kMaxTextBytes : c.maxBytes,
                                            c.maxLines));
            EXPECT_EQ(back, c.lines);
            continue;
        }
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(testsupport::readFile(path), "old\r\n");
    }
}

// A list rewritten where a pipe stands does not wait on it: the pipe is replaced.
TEST(TextFile, WritingOverAPipeDoesNotWaitOnIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0644), 0);
    EXPECT_TRUE(textfile::writeLines(path, {}));
    EXPECT_TRUE(QFileInfo(path).isFile());
}

// The last lines of a list are read from its end: what is read stays within
// the lines asked for, whatever the file holds before them.
TEST(TextFile, TheLastLinesAreReadFromTheEnd)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype count;
        qint64 maxLineBytes;
        QStringList lines;
    };
    const QByteArray many = QByteArray("old\r\n").repeated(100000) + "a\r\nb\r\nc\r\n";
    const Case cases[] = {
        {"fewer lines than asked", "a\r\nb\r\n", 5, 10, {"a", "b"}},
        {"the newest of many", many, 2, 10, {"b", "c"}},
        {"no line break at the end", "a\nb\nc", 2, 10, {"b", "c"}},
        {"a line longer than a line may be is left out, with those before it",
         "a\r\n" + QByteArray(50, 'x') + "\r\nb\r\nc\r\n", 3, 10, {"b", "c"}},
        {"the window begins just after a line break", "xxxxxxxxxx\r\nabcdefghij\r\n", 1, 10, {"abcdefghij"}},
        {"an empty file", "", 3, 10, {}},
        {"nothing asked", "a\r\n", 0, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("recent.txt");
        ASSERT_TRUE(testsupport::writeFile(path, c.bytes));
        QStringList lines = {"stale"};
        ASSERT_TRUE(textfile::readLastLines(path, c.count, lines, nullptr, c.maxLineBytes));
        EXPECT_EQ(lines, c.lines);
    }
    QTemporaryDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")), 0644), 0);
    QStringList lines;
    QString reason;
    EXPECT_FALSE(textfile::readLastLines(dir.filePath("pipe"), 5, lines, &reason));
    EXPECT_FALSE(reason.isEmpty());
}
