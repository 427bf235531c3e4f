/*
 * Drives TraiterFichiersGestion with scripted dialogs on real temporary folders, then checks its
 * questions, its messages, its outcome fields and the files left on disk. Each test builds a
 * Folders pair (src and dst under one temporary root) and fills it with small files. It then fills
 * a FileManagementRequest and passes Dialogs::hooks, whose confirm answers from a queued list and
 * records each question, while inform records each message. Dialogs::words gives English wording
 * for the entries that name files and T<n> for every other entry, the same string t(n) builds for
 * the expectations. ScriptedWork stands in for the progress window so that counting and stopping
 * can be checked.
 */
#include "support/TestSupport.h"
#include "archive/SafeZip.h"
#include "common/BackgroundWork.h"
#include "filepanel/FileManagementJob.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

namespace {

// The dialogs of one run: every question is recorded and answered from `answers`
// in turn (Yes when the list runs out); messages are recorded.
struct Dialogs {
    // Consumed front to back, one answer per question; once the list is empty every further
    // question is answered Yes.
    QStringList answers;
    // Each question passed to confirm, in the order it was asked, including those answered No.
    QStringList asked;
    // Each message passed to inform, in order; some tests append their own markers here so that
    // the order of events can be compared.
    QStringList told;

    // The returned lambdas capture this, so the Dialogs must outlive every call made through the
    // hooks; members not set here, such as processed and work, keep their defaults.
    FileManagementDialogs hooks()
    {
        // Records before answering, so a refused question still appears in asked; any answer other
        // than "Yes" counts as No, e.g. answers {"Yes", "No"} give true, false, then true for
        // every later question.
        return {.confirm = [this](const QString& q) {
                    asked.append(q);
                    return answers.isEmpty() || answers.takeFirst() == "Yes";
                },
                .inform = [this](const QString& m) { told.append(m); },
                .text = words};
    }

