/*
 * Tests drive the grid and marks page and its commands in a main window that hosts document
 * windows. Grid boxes write both the general preferences and the open document's grid, and the
 * document redraws its overlay lines from them. Menu items turn the page's check boxes over and
 * recaption themselves. Marks are read from preference lines, shown as lazily made rows, drawn as
 * overlay lines and dragged with Ctrl held on the document's ImFond widget through mouse events
 * sent directly. Shutdown lines are composed back from the preferences.
 */
#include "DocumentWindowFixture.h"

#include "app/GridMarksCommands.h"
#include "app/GridMarksPage.h"
#include "app/MainPages.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/GridLayout.h"
#include "support/TestSupport.h"
#include "widgets/MarkFrame.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QScrollBar>
#include <QScrollArea>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr ColorRef kBlue = 0xFF0000;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kWhite = 0xFFFFFF;

// The main window with the grid and marks commands bound to the documents.
struct GridMarks : DocumentWindowFixture {
    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        useWindowHost();
    }
    // Keys still held at the end of a test are released.
    void TearDown() override { window().context().keys.releaseAll(); }

    GridMarksCommands& cmds() { return *window().gridMarksCommands(); }
    GridMarksPage& page() { return *window().gridMarksPage(); }
    Preferences& prefs() { return window().context().preferences; }

    // The zoom scales overlay positions: at 50, a mark at 250 is drawn at 125.
    TFD* openDocument(int percent = 100)
    {
        TFD* win = newDocument(QStringLiteral("Grid"), 800, 600);
        commands().ZOOM_Glisse(percent);
        return win;
    }
    MarkFrame* row(const QString& name)
    {
        for (MarkFrame* r : page().markRows())
            if (r->objectName() == name)
                return r;
        return nullptr;
    }
    static void send(QWidget* to, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers)
    {
        // Press and move report the left button held; release reports no button held, while the
        // left button is still named as the one that changed.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, modifiers);
        QCoreApplication::sendEvent(to, &event);
    }
    // Only press can go without Ctrl; move and release always carry it.
    void press(TFD* win, QPoint at, bool ctrl) { send(win->ImFond, QEvent::MouseButtonPress, at, ctrl ? Qt::ControlModifier : Qt::NoModifier); }
    void move(TFD* win, QPoint at) { send(win->ImFond, QEvent::MouseMove, at, Qt::ControlModifier); }
    void release(TFD* win, QPoint at) { send(win->ImFond, QEvent::MouseButtonRelease, at, Qt::ControlModifier); }
};

TEST_F(GridMarks, GridBoxesChangeTheGeneralSetAndTheDocument)
{
    // Without a document only the general set changes.
    page().edGauc->setText(QStringLiteral("40"));
    EXPECT_EQ(prefs().grid.left, 40);

    TFD* win = openDocument();
    page().ckGRL->setChecked(true);
    page().edHaut->setText(QStringLiteral("25"));
    EXPECT_EQ(prefs().grid.top, 25);
    EXPECT_EQ(win->document().Grille[gridlayout::kTop], 25);
    EXPECT_TRUE(win->lines.contains(QStringLiteral("gh8")));

    // An emptied divisions box shows 0 while the grid keeps a bounded count.
    page().edGril->setText(QStringLiteral("4"));
    page().edGril->setText(QString());
    EXPECT_EQ(page().edGril->text(), "0");
    EXPECT_EQ(page().upGril->position(), 4);
    EXPECT_EQ(prefs().grid.subdivisions, 4);
    EXPECT_TRUE(win->lines.contains(QStringLiteral("gh4")));
    EXPECT_FALSE(win->lines.contains(QStringLiteral("gh5")));

    // The defaults set the margins only.
    cmds().GRIL_ParDefaut();
    const auto& g = win->document().Grille;
    EXPECT_EQ((std::array<int, 4>{g[1], g[2], g[3], g[4]}), (std::array<int, 4>{9, 9, 11, 129}));
    EXPECT_EQ(g[gridlayout::kDivisions], 4);
    EXPECT_EQ(prefs().grid.subdivisions, 4);
    EXPECT_EQ(prefs().grid.bottom, 129);

    // Hidden, the grid's shapes go.
    page().ckGRL->setChecked(false);
    EXPECT_TRUE(win->lines.positionsNamed(u"g").empty());
    EXPECT_TRUE(win->EnsGRI.size() > 0);
}

TEST_F(GridMarks, ShutdownLineOnlyWhenTheGeneralSetChanged)
{
    const QString stored = prefs().LignesPreferences.value(16);
    page().ckGRL->toggle();
    EXPECT_EQ(cmds().ComposerLigneGrille(), stored);
    page().edBass->setText(QStringLiteral("130"));
    EXPECT_EQ(cmds().ComposerLigneGrille().right(4), "0130");
    EXPECT_NE(cmds().ComposerLigneGrille(), stored);
}

