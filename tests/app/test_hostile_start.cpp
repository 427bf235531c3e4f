// The program folder and the packs, as a new user meets them: started from a
// home folder that holds a temp/ of its own, and given packs that are damaged.
#include "AppFixture.h"

#include "app/AddOnPacks.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Every entry under the folder, relative to it, sorted.
QStringList entriesUnder(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

} // namespace

// Vorn started from a home folder holding a temp/ of its own: its program folder
// is its own executable's folder, and nothing of the home folder is removed or
// made.
TEST(HostileStart, AHomeFolderWithItsOwnTempIsNeverTouched)
{
    QTemporaryDir dir;
    const QString program = dir.path() + "/program";
    const QString home = dir.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_EXECUTABLE), program + "/Vorn"));
    ASSERT_TRUE(QFile::setPermissions(program + "/Vorn", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(testsupport::writeFile(home + "/temp/notes.txt", "mine"));
    ASSERT_TRUE(testsupport::writeFile(home + "/temp/Lion/sauv000/a.bmp", "mine too"));
    ASSERT_TRUE(testsupport::writeFile(home + "/temp/plans.bmp", "and this"));
    const QStringList before = entriesUnder(home);

    QProcess vorn;
    vorn.setWorkingDirectory(home);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("VORN_QUIT_WHEN_SHOWN", "1");
    vorn.setProcessEnvironment(environment);
    vorn.start(program + "/Vorn", {});
    ASSERT_TRUE(vorn.waitForStarted(30000));
    const bool ended = vorn.waitForFinished(120000);
    if (!ended)
        vorn.kill();
    ASSERT_TRUE(ended) << "a dialog must not hold the start";
    EXPECT_EQ(vorn.exitCode(), 0) << vorn.readAllStandardError().toStdString();

    EXPECT_EQ(entriesUnder(home), before) << "nothing removed or made in the home folder";
    EXPECT_EQ(testsupport::readFile(home + "/temp/notes.txt"), "mine");
    EXPECT_EQ(testsupport::readFile(home + "/temp/Lion/sauv000/a.bmp"), "mine too");
    // The program folder got its tree.
    for (const char* folder : {"images", "temp", "sources", "imgptg", "VORN EXERCICES/Exercices/PTG"})
        EXPECT_TRUE(QFileInfo(program + "/" + folder).isDir()) << folder;
}

// A pack that cannot be installed whole leaves nothing behind but itself, set
// aside: not one of its members, not the folder it was to go into, no scratch.
TEST(HostileStart, APackThatFailsLeavesNothingButItselfSetAside)
{
    QByteArray truncated;
    {
        QTemporaryDir work;
        testsupport::writeZip(work.filePath("t.zip"), {{"a.txt", QByteArray(6000, 'a')}, {"b.txt", QByteArray(6000, 'b')}});
        truncated = testsupport::readFile(work.filePath("t.zip"));
        truncated.truncate(truncated.size() - 30);
    }
    struct Case {
        const char* what;
        QByteArray pack;
    };
    using testsupport::storedZip;
    const Case cases[] = {
        {"one bad member", storedZip({{"good.txt", "fine"}, {"../bad.txt", "bad"}})},
        {"two members of one name", storedZip({{"good.txt", "one"}, {"good.txt", "two"}})},
        {"a truncated pack", truncated},
        {"a member that holds less than it announces",
         storedZip({{"good.txt", "fine"}, {"short.txt", QByteArray(100, 's'), 5000}})},
        {"a member of absurd size", storedZip({{"good.txt", "fine"}, {"huge.txt", "x", 0xFFFFFFF0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString base = dir.path() + "/prog";
        ASSERT_TRUE(testsupport::writeFile(base + "/sources/extra.zip", c.pack));
        ASSERT_TRUE(testsupport::writeFile(base + "/roz1.zip", c.pack));
        {
            StartedWindow started(base);
            ASSERT_EQ(started.result, TFP::StartResult::Started);
            EXPECT_EQ(started.window->startupProblems().size(), 2);
        }
        EXPECT_FALSE(QFileInfo::exists(base + "/sources/extra")) << "no folder for the pack";
        EXPECT_TRUE(QFileInfo::exists(base + "/sources/extra.zip.bad"));
        EXPECT_TRUE(QFileInfo::exists(base + "/roz1.zip.bad"));
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/bad.txt"));
        for (const QString& entry : entriesUnder(dir.path())) {
            EXPECT_FALSE(entry.endsWith("good.txt") || entry.endsWith("a.txt")) << entry.toStdString();
            EXPECT_FALSE(entry.contains(".pack-") || entry.contains(".unzip-")) << entry.toStdString();
        }
    }
}

// A good pack is moved in whole, merged with what the folder holds.
TEST(HostileStart, AGoodPackIsMovedInWhole)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/extra/old.txt", "kept"));
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/extra/note.txt", "replaced"));
    ASSERT_TRUE(testsupport::writeZip(base + "/sources/extra.zip", {{"note.txt", "new"}, {"sub/deep.txt", "deep"}}));
    StartedWindow started(base);
    EXPECT_TRUE(started.window->startupProblems().isEmpty());
    EXPECT_EQ(testsupport::readFile(base + "/sources/extra/old.txt"), "kept");
    EXPECT_EQ(testsupport::readFile(base + "/sources/extra/note.txt"), "new");
    EXPECT_EQ(testsupport::readFile(base + "/sources/extra/sub/deep.txt"), "deep");
    EXPECT_FALSE(QFileInfo::exists(base + "/sources/extra.zip"));
    for (const QString& entry : entriesUnder(base))
        EXPECT_FALSE(entry.contains(".pack-")) << entry.toStdString();
}

namespace {

// Every entry under the folder with what it holds: a file's bytes, a folder's
// mark, a link's target. Two snapshots are equal when nothing was removed,
// changed or added.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            entries.insert(name, "link to " + entry.symLinkTarget().toUtf8());
        else if (entry.isDir())
            entries.insert(name, "folder");
        else
            entries.insert(name, testsupport::readFile(entry.filePath()));
    }
    return entries;
}

} // namespace

// A pack whose entry would take the place of an entry of another kind is
// refused whole before anything moves: the user's documents, preferences and
// what a link leads to survive byte-identical, and the pack is set aside.
TEST(HostileStart, APackNeverRemovesWhatStandsInTheProgramFolder)
{
    using testsupport::storedZip;
    struct Case {
        const char* what;
        QByteArray pack;
        const char* clash; // the entry the report names
    };
    const Case cases[] = {
        {"a file where the documents' folder stands", storedZip({{"imgptg", "143 bytes"}}), "imgptg"},
        {"a folder entry where the preferences stand", storedZip({{"sources/preferences.txt/", ""}}),
         "sources/preferences.txt"},
        {"a file inside a folder where the preferences stand",
         storedZip({{"readme.txt", "fine"}, {"sources/preferences.txt/x.txt", "x"}}), "sources/preferences.txt"},
        {"a file where a link stands", storedZip({{"palette.txt", "new"}}), "palette.txt"},
        {"a file into a linked folder", storedZip({{"armoriaux/new.txt", "new"}}), "armoriaux"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString base = dir.path() + "/prog";
        const QString outside = dir.path() + "/outside";
        ASSERT_TRUE(testsupport::writeFile(base + "/imgptg/Lion.ptg", "the user's arms"));
        ASSERT_TRUE(testsupport::writeFile(base + "/sources/preferences.txt", "the user's settings"));
        ASSERT_TRUE(testsupport::writeFile(outside + "/palette.txt", "linked palette"));
        ASSERT_TRUE(testsupport::writeFile(outside + "/armorials/one.txt", "linked armorial"));
        ASSERT_TRUE(QFile::link(outside + "/palette.txt", base + "/palette.txt"));
        ASSERT_TRUE(QFile::link(outside + "/armorials", base + "/armoriaux"));
        ASSERT_TRUE(testsupport::writeFile(base + "/roz1.zip", c.pack));
        const QMap<QString, QByteArray> before = snapshot(dir.path());

        PackReport report;
        installProgramPacks(base, report);

        ASSERT_EQ(report.failures.size(), 1);
        EXPECT_EQ(report.failures[0].problem, PackProblem::Clash);
        EXPECT_EQ(report.failures[0].subject, QString::fromLatin1(c.clash));
        EXPECT_EQ(report.failures[0].name, "roz1.zip.bad");
        EXPECT_TRUE(report.extracted.isEmpty());
        QMap<QString, QByteArray> after = snapshot(dir.path());
        EXPECT_EQ(after.take("prog/roz1.zip.bad"), c.pack);
        QMap<QString, QByteArray> expected = before;
        expected.remove("prog/roz1.zip");
        EXPECT_EQ(after, expected) << "nothing removed, changed or added";
    }
}

// Packs are capped: members, and unpacked bytes against the pack's own size.
// The refusal names the pack, never a member's kilobytes of name.
TEST(HostileStart, PacksBeyondTheirCapsAreRefusedWithAShortReason)
{
    QTemporaryDir work;
    const auto zipOf = [&](const QString& name, const QList<QPair<QString, QByteArray>>& members) {
        const QString path = work.filePath(name);
        EXPECT_TRUE(testsupport::writeZip(path, members));
        return testsupport::readFile(path);
    };
    QList<QPair<QString, QByteArray>> many;
    for (int i = 0; i <= kPackMaxMembers; ++i)
        many.append({QString("m%1").arg(i), QByteArray()});
    const QString longName = QString(4000, u'a') + "/../x.txt";
    struct Case {
        const char* what;
        QByteArray pack;
        PackProblem problem;
    };
    const Case cases[] = {
        {"a bomb", zipOf("bomb.zip", {{"zeros.bin", QByteArray(kPackFreeBytes + 1024 * 1024, '\0')}}),
         PackProblem::TooLarge},
        {"too many members", zipOf("many.zip", many), PackProblem::TooManyMembers},
        {"a member with a name of kilobytes", testsupport::storedZip({{longName.toLatin1(), "x"}}),
         PackProblem::UnsafeMember},
        {"not an archive", QByteArray(300, 'z'), PackProblem::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(testsupport::writeFile(dir.path() + "/roz1.zip", c.pack));
        PackReport report;
        installProgramPacks(dir.path(), report);
        ASSERT_EQ(report.failures.size(), 1);
        EXPECT_EQ(report.failures[0].problem, c.problem);
        EXPECT_EQ(report.failures[0].name, "roz1.zip.bad");
        EXPECT_LE(report.failures[0].subject.size(), 61);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"roz1.zip.bad"});
    }
}

// At start, the refusal is said in the user's language with the pack's name and
// the entry it would have replaced; the documents stay.
TEST(HostileStart, ARefusedPackIsReportedByNameInTheUsersLanguage)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_TRUE(testsupport::writeFile(base + "/imgptg/Lion.ptg", "the user's arms"));
    ASSERT_TRUE(testsupport::writeFile(base + "/roz1.zip", testsupport::storedZip({{"imgptg", "x"}})));
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/QORLangues.txt", "2\r\n"));
    StartedWindow started(base);
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    ASSERT_EQ(started.window->startupProblems().size(), 1);
    EXPECT_EQ(started.window->startupProblems()[0],
              "Package refused, set aside as: roz1.zip.bad\n"
              "It would take the place of a folder, file or link already there: imgptg");
    EXPECT_EQ(testsupport::readFile(base + "/imgptg/Lion.ptg"), "the user's arms");
}

// A working base that is a link is never purged through it: what it leads to
// survives, start-up says so once and goes on. A link inside the base is
// removed itself, never followed.
TEST(HostileStart, AWorkingBaseThatIsALinkIsNotPurged)
{
    for (const char* linked : {"temp", "tempcol", "temparm"}) {
        SCOPED_TRACE(linked);
        QTemporaryDir dir;
        const QString base = dir.path() + "/prog";
        const QString outside = dir.path() + "/pictures";
        ASSERT_TRUE(testsupport::writeFile(outside + "/holiday.bmp", "the user's picture"));
        ASSERT_TRUE(testsupport::writeFile(outside + "/Lion/sauv000/Lion.bmp", "the user's folder"));
        ASSERT_TRUE(QDir().mkpath(base));
        ASSERT_TRUE(QFile::link(outside, base + "/" + linked));
        const QMap<QString, QByteArray> before = snapshot(outside);
        {
            StartedWindow started(base);
            ASSERT_EQ(started.result, TFP::StartResult::Started);
            ASSERT_EQ(started.window->startupProblems().size(), 1);
            EXPECT_TRUE(started.window->startupProblems()[0].endsWith(base + "/" + linked))
                << started.window->startupProblems()[0].toStdString();
            EXPECT_TRUE(started.window->startupProblems()[0].startsWith("Dossier de travail non vidé"));
        }
        EXPECT_EQ(snapshot(outside), before);
    }

    QTemporaryDir dir;
    const QString base = dir.path() + "/prog";
    const QString outside = dir.path() + "/pictures";
    ASSERT_TRUE(testsupport::writeFile(outside + "/sauv000/Lion.bmp", "the user's folder"));
    ASSERT_TRUE(QDir().mkpath(base + "/temp"));
    ASSERT_TRUE(QFile::link(outside, base + "/temp/Lion"));
    {
        StartedWindow started(base);
        EXPECT_TRUE(started.window->startupProblems().isEmpty());
    }
    EXPECT_FALSE(QFileInfo(base + "/temp/Lion").isSymLink());
    EXPECT_EQ(testsupport::readFile(outside + "/sauv000/Lion.bmp"), "the user's folder");
}

// The scratch file a save killed half-way left beside a recent document goes at
// the next start.
TEST(HostileStart, TheNextStartRemovesWhatAnInterruptedSaveLeft)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/prog";
    const QString document = dir.path() + "/arms/Lion.ptg";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/arms"));
    ASSERT_TRUE(testsupport::writeZip(document, {{"Lion.tmp", QByteArray(3000, 'd')}}));
    const QByteArray whole = testsupport::readFile(document);
    ASSERT_TRUE(testsupport::writeFile(document + ".k9Zt2q", whole.left(whole.size() / 2)));
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/Anciens.txt", (document + "\r\n").toUtf8()));
    StartedWindow started(base);
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    EXPECT_FALSE(QFileInfo::exists(document + ".k9Zt2q"));
    EXPECT_EQ(testsupport::readFile(document), whole);
}
