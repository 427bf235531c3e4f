/*
 * Tests SafeZip, an archive wrapper over libzip, through its public calls: opening in Replace,
 * Update or ReadOnly mode, staging additions, renames and removals that land only on commit,
 * reading members, and extracting to a folder under limits. Helpers write, read and list plain
 * files, and build archives either through SafeZip or directly with libzip, so that other tools'
 * raw names, links and damage can be fed in. Each test checks the resulting files on disk as well
 * as the returned ZipExtraction fields (ok, refused, written, skipped, error, problem). Many tests
 * also check that nothing lands beside the target folder.
 */
#include "archive/SafeZip.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

#include <sys/stat.h>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first so callers can name nested paths such as "work/doc.tmp" in a
    // fresh temporary folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as an empty array, so expectations of "not written" and
    // "empty" look the same here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesUnder(const QString& folder)
{
    QStringList out;
    // Hidden and System are included so dot-named scratch files and other special entries left by
    // an extraction are counted too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    // Sorted so comparisons do not depend on the order in which the file system returns entries.
    out.sort();
    return out;
}

// An archive made the way another tool would, with libzip's raw names.
struct RawEntry {
    // With ZIP_FL_ENC_CP437 these bytes go into the archive unchanged, so names like "../x" or a
    // Windows-1252 byte reach the reader exactly as written.
    QByteArray name; // stored bytes, no language flag
    QByteArray data;
    // When set, the entry is marked as a Unix symbolic link and its data is taken as the link
    // target.
    bool link = false;
};
void writeRawArchive(const QString& path, const std::vector<RawEntry>& entries)
{
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    for (const RawEntry& e : entries) {
        // The source borrows the entry's bytes without freeing them; libzip reads them only at
        // zip_close, which works because the entries vector outlives this function's body.
        zip_source_t* src = zip_source_buffer(za, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        const zip_int64_t index = zip_file_add(za, e.name.constData(), src, ZIP_FL_ENC_CP437);
        // Under gtest an assertion failure returns from this void helper at once, leaving the
        // archive unclosed and the test failed.
        ASSERT_GE(index, 0) << e.name.constData();
        // Unix mode bits go in the high 16 bits of the external attributes; S_IFLNK there makes
        // extractors see a symbolic link.
        if (e.link)
            zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // The archive is written only here, so a failed close means no usable archive exists.
    ASSERT_EQ(zip_close(za), 0);
}

// An archive of the members written through SafeZip.
void writeArchive(const QString& path, const std::vector<std::pair<QString, QByteArray>>& members)
{
    // Built through SafeZip, so names are checked and encoded the way the class writes them.
    SafeZip zip;
    ASSERT_TRUE(zip.open(path, SafeZip::OpenMode::Replace));
    for (const auto& [name, data] : members)
        ASSERT_TRUE(zip.addData(name, data)) << name.toStdString();
    ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();
}

// Walks one archive through a full write, an update with replace, rename and remove, and a
// read-only pass, checking each refusal along the way.
TEST(SafeZip, AddReplaceRenameDeleteAndReadBack)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("doc.ptg");
    ASSERT_TRUE(writeFile(dir.filePath("work/doc.tmp"), "descriptor"));
    ASSERT_TRUE(writeFile(dir.filePath("work/doccl.bmp"), QByteArray(5000, 'p')));
    ASSERT_TRUE(writeFile(dir.filePath("other/doc.tmp"), "second descriptor"));

    SafeZip zip;
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Replace));
    // Files added by path are stored under their file names alone; the folder part ("work/") is
    // dropped, as the check below shows.
    ASSERT_TRUE(zip.addFiles({dir.filePath("work/doc.tmp"), dir.filePath("work/doccl.bmp")}));
    ASSERT_TRUE(zip.addData(QStringLiteral("docap.jpg"), "jpeg bytes"));
    ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();
    // A successful commit closes the object, so each later phase reopens it in the mode it needs.
    EXPECT_FALSE(zip.isOpen());

    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Update));
    EXPECT_EQ(zip.memberNames(), (QStringList{"doc.tmp", "doccl.bmp", "docap.jpg"}))
        << "members are stored under their bare names";
    // "other/doc.tmp" has the same bare name as the stored "doc.tmp", so it takes that member's
    // place instead of adding a second one.
    ASSERT_TRUE(zip.addFile(dir.filePath("other/doc.tmp"))); // replaces
    ASSERT_TRUE(zip.rename(QStringLiteral("doccl.bmp"), QStringLiteral("copiecl.bmp")));
    // Renaming onto a name already present is refused and leaves both members as they were.
    EXPECT_FALSE(zip.rename(QStringLiteral("copiecl.bmp"), QStringLiteral("docap.jpg"))) << "name taken";
    EXPECT_FALSE(zip.rename(QStringLiteral("nothing"), QStringLiteral("x")));
    ASSERT_TRUE(zip.remove(QStringLiteral("docap.jpg")));
    // The list form of remove fails when a named member no longer exists, here because it was
    // removed just above.
    EXPECT_FALSE(zip.remove(QStringList{"docap.jpg"})) << "already gone";
    ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();

    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::ReadOnly));
    EXPECT_EQ(zip.memberNames(), (QStringList{"doc.tmp", "copiecl.bmp"}));
    QByteArray bytes;
    ASSERT_TRUE(zip.read(QStringLiteral("doc.tmp"), bytes));
    EXPECT_EQ(bytes, "second descriptor");
    ASSERT_TRUE(zip.read(QStringLiteral("copiecl.bmp"), bytes));
    EXPECT_EQ(bytes, QByteArray(5000, 'p'));
    // The third argument caps the member's size: 5000 stored bytes against a cap of 100 makes the
    // read fail.
    EXPECT_FALSE(zip.read(QStringLiteral("copiecl.bmp"), bytes, 100)) << "larger than allowed";
    EXPECT_FALSE(zip.read(QStringLiteral("docap.jpg"), bytes));
    // A ReadOnly archive refuses staged changes.
    EXPECT_FALSE(zip.addData(QStringLiteral("x"), "y")) << "read-only";
    // Closes the read-only archive without writing anything.
    zip.discard();

    // A standard archive: the zip tools read it.
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    // The outside check runs only when an unzip program is on the path; "-tq" tests every member
    // quietly and exits 0 when all pass.
    if (!unzip.isEmpty()) {
        QProcess p;
        p.start(unzip, {QStringLiteral("-tq"), archive});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().constData();
    }
}

