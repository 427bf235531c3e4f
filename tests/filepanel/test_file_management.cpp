#include "support/TestSupport.h"
#include "archive/SafeZip.h"
#include "filepanel/FileManagementJob.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The dialogs of one run: every question is recorded and answered from `answers`
// in turn (Yes when the list runs out); messages are recorded.
struct Dialogs {
    QStringList answers;
    QStringList asked;
    QStringList told;

    FileManagementDialogs hooks()
    {
        return {.confirm = [this](const QString& q) {
                    asked.append(q);
                    return answers.isEmpty() || answers.takeFirst() == "Yes";
                },
                .inform = [this](const QString& m) { told.append(m); },
                // The folder question shows where the folder goes.
                .text = [](int n) { return "T" + QString::number(n) + (n == 1256 ? "(%s)" : ""); }};
    }
};

QString t(int n)
{
    return "T" + QString::number(n);
}

struct Folders {
    QTemporaryDir root;
    QString source = root.path() + "/src";
    QString target = root.path() + "/dst";
    Folders()
    {
        QDir().mkpath(source);
        QDir().mkpath(target);
    }
};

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
    const Case cases[] = {
        {"nothing selected", 1, 2, {}, {}, {}, "dst", {}, {t(899)}, {"a.jpg", "b.jpg"}, {}, false},
        {"copy", 1, 2, {"a.jpg", "b.jpg"}, {}, {}, "dst", {t(429)}, {t(431)},
         {"a.jpg", "b.jpg"}, {"a.jpg", "b.jpg"}, true},
        {"move", 1, 1, {"a.jpg"}, {}, {}, "dst", {t(429)}, {t(431)}, {"b.jpg"}, {"a.jpg"}, true},
        {"one exists, No to replacing", 1, 2, {"a.jpg", "b.jpg"}, {"b.jpg"}, {"Yes", "No"}, "dst",
         {t(429), t(902)}, {}, {"a.jpg", "b.jpg"}, {"b.jpg"}, false},
        {"No to the operation", 1, 1, {"a.jpg"}, {}, {"No"}, "dst", {t(429)}, {}, {"a.jpg", "b.jpg"}, {}, false},
        {"missing folder created", 1, 2, {"a.jpg"}, {}, {}, "new/deep", {}, {t(431)},
         {"a.jpg", "b.jpg"}, {}, true},
        {"relative destination refused", 1, 2, {"a.jpg"}, {}, {}, "abc", {}, {t(1255)},
         {"a.jpg", "b.jpg"}, {}, false},
        {"delete", 3, 0, {"a.jpg"}, {}, {}, "dst", {t(429)}, {t(431)}, {"b.jpg"}, {}, true},
        {"delete answered No", 3, 0, {"a.jpg"}, {}, {"No"}, "dst", {t(429)}, {}, {"a.jpg", "b.jpg"}, {}, false},
        {"delete of a vanished file is named", 3, 0, {"a.jpg", "gone.jpg"}, {}, {}, "dst", {t(429)},
         {t(1057) + "\r\ngone.jpg"}, {"b.jpg"}, {}, true},
    };
    for (const Case& c : cases) {
        Folders f;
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
        request.destination = c.destination == "abc" ? c.destination : f.root.path() + "/" + c.destination;
        QStringList expectedAsked = c.asked;
        if (QString(c.name) == "missing folder created")
            expectedAsked = {t(1256) + "(" + request.destination + ")\r\n\r\n" + t(1257), t(429)};
        const FileManagementOutcome outcome = TraiterFichiersGestion(request, dialogs.hooks());
        EXPECT_EQ(dialogs.asked, expectedAsked) << c.name;
        EXPECT_EQ(dialogs.told, c.told) << c.name;
        EXPECT_EQ(outcome.processed, c.processed) << c.name;
        EXPECT_EQ(QDir(f.source).entryList(QDir::Files, QDir::Name), c.sourceAfter) << c.name;
        const QString dest = QString(c.name) == "missing folder created" ? request.destination : f.target;
        QStringList expectedTarget = c.targetAfter;
        if (QString(c.name) == "missing folder created")
            expectedTarget = {"a.jpg"};
        EXPECT_EQ(QDir(dest).entryList(QDir::Files, QDir::Name), expectedTarget) << c.name;
        if (c.processed && c.mode == 1)
            EXPECT_EQ(testsupport::readFile(dest + "/a.jpg"), "aaaa") << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/abc/a.jpg"));
}