TEST_F(GridMarks, GridMagnetismItemTurnsTheGridBoxOver)
{
    auto* item = window().findChild<QAction*>(QStringLiteral("mnAF35"));
    ASSERT_TRUE(item);
    const bool marks = page().ckMagn->isChecked();
    const bool grid = page().ckMagnG->isChecked();
    cmds().GRIL_Magnetisme_menu();
    EXPECT_EQ(page().ckMagn->isChecked(), marks);
    EXPECT_EQ(page().ckMagnG->isChecked(), !grid);
    // With the grid box checked before the trigger, the caption becomes text 713; otherwise it
    // becomes text 714.
    EXPECT_EQ(item->text(), window().context().text(grid ? 713 : 714)) << "its caption says what it does next";
}

TEST_F(GridMarks, MenuItemsTurnTheirBoxOverAndCaptionsFollow)
{
    // Each case names an item, the box it toggles, a box it must leave alone, and the captions for
    // each state; -1 means the caption is not checked.
    struct Case {
        const char* item;
        QCheckBox* box;
        QCheckBox* untouched;
        int whenUnchecked, whenChecked;
    } cases[] = {
        {"mnAF35", page().ckMagnG, page().ckMagn, 713, 714},
        {"mnAF33", page().ckMagn, page().ckMagnG, 670, 671},
        {"mnAF31", page().ckRep, nullptr, 246, 851},
        {"mnAF24", page().ckGRL, nullptr, -1, -1},
    };
    for (const Case& c : cases) {
        auto* action = window().findChild<QAction*>(QLatin1String(c.item));
        ASSERT_TRUE(action) << c.item;
        // Two turns check both directions. The caption shown after a trigger is whenUnchecked when
        // the box was checked before.
        for (int turn = 0; turn < 2; ++turn) {
            const bool before = c.box->isChecked();
            const bool other = c.untouched && c.untouched->isChecked();
            action->trigger();
            EXPECT_EQ(c.box->isChecked(), !before) << c.item;
            if (c.untouched) {
                EXPECT_EQ(c.untouched->isChecked(), other) << c.item;
            }
            if (c.whenChecked > 0) {
                EXPECT_EQ(action->text(), window().context().text(before ? c.whenUnchecked : c.whenChecked))
                    << c.item;
            }
        }
    }
}

TEST_F(GridMarks, ThousandsOfMarksMakeOnlyTheRowsInView)
{
    EnsREP& general = prefs().generalMarks;
    general.clear();
    for (int i = 0; i < 20000; ++i) {
        ElemREP mark;
        mark.Nom = QStringLiteral("urh%1").arg(i + 1);
        mark.Y = i % 800;
        mark.Affiche = mark.General = 1;
        general.push_back(mark);
    }
    window().pages().pgParams->setCurrentIndex(MainPages::kGridMarksPage);
    // With 20000 marks, only the rows near the view are made: fewer than 100 at the top, fewer
    // than 200 after scrolling to the end.
    cmds().ReconstruireReperes();
    QCoreApplication::processEvents();
    EXPECT_EQ(page().markCount(), 20000);
    EXPECT_LT(page().markRows().size(), 100);
    // Scrolled to the end, the last rows are made, bound and placed at their row.
    QScrollBar* bar = page().ScbrE->verticalScrollBar();
    bar->setValue(bar->maximum());
    MarkFrame* last = row(QStringLiteral("urh20000"));
    ASSERT_TRUE(last);
    EXPECT_LT(page().markRows().size(), 200);
    // Each row sits at index × kRowSpacing + 1, and its up-down holds the mark's Y, 19999 % 800.
    EXPECT_EQ(last->y(), 19999 * MarkFrame::kRowSpacing + 1);
    EXPECT_EQ(last->upt->position(), 19999 % 800);
    // Selecting a late row unselects the marks whose rows were never made.
    general[0].Selectionne = 1;
    last->tsxh_vis->click();
    EXPECT_EQ(general[0].Selectionne, 0);
    EXPECT_EQ(general[19999].Selectionne, 1);
    // The line at shutdown still holds every mark.
    EXPECT_EQ(cmds().ComposerLigneReperes().size(), 1 + 7 * 20000);
}

TEST_F(GridMarks, DraggingACornerMovesTwoMargins)
{
    TFD* win = openDocument();
    page().ckGRL->setChecked(true);
    cmds().GRIL_ParDefaut(); // 9, 9, 11, 129
    const QRect corner = win->lines.find(QStringLiteral("c12"))->box;
    const QPoint grip = corner.center();

    // Without Ctrl nothing is dragged.
    press(win, grip, false);
    EXPECT_TRUE(win->draggedShape().isEmpty());
    send(win->ImFond, QEvent::MouseButtonRelease, grip, Qt::NoModifier);

    press(win, grip, true);
    ASSERT_EQ(win->draggedShape(), "c12");
    // During the drag, the four edge shapes and the four corners turn green; after release they
    // turn white.
    move(win, QPoint(700, 50));
    for (const char* name : {"dgT", "dgR", "dgB", "dgL", "c12", "c23", "c34", "c41"})
        EXPECT_EQ(win->lines.find(QLatin1String(name))->brush, kGreen) << name;
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-grid-drag.png"));
    release(win, QPoint(700, 50));
    const auto& g = win->document().Grille;
    // Corner c12 moved to (700, 50) sets the top margin to 50 and the right margin to the width
    // minus 700, leaves left and bottom unchanged and updates the page's up-down.
    EXPECT_EQ(g[gridlayout::kTop], 50);
    EXPECT_EQ(g[gridlayout::kRight], win->ImFond->width() - 700);
    EXPECT_EQ(g[gridlayout::kLeft], 9);
    EXPECT_EQ(g[gridlayout::kBottom], 129);
    EXPECT_EQ(page().UpHaut->position(), 50);
    for (const char* name : {"dgT", "dgR", "dgB", "dgL", "c12", "c23", "c34", "c41"})
        EXPECT_EQ(win->lines.find(QLatin1String(name))->brush, kWhite) << name;
}