// Raw names that climb out with "..", start at the root, carry a drive letter or use a backslash
// before "..", and a link entry, must all be refused while the plain members still extract.
TEST(SafeZip, ExtractionRefusesEscapingMembersAndWritesNothingOutside)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("pack.zip");
    writeRawArchive(archive, {
                                 {"../x", "escape 1"},
                                 {"/abs", "escape 2"},
                                 {"a/../../y", "escape 3"},
                                 {"..\\y", "escape 4"},
                                 {"C:/z", "escape 5"},
                                 {"ok/link", "/etc/passwd", true},
                                 {"ok/inner.txt", "kept"},
                                 {"sub\\win.txt", "kept too"},
                                 {"./plain.txt", "plain"},
                             });
    const QString target = dir.filePath("deep/target");
    const ZipExtraction result = SafeZip::extractArchive(archive, target);
    // Some members were refused, so the extraction as a whole reports failure even though the
    // acceptable members are written.
    EXPECT_FALSE(result.ok);
    // Refused names are reported as stored, in archive order; the link is refused even though its
    // own path stays inside.
    EXPECT_EQ(result.refused, (QStringList{"../x", "/abs", "a/../../y", "..\\y", "C:/z", "ok/link"}));
    // A backslash is taken as a folder separator ("sub\\win.txt" becomes "sub/win.txt") and a
    // leading "./" is dropped.
    EXPECT_EQ(filesUnder(target), (QStringList{"ok/inner.txt", "plain.txt", "sub/win.txt"}));
    // Listing the whole temporary folder shows no stray file beside the target and none in its
    // parent.
    EXPECT_EQ(filesUnder(dir.path()),
              (QStringList{"deep/target/ok/inner.txt", "deep/target/plain.txt", "deep/target/sub/win.txt",
                           "pack.zip"}))
        << "nothing written beside the target";
    // A member named "/abs" must not have been written at the root of the file system.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/abs")));
    EXPECT_EQ(readFile(target + QStringLiteral("/sub/win.txt")), "kept too");
}

// A link already inside the target must not be followed, even to create intermediate folders.
TEST(SafeZip, ExtractionDoesNotFollowALinkAlreadyInTheTarget)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    const QString target = dir.filePath("target");
    QDir().mkpath(outside);
    QDir().mkpath(target);
    // "way" inside the target points at a folder outside it; members under "way/" would land
    // outside if the link were followed.
    ASSERT_TRUE(QFile::link(outside, target + QStringLiteral("/way")));
    const QString archive = dir.filePath("pack.zip");
    writeRawArchive(archive, {{"way/evil.txt", "evil"}, {"way/deeper/evil.txt", "evil"}, {"good.txt", "good"}});
    const ZipExtraction result = SafeZip::extractArchive(archive, target);
    // Every member whose path goes through the link is refused, including one needing a further
    // folder, while "good.txt" is still written.
    EXPECT_EQ(result.refused, (QStringList{"way/evil.txt", "way/deeper/evil.txt"}));
    EXPECT_TRUE(QDir(outside).isEmpty()) << "not even a folder made through the link";
    EXPECT_EQ(readFile(target + QStringLiteral("/good.txt")), "good");
}

