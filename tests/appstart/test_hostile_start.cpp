// The program folder and the packs, as a new user meets them: started from a
// home folder that holds a temp/ of its own, and given packs that are damaged.
#include "AppFixture.h"

#include "app/AddOnPacks.h"
#include "app/MainMenus.h"
#include "support/TestSupport.h"
#include "text/Names.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include <sys/stat.h>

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

// A pack never replaces the program: a member that would land on an executable,
// on the data each install lays (the glossary library's shields and pictures)
// or on the program's state (the lock, the record of the packs laid, an
// install's scratch folder or its mark) refuses the whole pack, whichever pack it
// is and wherever that pack unpacks; nothing of the program folder changes, and
// the pack is set aside. Names beside these are a pack's to lay.
TEST(HostileStart, APackNeverReplacesTheProgramsOwnFiles)
{
    using testsupport::storedZip;
    struct Case {
        const char* what;
        const char* pack;    // where the pack lies in the program folder
        QByteArray bytes;
        const char* member;  // the member the refusal names; none when installed
    };
    const Case cases[] = {
        {"the program", "roz1.zip", storedZip({{"readme.txt", "fine"}, {"Vorn", "#!/bin/sh\n"}}), "Vorn"},
        {"the glossary viewer", "roz1.zip", storedZip({{"Pellimar", "x"}}), "Pellimar"},
        {"the decoder helper", "roz1.zip", storedZip({{"vorn-decode", "x"}}), "vorn-decode"},
        {"a companion program", "roz1.zip", storedZip({{"Tessavel", "x"}}), "Tessavel"},
        {"a folder where the program stands", "roz1.zip", storedZip({{"Vorn/inside.txt", "x"}}), "Vorn"},
        {"the running copy's lock", "roz1.zip", storedZip({{".vorn.lock", ""}}), ".vorn.lock"},
        {"the record of the packs laid", "roz1.zip", storedZip({{".vorn-packs-laid", "x"}}), ".vorn-packs-laid"},
        {"an install's scratch folder", "roz1.zip", storedZip({{".pack-Ab12Cd/.vorn-unpacking", "x"}}),
         ".pack-Ab12Cd"},
        {"a scratch folder deep in", "roz1.zip", storedZip({{"dessins/.pack-x/a.txt", "x"}}), "dessins/.pack-x"},
        {"the glossary's shields", "roz1.zip", storedZip({{"sourcecus/ecus.txt", "x"}}), "sourcecus/ecus.txt"},
        {"a glossary picture", "roz1.zip", storedZip({{"sourcecus/images/a.bmp", "x"}}), "sourcecus/images"},
        {"a first-run pack's scratch folder", "sources/sources.zip",
         storedZip({{"plus/a.txt", "x"}, {".pack-Qq11qq/a.txt", "x"}}), ".pack-Qq11qq"},
        {"an install's mark in a sources pack", "sources/extra.zip", storedZip({{".vorn-unpacking", "x"}}),
         ".vorn-unpacking"},
        {"names beside the program's", "roz1.zip",
         storedZip({{"Vorn.txt", "x"}, {"dessins/Vorn", "x"}, {"sourcecus/index.txt", "x"}, {"vorn.lock", "x"}}),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString base = dir.path();
        const QString program = base + "/Vorn";
        ASSERT_TRUE(testsupport::writeFile(program, "the program"));
        const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        ASSERT_TRUE(QFile::setPermissions(program, executable));
        ASSERT_TRUE(testsupport::writeFile(base + "/sourcecus/ecus.txt", "the glossary's shields"));
        ASSERT_TRUE(testsupport::writeFile(base + "/" + c.pack, c.bytes));
        const QMap<QString, QByteArray> before = snapshot(base);

        PackReport report;
        installProgramPacks(base, report);
        installFirstRunPack(base + "/sources", report);
        installSourcePacks(base + "/sources", report);

        EXPECT_EQ(QFileInfo(program).permissions() & executable, executable);
        if (!c.member) {
            EXPECT_TRUE(report.failures.isEmpty());
            EXPECT_EQ(testsupport::readFile(program), "the program");
            EXPECT_EQ(testsupport::readFile(base + "/sourcecus/index.txt"), "x");
            continue;
        }
        ASSERT_EQ(report.failures.size(), 1);
        EXPECT_EQ(report.failures[0].problem, PackProblem::ProgramFile);
        EXPECT_EQ(report.failures[0].subject, QString::fromLatin1(c.member));
        EXPECT_EQ(report.failures[0].name, fileNamePart(QString::fromLatin1(c.pack)) + ".bad");
        QMap<QString, QByteArray> after = snapshot(base);
        EXPECT_EQ(after.take(QString::fromLatin1(c.pack) + ".bad"), c.bytes);
        QMap<QString, QByteArray> expected = before;
        expected.remove(QString::fromLatin1(c.pack));
        EXPECT_EQ(after, expected) << "nothing removed, changed or added";
    }
}

// At start the refusal is said once, in the user's language, naming the pack
// and the member; the running copy keeps its lock (a second copy is refused)
// and the program stays as it was.
TEST(HostileStart, APackHoldingTheProgramOrItsLockIsRefusedAtStart)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/QORLangues.txt", "2\r\n"));
    ASSERT_TRUE(testsupport::writeFile(base + "/Pellimar", "the viewer"));
    ASSERT_TRUE(testsupport::writeFile(base + "/roz1.zip", testsupport::storedZip({{"Pellimar", "#!"}})));
    ASSERT_TRUE(testsupport::writeFile(base + "/roz2.zip", testsupport::storedZip({{".vorn.lock", ""}})));
    StartedWindow started(base);
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    EXPECT_EQ(started.window->startupProblems().join("\n---\n").toStdString(),
              "Package refused, set aside as: roz1.zip.bad\n"
              "A member would replace one of the program's own files: Pellimar\n"
              "Package refused, set aside as: roz2.zip.bad\n"
              "A member would replace one of the program's own files: .vorn.lock");
    EXPECT_EQ(testsupport::readFile(base + "/Pellimar"), "the viewer");
    StartedWindow second(base);
    EXPECT_EQ(second.result, TFP::StartResult::AlreadyRunning);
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

// A preferences file that is no preferences file is never overwritten: it is set
// aside with ".bad", start-up says so in the user's language (the file, where it
// went, why) and goes on with the defaults; the next start says nothing more.
TEST(HostileStart, APreferencesFileThatDoesNotParseIsSetAsideAndSaidSo)
{
    struct Case {
        const char* language;
        const char* file;
        const char* notText;
        const char* setAside;
        const char* defaults;
    };
    const Case cases[] = {
        {"1", "Fichier de préférences illisible : ", "Il contient des caractères qui ne sont pas du texte.",
         "Il a été mis de côté sous le nom : ", "Les préférences par défaut sont utilisées."},
        {"4", "Unlesbare Einstellungsdatei: ", "Sie enthält Zeichen, die kein Text sind.",
         "Sie wurde beiseitegelegt als: ", "Es werden die Standardeinstellungen verwendet."},
    };
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        QTemporaryDir dir;
        const QString base = dir.path();
        const QString path = base + "/sources/preferences.txt";
        if (c.language)
            ASSERT_TRUE(testsupport::writeFile(base + "/sources/QORLangues.txt", QByteArray(c.language) + "\r\n"));
        else
            ASSERT_TRUE(QDir().mkpath(base));
        ASSERT_TRUE(testsupport::writeFile(path, picture));
        {
            StartedWindow started(base);
            ASSERT_EQ(started.result, TFP::StartResult::Started);
            ASSERT_EQ(started.window->startupProblems().size(), 1);
            EXPECT_EQ(started.window->startupProblems()[0],
                      QString::fromUtf8(c.file) + path + "\n" + QString::fromUtf8(c.notText) + "\n"
                          + QString::fromUtf8(c.setAside) + path + ".bad\n" + QString::fromUtf8(c.defaults));
            EXPECT_EQ(started.window->context().preferences.NombreAnciens(), 5);
        }
        EXPECT_EQ(testsupport::readFile(path + ".bad"), picture) << "the old bytes, whole";
        QStringList lines;
        ASSERT_TRUE(textfile::readLines(path, lines));
        ASSERT_EQ(lines.size(), 36);
        EXPECT_EQ(lines[19], "T4");

        StartedWindow again(base);
        EXPECT_TRUE(again.window->startupProblems().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path + ".bad1"));
    }
}