TEST_F(GridMarks, MarksAreDrawnSelectedAndDraggedWithinThePicture)
{
    // Two marks, horizontal at 250 and vertical at 400. At 50 % zoom they are drawn at 125 and
    // 200.
    prefs().generalMarks = LireLigneReperes(QStringLiteral("H000250V000400"));
    TFD* win = openDocument(50);
    page().ckRep->setChecked(true);
    cmds().ReconstruireReperes();
    ASSERT_TRUE(row("urh1") && row("urv2"));
    EXPECT_EQ(win->lines.find(QStringLiteral("rh1"))->position, 125);
    EXPECT_EQ(win->lines.find(QStringLiteral("rv2"))->position, 200);

    // Selecting: 2 pixels of blue, only its own position box enabled.
    row("urh1")->tsxh_vis->click();
    const OverlayLine* selected = win->lines.find(QStringLiteral("rh1"));
    EXPECT_EQ(selected->thickness, 2);
    EXPECT_EQ(selected->colour, kBlue);
    EXPECT_TRUE(row("urh1")->upt->isEnabled());
    EXPECT_FALSE(row("urh1")->upl->isEnabled());
    EXPECT_FALSE(row("urv2")->upl->isEnabled());
    EXPECT_EQ(win->lines.find(QStringLiteral("rv2"))->thickness, 1);

    // A mark dropped below the picture stays at the picture's height.
    press(win, QPoint(10, 125), true);
    ASSERT_EQ(win->draggedShape(), "rh1");
    // Dropped at y 5000, the mark is limited to the picture height of 600, which the composed line
    // shows as H000600.
    move(win, QPoint(10, 5000));
    release(win, QPoint(10, 5000));
    EXPECT_EQ(prefs().generalMarks[0].Y, 600);
    EXPECT_EQ(cmds().ComposerLigneReperes(), "PH000600V000400");

    // After a zoom the lines stand at the new scale.
    commands().ZOOM_Glisse(100);
    EXPECT_EQ(win->lines.find(QStringLiteral("rv2"))->position, 400);
    row("urv2")->tsxh_vis->click();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-document-marks.png"));
}

TEST_F(GridMarks, UntickingGeneralWithoutADocumentAsks)
{
    prefs().generalMarks = LireLigneReperes(QStringLiteral("H000010V000020"));
    cmds().ReconstruireReperes();
    // Answering No keeps the mark general and keeps both marks. Yes removes urh1 and its row,
    // leaving urv2.
    dialogs().answerNext(DialogButton::No);
    row("urh1")->tsxh_gen->click();
    EXPECT_TRUE(row("urh1")->tsxh_gen->isChecked());
    EXPECT_EQ(prefs().generalMarks.size(), 2u);

    dialogs().answerNext(DialogButton::Yes);
    row("urh1")->tsxh_gen->click();
    ASSERT_EQ(prefs().generalMarks.size(), 1u);
    EXPECT_EQ(prefs().generalMarks[0].Nom, "urv2");
    EXPECT_FALSE(row("urh1"));
}

TEST_F(GridMarks, DeletionRemovesOnlyTickedMarks)
{
    // A horizontal mark at row 0, unticked, survives a deletion.
    prefs().generalMarks = LireLigneReperes(QStringLiteral("H000000V000020H000030"));
    cmds().ReconstruireReperes();
    // Ticking delete on urv2 and answering No keeps all three marks. Yes keeps the two unticked
    // horizontal marks, including the one at 0.
    row("urv2")->tsxh_sup->click();
    dialogs().answerNext(DialogButton::No);
    cmds().REPE_Supprimer();
    EXPECT_EQ(prefs().generalMarks.size(), 3u);
    dialogs().answerNext(DialogButton::Yes);
    cmds().REPE_Supprimer();
    EXPECT_EQ(cmds().ComposerLigneReperes(), "PH000000H000030");
    EXPECT_FALSE(row("urv2"));
}

TEST_F(GridMarks, MarkColourFollowsTheColourBox)
{
    // The next colour dialog answers 0x00AA00; pressing the box sets both the display's mark
    // colour and the box's brush.
    dialogs().chooseColourNext(0x00AA00);
    emit page().xCoR->pressed();
    EXPECT_EQ(commands().environment().display.markColour, 0x00AA00u);
    EXPECT_EQ(page().xCoR->brushColour(), 0x00AA00u);
}

} // namespace