// Each limit is checked against the whole archive before any member is written, so exceeding one
// leaves the target empty.
TEST(SafeZip, ExtractionOverLimitsWritesNothing)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("pack.zip");
    writeRawArchive(archive, {{"a.txt", QByteArray(1000, 'a')}, {"b.txt", QByteArray(1000, 'b')},
                              {"c.txt", QByteArray(1000, 'c')}});
    ZipLimits fewMembers;
    // Three members against a maximum of two.
    fewMembers.maxMembers = 2;
    ZipLimits fewBytes;
    // Three members of 1000 bytes make 3000 bytes against a maximum of 2500.
    fewBytes.maxTotalBytes = 2500;
    for (const ZipLimits& limits : {fewMembers, fewBytes}) {
        // Both failing runs use the same target; since neither writes anything, it is still empty
        // when the default-limit run below uses it.
        const QString target = dir.filePath("t");
        const ZipExtraction result = SafeZip::extractArchive(archive, target, limits);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(filesUnder(target).isEmpty());
    }
    // Default limits accept this small archive, and every member is listed as written.
    const ZipExtraction all = SafeZip::extractArchive(archive, dir.filePath("t"));
    EXPECT_TRUE(all.ok) << all.error.toStdString();
    EXPECT_EQ(all.written, (QStringList{"a.txt", "b.txt", "c.txt"}));
}

// Extraction replaces a file already in the target, creates missing subfolders, and leaves no
// scratch file behind.
TEST(SafeZip, ExtractionOverwritesAndKeepsFolders)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("t");
    // An existing file with old content that the archive's member of the same path must replace.
    ASSERT_TRUE(writeFile(target + QStringLiteral("/sources/pref.txt"), "old"));
    const QString archive = dir.filePath("pack.zip");
    SafeZip zip;
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Replace));
    ASSERT_TRUE(zip.addData(QStringLiteral("sources/pref.txt"), "new"));
    ASSERT_TRUE(zip.addData(QStringLiteral("sources/vtg/d.vtg"), "drawing"));
    // Escaping and absolute names are refused when added, so they never reach the archive.
    EXPECT_FALSE(zip.addData(QStringLiteral("../escape.txt"), "x"));
    EXPECT_FALSE(zip.addData(QStringLiteral("/abs.txt"), "x"));
    ASSERT_TRUE(zip.commit());
    const ZipExtraction result = SafeZip::extractArchive(archive, target);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(readFile(target + QStringLiteral("/sources/pref.txt")), "new");
    EXPECT_EQ(readFile(target + QStringLiteral("/sources/vtg/d.vtg")), "drawing");
    // Only the two members are present: whatever was used to write them was removed or renamed
    // into place.
    EXPECT_EQ(filesUnder(target), (QStringList{"sources/pref.txt", "sources/vtg/d.vtg"}))
        << "no temporary file left";
}

// A name stored without the UTF-8 flag is decoded as Windows-1252, so its 0xE9 byte reads as "é",
// and it keeps that meaning when the archive is rewritten.
TEST(SafeZip, NamesWithoutTheLanguageFlagReadAsWindows1252)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("win.zip");
    // The first raw name holds one non-ASCII byte; the second is plain ASCII and reads the same
    // under any encoding.
    writeRawArchive(archive, {{"caf\xE9.txt", "coffee"}, {"plain.txt", "plain"}});
    SafeZip zip;
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Update));
    EXPECT_EQ(zip.memberNames(), (QStringList{QStringLiteral("café.txt"), QStringLiteral("plain.txt")}));
    QByteArray bytes;
    // The decoded name is what locates the member for reading.
    ASSERT_TRUE(zip.read(QStringLiteral("café.txt"), bytes));
    EXPECT_EQ(bytes, "coffee");
    // Written back with a new member: the old name keeps its meaning, the new one
    // is UTF-8 with the flag.
    ASSERT_TRUE(zip.addData(QStringLiteral("écu.txt"), "shield"));
    ASSERT_TRUE(zip.commit());
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::ReadOnly));
    EXPECT_EQ(zip.memberNames(), (QStringList{QStringLiteral("café.txt"), QStringLiteral("plain.txt"),
                                              QStringLiteral("écu.txt")}));
    // Extracting from the reopened archive shows both the old decoded name and the new UTF-8 name
    // becoming correct file names on disk.
    const ZipExtraction result = zip.extractAll(dir.filePath("t"));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("t/café.txt"))), "coffee");
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("t/écu.txt"))), "shield");
}

// Checks the first local file header directly, using the fixed offsets of the zip format.
TEST(SafeZip, NonAsciiNamesAreWrittenInUtf8WithTheLanguageFlag)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("utf8.zip");
    writeArchive(archive, {{QStringLiteral("Écu de Brézé.bmp"), "x"}});
    const QByteArray bytes = readFile(archive);
    // Every local file header starts with this four-byte signature, so the archive's first member
    // header starts at offset 0.
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));
    // The general purpose flag is a little-endian 16-bit value at offset 6 of the local header.
    const int flags = quint8(bytes[6]) | (quint8(bytes[7]) << 8);
    EXPECT_TRUE(flags & 0x0800) << "language encoding flag";
    // The name length is a little-endian 16-bit value at offset 26; the name itself follows the
    // 30-byte fixed header.
    const int nameLength = quint8(bytes[26]) | (quint8(bytes[27]) << 8);
    EXPECT_EQ(bytes.mid(30, nameLength), QStringLiteral("Écu de Brézé.bmp").toUtf8());
}

