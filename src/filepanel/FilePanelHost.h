#pragma once

#include "OpenFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What the file panel (and its output page) asks of the main window and of the
// areas beside it, given to the panel once the window is built
// (FilePanel::setHost).
class FilePanelHost {
public:
    virtual ~FilePanelHost() = default;

    // The macro window shows its procedure lines.
    virtual void showMacroProcedure(const QStringList& lines) = 0;
    // Operation 190 while the shape macro waits for its shield: the document
    // chosen gives the shield picture instead of opening (true when it did). No
    // value: the document opens as under operation 140.
    virtual std::optional<bool> macroShapeChosen(const QString& path) = 0;
    // The library list refilled: the folder of its first line whose folder
    // exists (empty: none).
    virtual QString firstLibraryFolder() const = 0;
    // A folder opened while the shield libraries are managed (operation 303).
    virtual void librariesFolderChosen(const QString& folder) = 0;
    // LI00_BibleDos: the personal library's folder list re-read after a copy of
    // operation 204.
    virtual void refreshLibraryFolders() = 0;
    // GEST_Select: the folder chosen for the preference of operation 326.
    virtual void preferenceFolderChosen(const QString& folder) = 0;
    // The catalogue page shown after a new document: shields or ornaments.
    virtual void showCataloguePage(bool shield) = 0;
    // The recent-files list was rewritten: its sub-menu is rebuilt from it.
    virtual void recentFilesChanged() = 0;
    // The fourth panel of the status bar: the board's picture count.
    virtual void imageCount(const QString& text) = 0;
    // The vector editor's work panel p00_VtgsG, which the panel hides when it
    // lays itself out; null while it is not built.
    virtual QWidget* editorWorkPanel() const = 0;
    // The armorial panel's module page, put away as its own Hide puts it
    // away when the panel lays itself out: the side shows the lists again.
    // Nothing while it is not shown.
    virtual void putArmorialPanelAway() = 0;
    // Where a document's output name starts (the output page): the active
    // document's stored path and memorised view; empty and 0 with none.
    virtual QString cheminDocument() const = 0;
    virtual int vueDocument() const = 0;
    // The files the program holds open: each document window's document, the
    // drawing of the vector editor, the armorial in use. File management
    // refuses to delete, move or replace them.
    virtual QList<OpenFile> openFiles() const = 0;
};