    // The texts that name files or folders in their English words, the others
    // as T<n>; the folder question shows where the folder goes.
    static QString words(int n)
    {
        // Only the entries whose wording the expectations compose are spelled out; 1256 keeps a
        // "%s" so the expected "T1256(<folder>)" shows that the folder is put in its place.
        static const QMap<int, QString> named{
            {40, "Delete %1?"},
            {41, "Move %1 into the folder %2?"},
            {42, "Copy %1 into the folder %2?"},
            {43, "%1 files: %2"},
            {44, "%1 and %2 more"},
            {46, "Open:"},
            {47, "Document window"},
            {48, "Armorial in use"},
            {49, "Stopped: %1 of %2 files processed."},
            {1256, "T1256(%s)"},
            {1378, "Drawing editor"},
        };
        // Any other entry, e.g. 431, comes back as "T431", the same string t(431) builds.
        return named.value(n, "T" + QString::number(n));
    }
};

// Builds the expected text of an entry that Dialogs::words leaves unnamed.
QString t(int n)
{
    return "T" + QString::number(n);
}

// The question's text with "<dst>" standing for the destination folder.
QString withFolder(QString question, const QString& folder)
{
    // Cleans the path and uses native separators before substituting, so that "<src>/." becomes
    // "<src>" and the expectation matches the folder as the question shows it on any platform.
    return question.replace("<dst>", QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

// One fresh temporary root per use, with empty src and dst folders; the root and everything under
// it is removed when the Folders object is destroyed.
struct Folders {
    QTemporaryDir root;
    // Initialised after root because members are built in declaration order, so root.path() is
    // ready here; putting these members before root would break that.
    QString source = root.path() + "/src";
    QString target = root.path() + "/dst";
    Folders()
    {
        // mkpath creates any missing parents and also succeeds when the folder already exists.
        QDir().mkpath(source);
        QDir().mkpath(target);
    }
};

// Table-driven cases over copy (mode 1, second 2), move (mode 1, second 1) and delete (mode 3);
// every case starts from fresh folders that hold a.jpg and b.jpg.
TEST(FileManagement, CopyMoveAndDeleteCases)
{
    struct Case {
        const char* name;
        int mode;
        int second;
        QStringList selected;
        QStringList inTarget;  // files already in the target (content "old")
        QStringList answers;
        QString destination;   // relative to the root, or absolute when it starts with "/"; "abc" stays
        QStringList asked;     // questions, T<n> standing for a language entry
        QStringList told;
        QStringList sourceAfter;
        QStringList targetAfter;
        bool processed;
    };
    // In "one exists, No to replacing" the first Yes accepts the copy and the No to the
    // replacement question (entry 902) stops the whole operation, so a.jpg is not copied either
    // and no closing message follows; in "delete of a vanished file" the missing gone.jpg is named
    // after entry 1057 while the run still counts as processed.
    const Case cases[] = {
        {"nothing selected", 1, 2, {}, {}, {}, "dst", {}, {t(899)}, {"a.jpg", "b.jpg"}, {}, false},
        {"copy", 1, 2, {"a.jpg", "b.jpg"}, {}, {}, "dst", {"Copy 2 files: a.jpg, b.jpg into the folder <dst>?"}, {t(431)},
         {"a.jpg", "b.jpg"}, {"a.jpg", "b.jpg"}, true},
        {"move", 1, 1, {"a.jpg"}, {}, {}, "dst", {"Move a.jpg into the folder <dst>?"}, {t(431)}, {"b.jpg"}, {"a.jpg"},
         true},
        {"one exists, No to replacing", 1, 2, {"a.jpg", "b.jpg"}, {"b.jpg"}, {"Yes", "No"}, "dst",
         {"Copy 2 files: a.jpg, b.jpg into the folder <dst>?", t(902)}, {}, {"a.jpg", "b.jpg"}, {"b.jpg"}, false},
        {"No to the operation", 1, 1, {"a.jpg"}, {}, {"No"}, "dst", {"Move a.jpg into the folder <dst>?"}, {},
         {"a.jpg", "b.jpg"}, {}, false},
        {"missing folder created", 1, 2, {"a.jpg"}, {}, {}, "new/deep", {}, {t(431)},
         {"a.jpg", "b.jpg"}, {}, true},
        {"relative destination refused", 1, 2, {"a.jpg"}, {}, {}, "abc", {}, {t(1255)},
         {"a.jpg", "b.jpg"}, {}, false},
        {"delete", 3, 0, {"a.jpg"}, {}, {}, "dst", {"Delete a.jpg?"}, {t(431)}, {"b.jpg"}, {}, true},
        {"delete answered No", 3, 0, {"a.jpg"}, {}, {"No"}, "dst", {"Delete a.jpg?"}, {}, {"a.jpg", "b.jpg"}, {},
         false},
        {"delete of a vanished file is named", 3, 0, {"a.jpg", "gone.jpg"}, {}, {}, "dst",
         {"Delete 2 files: a.jpg, gone.jpg?"},
         {t(1057) + "\r\ngone.jpg"}, {"b.jpg"}, {}, true},
    };
    // Every case gets its own Folders, so no files carry over from one case to the next.
    for (const Case& c : cases) {
        Folders f;
        // The two sources differ in content and length, so a later read shows which bytes arrived
        // where.
        testsupport::writeFile(f.source + "/a.jpg", "aaaa");
        testsupport::writeFile(f.source + "/b.jpg", "bbbbbbbb");
        for (const QString& name : c.inTarget)
            testsupport::writeFile(f.target + "/" + name, "old");
        Dialogs dialogs;
        dialogs.answers = c.answers;
        FileManagementRequest request;
        request.mode = c.mode;
        request.second = c.second;
        request.sourceFolder = f.source;
        request.selected = c.selected;
        // "abc" is passed unchanged to test a relative destination, which must be refused with
        // entry 1255; the check after the loop shows it also created nothing under the working
        // directory.
        request.destination = c.destination == "abc" ? c.destination : f.root.path() + "/" + c.destination;
        QStringList expectedAsked;
        // The expected questions use the request's own destination, so "dst" becomes "<root>/dst"
        // in native form.
        for (const QString& question : c.asked)
            expectedAsked.append(withFolder(question, request.destination));
        // Here the first question asks whether to create the missing folder (entry 1256 with the
        // folder, a blank line, then entry 1257), and the copy question follows; the empty answer
        // list answers both Yes.
        if (QString(c.name) == "missing folder created")
            expectedAsked = {t(1256) + "(" + request.destination + ")\r\n\r\n" + t(1257),
                             withFolder("Copy a.jpg into the folder <dst>?", request.destination)};
        const FileManagementOutcome outcome = TraiterFichiersGestion(request, dialogs.hooks());
        EXPECT_EQ(dialogs.asked, expectedAsked) << c.name;
        EXPECT_EQ(dialogs.told, c.told) << c.name;
        EXPECT_EQ(outcome.processed, c.processed) << c.name;
        // Files only, sorted by name, so the comparison does not depend on listing order.
        EXPECT_EQ(QDir(f.source).entryList(QDir::Files, QDir::Name), c.sourceAfter) << c.name;
        // For the created folder the files land in <root>/new/deep rather than dst.
        const QString dest = QString(c.name) == "missing folder created" ? request.destination : f.target;
        QStringList expectedTarget = c.targetAfter;
        if (QString(c.name) == "missing folder created")
            expectedTarget = {"a.jpg"};
        EXPECT_EQ(QDir(dest).entryList(QDir::Files, QDir::Name), expectedTarget) << c.name;
        // Only a copy or move that went through writes a.jpg; reading "aaaa" shows the source's
        // bytes arrived, not a leftover "old".
        if (c.processed && c.mode == 1)
            EXPECT_EQ(testsupport::readFile(dest + "/a.jpg"), "aaaa") << c.name;
    }
    // The refused relative destination wrote nothing under the working directory.
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/abc/a.jpg"));
}

// The lists are read again once the files are processed, before the closing
// message; a processing stopped by a No reads nothing.
TEST(FileManagement, ProcessedBeforeTheClosingMessage)
{
    // Yes lets the single file be processed; No stops at the first question.
    for (const QString& answer : {QString("Yes"), QString("No")}) {
        Folders f;
        testsupport::writeFile(f.source + "/a.jpg", "aaaa");
        Dialogs dialogs;
        dialogs.answers = {answer};
        FileManagementDialogs hooks = dialogs.hooks();
        // The processed hook appends to the same list as inform, so the order inside told shows
        // that the hook ran before the closing message.
        hooks.processed = [&dialogs] { dialogs.told.append("processed"); };
        TraiterFichiersGestion({.mode = 1, .second = 2, .sourceFolder = f.source, .selected = {"a.jpg"},
                                .destination = f.target},
                               hooks);
        EXPECT_EQ(dialogs.told, answer == "Yes" ? QStringList({"processed", t(431)}) : QStringList()) << answer.toStdString();
    }
}

// "Même dossier" makes every target its own source: nothing is touched, every
// file is named in the closing message.
TEST(FileManagement, SameFolderLeavesEveryFileAndNamesIt)
{
    // Runs once as a copy (2) and once as a move (1).
    for (int second : {2, 1}) {
        Folders f;
        testsupport::writeFile(f.source + "/a.jpg", "aaaa");
        testsupport::writeFile(f.source + "/b.jpg", "bbbbbbbb");
        Dialogs dialogs;
        // "<src>/." names the source folder under another spelling, so the match must be made
        // after cleaning the path; every file is then skipped, no replacement question is asked,
        // and both keep their bytes.
        const FileManagementOutcome outcome = TraiterFichiersGestion(
            {.mode = 1, .second = second, .sourceFolder = f.source, .selected = {"a.jpg", "b.jpg"},
             .destination = f.source + "/."},
            dialogs.hooks());
        EXPECT_EQ(outcome.skipped, QStringList({"a.jpg", "b.jpg"})) << second;
        const QString question = second == 2 ? "Copy 2 files: a.jpg, b.jpg into the folder <dst>?"
                                             : "Move 2 files: a.jpg, b.jpg into the folder <dst>?";
        EXPECT_EQ(dialogs.asked, QStringList{withFolder(question, f.source)}) << "no question about replacing";
        EXPECT_EQ(dialogs.told, QStringList{t(1057) + "\r\na.jpg\r\nb.jpg"}) << second;
        EXPECT_EQ(testsupport::readFile(f.source + "/a.jpg"), "aaaa") << second;
        EXPECT_EQ(testsupport::readFile(f.source + "/b.jpg"), "bbbbbbbb") << second;
    }
}

// A move whose target cannot be written keeps that source and names it.
TEST(FileManagement, MoveKeepsTheSourceOfAFailedCopy)
{
    Folders f;
    testsupport::writeFile(f.source + "/a.jpg", "aaaa");
    testsupport::writeFile(f.source + "/b.jpg", "bbbbbbbb");
    testsupport::writeFile(f.source + "/c.jpg", "cc");
    testsupport::writeFile(f.target + "/b.jpg", "locked");
    // The read-only b.jpg in the target makes replacing it fail, while the folder named c.jpg
    // makes copying c.jpg fail.
    QFile::setPermissions(f.target + "/b.jpg", QFileDevice::ReadOwner);
    QDir().mkpath(f.target + "/c.jpg"); // a folder where the copy would go
    Dialogs dialogs;
    const FileManagementOutcome outcome = TraiterFichiersGestion(
        {.mode = 1, .second = 1, .sourceFolder = f.source, .selected = {"a.jpg", "b.jpg", "c.jpg"},
         .destination = f.target},
        dialogs.hooks());
    // Both failures are listed in selection order, while a.jpg moves through.
    EXPECT_EQ(outcome.failed, QStringList({"b.jpg", "c.jpg"}));
    EXPECT_EQ(QDir(f.source).entryList(QDir::Files, QDir::Name), QStringList({"b.jpg", "c.jpg"}));
    EXPECT_EQ(testsupport::readFile(f.source + "/b.jpg"), "bbbbbbbb");
    EXPECT_EQ(testsupport::readFile(f.target + "/b.jpg"), "locked");
    EXPECT_EQ(testsupport::readFile(f.target + "/a.jpg"), "aaaa");
    // a.jpg arrives writable by its owner, although the b.jpg beside it was made read-only.
    EXPECT_TRUE(QFileInfo(f.target + "/a.jpg").permissions() & QFileDevice::WriteOwner);
    // The failed names follow entry 1057, one per line, separated by CRLF.
    EXPECT_EQ(dialogs.told.last(), t(1057) + "\r\nb.jpg\r\nc.jpg");
}

// Previews out of documents: each document's member, named after the document; a
// document without one is skipped and named.
TEST(FileManagement, PreviewsOutOfDocuments)
{
    Folders f;
    for (const char* name : {"one", "two", "bare"}) {
        SafeZip zip;
        // Replace creates the archive; every document holds a text member and, except for "bare",
        // a member "<name>ap.bmp" whose bytes are "BM-<name>".
        ASSERT_TRUE(zip.open(f.source + "/" + name + ".ptg", SafeZip::OpenMode::Replace));
        if (QString(name) != "bare")
            ASSERT_TRUE(zip.addData(QString(name) + "ap.bmp", QByteArray("BM-") + name));
        ASSERT_TRUE(zip.addData(QString(name) + ".txt", "text"));
        ASSERT_TRUE(zip.commit());
    }
    Dialogs dialogs;
    // Mode 2 with operation 150 and bmpPreviews writes each document's "<name>ap.bmp" member as
    // "<name>.bmp" in the destination, byte for byte, as the content of two.bmp shows.
    const FileManagementOutcome outcome = TraiterFichiersGestion(
        {.mode = 2, .second = 0, .operation = 150, .sourceFolder = f.source,
         .selected = {"one.ptg", "two.ptg", "bare.ptg"}, .destination = f.target, .bmpPreviews = true},
        dialogs.hooks());
    EXPECT_EQ(QDir(f.target).entryList(QDir::Files, QDir::Name), QStringList({"one.bmp", "two.bmp"}));
    EXPECT_EQ(testsupport::readFile(f.target + "/two.bmp"), "BM-two");
    // bare.ptg has no such member, so it is skipped, yet the run still counts as processed.
    EXPECT_EQ(outcome.skipped, QStringList{"bare.ptg"});
    EXPECT_TRUE(outcome.processed);
}

// refreshLibrary is set for operation 204 when the question is answered Yes, and cleared when it
// is answered No.
TEST(FileManagement, LibraryFoldersRefreshedUnlessAQuestionWasAnsweredNo)
{
    Folders f;
    testsupport::writeFile(f.source + "/a.jpg", "aaaa");
    Dialogs yes;
    EXPECT_TRUE(TraiterFichiersGestion({.mode = 1, .second = 2, .operation = 204, .sourceFolder = f.source,
                                        .selected = {"a.jpg"}, .destination = f.target},
                                       yes.hooks())
                    .refreshLibrary);
    Dialogs no;
    no.answers = {"No"};
    EXPECT_FALSE(TraiterFichiersGestion({.mode = 1, .second = 2, .operation = 204, .sourceFolder = f.source,
                                         .selected = {"a.jpg"}, .destination = f.target},
                                        no.hooks())
                     .refreshLibrary);
}

// The question names one file by its name, a few by their count and names, more
// by their count, the first three names and how many more.
TEST(FileManagement, TheQuestionNamesTheFiles)
{
    // Twelve names, a.ptg to l.ptg; each case takes the first count of them.
    QStringList twelve;
    for (char letter = 'a'; letter <= 'l'; ++letter)
        twelve.append(QString(QChar(letter)) + ".ptg");
    // One name stands alone without a count; up to four are all listed after the count; from five
    // on only the first three are listed, followed by "and N more" (entry 44), e.g. twelve gives
    // "and 9 more".
    const struct {
        int count;
        const char* named;
    } cases[] = {
        {1, "a.ptg"},
        {3, "3 files: a.ptg, b.ptg, c.ptg"},
        {4, "4 files: a.ptg, b.ptg, c.ptg, d.ptg"},
        {5, "5 files: a.ptg, b.ptg, c.ptg and 2 more"},
        {12, "12 files: a.ptg, b.ptg, c.ptg and 9 more"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namedFiles(twelve.first(c.count), Dialogs::words), c.named) << c.count;
    // Names that contain %1 and %2 must not be taken as placeholders when the count and list are
    // substituted into entry 43.
    EXPECT_EQ(namedFiles({"%1.ptg", "%2.ptg"}, Dialogs::words), "2 files: %1.ptg, %2.ptg")
        << "a name is shown as it is";
}

// A file open in the program is neither deleted, moved nor replaced: one message
// names it (its path and what holds it) before the question, which names only
// the other files; the closing message names it among the files not processed.
TEST(FileManagement, FilesOpenInTheProgramAreRefused)
{
    using Holder = OpenFile::Holder;
    struct Case {
        const char* name;
        int mode;
        int second;
        QStringList selected;
        QString open; // under the root
        Holder holder;
        QStringList told;  // <root> stands for the root folder, <dst> for the destination
        QStringList asked;
        QStringList sourceAfter;
        QStringList targetAfter;
    };
    // Every source file is written with its own name as content.
    const QStringList all{"a.jpg", "b.jpg", "c.jpg"};
    // In "delete of a file open through a link" alias.jpg is a link to src/a.jpg, so deleting
    // a.jpg is refused while the message shows the open path as registered; "copy of an open
    // source" is allowed and shows no refusal; in "move onto an open target" the only file is
    // refused, so no question is asked at all.
    const Case cases[] = {
        {"delete", 3, 0, all, "src/b.jpg", Holder::DocumentWindow,
         {"Open:\r\n\r\n<root>/src/b.jpg (Document window)", t(1057) + "\r\nb.jpg"}, {"Delete 2 files: a.jpg, c.jpg?"},
         {"b.jpg"}, {"a.jpg"}},
        {"delete of the open file alone", 3, 0, {"b.jpg"}, "src/b.jpg", Holder::DrawingEditor,
         {"Open:\r\n\r\n<root>/src/b.jpg (Drawing editor)"}, {}, all, {"a.jpg"}},
        {"delete of a file open through a link", 3, 0, {"a.jpg"}, "alias.jpg", Holder::DocumentWindow,
         {"Open:\r\n\r\n<root>/alias.jpg (Document window)"}, {}, all, {"a.jpg"}},
        {"move of an open source", 1, 1, {"a.jpg", "b.jpg"}, "src/a.jpg", Holder::Armorial,
         {"Open:\r\n\r\n<root>/src/a.jpg (Armorial in use)", t(1057) + "\r\na.jpg"},
         {"Move b.jpg into the folder <dst>?"}, {"a.jpg", "c.jpg"}, {"a.jpg", "b.jpg"}},
        {"copy of an open source", 1, 2, {"b.jpg"}, "src/b.jpg", Holder::DocumentWindow, {t(431)},
         {"Copy b.jpg into the folder <dst>?"}, all, {"a.jpg", "b.jpg"}},
        {"copy onto an open target", 1, 2, {"a.jpg", "b.jpg"}, "dst/a.jpg", Holder::DocumentWindow,
         {"Open:\r\n\r\n<root>/dst/a.jpg (Document window)", t(1057) + "\r\na.jpg"},
         {"Copy b.jpg into the folder <dst>?"}, all, {"a.jpg", "b.jpg"}},
        {"move onto an open target", 1, 1, {"a.jpg"}, "dst/a.jpg", Holder::DocumentWindow,
         {"Open:\r\n\r\n<root>/dst/a.jpg (Document window)"}, {}, all, {"a.jpg"}},
    };
    for (const Case& c : cases) {
        Folders f;
        for (const QString& name : all)
            testsupport::writeFile(f.source + "/" + name, name.toUtf8());
        testsupport::writeFile(f.target + "/a.jpg", "old");
        // The link lets a file be open under a path other than its own.
        ASSERT_TRUE(QFile::link(f.source + "/a.jpg", f.root.path() + "/alias.jpg"));
        Dialogs dialogs;
        // Each case has exactly one open file, given by its path under the root and its holder.
        const FileManagementOutcome outcome = TraiterFichiersGestion(
            {.mode = c.mode, .second = c.second, .sourceFolder = f.source, .selected = c.selected,
             .destination = f.target, .openFiles = {{f.root.path() + "/" + c.open, c.holder}}},
            dialogs.hooks());
        QStringList told;
        // "<root>" becomes the root path in native separators, as the open-file message shows it.
        for (QString message : c.told)
            told.append(message.replace("<root>", QDir::toNativeSeparators(f.root.path())));
        QStringList asked;
        for (const QString& question : c.asked)
            asked.append(withFolder(question, f.target));
        EXPECT_EQ(dialogs.told, told) << c.name;
        EXPECT_EQ(dialogs.asked, asked) << c.name;
        EXPECT_EQ(QDir(f.source).entryList(QDir::Files, QDir::Name), c.sourceAfter) << c.name;
        EXPECT_EQ(QDir(f.target).entryList(QDir::Files, QDir::Name), c.targetAfter) << c.name;
        // In every case the target's a.jpg keeps "old": it is either refused or never selected for
        // the target.
        EXPECT_EQ(testsupport::readFile(f.target + "/a.jpg"), "old") << c.name;
        // Exactly one refusal when the first message is the open-file message, and none otherwise.
        EXPECT_EQ(outcome.refused.size(), c.told.first().startsWith("Open:") ? 1 : 0) << c.name;
    }
}

// Work run as a progress window runs it; the user's stop is asked before the
// first file, or never.
struct ScriptedWork : BackgroundWork {
    // When set, the progress is cancelled before the work runs, so the work sees the stop before
    // its first file.
    bool stopAtOnce = false;
    QString caption;
    bool cancellable = false;
    // -1 until run sets it, and it stays -1 when the work declares no item count.
    qint64 counted = -1;
    qint64 done = -1;

    bool run(const QString& text, bool canStop, const std::function<void(WorkProgress&)>& work) override
    {
        caption = text;
        cancellable = canStop;
        WorkProgress progress;
        if (stopAtOnce)
            progress.cancel();
        work(progress);
        counted = progress.countsItems() ? progress.total() : -1;
        done = progress.done();
        // The return value is whether the progress ended cancelled.
        return progress.cancelled();
    }
};

// The files are counted for the progress window, which can stop them; a stopped
// processing says how far it came and leaves the rest as it was.
TEST(FileManagement, TheFilesAreCountedAndTheUserMayStopThem)
{
    for (const bool stop : {false, true}) {
        Folders f;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            testsupport::writeFile(f.source + "/" + name, name);
        ScriptedWork work;
        work.stopAtOnce = stop;
        Dialogs dialogs;
        FileManagementDialogs hooks = dialogs.hooks();
        hooks.work = &work;
        const FileManagementOutcome outcome = TraiterFichiersGestion(
            {.mode = 3, .sourceFolder = f.source, .selected = {"a.jpg", "b.jpg", "c.jpg"}}, hooks);
        // The progress window is captioned with entry 1133 and allows stopping.
        EXPECT_EQ(work.caption, t(1133)) << stop;
        EXPECT_TRUE(work.cancellable);
        EXPECT_EQ(work.counted, 3) << stop;
        // Stopped before the first file: three are counted but none are done, which gives
        // "Stopped: 0 of 3 files processed." from entry 49.
        EXPECT_EQ(work.done, stop ? 0 : 3) << stop;
        EXPECT_EQ(outcome.stopped, stop);
        EXPECT_EQ(dialogs.told, QStringList{stop ? "Stopped: 0 of 3 files processed." : t(431)}) << stop;
        // A stopped run leaves all three files; a full run deletes them all.
        EXPECT_EQ(QDir(f.source).entryList(QDir::Files).size(), stop ? 3 : 0) << stop;
    }
}

} // namespace