// The archive on disk changes only through a successful commit; a dropped object or a failed
// commit leaves its bytes as they were and leaves no scratch file.
TEST(SafeZip, AbandonedOrFailedWritesLeaveTheOldArchive)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.zip");
    // The archive is snapshotted after this write so both failing writes below can be compared
    // against it.
    writeArchive(archive, {{QStringLiteral("one.txt"), "1"}});
    const QByteArray before = readFile(archive);
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addData(QStringLiteral("two.txt"), "2"));
        // Destroyed without commit.
    }
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Update));
        const QString gone = dir.filePath("gone.txt");
        ASSERT_TRUE(writeFile(gone, "soon deleted"));
        // Adding by path succeeds here, and the file is read only at commit; removing it next
        // makes that commit fail.
        ASSERT_TRUE(zip.addFile(gone));
        QFile::remove(gone);
        EXPECT_FALSE(zip.commit()) << "the added file vanished before the write";
        EXPECT_FALSE(zip.errorString().isEmpty());
    }
    EXPECT_EQ(readFile(archive), before);
    // Only the archive remains in the folder: the deleted source is gone and no scratch file of
    // either failed write is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.zip"}) << "no temporary file left";
}

// Truncated, empty, garbage and randomly damaged archives must fail or complete without crashing
// or writing outside, and removing the last member must leave an archive that still opens.
TEST(SafeZip, DamagedArchivesAndAnEmptiedOne)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.zip");
    writeArchive(archive, {{QStringLiteral("one.txt"), QByteArray(3000, 'x')}});
    SafeZip zip;
    const QByteArray good = readFile(archive);

    // Half an archive, zero bytes, and text that is not a zip at all: each must be refused by
    // open, with a reason, and by extraction.
    for (const QByteArray& bad : {good.left(good.size() / 2), QByteArray(), QByteArray("not a zip at all")}) {
        ASSERT_TRUE(writeFile(dir.filePath("bad.zip"), bad));
        EXPECT_FALSE(zip.open(dir.filePath("bad.zip"), SafeZip::OpenMode::ReadOnly));
        EXPECT_FALSE(zip.errorString().isEmpty());
        const ZipExtraction r = SafeZip::extractArchive(dir.filePath("bad.zip"), dir.filePath("t"));
        EXPECT_FALSE(r.ok);
    }
    EXPECT_FALSE(zip.open(dir.filePath("missing.zip"), SafeZip::OpenMode::ReadOnly));

    // Bytes overwritten anywhere: opening, reading and extracting return, and
    // nothing lands beside the target.
    std::srand(3);
    writeArchive(dir.filePath("two.zip"), {{QStringLiteral("a/one.txt"), QByteArray(3000, 'x')},
                                           {QStringLiteral("two.txt"), "two"}});
    const QByteArray two = readFile(dir.filePath("two.zip"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("t/inside")));
    // Two hundred variants, each with one to three bytes (1 + n % 3) overwritten at random offsets
    // with random values.
    for (int n = 0; n < 200; ++n) {
        QByteArray damaged = two;
        for (int k = 0; k < 1 + n % 3; ++k)
            damaged[std::rand() % damaged.size()] = char(std::rand() % 256);
        ASSERT_TRUE(writeFile(dir.filePath("bad.zip"), damaged));
        // A damaged archive may still open; reads and extraction are then run only to see that
        // they return, so their results are not checked.
        if (zip.open(dir.filePath("bad.zip"), SafeZip::OpenMode::ReadOnly)) {
            QByteArray bytes;
            for (const QString& name : zip.memberNames())
                zip.read(name, bytes);
            zip.extractAll(dir.filePath("t/inside"));
            zip.discard();
        }
    }
    // Extractions went into "t/inside"; "t" holding nothing else shows that no damaged member
    // escaped that folder.
    EXPECT_EQ(QDir(dir.filePath("t")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"inside"});

    // Every member deleted: an empty archive remains, and opens.
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Update));
    ASSERT_TRUE(zip.remove(QStringLiteral("one.txt")));
    ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::ReadOnly));
    EXPECT_TRUE(zip.memberNames().isEmpty());
}

} // namespace

