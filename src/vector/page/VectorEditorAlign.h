#pragma once

#include "vector/page/VectorEditorPage.h"

#include <QList>
#include <QObject>

#include <array>

class MainEnvironment;
class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;
class VectorEditorArea;

// The alignment page of the vector editor (page 4 of pgVTG): the eight
// projection and spacing buttons, whose actions (ynDAHO … ynDEVE) and menu
// twins (znDAHOm … znDEVEm) carry their operation in their tag (the action's
// data), and the panel "Position des points" that types the place of the
// selected anchors and of their handles.
class AlignController : public QObject {
    Q_OBJECT
public:
    static constexpr int kAlignPage = VectorEditorPage::kAlignPage;

    AlignController(VectorEditorArea& area, MainEnvironment& env);

    QWidget* tsVtgAlignement; // page 4 of pgVTG
    // The button actions in the order of their tags.
    QList<QAction*> actions;
    // The buttons' menu twins, owned by `area`. They are made without the page:
    // the menus hold them from the start, and the page (with this controller)
    // is made the first time one is used.
    static QList<QAction*> creerActionsMenu(VectorEditorArea& area);

    QLineEdit* epX;
    QLineEdit* epY;
    QLineEdit* epX1; // in-handle ("Poignée 1")
    QLineEdit* epY1;
    QLineEdit* epX2; // out-handle ("Poignée 2")
    QLineEdit* epY2;
    QCheckBox* tsxc_ckdt; // the handles move with the anchor
    QPushButton* bt43;
    QAction* ynDappli;

    // The command of the sixteen alignment actions: the operation is read
    // from the tag of the action that sent it.
    void V_IM00_AlignerEspacer();
    // The same for a given action (or any object carrying a tag as its data).
    void alignerEspacer(const QObject* source);
    // "Appliquer": every box the place needs is checked first; one that holds
    // no number is reported and takes the focus, and nothing moves.
    void V_IM00_PositionPoints();

private:
    // Whether the drawing has traces in sight and something chosen to move;
    // when not, the user is told why.
    bool pointsInSight(bool nothingSelected);

    VectorEditorArea& m_area;
    MainEnvironment& m_env;
};
