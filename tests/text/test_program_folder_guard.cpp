#include "text/FileCopy.h"
#include "text/ProgramFolderGuard.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A program folder under guard, with links that lead outside it and one that
// stays inside; the guard is lifted when the test ends.
struct GuardedFolder {
    QTemporaryDir dir;
    QString program, outside;

    GuardedFolder()
    {
        program = dir.path() + "/prog";
        outside = dir.path() + "/home";
        EXPECT_TRUE(testsupport::writeFile(outside + "/.profile", "the user's own"));
        EXPECT_TRUE(testsupport::writeFile(outside + "/notes/a.txt", "notes"));
        EXPECT_TRUE(testsupport::writeFile(program + "/inner/real.txt", "old"));
        EXPECT_TRUE(QDir().mkpath(program + "/sources"));
        EXPECT_TRUE(QFile::link(outside + "/.profile", program + "/sources/preferences.txt"));
        EXPECT_TRUE(QFile::link(outside + "/notes", program + "/armoriaux"));
        EXPECT_TRUE(QFile::link(outside + "/none.txt", program + "/sources/dangling.txt"));
        EXPECT_TRUE(QFile::link(program + "/sources/loop2", program + "/sources/loop1"));
        EXPECT_TRUE(QFile::link(program + "/sources/loop1", program + "/sources/loop2"));
        EXPECT_TRUE(QFile::link("../inner/real.txt", program + "/sources/inside.txt"));
        programfolder::setGuarded(program);
    }
    ~GuardedFolder() { programfolder::setGuarded({}); }
};

} // namespace

// Every writer refuses a path of the program folder that a link leads outside,
// with the reason; what the link leads to keeps its bytes. A link that stays in
// the program folder, a plain file and a folder outside it are written as ever.
TEST(ProgramFolderGuard, NothingIsWrittenThroughALinkLeadingOutside)
{
    GuardedFolder f;
    struct Case {
        const char* path;
        bool allowed;
    };
    const Case cases[] = {
        {"/prog/sources/preferences.txt", false}, // a file that is a link outside
        {"/prog/armoriaux/new.txt", false},       // a file in a folder that is a link outside
        {"/prog/armoriaux/a.txt", false},
        {"/prog/sources/dangling.txt", false},    // a link to a file not there yet
        {"/prog/sources/loop1", false},           // links that lead nowhere
        {"/prog/sources/../armoriaux/b.txt", false},
        {"/prog/sources/inside.txt", true},       // a link that stays inside
        {"/prog/sources/Anciens.txt", true},
        {"/prog/inner/plain.txt", true},
        {"/home/mine.txt", true},                  // the user's own folder: not guarded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = f.dir.path() + QString::fromLatin1(c.path);
        EXPECT_EQ(programfolder::leadsOutside(path), !c.allowed);
        QString why;
        EXPECT_EQ(textfile::writeLines(path, {"new"}, &why), c.allowed) << why.toStdString();
        if (!c.allowed) {
            EXPECT_TRUE(why.startsWith(QString::fromUtf8("c'est un lien qui mène hors du dossier du programme : ")))
                << why.toStdString();
        }
    }
    EXPECT_EQ(testsupport::readFile(f.outside + "/.profile"), "the user's own");
    EXPECT_EQ(testsupport::readFile(f.outside + "/notes/a.txt"), "notes");
    EXPECT_EQ(QDir(f.outside + "/notes").entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
    EXPECT_FALSE(QFileInfo::exists(f.outside + "/none.txt"));
    EXPECT_EQ(testsupport::readFile(f.program + "/inner/real.txt"), "new\r\n") << "written through the inside link";
    EXPECT_EQ(QDir(f.outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({".profile", "mine.txt", "notes"}));

    // A working file, a copy and a rename into place are refused the same way.
    ASSERT_TRUE(testsupport::writeFile(f.dir.path() + "/source.txt", "copied"));
    QString why;
    EXPECT_FALSE(textfile::writeWorkingBytes(f.program + "/armoriaux/a.txt", "new", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(CopierFichier(f.dir.path() + "/source.txt", f.program + "/sources/preferences.txt", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(moveIntoPlace(f.dir.path() + "/source.txt", f.program + "/armoriaux/a.txt", &why));
    EXPECT_TRUE(QFileInfo::exists(f.dir.path() + "/source.txt"));
    EXPECT_EQ(testsupport::readFile(f.outside + "/.profile"), "the user's own");
    EXPECT_EQ(testsupport::readFile(f.outside + "/notes/a.txt"), "notes");
}

// A program folder that is itself reached through a link is the folder it leads
// to: its files are written whichever name it is given by.
TEST(ProgramFolderGuard, AProgramFolderReachedThroughALinkIsItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/real/sources"));
    ASSERT_TRUE(QFile::link(dir.path() + "/real", dir.path() + "/program"));
    programfolder::setGuarded(dir.path() + "/program");
    EXPECT_TRUE(textfile::writeLines(dir.path() + "/program/sources/a.txt", {"a"}));
    EXPECT_TRUE(textfile::writeLines(dir.path() + "/real/sources/b.txt", {"b"}));
    programfolder::setGuarded({});
    EXPECT_EQ(testsupport::readFile(dir.path() + "/real/sources/a.txt"), "a\r\n");
}
