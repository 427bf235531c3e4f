#include "AppFixture.h"

#include "app/InstanceLock.h"
#include "app/ResourceStore.h"
#include "app/StartupFiles.h"
#include "catalogues/CatalogueArea.h"
#include "common/AppContext.h"
#include "widgets/CursorCatalogue.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

namespace {

// A member name SafeZip refuses to write: patch the bytes of a stored name.
QByteArray zipWithHostileMember()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("h.zip");
    testsupport::writeZip(path, {{"ok.txt", "fine"}, {"XXxhostile.txt", "bad"}});
    QByteArray bytes = testsupport::readFile(path);
    bytes.replace("XXxhostile.txt", "../hostile.txt");
    return bytes;
}

// The 36 lines a first start writes: A to L the default folders of the file
// operations, M to Z the settings, "0" to "9" their key alone.
QStringList defaultPreferences(const QString& base)
{
    QStringList lines;
    const char* folders[] = {"imgptg", "imgptg", "images", "images", "images", "images",
                             "armoriaux", "imgvtg", "imabmp", "imajpg", "imagif", "imagvs"};
    for (int k = 0; k < 12; ++k)
        lines.append(QChar(u'A' + k) + QStringLiteral("0") + base + "/" + folders[k] + "/");
    lines << "M0" << "N1" << "O1" << "P" << "Q008$00FF01000009000900110129" << "R10" << "S1" << "T4"
          << "U16777215" << "V8421504" << "W14277043" << "X16580063" << "Y1" << "Z0";
    for (int d = 0; d <= 9; ++d)
        lines.append(QString::number(d));
    return lines;
}

TEST(Startup, FreshFolderGetsItsTreeAndFiles)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    const AppContext& ctx = started.window->context();
    for (const QString& folder : ctx.paths.workingFolders())
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(ctx.paths.workingFolders().size(), 18);
    for (const QString& folder : ctx.paths.exerciseFolders())
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(ctx.paths.exerciseFolders().size(), 8);
    for (const char* file : {"Anciens.txt", "Bibliotheques.txt", "QORLangues.txt", "preferences.txt"})
        EXPECT_TRUE(QFileInfo::exists(dir.path() + "/sources/" + file)) << file;

    QStringList prefs;
    ASSERT_TRUE(textfile::readLines(ctx.paths.preferences, prefs));
    ASSERT_EQ(prefs.size(), 36);
    EXPECT_EQ(testsupport::readFile(ctx.paths.preferences).count("\r\n"), 36);
    EXPECT_EQ(prefs.mid(12, 14), QStringList({"M0", "N1", "O1", "P", "Q008$00FF01000009000900110129",
                                              "R10", "S1", "T4", "U16777215", "V8421504",
                                              "W14277043", "X16580063", "Y1", "Z0"}));
    EXPECT_EQ(prefs.mid(26), QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(prefs, defaultPreferences(dir.path())) << "every line, in key order";
    EXPECT_EQ(started.window->windowTitle(), "MORVANEL");
    EXPECT_TRUE(started.dialogs.shown().isEmpty()) << started.dialogs.lastText().toStdString();
    EXPECT_TRUE(started.window->startupProblems().isEmpty());
    EXPECT_EQ(started.window->cursors().count(), 55);
}

TEST(Startup, StoredPreferencesAreMerged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/sources/preferences.txt", "T10\r\n"));
    StartedWindow started(dir.path());
    EXPECT_EQ(started.window->context().preferences.NombreAnciens(), 15);
    QStringList prefs;
    textfile::readLines(dir.path() + "/sources/preferences.txt", prefs);
    EXPECT_EQ(prefs.value(19), "T10");
    EXPECT_EQ(prefs.size(), 36);
    QStringList expected = defaultPreferences(dir.path());
    expected[19] = "T10";
    EXPECT_EQ(prefs, expected) << "every other line keeps its default";
}

