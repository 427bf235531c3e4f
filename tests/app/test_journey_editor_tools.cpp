// The editor's tools as an artist uses them: a click on the lit segment adds a
// point or cuts the trace there at every zoom, the wheel moves the drawing,
// one tool shows active at a time, and a text longer than its trace says so.
#include "EditorJourneyFixture.h"

#include "pictures/QtColours.h"
#include "vector/look/EditorRendering.h"
#include "vector/text/TextPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct EditorToolsJourney : EditorJourney {
    void openEditor()
    {
        newShield("Outils");
        ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
        ASSERT_TRUE(canvas()->isVisible());
    }
    const Tracet& traces() { return window().vectorEditor().state().DessinVtg.front().Traces; }
    // A field of the status bar as the user sees it.
    QString statusField(int i)
    {
        const auto* field = window().findChild<QLabel*>(QStringLiteral("stBAR%1").arg(i));
        return field && field->isVisible() ? field->text() : QStringLiteral("(not shown)");
    }
    QString statusHint() { return statusField(4); }
    // True when a label of the text panel shows the words.
    bool panelSays(const QString& words)
    {
        for (const QLabel* label : page().p30_VtgsMEF->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == words)
                return true;
        return false;
    }

    // The zoom typed into its box, in percent.
    void zoomTo(int percent)
    {
        QTest::mouseClick(page().edVoom, Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QString::number(percent));
        ASSERT_FLOAT_EQ(window().vectorEditor().state().ZoomVtg, float(percent) / 100.0f);
    }
};

int farthest(QPoint a, QPoint b) { return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())); }

