#pragma once

#include "DesktopOpeners.h"

#include <QStringList>

#include <functional>
#include <optional>

class DialogService;

// How the main window starts: its program folder, and what a test replaces.
struct StartOptions {
    QString programFolder;                 // the program folder (DossierBase)
    DialogService* dialogs = nullptr;      // none: message boxes over the window
    bool showLoadingWindow = true;
    // Reads the language table (the resource unless a test replaces it).
    std::function<bool(QStringList&, QString*)> readTable;
    // How files and programs go to the desktop (none: the desktop's own).
    std::optional<DesktopOpeners> openers;
};