TEST(Startup, PacksAreExtractedInOrderAndDeleted)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    // The program pack brings the first-run pack, which brings a further pack:
    // each is found only when the one before was extracted first.
    QTemporaryDir work;
    ASSERT_TRUE(testsupport::writeZip(work.filePath("extra.zip"), {{"note.txt", "extra"}}));
    ASSERT_TRUE(testsupport::writeZip(work.filePath("sources.zip"),
                        {{"extra.zip", testsupport::readFile(work.filePath("extra.zip"))},
                         {"vtg/readme.txt", "first run"}}));
    ASSERT_TRUE(testsupport::writeZip(base + "/roz1.zip",
                        {{"sources/sources.zip", testsupport::readFile(work.filePath("sources.zip"))}}));

    {
        StartedWindow started(base);
        EXPECT_TRUE(started.dialogs.shown().isEmpty()) << started.dialogs.lastText().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(base + "/roz1.zip"));
    EXPECT_FALSE(QFileInfo::exists(base + "/sources/sources.zip"));
    EXPECT_FALSE(QFileInfo::exists(base + "/sources/extra.zip"));
    EXPECT_EQ(testsupport::readFile(base + "/sources/vtg/readme.txt"), "first run");
    EXPECT_EQ(testsupport::readFile(base + "/sources/extra/note.txt"), "extra");

    // A second start finds nothing to extract.
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/extra/note.txt", "edited"));
    StartedWindow again(base);
    EXPECT_EQ(testsupport::readFile(base + "/sources/extra/note.txt"), "edited");
}

TEST(Startup, HostilePackWritesNothingOutsideAndIsSetAside)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/prog";
    ASSERT_TRUE(QDir().mkpath(base));
    ASSERT_TRUE(testsupport::writeFile(base + "/roz2.zip", zipWithHostileMember()));
    StartedWindow started(base);
    EXPECT_EQ(started.result, TFP::StartResult::Started);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/hostile.txt"));
    EXPECT_FALSE(QFileInfo::exists(base + "/roz2.zip"));
    EXPECT_TRUE(QFileInfo::exists(base + "/roz2.zip.bad"));
    ASSERT_EQ(started.window->startupProblems().size(), 1);
    EXPECT_TRUE(started.window->startupProblems()[0].contains("roz2.zip"));
    EXPECT_TRUE(started.window->startupProblems()[0].contains("roz2.zip.bad")) << "named as the user finds it";
    // Before the language table is read: the sentence and the name, the reason after them.
    EXPECT_TRUE(started.window->startupProblems()[0].startsWith("Paquet refusé, mis de côté sous le nom : roz2.zip.bad\n"))
        << started.window->startupProblems()[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(base + "/sources/preferences.txt")) << "start-up went on";
}

// A damaged pack of the configuration folder is set aside; the next one is
// still extracted, and a second start does not report the one set aside.
TEST(Startup, DamagedPackIsSetAsideAndTheOthersGoOn)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_TRUE(QDir().mkpath(base + "/sources"));
    QByteArray broken;
    {
        QTemporaryDir work;
        ASSERT_TRUE(testsupport::writeZip(work.filePath("a.zip"), {{"note.txt", QByteArray(4000, 'n')}}));
        broken = testsupport::readFile(work.filePath("a.zip"));
        broken.truncate(broken.size() / 2);
    }
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/abimee.zip", broken));
    ASSERT_TRUE(testsupport::writeZip(base + "/sources/bonne.zip", {{"note.txt", "good"}}));

    {
        StartedWindow started(base);
        EXPECT_EQ(started.result, TFP::StartResult::Started);
        ASSERT_EQ(started.window->startupProblems().size(), 1);
        EXPECT_TRUE(started.window->startupProblems()[0].contains("abimee.zip"));
    }
    EXPECT_FALSE(QFileInfo::exists(base + "/sources/abimee.zip"));
    EXPECT_EQ(testsupport::readFile(base + "/sources/abimee.zip.bad"), broken) << "kept, not deleted";
    EXPECT_EQ(testsupport::readFile(base + "/sources/bonne/note.txt"), "good");
    EXPECT_FALSE(QFileInfo::exists(base + "/sources/bonne.zip"));

    StartedWindow again(base);
    EXPECT_TRUE(again.window->startupProblems().isEmpty());
}

