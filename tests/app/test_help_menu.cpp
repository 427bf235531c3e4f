/*
 * Tests for the Help menu and view choice: how a companion program is looked up, how the glossary
 * viewer and other companions are started, what the About and registers pages show, and which one
 * party redraws the document after a view change. Each window test replaces the window's
 * startProgram opener with a lambda that only records the program and folder it was given, so no
 * real process starts. Programs are stub files made inside temporary folders, so every test sets
 * up its own state.
 */
#include "AppFixture.h"

#include "app/AboutPanel.h"
#include "app/CompanionPrograms.h"
#include "app/MainPages.h"
#include "app/ViewChoice.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/RegistersPage.h"
#include "filepanel/FilePanel.h"
#include "FakeDocumentWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Writes a one-line shell script and adds the owner's execute bit to its current permissions. An
// ASSERT failure here returns only from this helper; the calling test keeps running with the
// failure recorded.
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
    // The cases run in order and share folders. The first runs before the program folder holds
    // Pellimar, so the copy beside the executable is found. The second creates the program-folder
    // copy, which is then preferred. That copy remains for the third, yet "../Pellimar" still
    // yields an empty path. Tessavel exists nowhere, so it is empty too.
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
    // Returning true reports a successful start without launching anything, so the test sees
    // exactly what would have run and where.
    window.openers().startProgram = [&](const QString& p, const QString& f) {
        program = p;
        folder = f;
        return true;
    };
    // Missing: the path tried is reported, and the help programs stay hidden.
    window.help().AD02_Biblio();
    // Before Pellimar exists nothing is started; the dialog's text must name the full path that
    // was tried.
    EXPECT_TRUE(program.isEmpty());
    EXPECT_TRUE(started.dialogs.lastText().contains(dir.path() + "/Pellimar"));
    EXPECT_FALSE(window.help().companionInstalled(QStringLiteral("Tessavel")));

    makeProgram(dir.path() + "/Pellimar");
    // Brunovel is created only so companionInstalled can be checked against a program that is
    // present.
    makeProgram(dir.path() + "/Brunovel");
    window.help().AD02_Biblio();
    EXPECT_EQ(program, dir.path() + "/Pellimar");
    EXPECT_EQ(folder, dir.path());
    EXPECT_TRUE(window.help().companionInstalled(QStringLiteral("Brunovel")));
}

TEST(HelpMenu, AboutPageShowsVersionAndMemory)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    window.resize(1000, 700);
    window.show();
    window.help().AD06_Apropos();
    AboutPanel& about = *window.aboutPanel();
    EXPECT_EQ(window.pages().pgGESTION->currentIndex(), MainPages::kAboutPage);
    EXPECT_EQ(about.lb36->text(), "Version : 1.0.0.0");
    // The memory figure is only checked for a comma, which the test treats as a thousands
    // grouping, and the free figure for its " Mo" suffix.
    EXPECT_TRUE(about.iPhysMem->text().contains(u',')) << about.iPhysMem->text().toStdString();
    EXPECT_TRUE(about.iFreeRes->text().endsWith(" Mo"));
    EXPECT_TRUE(window.grab().save(testsupport::outputDir() + "/vorn-about-page.png"));
}

TEST(HelpMenu, CompanionEntriesShowWhileTheirProgramIsThere)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    QStringList programs;
    window.openers().startProgram = [&](const QString& p, const QString& f) {
        programs.append(QFileInfo(p).fileName() + " in " + f);
        return true;
    };
    auto* topics = window.findChild<QAction*>("mnAD01");
    auto* databases = window.findChild<QAction*>("mnAD03");
    ASSERT_TRUE(topics && databases);
    // FormActivate re-evaluates which companion entries are visible, so it is called again after
    // Tessavel appears.
    window.FormActivate();
    EXPECT_FALSE(topics->isVisible());
    EXPECT_FALSE(databases->isVisible());

    makeProgram(dir.path() + "/Tessavel");
    window.FormActivate();
    EXPECT_TRUE(topics->isVisible());
    EXPECT_FALSE(databases->isVisible());
    topics->trigger();
    EXPECT_EQ(programs, QStringList{"Tessavel in " + dir.path()});
}

TEST(HelpMenu, RegistersShowPageThreeWithTheirTitle)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    window.findChild<QAction*>("mnAD05")->trigger();
    // The registers entry selects page three and context text 943 as the title, but sets
    // PageCourante to 5, a separate numbering.
    EXPECT_EQ(window.pages().pgGESTION->currentIndex(), 3);
    EXPECT_EQ(window.filePanel().tsxc_lbTG->text(), window.context().text(943));
    EXPECT_EQ(window.context().flags.PageCourante, 5);
    // The catalogues' page stands on page three, its query box ready for typing.
    RegistersPage* registers = window.catalogues().registersPage();
    EXPECT_TRUE(window.pages().pgGESTION->widget(3)->isAncestorOf(registers));
    EXPECT_EQ(window.focusWidget(), static_cast<QWidget*>(registers->memDhz));
    EXPECT_FALSE(window.menus().mnFI05->isEnabled());
}

TEST(ViewChoice, TheDocumentIsShownAgainOnceByWhoeverDrawsIt)
{
    FakeDocumentWindow document;
    struct Case {
        int module;
        bool open;
        int redraws, overlays, colouring;
    } cases[] = {{-1, true, 1, 0, 0}, {3, true, 0, 1, 0}, {7, true, 0, 0, 1}, {-1, false, 0, 0, 0}};
    for (const Case& c : cases) {
        // The redraw count is reset because one fake document is shared across all cases.
        document.redraws = 0;
        int overlays = 0, colouring = 0, button = -1, view = -1;
        ViewChoice choice;
        choice.checkViewButton = [&](int v) { button = v; };
        choice.setDisplayView = [&](int v) { view = v; };
        choice.activeDocument = [&]() -> DocumentWindowInterface* { return c.open ? &document : nullptr; };
        choice.currentModule = [&] { return c.module; };
        choice.showDrawingOverlays = [&] { ++overlays; };
        choice.recomposeColouring = [&] { ++colouring; };
        choice.ANEX_ChoixVue(2);
        EXPECT_EQ(button, 2);
        EXPECT_EQ(view, 2);
        EXPECT_EQ(document.redraws, c.redraws) << c.module;
        EXPECT_EQ(overlays, c.overlays) << c.module;
        EXPECT_EQ(colouring, c.colouring) << c.module;
    }
}
