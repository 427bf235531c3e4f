#pragma once

class DialogService;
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
    // Sets the menus busy (false) around a long operation, or restores them (true).
    virtual void ActiverMenus(bool enable) = 0;
    // Refreshes the memory figure of the status bar and lets pending events run.
    virtual void AfficherMemoire() = 0;
};
