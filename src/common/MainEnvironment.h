#pragma once

#include "FileOperation.h"

#include <functional>

class DialogService;
class DocumentWindowInterface;
class QString;
class QWidget;
struct AppContext;

// What the areas of the main window (vector editor, colouring, catalogues, file
// panel, documents) may ask of it. They reach the window only through this.
class MainEnvironment {
public:
    virtual ~MainEnvironment() = default;

    virtual AppContext& context() = 0;
    virtual DialogService& dialogs() = 0;
    virtual QWidget* window() = 0;

    // Opens a module page (enable false) or returns to the normal state (true, 0).
    virtual void BasculerModules(bool enable, int module) = 0;
    // Closes the module page or panel shown (its "Annuler" or "Fermer"): the
    // window returns to its normal state and the menus come back.
    virtual void BANN_Modules() { BasculerModules(true, 0); }
    // Sets the menus busy (false) around a long operation, or restores them (true).
    virtual void ActiverMenus(bool enable) = 0;
    // The file panel is in front: it holds the menus until it is left.
    virtual bool filePanelShown() const { return false; }
    // Refreshes the memory figure of the status bar and lets pending events run.
    virtual void AfficherMemoire() = 0;

    // Opens a module page (kFilePanelOpening: no module page, the step sets the
    // menus busy itself) and runs the step that prepares it. An unknown module,
    // a step that returns a reason or throws is reported and the window returns
    // to the normal state: the menus are never left disabled. True when opened.
    static constexpr int kFilePanelOpening = -1;
    virtual bool openModule(int module, const std::function<QString()>& prepare) = 0;

    // The work pictures of the active document's current layer (ImageTravail in
    // the context); false, reported, when they cannot be built.
    virtual bool CreerBitmapsTravail() = 0;
    virtual void LibererBitmapsTravail() = 0;

    // Lays the file panel out for an operation (open, save, import, ...).
    // The document and vector areas cannot link the file panel: they ask here.
    virtual void ConfigurerGestion(FileOperation operation) = 0;

    // The module panel's title (tsxc_lbTM) while a module's page shows.
    virtual void setModuleTitle(const QString& /*text*/) {}
    // The view mode back to its first view, without running its handler.
    virtual void resetViewMode() {}
    // The rows of the active document's layers usable or not.
    virtual void enableLayerRows(bool /*enabled*/) {}

    // The active document window; none when no document is open.
    virtual DocumentWindowInterface* DocumentActif() const { return nullptr; }

    // The active document window for a command the user asked for: when no
    // document is open, a message says so (text kNoDocumentText) and none is
    // given, so that the command never ends without a word.
    DocumentWindowInterface* documentForCommand();
    // The message of a command that needs a document when none is open.
    void reportNoDocument();
    static constexpr int kNoDocumentText = 1345; // "Aucun document n'est ouvert : …"
};
