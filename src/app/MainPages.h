#pragma once

#include <QList>

class QLabel;
class QMdiArea;
class QStackedWidget;
class QTabWidget;
class QWidget;

// The page controls of the main window. In the centre, pgGESTION: its page 0
// holds the documents (the MDI area), its other pages replace it while they are
// in use (file panel, palettes, preferences, about and language, vector editor).
// In the side panel, pgModules (the module pages) or, in the vector editor,
// pgVTG; below them pgParams (the parameter pages). Every page is an empty
// named widget that its area fills.
class MainPages {
public:
    static constexpr int kGestionPages = 7;
    static constexpr int kModulePages = 8;
    static constexpr int kParamPages = 8;
    static constexpr int kVtgPages = 5;

    // Gestion page numbers used by several areas.
    static constexpr int kDocumentsPage = 0;
    static constexpr int kFilePanelPage = 1;
    static constexpr int kPalettesPage = 2;
    static constexpr int kRegistersPage = 3;
    static constexpr int kPreferencesPage = 4;
    static constexpr int kAboutPage = 5;
    static constexpr int kVectorEditorPage = 6;
    // Parameter pages: the transformation, the sizes, the grid and the reference marks.
    static constexpr int kTransformationPage = 2;
    static constexpr int kSizesPage = 5;
    static constexpr int kFormatsPage = 6;
    // Parameter pages without content of their own: their tabs are hidden and
    // selecting one shows page 0.
    static constexpr int kParamsEmptyPages[] = {1, 4};
    // Module pages: the reframing of a layer (module 2) and of the document
    // (module 5) share page 2.
    static constexpr int kReframingModulePage = 2;
    // The armorial panel.
    static constexpr int kArmorialModulePage = 6;
    static constexpr int kGridMarksPage = 7;

    MainPages();

    QTabWidget* pgGESTION = nullptr;
    QTabWidget* pgModules = nullptr;
    QTabWidget* pgParams = nullptr;
    QTabWidget* pgVTG = nullptr;
    QMdiArea* mdiArea = nullptr;
    QLabel* tsxc_lbTM = nullptr;     // title of the module panel
    QStackedWidget* sideTop = nullptr; // pgModules, or pgVTG in the vector editor
    QWidget* viewSlot = nullptr;       // beside sideTop: the view selector
    QWidget* sidePanel = nullptr;
    // While a module works the parameter pages step aside and the module's page
    // takes their height; false gives the column its usual shares back.
    void giveModuleRoom(bool moduleRoom);

    // Puts an area's widget into page `index` of a page control.
    static void fillPage(QTabWidget* pages, int index, QWidget* content);
};

// Hides the tabs of every page of the page control and shows its first page;
// from then on the keys that turn a tab widget's pages (Ctrl+Tab…) leave it be.
void MasquerOnglets(QTabWidget* pages);