// A file start-up rewrites that is a link leading outside the program folder is
// never written through: what it leads to keeps its bytes and a message names
// the file and says why. A link that stays in the program folder is written
// through as before.
TEST(HostileStart, AStartupFileThatLinksOutsideIsNeverWrittenThrough)
{
    struct Case {
        const char* name;
        QByteArray outside; // what start-up would rewrite
    };
    const Case cases[] = {
        {"preferences.txt", "# my shell\r\nPATH=/usr/bin\r\n"},
        {"QORLangues.txt", "my notes\r\n"},
        {"Bibliotheques.txt", "a\r\nmy list\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString base = dir.path() + "/prog";
        const QString outside = dir.path() + "/home/" + c.name;
        const QString link = base + "/sources/" + c.name;
        ASSERT_TRUE(testsupport::writeFile(outside, c.outside));
        ASSERT_TRUE(QDir().mkpath(base + "/sources"));
        ASSERT_TRUE(QFile::link(outside, link));
        {
            StartedWindow started(base);
            ASSERT_EQ(started.result, TFP::StartResult::Started);
            QStringList told;
            for (const auto& shown : started.dialogs.shown())
                if (shown.text.contains(link))
                    told.append(shown.text);
            ASSERT_EQ(told.size(), 1) << started.dialogs.lastText().toStdString();
            EXPECT_TRUE(told[0].contains("\n" + QString::fromUtf8("c'est un lien qui mène hors du dossier du programme : ")
                                         + outside))
                << told[0].toStdString();
        }
        EXPECT_EQ(testsupport::readFile(outside), c.outside);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }

    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_TRUE(testsupport::writeFile(base + "/mine/prefs.txt", "T10\r\n"));
    ASSERT_TRUE(QDir().mkpath(base + "/sources"));
    ASSERT_TRUE(QFile::link(base + "/mine/prefs.txt", base + "/sources/preferences.txt"));
    StartedWindow started(base);
    EXPECT_TRUE(started.window->startupProblems().isEmpty());
    EXPECT_TRUE(QFileInfo(base + "/sources/preferences.txt").isSymLink());
    QStringList lines;
    ASSERT_TRUE(textfile::readLines(base + "/mine/prefs.txt", lines));
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[19], "T10");
}

