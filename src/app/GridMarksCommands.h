#pragma once

#include "common/Preferences.h"
#include "records/MarkRecords.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QString>

class DialogService;
class MainEnvironment;
class MainMenus;
class DocumentCommands;
class GridMarksPage;
class MarkFrame;
class TFD;
struct AppContext;

// The commands of the grid and the reference marks: the handlers of the grid
// and marks page, of the mark rows, and the lines Q and P composed at shutdown.
// The general grid and the general marks live in the preferences; a document
// keeps its own grid values and marks.
class GridMarksCommands : public QObject {
    Q_OBJECT
public:
    GridMarksCommands(GridMarksPage& page, AppContext& context, DocumentCommands& documents,
                      DialogService& dialogs, QObject* parent = nullptr);

    // The grid and marks items of the display menu (d_AF) and the marks page's
    // delete button; "Redraw the grid" says so when no document is open.
    void bindMenu(MainMenus& menus, MainEnvironment& env);

    // The general grid as read at start-up, for the change test at shutdown.
    void rememberStartupGrid();

    // Grid.
    void GRIL_Afficher();
    void GRIL_AF07_Afficher();
    // A grid box changed (divisions, left, right, top, bottom: values 0 to 4).
    void GRIL_Change(int value);
    void GRIL_Couleur();
    void GRIL_General();
    void GRIL_ParDefaut();
    void GRIL_Magnetisme();
    // The grid's magnetism item: turns the grid's magnetism box over.
    void GRIL_Magnetisme_menu();
    void DessinerGrille(bool show);

    // Marks.
    void REPE_Afficher();
    void REPE_Afficher_menu();
    void REPE_Couleur();
    void REPE_Magnetisme();
    void REPE_Magnetisme_menu();
    void REPE_Supprimer();
    void ReconstruireReperes();
    void PlacerReperes();
    void SelectionnerRepere(MarkFrame* row);
    void ChangerRepereGeneral(MarkFrame* row);
    void ChangerReperePosition(MarkFrame* row);
    void MemoriserRepere(const MarkFrame* row);

    // The selection frame round the selected layer.
    void SELE_CadreCoul();
    void SELE_CadreEpaiss(int thickness);

    // The lines at shutdown: the stored line when nothing changed.
    QString ComposerLigneGrille() const;
    QString ComposerLigneReperes() const;

private:
    TFD* active() const;
    void bindRow(MarkFrame* row);
    void redrawGrid(TFD* doc);
    // The caption of a menu item that follows its box: the text number it shows
    // (670/671 the marks' magnetism, 713/714 the grid's, 635/851 the marks
    // shown); nothing before the menu is bound.
    void showCaption(QAction* item, int text);

    GridMarksPage& m_page;
    AppContext& m_ctx;
    DocumentCommands& m_documents;
    DialogService& m_dialogs;
    GridSettings m_startupGrid;
    // The menu items whose captions follow their boxes (bindMenu).
    QPointer<QAction> m_gridMagnetismItem;
    QPointer<QAction> m_marksMagnetismItem;
    QPointer<QAction> m_marksShownItem;
};
