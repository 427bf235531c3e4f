// The grid and marks items of the display menu and the marks page's delete
// button, bound to the grid and marks commands.
#include "GridMarksCommands.h"

#include "GridMarksPage.h"
#include "MainMenus.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "language/Translation.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

namespace {

// Captions of the grid and marks items.
constexpr int kShowGrid = 750;          // "Afficher la grille"
constexpr int kRedrawGrid = 1005;       // "Redessiner la grille"
constexpr int kShowMarks = 246;         // "Afficher les repères"
constexpr int kHideMarks = 851;         // "Masquer les repères"
constexpr int kDeleteMarks = 629;       // "Supprimer les repères"
constexpr int kMarksMagnetismOn = 670;
constexpr int kGridMagnetismOn = 713;  // "Activer le magnétisme de la grille"
constexpr int kMagnetism = 639;         // "Magnétisme"

} // namespace

void GridMarksCommands::bindMenu(MainMenus& menus, MainEnvironment& env)
{
    QMenu* menu = menus.group(QStringLiteral("d_AF"));
    if (!menu)
        return;
    const auto item = [&](const char* name, int tag, void (GridMarksCommands::*handler)()) {
        QAction* action = menus.addItem(menu, name, tag);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // The first item draws or removes the grid as its box says, the second turns
    // the box over: two captions, so that the menu never shows one twice.
    // "Redraw the grid" acts on a document: with none open it says so. "Show the
    // grid" turns the box over, a setting of every document, and shows its state
    // as the item's check.
    connect(menus.addItem(menu, "mnAF23", kRedrawGrid), &QAction::triggered, this, [&env, this] {
        if (env.documentForCommand())
            GRIL_Afficher();
    });
    QAction* gridShown = item("mnAF24", kShowGrid, &GridMarksCommands::GRIL_AF07_Afficher);
    gridShown->setCheckable(true);
    gridShown->setChecked(m_page.ckGRL->isChecked());
    connect(m_page.ckGRL, &QCheckBox::toggled, gridShown, &QAction::setChecked);
    // A new or opened window turns the box off without a word: the item reads
    // the box each time the menu opens.
    connect(menu, &QMenu::aboutToShow, gridShown,
            [gridShown, box = m_page.ckGRL] { gridShown->setChecked(box->isChecked()); });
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
    connect(m_page.ckMagnG, &QCheckBox::toggled, cnAF35, &QAction::trigger);
    QAction* cnAF33 = item("cnAF33", kMagnetism, &GridMarksCommands::REPE_Magnetisme);
    connect(m_page.ckMagn, &QCheckBox::toggled, cnAF33, &QAction::trigger);
    QPushButton* bt_SRp = m_page.bt_SRp;
    bt_SRp->disconnect(this);
    connect(bt_SRp, &QPushButton::clicked, deleteButton, &QAction::trigger);
    connect(deleteButton, &QAction::changed, bt_SRp,
            [bt_SRp, deleteButton] { bt_SRp->setToolTip(deleteButton->toolTip()); });

    m_gridMagnetismItem = gridMagnetism;
    m_marksMagnetismItem = marksMagnetism;
    m_marksShownItem = marksShown;
    GRIL_Magnetisme();
    REPE_Magnetisme();
    showCaption(m_marksShownItem, m_page.ckRep->isChecked() ? kHideMarks : kShowMarks);
}

void GridMarksCommands::showCaption(QAction* item, int text)
{
    if (!item)
        return;
    // A caption that follows its box keeps its text number, so a change of
    // language shows the caption of the box's state.
    translation::setTag(item, text);
    TraduireActions(m_ctx.language.TextesLangue, {item});
}