// An install killed half-way left its scratch folder: the next start removes
// it and installs the pack again. Only the program's own scratch folders go
// (named and marked as an install makes them): a folder of the user's of a
// similar or even the same name stays, a link is never followed, and a copy
// that is refused because another runs touches nothing.
TEST(HostileStart, WhatAKilledInstallLeftIsRemovedAtTheNextStart)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/prog";
    const QString outside = dir.path() + "/outside";
    ASSERT_TRUE(testsupport::writeFile(outside + "/kept.txt", "the user's"));
    // What an install makes: its mark, and the pack half unpacked beside it.
    const QStringList scratch = {base + "/.pack-Ab12Cd", base + "/sources/.pack-x9Y8z7",
                                 base + "/sources/extra/.pack-QQ11qq"};
    for (const QString& folder : scratch) {
        ASSERT_TRUE(testsupport::writeFile(folder + "/.vorn-unpacking", "roz1.zip"));
        ASSERT_TRUE(testsupport::writeFile(folder + "/pack/sources/big.bmp", QByteArray(100000, 'b')));
    }
    ASSERT_TRUE(QFile::link(outside, base + "/.pack-Ab12Cd/pack/sources/linked"));
    const QStringList mine = {base + "/.pack-photos/p.bmp",   base + "/.pack-Xy12Zz/p.bmp",
                              base + "/pack-Ab12Cd/p.bmp",    base + "/.pack-Ab12C/p.bmp",
                              base + "/sources/.pack-Ab12Cd7/p.bmp", base + "/.pack-aaaaaa",
                              base + "/imgptg/.pack-Ab12Cd/p.bmp"};
    for (const QString& file : mine)
        ASSERT_TRUE(testsupport::writeFile(file, "mine"));
    ASSERT_TRUE(QFile::link(outside, base + "/.pack-Zz99Zz"));
    ASSERT_TRUE(testsupport::writeFile(outside + "/.vorn-unpacking", "a mark where a link leads"));
    ASSERT_TRUE(testsupport::writeZip(base + "/roz1.zip", {{"sources/big.bmp", QByteArray(100000, 'b')}}));

    {
        StartedWindow started(base);
        ASSERT_EQ(started.result, TFP::StartResult::Started);
        EXPECT_TRUE(started.window->startupProblems().isEmpty()) << started.window->startupProblems().join("\n").toStdString();
        for (const QString& folder : scratch)
            EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
        for (const QString& file : mine)
            EXPECT_EQ(testsupport::readFile(file), "mine") << file.toStdString();
        EXPECT_TRUE(QFileInfo(base + "/.pack-Zz99Zz").isSymLink());
        EXPECT_EQ(testsupport::readFile(outside + "/kept.txt"), "the user's");
        EXPECT_EQ(testsupport::readFile(base + "/sources/big.bmp").size(), 100000);
        EXPECT_FALSE(QFileInfo::exists(base + "/roz1.zip"));

        // A second copy is refused while this one may be installing.
        ASSERT_TRUE(testsupport::writeFile(base + "/.pack-Run123/.vorn-unpacking", "roz2.zip"));
        ASSERT_TRUE(testsupport::writeFile(base + "/.pack-Run123/pack/sources/part.bmp", "being unpacked"));
        StartedWindow second(base);
        EXPECT_EQ(second.result, TFP::StartResult::AlreadyRunning);
        EXPECT_TRUE(QFileInfo::exists(base + "/.pack-Run123/pack/sources/part.bmp"));
    }
}

