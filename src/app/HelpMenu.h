#pragma once

#include <QObject>

class AboutPanel;
class CatalogueArea;
class DialogService;
class FilePanel;
class LazyPages;
class MainMenus;
class MainPages;
class ModuleSwitch;
class QString;
struct AppContext;
struct DesktopOpeners;

// The help menu: the help program (mnAD01), the glossary viewer (mnAD02) and the
// database program (mnAD03) started from the program folder, the registers page
// (mnAD05) and the about page (mnAD06).
class HelpMenu : public QObject {
    Q_OBJECT
public:
    struct Parts {
        AppContext& ctx;
        DialogService& dialogs;
        MainMenus& menus;
        MainPages& pages;
        ModuleSwitch& modules;
        FilePanel& filePanel;
        AboutPanel& about;
        DesktopOpeners& openers;
        LazyPages& lazyPages;
        CatalogueArea& catalogues;
    };
    HelpMenu(const Parts& parts, QObject* parent = nullptr);

    // A failure to start is reported with the path tried.
    void AD01_Rubriques();
    void AD02_Biblio();
    void AD03_AccesBases();
    void AD05_RegistresDquelvard();
    void AD06_Apropos();
    // The version and the memory figures on the about page.
    void fillAboutPage();
    // The help and database entries, and the editor's detailed help, show only
    // while their program or file is in the program folder.
    void showCompanionEntries();
    bool companionInstalled(const QString& name) const;

private:
    void startCompanionProgram(const QString& name);
    // The registers page filled and shown (the catalogues build it).
    void showRegistersPage();

    Parts m;
};