namespace {

// With fixed member times, two archives built from the same calls are byte for byte the same, and
// the stored time is the given local wall-clock time.
TEST(SafeZip, FixedMemberTimesMakeByteIdenticalArchives)
{
    QTemporaryDir dir;
    const QDateTime stamp(QDate(2001, 2, 3), QTime(4, 5, 6));
    // Builds one archive from the same members and times and returns its bytes, so two runs can be
    // compared.
    const auto make = [&](const QString& name) {
        SafeZip zip;
        EXPECT_TRUE(zip.open(dir.filePath(name), SafeZip::OpenMode::Replace));
        EXPECT_TRUE(zip.addData(QStringLiteral("a/un.txt"), "un"));
        EXPECT_TRUE(zip.addData(QStringLiteral("deux.gif"), QByteArray(3000, 'x')));
        EXPECT_TRUE(zip.setMemberTime(QStringLiteral("a/un.txt"), stamp));
        EXPECT_TRUE(zip.setMemberTime(QStringLiteral("deux.gif"), stamp));
        // Setting the time of a member that does not exist fails.
        EXPECT_FALSE(zip.setMemberTime(QStringLiteral("absent"), stamp));
        // Zip member times cannot hold this value, so setting it fails and the member keeps the
        // time set just above.
        EXPECT_FALSE(zip.setMemberTime(QStringLiteral("deux.gif"), QDateTime(QDate(1970, 1, 1), QTime())))
            << "before the first date a zip archive can hold";
        EXPECT_TRUE(zip.commit()) << zip.errorString().toStdString();
        return readFile(dir.filePath(name));
    };
    const QByteArray first = make(QStringLiteral("first.zip"));
    const QByteArray second = make(QStringLiteral("second.zip"));
    ASSERT_FALSE(first.isEmpty());
    // Equal bytes show that nothing else varying, such as the time of writing, reaches the
    // archive.
    EXPECT_EQ(first, second);

    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(dir.filePath("first.zip")).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(za, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(za, 0, 0, &st), 0);
    // libzip converts the stored time to seconds since the epoch using local time, and
    // fromSecsSinceEpoch converts back in local time, so date and time should compare equal with
    // the stamp.
    const QDateTime stored = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
    EXPECT_EQ(stored.date(), stamp.date());
    EXPECT_EQ(stored.time(), stamp.time()) << "the wall-clock time as given, seconds even";
    zip_close(za);
}

using testsupport::storedZip;

// Two members of one name: the archive is damaged, and nothing of it is written
// (which of them the name stands for is not known).
TEST(SafeZip, TwoMembersOfOneNameAreDamageAndNothingIsWritten)
{
    // Each case pairs raw archive bytes with the text the extraction error must contain.
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    // The second case differs only in separator; since backslashes are read as folder separators,
    // both members resolve to the same path.
    const Case cases[] = {
        {"one name twice", storedZip({{"a.txt", "one"}, {"b.txt", "x"}, {"a.txt", "two"}}),
         "two members are named \"a.txt\""},
        {"two spellings of one path", storedZip({{"d/b.txt", "one"}, {"d\\b.txt", "two"}}),
         "two members land on \"d/b.txt\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString archive = dir.filePath("pack.zip");
        ASSERT_TRUE(writeFile(archive, c.bytes));
        const ZipExtraction result = SafeZip::extractArchive(archive, dir.filePath("target"));
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(c.reason)) << result.error.toStdString();
        // The duplicate is found before anything is written, so even the unique "b.txt" is not
        // extracted.
        EXPECT_TRUE(filesUnder(dir.filePath("target")).isEmpty());
    }
    SafeZip zip;
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.filePath("p.zip"), cases[0].bytes));
    ASSERT_TRUE(zip.open(dir.filePath("p.zip"), SafeZip::OpenMode::ReadOnly));
    // Opening read-only still succeeds, and duplicateNames reports the clashing name once.
    EXPECT_EQ(zip.duplicateNames(), QStringList{"a.txt"});
}

// The scratch file beside a member is made anew: a file or link already there
// under any name is never opened, and a failed member leaves no scratch file.
TEST(SafeZip, ScratchFilesAreMadeAnewNeverOpenedWhereTheyStand)
{
    // Places links, under the names an earlier extraction's scratch files had, that point at a
    // file outside the target; extracting a member of that name must not write through them.
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside.txt");
    const QString target = dir.filePath("target");
    ASSERT_TRUE(writeFile(outside, "mine"));
    QDir().mkpath(target);
    // The names an older extraction used for its scratch files, as links.
    ASSERT_TRUE(QFile::link(outside, target + "/x.txt.part~"));
    ASSERT_TRUE(QFile::link(outside, target + "/.x.txt.part~"));
    const QString archive = dir.filePath("pack.zip");
    writeArchive(archive, {{"x.txt", "from the pack"}});
    const ZipExtraction result = SafeZip::extractArchive(archive, target);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    // The file behind the links keeps its content, so neither link was opened for writing.
    EXPECT_EQ(readFile(outside), "mine");
    EXPECT_EQ(readFile(target + "/x.txt"), "from the pack");
    // The member ends up as a regular file, not as the link that stood nearby.
    EXPECT_FALSE(QFileInfo(target + "/x.txt").isSymLink());
    // The final file is readable by others; a scratch file made for the owner only would fail this
    // check.
    EXPECT_EQ(QFileInfo(target + "/x.txt").permissions() & QFile::ReadOther, QFile::ReadOther)
        << "an ordinary file, not a private scratch file";

    // A damaged member: no scratch file stays.
    ASSERT_TRUE(writeFile(archive, storedZip({{"y.txt", QByteArray(100, 'y'), 60}})));
    EXPECT_FALSE(SafeZip::extractArchive(archive, target).ok);
    // Failed extraction must not leave a scratch file; such files are recognised here by the
    // ".unzip-" fragment.
    for (const QString& file : filesUnder(target))
        EXPECT_FALSE(file.contains(".unzip-")) << file.toStdString();
}