TEST(Startup, LibraryListDrawingsCatalogueAndLeftovers)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_TRUE(testsupport::writeFile(base + "/sources/Bibliotheques.txt",
                                       "Mes \xE9" "cus\xA4/x/y\r\n\r\nab\r\nc\r\nAutre\xA4/z\r\n"));
    const QStringList catalogue = {"Lions$!!$a$!!$lion1.vtg$!!$/d/lion1.vtg",
                                   "Aigles$!!$b$!!$aigle.vtg$!!$/d/aigle.vtg",
                                   "Lions$!!$c$!!$lion2.vtg$!!$/d/lion2.vtg"};
    QDir().mkpath(base + "/sources/vtg");
    ASSERT_TRUE(EcrireListeCodee(catalogue, base + "/sources/vtg/Dessins.txt"));
    ASSERT_TRUE(testsupport::writeFile(base + "/temp/Lion/sauv000/Lion.fil", "x"));

    StartedWindow started(base);
    QStringList libraries;
    textfile::readLines(base + "/sources/Bibliotheques.txt", libraries);
    EXPECT_EQ(libraries, QStringList({QString::fromUtf8("Mes écus¤/x/y"), QString::fromUtf8("Autre¤/z")}));
    QComboBox* combo = started.window->vectorEditor().editorPage()->tsxh_cbVR;
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Aigles");
    EXPECT_EQ(combo->itemText(1), "Lions");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(started.window->catalogues().tsxh_cbVR2->count(), 2);
    EXPECT_EQ(started.window->context().lists.drawingFiles, QStringList({"lion1", "aigle", "lion2"}));
    EXPECT_FALSE(QFileInfo::exists(base + "/temp/Lion"));
}

TEST(Startup, UnusableDrawingsCatalogueIsReportedAndStartGoesOn)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/sources/vtg");
    ASSERT_TRUE(EcrireListeCodee({"no fields here"}, dir.path() + "/sources/vtg/Dessins.txt"));
    StartedWindow started(dir.path());
    EXPECT_EQ(started.result, TFP::StartResult::Started);
    ASSERT_EQ(started.dialogs.shown().size(), 1);
    EXPECT_EQ(started.dialogs.lastText(), "Fichier des dessins inexploitable");
    EXPECT_EQ(started.window->vectorEditor().editorPage()->tsxh_cbVR->count(), 0);
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/sources/Bibliotheques.txt"));
}