// A pack that can never be installed (a member name too long for the file
// system) is set aside and said once, not tried and reported at every start.
TEST(HostileStart, APackWithANameTooLongIsSetAsideAndReportedOnce)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    const QByteArray longName(300, 'a');
    const QByteArray program = testsupport::storedZip({{"fine.txt", "fine"}, {longName + ".txt", "x"}});
    const QByteArray sources = testsupport::storedZip({{"fine.txt", "fine"}, {longName + "/x.txt", "x"}});
    ASSERT_TRUE(testsupport::writeFile(base + "/roz1.zip", program));
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/long.zip", sources));
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/QORLangues.txt", "2\r\n"));
    {
        StartedWindow started(base);
        ASSERT_EQ(started.result, TFP::StartResult::Started);
        const QStringList problems = started.window->startupProblems();
        ASSERT_EQ(problems.size(), 2) << problems.join("\n").toStdString();
        EXPECT_EQ(problems[0], "Package refused, set aside as: roz1.zip.bad\n"
                               "A member's name is too long for this file system: "
                                   + QString(30, u'a') + QChar(0x2026) + QString(26, u'a') + ".txt");
        EXPECT_EQ(problems[1], "Package refused, set aside as: long.zip.bad\n"
                               "A member's name is too long for this file system: "
                                   + QString(30, u'a') + QChar(0x2026) + QString(30, u'a'));
    }
    EXPECT_EQ(testsupport::readFile(base + "/roz1.zip.bad"), program);
    EXPECT_EQ(testsupport::readFile(base + "/sources/long.zip.bad"), sources);
    EXPECT_FALSE(QFileInfo::exists(base + "/fine.txt"));
    EXPECT_FALSE(QFileInfo::exists(base + "/sources/long"));
    for (const QString& entry : entriesUnder(base))
        EXPECT_FALSE(entry.contains(".pack-") || entry.contains(".unzip-")) << entry.toStdString();

    StartedWindow again(base);
    EXPECT_TRUE(again.window->startupProblems().isEmpty()) << again.window->startupProblems().join("\n").toStdString();
}

