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
#include <QTemporaryDir>

#include <memory>

// A main window started in a fresh program folder, with scripted dialogs.
struct StartedWindow {
    QString folder;
    ScriptedDialogService dialogs;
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