// Files that exist but cannot be read (here: beyond the size any text file of
// the program may have) keep what they hold; the others are made as usual. The
// recent files are read from their end, as far as the menu shows them: a file
// of any size is read, and left as it stands too.
TEST(Startup, FilesThatCannotBeReadAreLeftAsTheyStand)
{
    QTemporaryDir dir;
    const qint64 beyondReadLimit = 257LL * 1024 * 1024; // sparse: no disk used
    const QStringList names = {"Bibliotheques.txt", "Anciens.txt", "preferences.txt"};
    for (const QString& name : names) {
        QFile file(dir.path() + "/sources/" + name);
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/sources"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write("T10\r\nMes \xE9" "cus\xA4/x/y\r\n"), 0);
        ASSERT_TRUE(file.resize(beyondReadLimit));
    }
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    for (const QString& name : names)
        EXPECT_EQ(QFileInfo(dir.path() + "/sources/" + name).size(), beyondReadLimit) << name.toStdString();
    const QStringList problems = started.window->startupProblems();
    ASSERT_EQ(problems.size(), 2) << problems.join("\n").toStdString();
    EXPECT_TRUE(problems.filter("Ouverture impossible : " + dir.path() + "/sources/Bibliotheques.txt").size() == 1);
    // A file that cannot be read is reported as such, not as one that cannot be saved.
    EXPECT_TRUE(problems.filter("Impossible de lire les préférences").size() == 1);
    // The program goes on with the defaults and empty lists.
    EXPECT_EQ(started.window->context().preferences.NombreAnciens(), 5);
    EXPECT_TRUE(started.window->context().lists.ListeBibliotheques.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/sources/QORLangues.txt"));
}

TEST(Startup, SecondCopyInTheSameFolderIsRefused)
{
    QTemporaryDir dir;
    StartedWindow first(dir.path());
    ASSERT_EQ(first.result, TFP::StartResult::Started);
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/temp/Open/sauv000/Open.fil", "x"));
    StartedWindow second(dir.path());
    EXPECT_EQ(second.result, TFP::StartResult::AlreadyRunning);
    ASSERT_EQ(second.dialogs.shown().size(), 1);
    EXPECT_TRUE(second.dialogs.lastText().startsWith("Le programme est déjà ouvert"));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/temp/Open/sauv000/Open.fil"))
        << "the first copy's working folders are left alone";

    // Once the first copy has closed, a new start is accepted.
    first.window.reset();
    StartedWindow third(dir.path());
    EXPECT_EQ(third.result, TFP::StartResult::Started);
}

// The lock is the system's, held by a live owner: neither the lock file's
// bytes nor its times decide. A lock file left by a copy that ended, empty or
// naming an owner, whether dated long ago or in the future (a crash, then the
// clock put back), lets the program start; a lock held by a live owner refuses
// it however old its file looks, and naming the folder.
TEST(Startup, OnlyALiveOwnerHoldsTheLockWhateverTheFileSays)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int ageSeconds;  // negative: in the future
        bool heldByAnother;
        QFile::Permissions permissions;
    };
    const auto usual = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QByteArray namesThisProcess = QByteArray::number(QCoreApplication::applicationPid()) + "\nVorn\n";
    const Case cases[] = {
        {"an empty file dated in the future", "", -3600, false, usual},
        {"an empty file of a minute ago", "", 60, false, usual},
        {"an empty file just made", "", 0, false, usual},
        {"a file naming a live process that holds no lock", namesThisProcess, 0, false, usual},
        {"a file that cannot be written", "", 60, false, QFile::ReadOwner | QFile::ReadGroup},
        {"held by a live owner, dated an hour ago", "", 3600, true, usual},
        {"held by a live owner, dated in the future", "", -3600, true, usual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString lock = dir.path() + "/.vorn.lock";
        ASSERT_TRUE(testsupport::writeFile(lock, c.bytes));
        InstanceLock owner(lock);
        if (c.heldByAnother)
            ASSERT_EQ(owner.acquire(), InstanceLock::Result::Acquired);
        {
            QFile file(lock);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds),
                                         QFileDevice::FileModificationTime));
        }
        ASSERT_TRUE(QFile::setPermissions(lock, c.permissions));
        {
            StartedWindow started(dir.path());
            if (c.heldByAnother) {
                EXPECT_EQ(started.result, TFP::StartResult::AlreadyRunning);
                ASSERT_EQ(started.dialogs.shown().size(), 1);
                EXPECT_EQ(started.dialogs.lastText(), "Le programme est déjà ouvert dans ce dossier : " + dir.path());
                continue;
            }
            EXPECT_EQ(started.result, TFP::StartResult::Started);
            EXPECT_TRUE(started.dialogs.shown().isEmpty()) << started.dialogs.lastText().toStdString();
            // The lock is now this copy's: a second copy is refused.
            StartedWindow second(dir.path());
            EXPECT_EQ(second.result, TFP::StartResult::AlreadyRunning);
        }
        // Once it ended, the next one starts.
        StartedWindow next(dir.path());
        EXPECT_EQ(next.result, TFP::StartResult::Started);
    }
}

// A lock that cannot be made is reported as such, not as a copy already running,
// and nothing waits on what stands in its place.
TEST(Startup, LockThatCannotBeMadeIsReportedForWhatItIs)
{
    struct Case {
        const char* what;
        std::function<bool(const QString& lock)> make;
    };
    const Case cases[] = {
        {"a folder", [](const QString& lock) { return QDir().mkpath(lock + "/in the way"); }},
        {"a pipe", [](const QString& lock) { return ::mkfifo(QFile::encodeName(lock), 0644) == 0; }},
        {"a link", [](const QString& lock) { return QFile::link(lock + ".elsewhere", lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString lock = dir.path() + "/.vorn.lock";
        ASSERT_TRUE(c.make(lock));
        StartedWindow started(dir.path());
        EXPECT_EQ(started.result, TFP::StartResult::LockUnavailable);
        ASSERT_EQ(started.dialogs.shown().size(), 1);
        EXPECT_EQ(started.dialogs.lastText(),
                  "Impossible de créer : " + lock
                      + "\nCe n'est pas un fichier ordinaire : un dossier, un périphérique ou un tube en tient la place.");
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/images")) << "nothing was started";
        EXPECT_FALSE(QFileInfo::exists(lock + ".elsewhere"));
    }
}

TEST(Startup, MissingLanguageTableStopsWithOneMessage)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path(), [](QStringList&, QString* error) {
        if (error)
            *error = "absent";
        return false;
    });
    EXPECT_EQ(started.result, TFP::StartResult::NoLanguageTable);
    ASSERT_EQ(started.dialogs.shown().size(), 1);
    EXPECT_EQ(started.dialogs.lastText(), "Fichier des commandes absent.\nFile missing commands.");
    EXPECT_FALSE(started.window->isVisible());
}

TEST(StartupFiles, RecentMenuEntries)
{
    const QStringList recent = {"a", "b", "c"};
    EXPECT_EQ(recentMenuEntries(recent, 5), QStringList({"c", "b", "a"}));
    EXPECT_EQ(recentMenuEntries(recent, 3), QStringList({"c", "b", "a"}));
    // A file holding more lines than are kept shows the newest ones.
    EXPECT_EQ(recentMenuEntries(recent, 2), QStringList({"c", "b"}));
    EXPECT_EQ(recentMenuEntries(recent, 1), QStringList({"c"}));
    EXPECT_TRUE(recentMenuEntries(recent, 0).isEmpty());
    EXPECT_TRUE(recentMenuEntries({}, 5).isEmpty());
}

} // namespace