// One and three pixels beside a point of the segment the pointer lights it, and
// the click acts on the lit segment there: the add-point tool puts an anchor on
// the curve under the pointer, the cut tool cuts the trace there, whatever the
// zoom. The status bar says what the click will do, in a field the pointer's
// position never writes over.
TEST_F(EditorToolsJourney, AClickOnTheLitSegmentAddsAPointOrCutsTheTraceThereAtEveryZoom)
{
    start(2);
    openEditor();
    const QPoint from(300, 240), to(420, 360), onCurve(360, 300);
    const struct {
        bool cut;
        int zoom, offset;
    } cases[] = {
        {false, 100, 1}, {false, 100, 3}, {false, 50, 1}, {false, 50, 3}, {false, 400, 1}, {false, 400, 3},
        {true, 100, 1},  {true, 100, 3},  {true, 50, 1},  {true, 50, 3},  {true, 400, 1},  {true, 400, 3},
    };
    bool asked = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.cut ? "cut" : "add") << " at " << c.zoom << "% " << c.offset
                                        << " pixels beside");
        dialogs().clear();
        if (window().vectorEditor().state().DessinModifie)
            dialogs().answerNext(DialogButton::No);
        ASSERT_TRUE(choose({"u_FHv", "mnVFH01"}));
        if (!dialogs().shown().isEmpty()) {
            // The question before the drawing is dropped, in English words.
            EXPECT_EQ(dialogs().lastText().toStdString(), "Save the file?");
            asked = true;
        }
        zoomTo(c.zoom);
        draw({{from, to}});
        ASSERT_EQ(anchorsPerTrace(), QList<int>{2});

        QToolButton* tool = c.cut ? page().btdeco : page().btajou;
        ASSERT_TRUE(click(tool));
        ASSERT_TRUE(tool->isChecked());
        EXPECT_EQ(statusHint().toStdString(), c.cut ? "Click the lit segment to cut the trace there"
                                                    : "Click the lit segment to add a point there");
        const QPoint at = onCurve + QPoint(c.offset, 0);
        QTest::mouseMove(canvas(), at + QPoint(0, 40));
        QTest::mouseMove(canvas(), at);
        // The pointer's place in its own field, the hint left where it is.
        EXPECT_TRUE(statusField(1).startsWith("Position: X: ")) << statusField(1).toStdString();
        EXPECT_EQ(statusHint().toStdString(), c.cut ? "Click the lit segment to cut the trace there"
                                                    : "Click the lit segment to add a point there");
        const ColorRef lit = editorpaint::highlightColour(window().vectorEditor().state().CouleurTraceVtg);
        EXPECT_EQ(QColor(page().imDV->composed().pixel(onCurve)), toQColor(lit)) << "the segment is lit";
        pressAt(at);
        if (c.cut) {
            ASSERT_EQ(anchorsPerTrace(), (QList<int>{2, 2}));
            EXPECT_LE(farthest(traces()[0].PointsEcran[4], at), 2) << "the cut lies under the pointer";
            EXPECT_EQ(traces()[1].PointsEcran[1], traces()[0].PointsEcran[4]);
        } else {
            ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
            EXPECT_LE(farthest(traces()[0].PointsEcran[4], at), 2) << "the new anchor lies under the pointer";
        }
        EXPECT_EQ(traces()[0].PointsEcran[1], from);
        EXPECT_EQ(traces().back().PointsEcran[traces().back().PointsEcran.size() - 2], to);
    }
    EXPECT_TRUE(asked);

    // A drawing never saved: its save opens the panel for a name, whose cancel
    // leaves the window's title free of the working name.
    ASSERT_TRUE(choose({"u_FHv", "mnVFH06"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btAGe"))));
    EXPECT_TRUE(canvas()->isVisible());
    EXPECT_FALSE(window().windowTitle().contains("En attente")) << window().windowTitle().toStdString();
}

// A point added, the handles beside it lie on the straight trace but are not
// shown: the pointer over one lights the segment, and the click cuts there or
// adds a point there, never left without effect.
TEST_F(EditorToolsJourney, AHandleUnderThePointerHidesNoLitSegment)
{
    start(2);
    openEditor();
    draw({{QPoint(300, 240), QPoint(500, 390)}});
    ASSERT_TRUE(click(page().btajou));
    pressAt(QPoint(400, 315));
    ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
    const struct {
        QToolButton* tool;
        int handle; // its index among the screen points
        QList<int> after;
    } cases[] = {{page().btdeco, 5, {3, 2}}, {page().btajou, 3, {4, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool->objectName().toStdString());
        const QPoint handle = traces()[0].PointsEcran[std::size_t(c.handle)];
        const int anchor = c.handle % 3 == 0 ? c.handle + 1 : c.handle - 1;
        ASSERT_GT(farthest(handle, traces()[0].PointsEcran[std::size_t(anchor)]), 6)
            << "the handle stands apart from its anchor";
        ASSERT_TRUE(click(c.tool));
        QTest::mouseMove(canvas(), handle + QPoint(0, 30));
        pressAt(handle);
        EXPECT_EQ(anchorsPerTrace(), c.after);
    }
}

// The wheel over the canvas moves the whole drawing, 10 pixels a notch: up and
// down in its middle, across near its ends; Shift or Alt held make the step
// five times longer.
TEST_F(EditorToolsJourney, TheWheelOverTheCanvasMovesTheDrawing)
{
    start(2);
    openEditor();
    const struct {
        int zoom;
        Qt::KeyboardModifiers held;
        bool nearEnd;
        int delta;
        float dx, dy; // drawing units
    } cases[] = {
        {100, Qt::NoModifier, false, 120, 0, 10},   {100, Qt::NoModifier, false, -120, 0, -10},
        {100, Qt::ShiftModifier, false, 120, 0, 50}, {100, Qt::AltModifier, false, 120, 0, 50},
        {100, Qt::NoModifier, true, 120, 10, 0},     {200, Qt::NoModifier, false, 120, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << "% keys " << int(c.held) << (c.nearEnd ? " near the end" : "")
                                        << " delta " << c.delta);
        zoomTo(c.zoom);
        if (traces().empty())
            draw({{QPoint(300, 240), QPoint(420, 360)}});
        const PointS before = traces()[0].Points[1];
        const QPoint at = c.nearEnd ? QPoint(50, canvas()->height() / 2) : canvas()->rect().center();
        wheel(at, c.delta, c.held);
        const PointS after = traces()[0].Points[1];
        EXPECT_NEAR(after.x - before.x, c.dx, 1e-3);
        EXPECT_NEAR(after.y - before.y, c.dy, 1e-3);
        EXPECT_EQ(anchorsPerTrace(), QList<int>{2});
    }
}

// The tool buttons are one group: whichever is chosen, by its button or its
// item of the Drawings menu, it alone shows down, and the menu ticks its item
// alone. Moving the whole drawing is one of them: the pointer moved over the
// canvas keeps the hand, the drag moves the drawing and puts no anchor down,
// and the tool chosen before comes back with the button up again.
TEST_F(EditorToolsJourney, OneToolShowsActiveAtATime)
{
    start(2);
    openEditor();
    draw({{QPoint(200, 200), QPoint(320, 260), QPoint(440, 200)}, {QPoint(200, 400), QPoint(320, 460), QPoint(440, 400)}});
    ASSERT_EQ(anchorsPerTrace(), (QList<int>{3, 3}));
    VectorEditorPage& p = page();
    const struct {
        QToolButton* button;
        const char* item; // its twin in the Drawings menu, none for the moves
    } tools[] = {
        {p.btajou, "unCR02_ajM"}, {p.btsupp, "unCR03_suM"}, {p.btinip, "unDE10_inM"}, {p.btdepl, "unDE01_seM"},
        {p.btdept, "unDE02_seM"}, {p.btinfl, "unDE03_inM"}, {p.btinfc, "unDE04_inM"}, {p.btreun, "unDE05_reM"},
        {p.btscis, "unDE06_scM"}, {p.btdeco, "unDE07_deM"}, {p.btsoud, "unDE08_soM"}, {p.budbfl, nullptr},
        {p.btcrea, "unCR01_deM"},
    };
    const QList<QToolButton*> group = {p.btcrea, p.btajou, p.btsupp, p.btdepl, p.btinfl, p.btinfc, p.btreun, p.btscis,
                                       p.btdeco, p.btsoud, p.btinip, p.btdept, p.budbfl, p.btdepi};
    const auto checkShown = [&](QToolButton* chosen, const char* item) {
        QStringList down;
        for (QToolButton* b : group)
            if (b->isChecked())
                down.append(b->objectName());
        EXPECT_EQ(down.join(u' ').toStdString(), chosen->objectName().toStdString());
        QStringList ticked;
        for (QAction* a : window().menus().group(QStringLiteral("u_DEv"))->actions())
            if (a->isChecked())
                ticked.append(a->objectName());
        EXPECT_EQ(ticked.join(u' ').toStdString(), item ? item : "");
    };
    for (const auto& t : tools) {
        SCOPED_TRACE(t.button->objectName().toStdString() + " clicked");
        ASSERT_TRUE(click(t.button));
        checkShown(t.button, t.item);
    }
    for (const auto& t : tools) {
        if (!t.item)
            continue;
        SCOPED_TRACE(std::string(t.item) + " chosen in the menu");
        ASSERT_TRUE(choose({"u_DEv", t.item}));
        checkShown(t.button, t.item);
    }

    // The creation tool is chosen last; the hand takes its place.
    ASSERT_TRUE(click(p.budbfl));
    checkShown(p.budbfl, nullptr);
    const QString before = drawnPoints();
    const float x = traces()[0].Points[1].x;
    const QPoint from(600, 300), to(640, 320);
    QTest::mouseMove(canvas(), from + QPoint(5, 5));
    QTest::mouseMove(canvas(), from);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas(), to);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    settle();
    EXPECT_EQ(anchorsPerTrace(), (QList<int>{3, 3})) << "the hand put an anchor down";
    EXPECT_NEAR(traces()[0].Points[1].x - x, 40, 1e-3) << "the drawing follows the hand";
    ASSERT_TRUE(click(p.budbfl));
    checkShown(p.btcrea, "unCR01_deM");
}

// Ctrl+T frames the selected traces for the numeric transformation: the frame
// shows its sides, and no handle dot that a drag would not resize. Ending it
// with a double click greys its panel, which leaves the side column to the
// drawings' folders.
TEST_F(EditorToolsJourney, TheNumericTransformationsFrameShowsNoHandleAndItsPanelLeavesWhenItEnds)
{
    start(2);
    openEditor();
    draw({{QPoint(250, 360), QPoint(320, 300), QPoint(390, 360)}});
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    canvas()->setFocus();
    key(Qt::Key_T, Qt::ControlModifier);
    VectorEditorPage& p = page();
    ASSERT_EQ(p.pgVTG->currentIndex(), VectorEditorPage::kTransformPage);
    ASSERT_TRUE(p.pgVTG->currentWidget()->isEnabled());

    // Where each handle would stand, a dot would cover the pixels beside its
    // corner, off the frame's sides: they show the canvas as far away.
    const QImage shown = p.imDV->composed();
    const CadreTransf& frame = window().vectorEditor().state().CadreTransfVtg;
    int looked = 0;
    for (int record = 1; record <= 8; ++record) {
        const PointS h = frame.at(record).ecran;
        const QPoint handle(int(std::lround(h.x)), int(std::lround(h.y)));
        const bool onAnchor = std::any_of(traces()[0].PointsEcran.begin(), traces()[0].PointsEcran.end(),
                                          [&](QPoint a) { return farthest(a, handle) < 8; });
        if (onAnchor)
            continue;
        ++looked;
        SCOPED_TRACE(testing::Message() << "handle " << record);
        EXPECT_EQ(QColor(shown.pixel(handle + QPoint(-2, -2))), QColor(shown.pixel(handle + QPoint(-7, -7))));
        EXPECT_EQ(QColor(shown.pixel(handle + QPoint(2, 2))), QColor(shown.pixel(handle + QPoint(7, 7))));
    }
    EXPECT_GE(looked, 4);

    doubleClick(canvas(), QPoint(600, 150));
    EXPECT_EQ(p.pgVTG->currentIndex(), VectorEditorPage::kFoldersPage) << "the greyed panel stays in the column";
}

// The handles Select points shows, those of the anchor it selected, are the
// ones the Symmetric inflection takes once chosen: one pulled, the other
// turns with it about the anchor.
TEST_F(EditorToolsJourney, TheSymmetricInflectionTakesTheHandlesSelectPointsShows)
{
    start(2);
    openEditor();
    // A trace whose middle anchor has its handles pulled out 40 pixels across.
    ASSERT_TRUE(click(page().btcrea));
    pressAt(QPoint(250, 300));
    QTest::mouseMove(canvas(), QPoint(350, 300));
    drag(canvas(), QPoint(350, 300), QPoint(390, 300));
    pressAt(QPoint(450, 300));
    ASSERT_TRUE(click(page().btcrea));
    ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
    ASSERT_EQ(traces()[0].PointsEcran[5], QPoint(390, 300));
    ASSERT_EQ(traces()[0].PointsEcran[3], QPoint(310, 300));

    // Select points: the middle anchor clicked shows its handles.
    ASSERT_TRUE(click(page().btdepl));
    pressAt(QPoint(350, 300));
    ASSERT_TRUE(click(page().btinfl));
    ASSERT_TRUE(page().btinfl->isChecked());
    QTest::mouseMove(canvas(), QPoint(390, 305));
    QTest::mouseMove(canvas(), QPoint(390, 300));
    drag(canvas(), QPoint(390, 300), QPoint(390, 340));
    EXPECT_EQ(traces()[0].PointsEcran[5], QPoint(390, 340)) << "the handle shown was not taken";
    // The other keeps its length, 40, on the line through the anchor.
    EXPECT_EQ(traces()[0].PointsEcran[3], QPoint(322, 272)) << "its opposite does not mirror it";
    EXPECT_EQ(traces()[0].PointsEcran[4], QPoint(350, 300)) << "the anchor moved";
}

// A trace given a text, copied, then File > New: Ctrl+V right after pastes it
// into the new drawing (the keys went to the text box, which the new drawing
// left the focus in).
TEST_F(EditorToolsJourney, CtrlVRightAfterFileNewPastesTheTracesCopied)
{
    start(2);
    openEditor();
    draw({{QPoint(250, 300), QPoint(390, 300)}});
    ASSERT_TRUE(click(page().btdept));
    pressAt(QPoint(320, 300));
    // A word written along it in the text box, then the trace copied.
    QTest::mouseClick(page().edTexte->viewport(), Qt::LeftButton);
    settle();
    type("FIDES");
    ASSERT_EQ(traces()[0].Texte, "FIDES");
    ASSERT_TRUE(choose({"u_Edv", "mnVED04"}));
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(choose({"u_FHv", "mnVFH01"}));
    ASSERT_TRUE(traces().empty());
    pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(anchorsPerTrace(), QList<int>{2}) << "Ctrl+V pasted nothing";
}

// A text longer than its trace is cut at both ends on the canvas: the text
// panel says so, in the user's language, and stops saying it once the text fits.
void textLongerThanItsTrace(EditorToolsJourney& j, const char* words)
{
    j.openEditor();
    j.draw({{QPoint(250, 300), QPoint(390, 300)}});
    ASSERT_TRUE(j.click(j.page().btdept));
    j.pressAt(QPoint(320, 300));
    ASSERT_EQ(j.window().vectorEditor().state().TracesSelect, QStringList{"0"});
    QTest::mouseClick(j.page().edTexte->viewport(), Qt::LeftButton);
    j.settle();
    j.key(Qt::Key_A, Qt::ControlModifier);
    j.type("SEMPER FIDELIS");
    ASSERT_EQ(j.traces()[0].Texte, "SEMPER FIDELIS");
    EXPECT_TRUE(j.panelSays(words)) << "the text panel is silent";

    j.key(Qt::Key_A, Qt::ControlModifier);
    j.type("ABC");
    ASSERT_EQ(j.traces()[0].Texte, "ABC");
    EXPECT_FALSE(j.panelSays(words)) << "the text fits";
}

TEST_F(EditorToolsJourney, ATextLongerThanItsTraceIsSaidSo)
{
    start(2);
    textLongerThanItsTrace(*this, "The text is longer than its trace: it is cut off.");
}

TEST_F(EditorToolsJourney, ATextLongerThanItsTraceIsSaidSoInGerman)
{
    start(4);
    textLongerThanItsTrace(*this, "Der Text ist länger als sein Linienzug: er wird abgeschnitten.");
}

} // namespace
