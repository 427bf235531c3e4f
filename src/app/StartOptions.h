#pragma once

#include <QStringList>

#include <functional>

class DialogService;

// How the main window starts: its program folder, and what a test replaces.
struct StartOptions {
    QString programFolder;                 // the program folder (DossierBase)
    DialogService* dialogs = nullptr;      // none: message boxes over the window
    bool showLoadingWindow = true;
    // Reads the language table (the resource unless a test replaces it).
    std::function<bool(QStringList&, QString*)> readTable;
};