namespace {

TEST(Cursors, ToolModeIsKeptOnTheSurface)
{
    CursorTable table;
    table.ChargerCurseurs();
    EXPECT_EQ(table.count(), 55);
    EXPECT_FALSE(table.has(52));
    EXPECT_FALSE(table.has(63));
    QWidget surface;
    table.setToolMode(&surface, 10);
    EXPECT_EQ(CursorTable::toolMode(&surface), 10);
    EXPECT_EQ(surface.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(surface.cursor().hotSpot(), QPoint(2, 29));
    table.setToolMode(&surface, 52);
    EXPECT_EQ(CursorTable::toolMode(&surface), 52);
    EXPECT_EQ(surface.cursor().shape(), Qt::ArrowCursor);

    // Every number of the table has its own picture.
    for (const CursorEntry& entry : cursorCatalogue()) {
        EXPECT_EQ(table.cursor(entry.number).shape(), Qt::BitmapCursor) << entry.name;
        EXPECT_FALSE(table.cursor(entry.number).pixmap().isNull()) << entry.name;
    }
}

TEST(ResourceStore, EveryStockPictureIsThereIn24Bits)
{
    ResourceStore store;
    for (const char* name : {"imExemple", "ImREZEDI", "imDABS", "imgFiltre", "imgm", "imbla", "imabs", "bmGR",
                             "bm_Fd", "imExemECU", "imagencr"}) {
        const QImage picture = store.picture(QString::fromLatin1(name));
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.format(), QImage::Format_RGB32) << name;
    }
    EXPECT_TRUE(store.picture("none").isNull());
}

} // namespace

// Before the language table is read, a folder that cannot be made is told in the
// language last chosen, with its path; no step name stands before it.
TEST(Startup, FolderThatCannotBeMadeIsToldInTheChosenLanguage)
{
    struct Case {
        const char* language;
        const char* sentence;
    } cases[] = {{"1", "Impossible de créer : "}, {"2", "Cannot create: "}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(testsupport::writeFile(dir.path() + "/sources/QORLangues.txt", QByteArray(c.language) + "\r\n"));
        // A file where a working folder should be.
        ASSERT_TRUE(testsupport::writeFile(dir.path() + "/imagvs", "in the way"));
        StartedWindow started(dir.path());
        ASSERT_EQ(started.result, TFP::StartResult::Started);
        const QStringList problems = started.window->startupProblems().filter("imagvs");
        ASSERT_EQ(problems.size(), 1) << started.window->startupProblems().join("\n").toStdString();
        EXPECT_TRUE(problems.first().startsWith(QString::fromUtf8(c.sentence) + dir.path() + "/imagvs"))
            << problems.first().toStdString();
    }
}

// A language number file that cannot be written is reported.
TEST(Startup, LanguageFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/sources/QORLangues.txt"));
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    bool told = false;
    for (const auto& shown : started.dialogs.shown())
        told = told || shown.text.contains(dir.path() + "/sources/QORLangues.txt");
    EXPECT_TRUE(told);
}
