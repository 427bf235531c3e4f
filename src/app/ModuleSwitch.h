#pragma once

#include <QList>

#include <functional>

class AboutPanel;
class CatalogueArea;
class OutputPage;
class ColouringArea;
class DialogService;
class DocumentCommands;
class DocumentWindowInterface;
class FilePanel;
class GridMarksPage;
class LanguagePage;
class LayerPanel;
class MainEnvironment;
class MainMenus;
class MainPages;
class QLabel;
class QMainWindow;
class QString;
class QWidget;
class VectorEditorArea;
class ViewSelector;
struct AppContext;

// What the module switch acts on: the window's menus and pages, and the areas
// whose parts a module opened or closed shows, hides or greys.
struct ModuleSwitchParts {
    QMainWindow& window;
    AppContext& ctx;
    DialogService& dialogs;
    MainMenus& menus;
    MainPages& pages;
    QList<QLabel*> status;
    DocumentCommands& documents;
    ViewSelector& views;
    GridMarksPage& gridMarks;
    FilePanel& filePanel;
    OutputPage& outputPage;
    CatalogueArea& catalogues;
    LayerPanel& layers;
    ColouringArea& colouring;
    AboutPanel& about;
    LanguagePage& language;
    VectorEditorArea& vector;
    // The active document window (the documents' own first, then any other).
    const MainEnvironment& env;
};

// The module pages of the main window: a module opened (the menus busy, its page
// shown, the parameter pages waiting) and the return to the normal state, the
// busy state of the menus, and the close handlers of the pages and panels.
class ModuleSwitch {
public:
    explicit ModuleSwitch(const ModuleSwitchParts& parts);

    void BasculerModules(bool enable, int module);
    bool openModule(int module, const std::function<QString()>& prepare);
    void ActiverMenus(bool enable);
    // Every item of the menu groups shown takes back its command's state.
    void ActualiserActionsMenus();
    // Only the menu groups whose name begins with the letter are visible.
    void AfficherGroupeMenu(const QString& letter);
    // Every editing action, every menu item and the editor's transform page.
    void BloquerInterface(bool enable);
    // The actions of category "Autor" and the editor's items zmTF05 to zmTF10.
    void ActiverActionsAutor(bool enable);

    // Close handlers of the module pages.
    void BANN_Modules();
    void BANN_ModulesIE();
    void BANN_Palettes();
    void BANN_Preferences();
    void BANN_VAnnuler();
    void BANN_VAnnulerIE();
    void MODU_FermerAPR();
    void MODU_FermerDHZ();
    void MasquerPreferences();

    // A part of the file panel's page shown or hidden.
    void showPanelPart(const char* name, bool shown);
    // A part of the editor's page (none until the page is built).
    QWidget* editorPart(const char* name) const;

private:
    void reportOpeningProblem(const QString& text);
    void showEditorWorkPanel();

    ModuleSwitchParts m;
};