// The lists are read again once the files are processed, before the closing
// message; a processing stopped by a No reads nothing.
TEST(FileManagement, ProcessedBeforeTheClosingMessage)
{
    for (const QString& answer : {QString("Yes"), QString("No")}) {
        Folders f;
        testsupport::writeFile(f.source + "/a.jpg", "aaaa");
        Dialogs dialogs;
        dialogs.answers = {answer};
        FileManagementDialogs hooks = dialogs.hooks();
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
    for (int second : {2, 1}) {
        Folders f;
        testsupport::writeFile(f.source + "/a.jpg", "aaaa");
        testsupport::writeFile(f.source + "/b.jpg", "bbbbbbbb");
        Dialogs dialogs;
        const FileManagementOutcome outcome = TraiterFichiersGestion(
            {.mode = 1, .second = second, .sourceFolder = f.source, .selected = {"a.jpg", "b.jpg"},
             .destination = f.source + "/."},
            dialogs.hooks());
        EXPECT_EQ(outcome.skipped, QStringList({"a.jpg", "b.jpg"})) << second;
        EXPECT_EQ(dialogs.asked, QStringList{t(429)}) << "no question about replacing";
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
    QFile::setPermissions(f.target + "/b.jpg", QFileDevice::ReadOwner);
    QDir().mkpath(f.target + "/c.jpg"); // a folder where the copy would go
    Dialogs dialogs;
    const FileManagementOutcome outcome = TraiterFichiersGestion(
        {.mode = 1, .second = 1, .sourceFolder = f.source, .selected = {"a.jpg", "b.jpg", "c.jpg"},
         .destination = f.target},
        dialogs.hooks());
    EXPECT_EQ(outcome.failed, QStringList({"b.jpg", "c.jpg"}));
    EXPECT_EQ(QDir(f.source).entryList(QDir::Files, QDir::Name), QStringList({"b.jpg", "c.jpg"}));
    EXPECT_EQ(testsupport::readFile(f.source + "/b.jpg"), "bbbbbbbb");
    EXPECT_EQ(testsupport::readFile(f.target + "/b.jpg"), "locked");
    EXPECT_EQ(testsupport::readFile(f.target + "/a.jpg"), "aaaa");
    EXPECT_TRUE(QFileInfo(f.target + "/a.jpg").permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(dialogs.told.last(), t(1057) + "\r\nb.jpg\r\nc.jpg");
}

// Previews out of documents: each document's member, named after the document; a
// document without one is skipped and named.
TEST(FileManagement, PreviewsOutOfDocuments)
{
    Folders f;
    for (const char* name : {"one", "two", "bare"}) {
        SafeZip zip;
        ASSERT_TRUE(zip.open(f.source + "/" + name + ".ptg", SafeZip::OpenMode::Replace));
        if (QString(name) != "bare")
            ASSERT_TRUE(zip.addData(QString(name) + "ap.bmp", QByteArray("BM-") + name));
        ASSERT_TRUE(zip.addData(QString(name) + ".txt", "text"));
        ASSERT_TRUE(zip.commit());
    }
    Dialogs dialogs;
    const FileManagementOutcome outcome = TraiterFichiersGestion(
        {.mode = 2, .second = 0, .operation = 150, .sourceFolder = f.source,
         .selected = {"one.ptg", "two.ptg", "bare.ptg"}, .destination = f.target, .bmpPreviews = true},
        dialogs.hooks());
    EXPECT_EQ(QDir(f.target).entryList(QDir::Files, QDir::Name), QStringList({"one.bmp", "two.bmp"}));
    EXPECT_EQ(testsupport::readFile(f.target + "/two.bmp"), "BM-two");
    EXPECT_EQ(outcome.skipped, QStringList{"bare.ptg"});
    EXPECT_TRUE(outcome.processed);
}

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

} // namespace
