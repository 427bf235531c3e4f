#pragma once

#include "common/FileOperation.h"

#include <QObject>

class DocumentCommands;
class FilePanel;
class MainEnvironment;
class MainMenus;
class MainPages;
class OutputPage;
class QMainWindow;
class SnapshotCommands;
class ViewSelector;

// The file menu: new documents, close, open, the saves of the document archive,
// its picture output and printing, file management and the copy of previews
// (its menu item and its tool bar button).
class FileMenu : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QMainWindow& window;
        MainEnvironment& env;
        MainMenus& menus;
        MainPages& pages;
        DocumentCommands& documents;
        FilePanel& filePanel;
        OutputPage& outputPage;
        SnapshotCommands& snapshots;
        ViewSelector& views;
    };
    FileMenu(const Parts& parts, QObject* parent = nullptr);

    // Closes the active document (its own question applies; the snapshots board
    // goes and the catalogues show).
    void FI04_Fermer();
    // Saves the active document in full.
    void FI07_EnregistrerPTG();
    // Lays the file panel out for opening.
    void FI05_ConfigurerOuverture();
    // The active document's composite on the output page, saved in another
    // format (operation 217, the name box emptied so that the document's name is
    // proposed) or printed (811).
    void FI09_EnregistrerAutresFormats();
    void FI20_Impression();

private:
    void buildPreviewsCopyButton();
    void prepareDocumentOutput(FileOperation operation, bool clearName);

    Parts m;
};