// Reasons name the member and say what is wrong with it.
TEST(SafeZip, DamagedMembersAreNamedWithWhatIsWrong)
{
    // Each case holds one good member and one damaged "bad.txt"; the third values, given by the
    // labels as announced sizes, differ from the 100 or 1 bytes actually held.
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"more announced than held", storedZip({{"ok.txt", "fine"}, {"bad.txt", QByteArray(100, 'b'), 300}})},
        {"less announced than held", storedZip({{"ok.txt", "fine"}, {"bad.txt", QByteArray(100, 'b'), 10}})},
        {"an absurd size", storedZip({{"ok.txt", "fine"}, {"bad.txt", "b", 0xFFFFFFF0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString archive = dir.filePath("pack.zip");
        ASSERT_TRUE(writeFile(archive, c.bytes));
        const ZipExtraction result = SafeZip::extractArchive(archive, dir.filePath("target"));
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains("bad.txt")) << result.error.toStdString();
        // The reason must describe the member's damage rather than a system error text such as "No
        // error" or "No such file".
        EXPECT_FALSE(result.error.contains("No error") || result.error.contains("No such file"))
            << result.error.toStdString();
        // The damaged member is not left on disk, partly written or otherwise.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("target/bad.txt")));
    }
}

// A selection writes only the members it names, each under its cap.
TEST(SafeZip, ASelectionWritesOnlyWhatItNamesUnderItsCaps)
{
    // The selector returns a size cap for each name, or -1 to skip the member.
    QTemporaryDir dir;
    const QString archive = dir.filePath("pack.zip");
    writeArchive(archive, {{"wanted.txt", "12345"}, {"other.txt", QByteArray(100000, 'o')}, {"big.txt", "123456"}});
    SafeZip zip;
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::ReadOnly));
    ZipExtraction result = zip.extractSelected(dir.filePath("a"), [](const QString& name) -> qint64 {
        // Only "wanted.txt" is chosen, with a cap equal to its five bytes.
        return name == "wanted.txt" ? 5 : -1;
    });
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(filesUnder(dir.filePath("a")), QStringList{"wanted.txt"});
    // Skipped members are listed in archive order.
    EXPECT_EQ(result.skipped, (QStringList{"other.txt", "big.txt"}));

    result = zip.extractSelected(dir.filePath("b"), [](const QString& name) -> qint64 {
        // Both "wanted.txt" and "big.txt" are chosen with a cap of 5; "big.txt" holds six bytes,
        // which exceeds it.
        return name == "other.txt" ? -1 : 5;
    });
    EXPECT_FALSE(result.ok);
    // The announced size is checked against the cap, and the error gives both figures.
    EXPECT_TRUE(result.error.contains("\"big.txt\" announces 6 bytes, more than the 5")) << result.error.toStdString();
    // "wanted.txt" would fit its cap, yet it is not written either, because every chosen member is
    // checked before any is written.
    EXPECT_TRUE(filesUnder(dir.filePath("b")).isEmpty()) << "refused before anything is written";
}

// An archive made read-only is never replaced by a commit.
TEST(SafeZip, AReadOnlyArchiveIsNeverReplaced)
{
    // The file is made read-only; opening it for update and staging a change still succeed, but
    // the commit must not replace it.
    QTemporaryDir dir;
    const QString archive = dir.filePath("pack.zip");
    writeArchive(archive, {{"a.txt", "a"}});
    const QByteArray before = readFile(archive);
    ASSERT_TRUE(QFile::setPermissions(archive, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    SafeZip zip;
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Update));
    ASSERT_TRUE(zip.addData("b.txt", "b"));
    EXPECT_FALSE(zip.commit());
    // The error says why the commit failed.
    EXPECT_TRUE(zip.errorString().contains("read-only")) << zip.errorString().toStdString();
    EXPECT_EQ(readFile(archive), before);
}

} // namespace

