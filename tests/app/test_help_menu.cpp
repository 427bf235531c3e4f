#include "AppFixture.h"

#include "app/AboutPanel.h"
#include "app/CompanionPrograms.h"
#include "app/MainPages.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

void makeProgram(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

TEST(CompanionPrograms, FoundInTheProgramFolderElseBesideTheExecutable)
{
    QTemporaryDir program, beside;
    makeProgram(beside.path() + "/Pellimar");
    const QString besideFolder = beside.path(), programFolder = program.path();
    struct Case {
        const char* name;
        bool inProgram;
        const QString* expectedFolder;
    } cases[] = {{"Pellimar", false, &besideFolder}, {"Pellimar", true, &programFolder},
                 {"../Pellimar", true, nullptr}, {"Tessavel", false, nullptr}};
    for (const Case& c : cases) {
        if (c.inProgram)
            makeProgram(program.path() + "/Pellimar");
        const QString found = companions::companionPath(program.path(), QLatin1String(c.name), beside.path());
        EXPECT_EQ(found, c.expectedFolder ? *c.expectedFolder + "/Pellimar" : QString()) << c.name;
    }
}

TEST(HelpMenu, GlossaryViewerStartsInTheProgramFolder)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    QString program, folder;
    window.startProgram = [&](const QString& p, const QString& f) {
        program = p;
        folder = f;
        return true;
    };
    // Missing: the path tried is reported, and the help programs stay hidden.
    window.AD02_Biblio();
    EXPECT_TRUE(program.isEmpty());
    EXPECT_TRUE(started.dialogs.lastText().endsWith("Pellimar"));
    EXPECT_FALSE(window.companionInstalled(QStringLiteral("Tessavel")));

    makeProgram(dir.path() + "/Pellimar");
    makeProgram(dir.path() + "/Brunovel");
    window.AD02_Biblio();
    EXPECT_EQ(program, dir.path() + "/Pellimar");
    EXPECT_EQ(folder, dir.path());
    EXPECT_TRUE(window.companionInstalled(QStringLiteral("Brunovel")));
}

TEST(HelpMenu, AboutPageShowsVersionAndMemory)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    window.resize(1000, 700);
    window.show();
    window.AD06_Apropos();
    AboutPanel& about = *window.aboutPanel();
    EXPECT_EQ(window.pages().pgGESTION->currentIndex(), MainPages::kAboutPage);
    EXPECT_EQ(about.lb36->text(), "Version : 1.0.0.0");
    EXPECT_TRUE(about.iPhysMem->text().contains(u',')) << about.iPhysMem->text().toStdString();
    EXPECT_TRUE(about.iFreeRes->text().endsWith(" Mo"));
    EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-about-page.png"));
}
