#include "TFP.h"

#include "AboutPanel.h"
#include "GridMarksCommands.h"
#include "GridMarksPage.h"
#include "LanguagePage.h"
#include "PreferencesPage.h"
#include "ShieldEditCommands.h"
#include "SizesPage.h"
#include "ViewChoice.h"

#include "document/DocumentCommands.h"
#include "document/DrawingModule.h"
#include "document/TFD.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"
#include "language/Translation.h"
#include "vector/VectorEditorArea.h"
#include "widgets/NumberBoxHandlers.h"
#include "widgets/PageKeys.h"
#include "widgets/ViewSelectorFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>


namespace {

// Captions of the grid and marks items.
constexpr int kShowGrid = 750;          // "Afficher la grille"
constexpr int kRedrawGrid = 1005;       // "Redessiner la grille"
constexpr int kShowMarks = 635;         // "Afficher"
constexpr int kHideMarks = 851;         // "Masquer les repères"
constexpr int kDeleteMarks = 629;       // "Supprimer les repères"
constexpr int kMarksMagnetismOn = 670;
constexpr int kGridMagnetismOn = 713;  // "Activer le magnétisme de la grille"
constexpr int kMagnetism = 639;         // "Magnétisme"
constexpr int kLanguageMenu = 1285;     // "Langage"

} // namespace

// ---- grid and marks menu -----------------------------------------------------------

void TFP::bindGridMarksMenu()
{
    QMenu* menu = m_menus->group(QStringLiteral("d_AF"));
    if (!menu || !m_gridMarksCommands)
        return;
    GridMarksCommands* commands = m_gridMarksCommands;
    const auto item = [&](const char* name, int tag, void (GridMarksCommands::*handler)()) {
        QAction* action = m_menus->addItem(menu, name, tag);
        connect(action, &QAction::triggered, commands, handler);
        return action;
    };
    // The first item draws or removes the grid as its box says, the second turns
    // the box over: two captions, so that the menu never shows one twice.
    // "Redraw the grid" acts on a document: with none open it says so. "Show the
    // grid" turns the box over, a setting of every document, and shows its state
    // as the item's check.
    connect(m_menus->addItem(menu, "mnAF23", kRedrawGrid), &QAction::triggered, commands, [this, commands] {
        if (documentForCommand())
            commands->GRIL_Afficher();
    });
    QAction* gridShown = item("mnAF24", kShowGrid, &GridMarksCommands::GRIL_AF07_Afficher);
    gridShown->setCheckable(true);
    gridShown->setChecked(m_gridMarks->ckGRL->isChecked());
    connect(m_gridMarks->ckGRL, &QCheckBox::toggled, gridShown, &QAction::setChecked);
    // A new or opened window turns the box off without a word: the item reads
    // the box each time the menu opens.
    connect(menu, &QMenu::aboutToShow, gridShown,
            [gridShown, box = m_gridMarks->ckGRL] { gridShown->setChecked(box->isChecked()); });
    QAction* gridMagnetism = item("mnAF35", kGridMagnetismOn, &GridMarksCommands::GRIL_Magnetisme_menu);
    menu->addSeparator();
    QAction* marksShown = item("mnAF31", kShowMarks, &GridMarksCommands::REPE_Afficher_menu);
    QAction* marksMagnetism = item("mnAF33", kMarksMagnetismOn, &GridMarksCommands::REPE_Magnetisme_menu);
    item("mnAF32", kDeleteMarks, &GridMarksCommands::REPE_Supprimer);
    // The marks page's delete button runs its action and shows its hint.
    QAction* deleteButton = item("hnAF32", kDeleteMarks, &GridMarksCommands::REPE_Supprimer);
    // Each magnetism box runs its action whenever it turns over, by a click or
    // by its menu item: the action gives the item the caption of the box's state.
    QAction* cnAF35 = item("cnAF35", kMagnetism, &GridMarksCommands::GRIL_Magnetisme);
    connect(m_gridMarks->ckMagnG, &QCheckBox::toggled, cnAF35, &QAction::trigger);
    QAction* cnAF33 = item("cnAF33", kMagnetism, &GridMarksCommands::REPE_Magnetisme);
    connect(m_gridMarks->ckMagn, &QCheckBox::toggled, cnAF33, &QAction::trigger);
    QPushButton* bt_SRp = m_gridMarks->bt_SRp;
    bt_SRp->disconnect(commands);
    connect(bt_SRp, &QPushButton::clicked, deleteButton, &QAction::trigger);
    connect(deleteButton, &QAction::changed, bt_SRp,
            [bt_SRp, deleteButton] { bt_SRp->setToolTip(deleteButton->toolTip()); });

    // A caption that follows its box keeps its text number, so a change of
    // language shows the caption of the box's state.
    const auto follow = [this](QAction* action) {
        return [this, action](int text) {
            translation::setTag(action, text);
            TraduireActions(m_ctx.language.TextesLangue, {action});
        };
    };
    commands->gridMagnetismCaption = follow(gridMagnetism);
    commands->marksMagnetismCaption = follow(marksMagnetism);
    commands->marksShownCaption = follow(marksShown);
    commands->GRIL_Magnetisme();
    commands->REPE_Magnetisme();
    commands->marksShownCaption(m_gridMarks->ckRep->isChecked() ? kHideMarks : kShowMarks);
}