// A program folder nothing can be written in is refused with the folder, the
// reason and how to start from a copy that can be written, in the language last
// chosen, or in English when none was chosen yet: a read-only disk where the test
// may mount one, else a folder without write permission (skipped where the test's
// rights ignore it).
TEST(HostileStart, AReadOnlyProgramFolderIsRefusedForWhatItIs)
{
    struct Case {
        const char* language; // the language last chosen; none when null
        const char* sentence;
        const char* readOnly;
        const char* forbidden;
        const char* remedy;
    };
    const Case cases[] = {
        {"1", "Le dossier du programme ne peut pas être modifié : ",
         "le fichier, le dossier ou le disque est en lecture seule", "permission refusée",
         "Le programme garde votre travail (documents, préférences, bibliothèques, armoriaux) dans son dossier du "
         "programme, qui doit pouvoir être modifié. Démarrez-le depuis une copie où vous pouvez écrire : ./run.sh, "
         "lancé depuis le dossier des sources, l'installe dans le dossier que nomme la variable VORN_HOME, sinon dans "
         "~/.local/share/vorn ; ou copiez ce dossier dans un dossier à vous et démarrez le programme depuis la copie."},
        {"4", "Der Programmordner kann nicht beschrieben werden: ",
         "die Datei, der Ordner oder der Datenträger ist schreibgeschützt", "Zugriff verweigert",
         "Das Programm bewahrt Ihre Arbeit (Dokumente, Einstellungen, Bibliotheken, Wappenbücher) in seinem "
         "Programmordner auf, der beschreibbar sein muss. Starten Sie es aus einer Kopie, in die Sie schreiben können: "
         "./run.sh, im Quellordner ausgeführt, installiert es in den Ordner, den die Variable VORN_HOME nennt, sonst "
         "nach ~/.local/share/vorn; oder kopieren Sie diesen Ordner in einen eigenen Ordner und starten Sie das "
         "Programm aus der Kopie."},
        {nullptr, "The program folder cannot be written: ", "the file, folder or disk is read-only",
         "permission denied",
         "The program keeps your work (documents, preferences, libraries, armorials) in its program folder, which "
         "must be writable. Start it from a copy you can write: ./run.sh, run from the source folder, installs it into "
         "the folder the VORN_HOME variable names, else into ~/.local/share/vorn; or copy this folder into a folder "
         "of yours and start the program from the copy."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language ? c.language : "none chosen");
        testsupport::SmallDisk disk(512);
        QTemporaryDir dir;
        const bool onDisk = disk.available();
        const QString base = onDisk ? disk.path() : dir.path() + "/prog";
        if (c.language)
            ASSERT_TRUE(testsupport::writeFile(base + "/sources/QORLangues.txt", QByteArray(c.language) + "\r\n"));
        else
            ASSERT_TRUE(QDir().mkpath(base));
        const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (onDisk) {
            ASSERT_TRUE(disk.makeReadOnly());
        } else {
            ASSERT_TRUE(QFile::setPermissions(base, QFile::ReadOwner | QFile::ExeOwner));
            if (QFile(base + "/probe").open(QIODevice::WriteOnly)) {
                QFile::setPermissions(base, writable);
                GTEST_SKIP() << "running with rights that ignore folder permissions";
            }
        }
        {
            StartedWindow started(base);
            EXPECT_EQ(started.result, TFP::StartResult::LockUnavailable);
            ASSERT_EQ(started.dialogs.shown().size(), 1);
            EXPECT_EQ(started.dialogs.lastText().toStdString(),
                      (QString::fromUtf8(c.sentence) + base + "\n"
                       + QString::fromUtf8(onDisk ? c.readOnly : c.forbidden) + "\n\n" + QString::fromUtf8(c.remedy))
                          .toStdString());
        }
        if (!onDisk)
            QFile::setPermissions(base, writable);
        EXPECT_FALSE(QFileInfo::exists(base + "/images")) << "nothing was started";
        EXPECT_FALSE(QFileInfo::exists(base + "/.vorn.lock"));
    }
}

namespace {

// What may stand where a list of the program folder is read.
struct Standing {
    const char* what;
    std::function<bool(const QString& path)> make;
    const char* reason; // the French reason the message gives; the cap follows a "too large"
};

bool makePipe(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && ::mkfifo(QFile::encodeName(path), 0644) == 0;
}

bool makeDeviceLink(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && QFile::link(QStringLiteral("/dev/zero"), path);
}

// Sparse: no disk is used.
bool makeHugeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("T10\r\n") == 5 && file.resize(qint64(1) << 36);
}

// What stands at the path, to see that it was left as it stood.
QString kindOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + info.symLinkTarget();
    if (info.isFile())
        return "file of " + QString::number(info.size());
    return info.exists() ? "other" : "none";
}

} // namespace

