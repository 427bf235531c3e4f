#pragma once

#include "app/TFP.h"
#include "common/ScriptedDialogService.h"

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