// ---- language menu -------------------------------------------------------------------

void TFP::bindLanguageMenu()
{
    // The page's validation follows the language with the window's actions.
    m_menus->ACTL.append(m_languagePage->cnLANGok);
    QMenu* menu = m_menus->group(QStringLiteral("d_AF"));
    if (!menu)
        return;
    menu->addSeparator();
    connect(m_menus->addItem(menu, "mnAF11", kLanguageMenu), &QAction::triggered, m_languagePage,
            &LanguagePage::AF11_Langage);
}

// ---- number boxes and the view choice ----------------------------------------------

void TFP::bindNumberBoxes()
{
    numberboxes::ArmsCopyBoxes copy;
    copy.edTAL = m_sizes->edTAL;
    copy.edTAH = m_sizes->edTAH;
    copy.upTEL = m_sizes->upTEL;
    copy.upTEH = m_sizes->upTEH;
    copy.upedPCTG = m_sizes->upedPCTG;
    for (QLineEdit* box : {m_sizes->edTEL, m_sizes->edTEH, m_sizes->edPCTG})
        connect(box, &QLineEdit::textChanged, this, [this, box, copy] {
            numberboxes::ANEX_CtrlZero2(box, copy, m_documents->DocumentActif() != nullptr,
                                        hooks.LireTailleCopieArmes);
        });
    for (QLineEdit* box : {m_sizes->edL, m_sizes->edH})
        numberboxes::bindWholeNumberBox(box);
    if (m_filePanel && m_filePanel->flDD)
        connect(m_filePanel->flDD, &QAbstractItemView::clicked, this,
                [this] { numberboxes::ANEX_flDDClic(m_filePanel->flDD); });

    hooks.ANEX_ChoixVue = [this](int view) {
        ViewChoice choice;
        choice.checkViewButton = [this](int v) {
            if (QRadioButton* button = tsxc_rgTyp->radio(v)) {
                const QSignalBlocker quiet(button);
                button->setChecked(true);
            }
        };
        choice.setDisplayView = [this](int v) { m_documents->environment().display.view = v; };
        choice.activeDocument = [this] { return DocumentActif(); };
        choice.currentModule = [this] { return m_ctx.flags.ModuleCourant; };
        choice.showDrawingOverlays = hooks.showDrawingOverlays;
        choice.recomposeColouring = hooks.recomposeColouringDisplay;
        choice.ANEX_ChoixVue(view);
    };
}

// ---- pages answering Return and Escape ---------------------------------------------

void TFP::bindPageKeys()
{
    // The preferences page binds its keys when it is built.
    pagekeys::bind(
        m_languagePage->p30_Apro3, [this] { m_languagePage->cnLANGok->trigger(); }, [this] { MODU_FermerAPR(); });
    connect(m_about->tsxc_btAPRfe, &QPushButton::clicked, this, &TFP::MODU_FermerAPR);
    // Escape, wherever the focus stands in the window, leaves the page shown.
    m_keyboard.leavePage = [this] { return leavePage(); };
}

bool TFP::leavePage()
{
    // The page over the documents first, then the module page beside them.
    if (m_pages->pgGESTION->currentIndex() != MainPages::kDocumentsPage)
        return pagekeys::leave(m_pages->pgGESTION->currentWidget());
    if (m_pages->pgModules->currentIndex() != 0)
        return pagekeys::leave(m_pages->pgModules->currentWidget());
    return false;
}

// ---- resizing ------------------------------------------------------------------------

void TFP::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFP::FormResize()
{
    if (m_ctx.flags.FermetureEnCours || !m_filePanel)
        return;
    if (m_ctx.flags.ModeVectoriel) {
        // The editor's page: its thumbnails, work picture, centre and view.
        if (hooks.V_FormResize)
            hooks.V_FormResize();
        return;
    }
    // The folder board (p00_MiniatG), the output preview and the armorial
    // entry's pictures lay themselves out again on their own resizes: nothing is
    // read again.
    m_filePanel->AjusterHauteursPanneaux();
}

// ---- areas joined to resizing, the view choice and the number boxes ------------

void TFP::bindResizeAndShieldHooks()
{
    hooks.V_FormResize = [this] { m_vector->V_RedimensionnerVue(); };
    hooks.showDrawingOverlays = [this] {
        if (m_drawing)
            m_drawing->ComposerCalquesDessin();
    };
    if (m_shieldEdit)
        hooks.LireTailleCopieArmes = [this] { m_shieldEdit->LireTailleCopieArmes(); };
}