// Every list of the program folder is read only as a plain file, within its
// caps: a pipe, a link to a device or a file of 64 GB where one stands never
// holds the start nor fills the memory. The start goes on, says which file and
// why in the user's language, and leaves what stands there as it stood.
TEST(HostileStart, EveryListIsReadAsAPlainFileWithinItsCaps)
{
    struct List {
        const char* file;
        const char* sentence; // the French sentence before the file's path
        qint64 maxBytes;
    };
    const List lists[] = {
        {"sources/preferences.txt", "Impossible de lire les préférences : ", 256 * 1024},
        {"sources/QORLangues.txt", "Ouverture impossible : ", 64 * 1024},
        {"sources/Anciens.txt", "Ouverture impossible : ", -1}, // read from its end only
        {"sources/Bibliotheques.txt", "Ouverture impossible : ", 256 * 1024},
        {"sources/Formats.txt", "Ouverture impossible : ", 256 * 1024},
        {"sourcesv/vextexts.txt", "Ouverture impossible : ", 256 * 1024},
        {"sourcesv/vexdevis.txt", "Ouverture impossible : ", 256 * 1024},
        {"sources/uinf0006.txt", nullptr, 0}, // an index: made again
    };
    const QString notAFile =
        QString::fromUtf8("Ce n'est pas un fichier ordinaire : un dossier, un périphérique ou un tube en tient la place.");
    const Standing standings[] = {
        {"a pipe", makePipe, nullptr},
        {"a link to a device", makeDeviceLink, nullptr},
        {"a file of 64 GB", makeHugeFile, "Il est plus grand que permis, en octets au plus : "},
    };
    for (const List& list : lists) {
        for (const Standing& standing : standings) {
            SCOPED_TRACE(std::string(list.file) + ": " + standing.what);
            QTemporaryDir dir;
            const QString path = dir.path() + "/" + list.file;
            ASSERT_TRUE(standing.make(path));
            const QString before = kindOf(path);
            QStringList told;
            {
                StartedWindow started(dir.path());
                ASSERT_EQ(started.result, TFP::StartResult::Started);
                for (const auto& shown : started.dialogs.shown())
                    if (shown.text.contains(path))
                        told.append(shown.text);
            }
            if (!list.sentence) // an index: made again, where it can be written
                continue;
            EXPECT_EQ(kindOf(path), before);
            if (standing.reason && list.maxBytes < 0) {
                EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
                continue;
            }
            const QString reason = standing.reason
                                       ? QString::fromUtf8(standing.reason) + QString::number(list.maxBytes)
                                       : notAFile;
            // Said once, ending with the file and the reason (a step of the
            // start may say first which step it is).
            ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
            EXPECT_TRUE(told[0].endsWith(QString::fromUtf8(list.sentence) + path + "\n" + reason))
                << told[0].toStdString();
        }
    }
}

// The reason is said in the user's language.
TEST(HostileStart, AListThatIsNoFileIsSaidInTheUsersLanguage)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/sources/Formats.txt";
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/sources/QORLangues.txt", "4\r\n"));
    ASSERT_TRUE(makePipe(path));
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    EXPECT_EQ(started.dialogs.lastText(),
              QString::fromUtf8("Öffnen nicht möglich: ") + path
                  + QString::fromUtf8("\nEs ist keine gewöhnliche Datei: An ihrer Stelle steht ein Ordner, ein Gerät "
                                      "oder eine Pipe."));
}

// A recent-files list of a hundred thousand lines costs what the menu shows of
// it: the menu lists the newest, the scratch file an interrupted save left is
// removed beside those only, and the list is not rewritten by the start.
TEST(HostileStart, ALongRecentFilesListCostsWhatTheMenuShows)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/prog";
    const QString arms = dir.path() + "/arms";
    QByteArray list;
    for (int i = 0; i < 100000; ++i)
        list += arms.toUtf8() + "/old" + QByteArray::number(i % 7) + ".ptg\r\n";
    for (int i = 1; i <= 6; ++i)
        list += arms.toUtf8() + "/new" + QByteArray::number(i) + ".ptg\r\n";
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/Anciens.txt", list));
    // What interrupted saves left beside a document the menu shows, and beside
    // one it does not.
    const QByteArray whole = [&] {
        testsupport::writeZip(arms + "/new6.ptg", {{"new6.tmp", QByteArray(3000, 'd')}});
        return testsupport::readFile(arms + "/new6.ptg");
    }();
    ASSERT_TRUE(testsupport::writeFile(arms + "/new6.ptg.k9Zt2q", whole.left(whole.size() / 2)));
    ASSERT_TRUE(testsupport::writeFile(arms + "/old3.ptg", whole));
    ASSERT_TRUE(testsupport::writeFile(arms + "/old3.ptg.a1B2c3", whole.left(whole.size() / 2)));

    StartedWindow started(base);
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    EXPECT_TRUE(started.window->startupProblems().isEmpty()) << started.window->startupProblems().join("\n").toStdString();
    QStringList shown;
    for (QAction* item : started.window->menus().tsxc_mn_FI16->actions())
        shown.append(item->text());
    EXPECT_EQ(shown, QStringList({"new6.ptg", "new5.ptg", "new4.ptg", "new3.ptg", "new2.ptg"}));
    EXPECT_FALSE(QFileInfo::exists(arms + "/new6.ptg.k9Zt2q"));
    EXPECT_TRUE(QFileInfo::exists(arms + "/old3.ptg.a1B2c3")) << "not one of the entries shown";
    EXPECT_EQ(testsupport::readFile(base + "/sources/Anciens.txt"), list);
}