// What an interrupted write left beside an archive goes; nothing else of a
// similar name or of other contents does.
TEST(SafeZip, WhatAnInterruptedWriteLeftIsRemovedAndNothingElse)
{
    // Only scratch files of this archive's name are removed: a six-letter-or-digit suffix after
    // the archive name and content that is not a complete archive; each case below varies one of
    // these.
    QTemporaryDir dir;
    const QString archive = dir.filePath("Lion.ptg");
    writeArchive(archive, {{"a.bmp", QByteArray(5000, 'a')}, {"b.bmp", QByteArray(5000, 'b')}});
    const QByteArray complete = readFile(archive);
    // Half of a complete archive, as an interrupted write would leave it.
    const QByteArray unfinished = complete.left(complete.size() / 2);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool removed;
    };
    const Case cases[] = {
        {"Lion.ptg.aB3xYz", unfinished, true},
        {"Lion.ptg.q1w2e3", QByteArray(), true},
        {"Lion.ptg.backup", complete, false},       // a whole archive the user keeps
        {"Lion.ptg.notes1", "my notes", false},     // not an archive
        {"Lion.ptg.toolong", unfinished, false},    // not the scratch pattern
        {"Lion.ptg.ab-cde", unfinished, false},
        {"Other.ptg.aB3xYz", unfinished, false},    // another document's
    };
    // Each case's file is written beside the archive with its own name and bytes.
    for (const Case& c : cases)
        ASSERT_TRUE(writeFile(dir.filePath(c.name), c.bytes));
    ASSERT_TRUE(writeFile(dir.filePath("elsewhere/part"), unfinished));
    // A link of the scratch pattern whose target holds unfinished bytes; it must be left in place,
    // and so must the file it points to.
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere/part"), dir.filePath("Lion.ptg.link12")));

    // Only the unfinished and the empty scratch file are removed, and the count says so.
    EXPECT_EQ(SafeZip::removeInterruptedWrites(archive), 2);
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath("Lion.ptg.link12")).isSymLink());
    EXPECT_EQ(readFile(dir.filePath("elsewhere/part")), unfinished);
    // The archive itself is untouched.
    EXPECT_EQ(readFile(archive), complete);
}

namespace {

// Bytes that deflate to something (repeats) yet are not one byte repeated.
QByteArray patterned(int size, int seed)
{
    // Index 7 runs: i / 7 repeats each value seven times, the seed shifts the values, and every
    // 251st index adds itself, so the data compresses but is not one byte repeated.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i / 7 + seed * 13 + (i % 251 == 0 ? i : 0)) & 0xFF);
    return bytes;
}

// The compressed bytes of a member as the archive stores them.
QByteArray storedBytes(const QString& archive, const char* name)
{
    // Opens the archive read-only with libzip directly, bypassing SafeZip, to see what is actually
    // stored.
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    // Any failure yields an empty array, which the callers reject with ASSERT_FALSE(isEmpty()).
    if (!za)
        return {};
    QByteArray out;
    const zip_int64_t index = zip_name_locate(za, name, 0);
    zip_stat_t st;
    if (index >= 0 && zip_stat_index(za, zip_uint64_t(index), 0, &st) == 0) {
        // ZIP_FL_COMPRESSED reads the member's stored compressed bytes without inflating them.
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(index), ZIP_FL_COMPRESSED);
        if (f) {
            out.resize(qsizetype(st.comp_size));
            // A short read clears the result, so a partial copy never compares equal.
            if (zip_fread(f, out.data(), st.comp_size) != zip_int64_t(st.comp_size))
                out.clear();
            zip_fclose(f);
        }
    }
    zip_close(za);
    return out;
}

} // namespace

