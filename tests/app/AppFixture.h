#pragma once

#include "app/LanguagePage.h"
#include "app/GeneralFilterBox.h"
#include "app/HelpMenu.h"
#include "app/ModuleSwitch.h"
#include "app/OperationsMenu.h"
#include "app/TFP.h"
#include "app/TransformMenu.h"
#include "app/ViewSelector.h"
#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "common/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

// The desktop a test gives the program: nothing is opened or started, every
// ask is kept. The programs installed are those the test lays in `installed`
// (none at first): the machine's own are never looked up.
struct DesktopAsks {
    QStringList opened;                // files handed to the desktop's opener
    QList<QStringList> started;        // {program, working folder} asked to start
    QHash<QString, QString> installed; // program name -> the path found for it
    bool starts = true;                // what a start answers

    DesktopAsks() = default;
    DesktopAsks(const DesktopAsks&) = delete; // its openers point at it
    DesktopAsks& operator=(const DesktopAsks&) = delete;

    bool asked() const { return !opened.isEmpty() || !started.isEmpty(); }

    DesktopOpeners openers()
    {
        DesktopOpeners o;
        o.shellOpen = [this](const QString& path) {
            opened << path;
            return true;
        };
        o.startProgram = [this](const QString& program, const QString& folder) {
            started << QStringList{program, folder};
            return starts;
        };
        o.findExecutable = [this](const QString& name) { return installed.value(name); };
        return o;
    }
};

// A main window started in a fresh program folder, with scripted dialogs and
// the desktop above.
struct StartedWindow {
    QString folder;
    ScriptedDialogService dialogs;
    DesktopAsks desktop;
    std::unique_ptr<TFP> window;
    TFP::StartResult result = TFP::StartResult::Started;

    explicit StartedWindow(const QString& programFolder,
                           std::function<bool(QStringList&, QString*)> readTable = {})
        : folder(programFolder)
    {
        StartOptions options;
        options.programFolder = programFolder;
        options.dialogs = &dialogs;
        options.showLoadingWindow = false;
        options.readTable = std::move(readTable);
        options.openers = desktop.openers();
        window = std::make_unique<TFP>(options);
        result = window->FormCreate();
    }
};

// A test of a main window started in a fresh program folder; fixtures that
// need more do it in their own SetUp after this one's.
struct StartedWindowTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<StartedWindow> started;

    void SetUp() override
    {
        started = std::make_unique<StartedWindow>(dir.path());
        ASSERT_EQ(started->result, TFP::StartResult::Started);
    }
    TFP& window() { return *started->window; }
    ScriptedDialogService& dialogs() { return started->dialogs; }
};

// Chooses language n (1 to 8) on the language page and validates it, as a user
// picking it in the list would.
inline void chooseLanguage(TFP& window, int n)
{
    LanguagePage* page = window.languagePage();
    page->cbLG->setCurrentIndex(n - 1);
    page->ANEX_LangChange(n - 1);
    page->ANEX_ValidLang();
}
