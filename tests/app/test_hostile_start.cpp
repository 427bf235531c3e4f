// The program folder and the packs, as a new user meets them: started from a
// home folder that holds a temp/ of its own, and given packs that are damaged.
#include "AppFixture.h"

#include "archive/SafeZip.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

bool makeZip(const QString& path, const QList<QPair<QString, QByteArray>>& members)
{
    SafeZip zip;
    if (!zip.open(path, SafeZip::OpenMode::Replace))
        return false;
    for (const auto& m : members)
        if (!zip.addData(m.first, m.second))
            return false;
    return zip.commit();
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
        makeZip(work.filePath("t.zip"), {{"a.txt", QByteArray(6000, 'a')}, {"b.txt", QByteArray(6000, 'b')}});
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
    ASSERT_TRUE(makeZip(base + "/sources/extra.zip", {{"note.txt", "new"}, {"sub/deep.txt", "deep"}}));
    StartedWindow started(base);
    EXPECT_TRUE(started.window->startupProblems().isEmpty());
    EXPECT_EQ(testsupport::readFile(base + "/sources/extra/old.txt"), "kept");
    EXPECT_EQ(testsupport::readFile(base + "/sources/extra/note.txt"), "new");
    EXPECT_EQ(testsupport::readFile(base + "/sources/extra/sub/deep.txt"), "deep");
    EXPECT_FALSE(QFileInfo::exists(base + "/sources/extra.zip"));
    for (const QString& entry : entriesUnder(base))
        EXPECT_FALSE(entry.contains(".pack-")) << entry.toStdString();
}