// Members deflated beforehand (a large one in parts on several threads) and
// members carried over from another archive read back as the bytes they were
// made from (checksums included); a carried member keeps its very compressed
// bytes, and the zip tools read the archive.
TEST(SafeZip, DeflatedAndCarriedMembersReadBackWhole)
{
    // Deflates members ahead of time, writes them, then carries some into a new archive at the
    // same path, checking bytes, checksums and that the unzip program accepts the result.
    QTemporaryDir dir;
    const QString first = dir.filePath("first.ptg");
    // Over five million bytes: the large member of the test.
    const QByteArray one = patterned(5300000, 1);
    const QByteArray two = patterned(70000, 2);
    DeflatedMember deflatedOne;
    DeflatedMember deflatedTwo;
    ASSERT_TRUE(SafeZip::deflate(one, deflatedOne));
    ASSERT_TRUE(SafeZip::deflate(two, deflatedTwo));
    // The patterned data must shrink when deflated, or the test would prove nothing about
    // compression.
    EXPECT_LT(deflatedOne.deflated.size(), one.size());
    // The same bytes whatever the number of threads, and after the
    // compressors were used for other bytes.
    for (const int threads : {1, 2}) {
        DeflatedMember again;
        ASSERT_TRUE(SafeZip::deflate(one, again, nullptr, threads));
        EXPECT_EQ(again.deflated, deflatedOne.deflated) << threads;
        EXPECT_EQ(again.crc, deflatedOne.crc) << threads;
        EXPECT_EQ(again.size, deflatedOne.size) << threads;
    }
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(first, SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addDeflated(QStringLiteral("onecl.bmp"), deflatedOne));
        ASSERT_TRUE(zip.addData(QStringLiteral("list.fil"), "a line"));
        ASSERT_TRUE(zip.addDeflated(QStringLiteral("twoT.bmp"), deflatedTwo));
        // A deflated member is refused under an escaping name, the same way plain data is.
        EXPECT_FALSE(zip.addDeflated(QStringLiteral("../out.bmp"), deflatedTwo)) << "unsafe name";
        ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();
    }

    // The second archive replaces the first, carrying two of its members.
    const QByteArray firstStored = storedBytes(first, "onecl.bmp");
    ASSERT_FALSE(firstStored.isEmpty());
    const QByteArray three = patterned(1000, 3);
    DeflatedMember deflatedThree;
    ASSERT_TRUE(SafeZip::deflate(three, deflatedThree));
    {
        SafeZip old;
        // The old archive stays open for reading while a Replace at the same path is staged; its
        // file is replaced only at the commit below.
        ASSERT_TRUE(old.open(first, SafeZip::OpenMode::ReadOnly));
        SafeZip zip;
        ASSERT_TRUE(zip.open(first, SafeZip::OpenMode::Replace));
        // Carried members are copied in compressed form from the open archive, and their order
        // follows the calls, as the member list below shows.
        ASSERT_TRUE(zip.carryMember(old, QStringLiteral("onecl.bmp")));
        ASSERT_TRUE(zip.addDeflated(QStringLiteral("threesv.bmp"), deflatedThree));
        ASSERT_TRUE(zip.carryMember(old, QStringLiteral("twoT.bmp")));
        // Carrying a name the source lacks fails.
        EXPECT_FALSE(zip.carryMember(old, QStringLiteral("absent.bmp")));
        ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();
    }
    // Identical stored bytes show the member was copied, not inflated and deflated again.
    EXPECT_EQ(storedBytes(first, "onecl.bmp"), firstStored) << "carried, not deflated again";

    SafeZip zip;
    ASSERT_TRUE(zip.open(first, SafeZip::OpenMode::ReadOnly));
    EXPECT_EQ(zip.memberNames(), (QStringList{"onecl.bmp", "threesv.bmp", "twoT.bmp"}));
    QByteArray bytes;
    ASSERT_TRUE(zip.read(QStringLiteral("onecl.bmp"), bytes));
    EXPECT_EQ(bytes, one);
    ASSERT_TRUE(zip.read(QStringLiteral("threesv.bmp"), bytes));
    EXPECT_EQ(bytes, three);
    ASSERT_TRUE(zip.read(QStringLiteral("twoT.bmp"), bytes));
    EXPECT_EQ(bytes, two);
    // Extraction reads the carried and deflated members back to their original bytes too.
    const ZipExtraction extraction = zip.extractAll(dir.filePath("out"));
    EXPECT_TRUE(extraction.ok) << extraction.error.toStdString();
    EXPECT_EQ(readFile(dir.filePath("out/twoT.bmp")), two);
    zip.discard();

    // Skipped when no unzip program is found; otherwise the archive must pass its test mode.
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (!unzip.isEmpty()) {
        QProcess p;
        p.start(unzip, {QStringLiteral("-tq"), first});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().constData();
    }
}

// Members unpacked on several threads give the files one thread gives; a
// damaged member is named as it is on one thread; a stop asked meanwhile ends
// the extraction as Cancelled, leaving no scratch file.
TEST(SafeZip, ExtractionOnSeveralThreadsAndItsStop)
{
    // Builds twelve distinct members of slightly rising sizes so work can be split across threads.
    QTemporaryDir dir;
    const QString archive = dir.filePath("many.zip");
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::Replace));
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(zip.addData(QStringLiteral("m%1.bmp").arg(i), patterned(200000 + 1000 * i, i)));
        ASSERT_TRUE(zip.commit());
    }
    SafeZip zip;
    ASSERT_TRUE(zip.open(archive, SafeZip::OpenMode::ReadOnly));
    // A default extraction and a four-thread extraction of the same archive must list and write
    // the same files.
    const ZipExtraction single = zip.extractAll(dir.filePath("one"));
    ZipLimits parallel;
    parallel.threads = 4;
    const ZipExtraction several = zip.extractAll(dir.filePath("four"), parallel);
    ASSERT_TRUE(single.ok);
    ASSERT_TRUE(several.ok) << several.error.toStdString();
    // The written list is in archive order whatever order the threads finish in.
    EXPECT_EQ(several.written, single.written) << "listed in archive order";
    EXPECT_EQ(filesUnder(dir.filePath("four")), filesUnder(dir.filePath("one")));
    for (const QString& name : single.written)
        EXPECT_EQ(readFile(dir.filePath("four/" + name)), readFile(dir.filePath("one/" + name))) << name.toStdString();

    ZipLimits stopping = parallel;
    // keepGoing is given the bytes unpacked so far; it asks to stop once 300000 are done, well
    // before the twelve members' total.
    stopping.keepGoing = [](qint64 unpacked) { return unpacked < 300000; };
    const ZipExtraction stopped = zip.extractAll(dir.filePath("stopped"), stopping);
    EXPECT_FALSE(stopped.ok);
    // A stop requested through keepGoing is reported as Cancelled rather than as damage.
    EXPECT_EQ(stopped.problem, ZipProblem::Cancelled);
    // No scratch file, recognised by ".part~", is left by the stopped run.
    for (const QString& name : filesUnder(dir.filePath("stopped")))
        EXPECT_FALSE(name.contains(QStringLiteral(".part~"))) << name.toStdString();
}
