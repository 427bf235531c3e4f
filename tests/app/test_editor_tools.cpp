// The vector editor's tools on the drawing surface: tool switching, the cursor
// under the pointer, the drags and their steps, the band, the join, the double
// click, the keys. The hover records are set by the tests; the hit tests do not
// run.
#include "EditorPageFixture.h"

#include "support/TestSupport.h"
#include "vector/page/EditorCanvas.h"
#include "vector/tools/EditorTools.h"
#include "vector/page/EditorToolbox.h"
#include "vector/page/EditorTransforms.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/CursorTable.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <cmath>

using namespace editortools;

namespace {

// Drives the vector editor's tools with simulated Qt mouse and key events on surface() and checks
// what lands in state(): the tool number, the cursor number, trace points, selection lists and
// history steps. The fixture's helpers hold modifier keys, choose a waiting tool through the
// toolbox, convert screen points to drawing points and read the history. Most tests build traces
// with addTrace, write hover or selection records straight into state(), then press, move and
// release. They then compare the results with values derived from the same conversions. Loops over
// case tables reset the drawing or the selection at the top of each pass, so no case sees what the
// one before it left.
struct EditorToolsTest : EditorPageFixture {
    void keys(bool shift, bool ctrl, bool alt) { holdKeys(shift, ctrl, alt); }

    // The tool of that number waiting, through the toolbox's own choice (its
    // cursor armed, the tool left ending and the tool chosen beginning).
    void tool(int number) { editor().tools().chooseWaiting(number); }

    // Expected drawing points come from the state's own screen-to-drawing conversion rather than
    // hard-coded drawing numbers, so they hold whatever the view's mapping is.
    PointS drawing(QPoint p) { return state().EcranEntierVersImage(p); }
    // Each recorded operation adds one entry to Historique, so tests read this before and after an
    // action and compare the counts.
    int steps() { return int(state().Historique.size()); }
    // Reads the operation of the newest entry; calling back() on an empty Historique is undefined,
    // so it is only used after a step was counted.
    int lastStep() { return state().Historique.back().operation; }
};

// Compares both coordinates within 1e-3 and tags either failure with the case description.
void expectPoint(PointS actual, PointS expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(EditorToolsTest, ToolSwitching)
{
    // The enumerators are ordered, and that order matters: the setup code tests with >= to add the
    // first two-anchor trace for both OneTrace and TwoTraces.
    enum Setup { NoTrace, OneAnchor, OneTrace, TwoTraces };
    struct Case {
        const char* what;
        Setup setup;
        // A pointer to a page member, so each row names the button to click; it is dereferenced
        // against the live page once the drawing is built.
        QToolButton* VectorEditorPage::*button;
        // A second click on the same button raises it again, so that row expects tool 0 and the
        // button up.
        bool clickTwice;
        int tool;
        bool down;
    };
    // Rows whose precondition is not met expect tool 0 with the button up, for example join or
    // weld with only one trace, or cut when the only trace has a single anchor.
    const Case cases[] = {
        {"own button up", TwoTraces, &VectorEditorPage::btajou, true, 0, false},
        {"add without trace", NoTrace, &VectorEditorPage::btajou, false, 0, false},
        {"create without trace", NoTrace, &VectorEditorPage::btcrea, false, 10, true},
        {"add", OneTrace, &VectorEditorPage::btajou, false, 11, true},
        {"select points", OneTrace, &VectorEditorPage::btdepl, false, 15, true},
        {"select traces", OneTrace, &VectorEditorPage::btdept, false, 16, true},
        {"join with one trace", OneTrace, &VectorEditorPage::btreun, false, 0, false},
        {"join", TwoTraces, &VectorEditorPage::btreun, false, 17, true},
        {"weld with one trace", OneTrace, &VectorEditorPage::btsoud, false, 0, false},
        {"weld", TwoTraces, &VectorEditorPage::btsoud, false, 72, true},
        {"cut without a two-anchor trace", OneAnchor, &VectorEditorPage::btdeco, false, 0, false},
        {"cut", OneTrace, &VectorEditorPage::btdeco, false, 70, true},
        {"split", OneTrace, &VectorEditorPage::btscis, false, 18, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a new drawing, so traces added for an earlier row never satisfy a
        // later row's precondition.
        editor().V_NouveauDessin();
        if (c.setup == OneAnchor)
            addTrace({QPoint(100, 100)});
        if (c.setup >= OneTrace)
            addTrace({QPoint(100, 100), QPoint(200, 100)});
        if (c.setup == TwoTraces)
            addTrace({QPoint(100, 200), QPoint(200, 200)});
        // Another tool was waiting: its button goes up in every case.
        page().btinfc->setChecked(true);
        // Tool 14 is made the waiting tool through the toolbox first, so every switch starts from
        // a tool that differs from the one the row expects.
        tool(14);
        QToolButton* button = page().*(c.button);
        button->click();
        if (c.clickTwice)
            button->click();
        EXPECT_EQ(state().ModeOutil, c.tool) << c.what;
        // After a switch, the cursor number equals the tool number in every row, including 0 when
        // the switch is refused.
        EXPECT_EQ(cursor(), c.tool) << c.what;
        EXPECT_EQ(button->isChecked(), c.down) << c.what;
        EXPECT_FALSE(page().btinfc->isChecked()) << c.what;
    }
}

TEST_F(EditorToolsTest, TheMenuTwinTogglesTheButtonThenChooses)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    QAction* twin = nullptr;
    // Looks the menu action up by object name; if several share the name, the last one wins, and
    // none at all stops the test at the assertion.
    for (QAction* a : editor().tools().actionsDessinMenu)
        if (a->objectName() == QLatin1String("unCR02_ajM"))
            twin = a;
    ASSERT_TRUE(twin);
    // Triggering the twin acts like clicking btajou: the first trigger puts it down and chooses
    // tool 11, the second raises it and falls back to tool 0.
    twin->trigger();
    EXPECT_TRUE(page().btajou->isChecked());
    EXPECT_EQ(state().ModeOutil, 11);
    twin->trigger();
    EXPECT_FALSE(page().btajou->isChecked());
    EXPECT_EQ(state().ModeOutil, 0);
}

TEST_F(EditorToolsTest, CursorUnderThePointer)
{
    // Trace 0 has three anchors and trace 1 has two. With three points per anchor (in-handle,
    // anchor, out-handle), anchor n sits at index 3n+1.
    addTrace({QPoint(100, 100), QPoint(200, 100), QPoint(300, 100)});
    addTrace({QPoint(100, 300), QPoint(200, 300)});
    enum Over { Nothing, Anchor, Handle, End, Curve, Weld };
    struct Case {
        int tool;
        bool ctrl, alt;
        Over over;
        int cursor;
    };
    // The cursor depends on the tool, the held modifiers and what is hovered. For example, tool 10
    // over nothing gives 15 with ctrl alone and 16 with ctrl and alt.
    const Case cases[] = {
        {10, false, false, End, 23},     {10, false, false, Anchor, 10},  {10, true, false, Anchor, 13},
        {10, true, false, Handle, 13},   {10, true, false, Nothing, 15},  {10, true, true, Nothing, 16},
        {10, true, true, Anchor, 15},    {10, false, true, Handle, 14},   {13, true, false, Anchor, 15},
        {13, false, true, Handle, 14},   {13, true, true, Nothing, 16},   {13, true, true, Anchor, 13},
        {14, true, false, Anchor, 15},   {14, true, true, Nothing, 16},   {14, false, true, Handle, 14},
        {15, false, true, Handle, 14},   {15, true, true, Anchor, 16},    {15, true, false, Nothing, 13},
        {15, false, false, Anchor, 15},  {11, true, false, Curve, 74},    {12, true, false, Anchor, 75},
        {80, true, false, Handle, 79},   {11, true, false, Nothing, 11},  {70, true, false, Anchor, 76},
        {70, false, true, Curve, 16},    {12, false, false, Anchor, 22},  {80, false, false, Anchor, 78},
        {12, false, false, Curve, 12},   {11, false, false, Curve, 21},   {70, false, false, Curve, 71},
        {11, false, false, Anchor, 11},  {18, false, false, Anchor, 19},  {18, false, false, End, 18},
        {17, false, false, End, 20},     {17, false, false, Curve, 17},   {72, false, false, Weld, 73},
        {72, false, false, End, 72},     {16, false, false, Anchor, 16},
    };
    int x = 150; // every move to a new place: Qt drops a move to where the pointer is
    for (const Case& c : cases) {
        // Default-built records for every pass, so the Nothing case really hovers nothing instead
        // of keeping the previous row's records.
        HoverRecord points, curve, anchors;
        std::array<HoverRecord, 2> ends;
        switch (c.over) {
        case Nothing: break;
        case Anchor: // the middle anchor of trace 0
            // Index 4 is 3×1+1, anchor 1 of trace 0; the fields are filled in declaration order.
            points = {true, true, false, false, true, 0, -1, 4, 4};
            anchors = {true, false, false, false, false, 0, -1, -1, 4};
            break;
        // Index 5 is the out-handle that follows anchor 4 on trace 0.
        case Handle: points = {true, false, true, false, false, 0, -1, 5, -1}; break;
        case End:
            // Trace 1 has two anchors, so index 4 is its last anchor, an end.
            points = {true, true, false, true, false, 1, -1, 4, 4};
            anchors = {true, false, false, false, false, 1, -1, -1, 4};
            break;
        case Curve:
            points = {true, false, false, false, false, 0, 2, -1, -1};
            curve = {true, false, false, false, false, 0, 2, -1, -1};
            break;
        case Weld:
            // One record per end: index 7 is the last anchor of trace 0's nine points, and index 1
            // is the first anchor of trace 1.
            ends[0] = {true, false, false, false, false, 0, -1, -1, 7};
            ends[1] = {true, false, false, false, false, 1, -1, -1, 1};
            break;
        }
        state().SurvolPoints = points;
        state().SurvolCourbe = curve;
        state().SurvolAncres = anchors;
        state().SurvolExtremites = ends;
        // The tool is chosen before the keys are held; the following move recomputes the cursor
        // under the held modifiers.
        tool(c.tool);
        keys(false, c.ctrl, c.alt);
        QTest::mouseMove(surface(), QPoint(++x, 150));
        EXPECT_EQ(cursor(), c.cursor) << "tool " << c.tool << " ctrl " << c.ctrl << " alt " << c.alt << " over "
                                      << int(c.over);
        // Hovering only changes the cursor; the tool number stays as chosen in every row.
        EXPECT_EQ(state().ModeOutil, c.tool);
    }
    // Once the first end is picked, only an end of another trace arms the join.
    tool(17);
    keys(false, false, false);
    // The first pick is recorded as made on trace 1.
    state().PremierePrise = true;
    state().JonctionTrace1 = 1;
    state().SurvolPoints = {true, true, false, true, false, 1, -1, 4, 4};
    QTest::mouseMove(surface(), QPoint(160, 160));
    EXPECT_EQ(cursor(), 17);
    // Only the trace index changes, and x moves on by one so Qt delivers the move. The cursor
    // therefore changes because of the trace alone.
    state().SurvolPoints.Trace = 0;
    QTest::mouseMove(surface(), QPoint(161, 160));
    EXPECT_EQ(cursor(), 20);
}

TEST_F(EditorToolsTest, CreationPressDragRelease)
{
    // With no trace present, the create button still chooses tool 10 (see the switching table),
    // and the cursor follows it.
    page().btcrea->click();
    ASSERT_EQ(cursor(), 10);
    const int before = steps();
    const QPoint a(200, 150), pulled(260, 120);
    QTest::mousePress(surface(), Qt::LeftButton, {}, a);
    QTest::mouseMove(surface(), pulled);
    // Captured mid-drag, before the release, so the composed picture includes the trace being
    // pulled; it is checked as non-null at the end.
    const QImage shown = page().imDV->composed();
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, pulled);
    ASSERT_EQ(traces().size(), 1u);
    const Segm& t = traces().front();
    // A single anchor is three points and has no segment yet.
    ASSERT_EQ(t.NbPoints, 3);
    EXPECT_EQ(t.NbSegments, 0);
    const PointS anchor = drawing(a), out = drawing(pulled);
    expectPoint(t.Points[1], anchor, "anchor at the press");
    expectPoint(t.Points[2], out, "out-handle at the pointer");
    // The in-handle mirrors the out-handle through the anchor, in = 2×anchor − out. In screen
    // terms, press (200,150) and pointer (260,120) give (140,180).
    expectPoint(t.Points[0], PointS{2 * anchor.x - out.x, 2 * anchor.y - out.y}, "in-handle mirrored");
    EXPECT_EQ(t.PointsEcran[0], state().ImageVersEcran(t.Points[0]));
    // The release records exactly one step, of operation 43.
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastStep(), 43);
    EXPECT_EQ(state().ModeRedessin, 13);
    // The pending flag is cleared, which is why the next press extends this trace instead of
    // starting another.
    EXPECT_FALSE(state().NouveauTraceEnAttente);

    // The next press continues the same trace.
    const QPoint b(320, 220);
    QTest::mousePress(surface(), Qt::LeftButton, {}, b);
    QTest::mouseMove(surface(), b + QPoint(40, 0));
    // Written to the output directory to be looked at; only the success of the save is asserted.
    EXPECT_TRUE(page().imDV->composed().save(testsupport::outputDir() + "/vorn-editor-trace-creation.png"));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, b + QPoint(40, 0));
    ASSERT_EQ(traces().size(), 1u);
    // The second anchor adds three points and the first segment between the two anchors.
    EXPECT_EQ(traces().front().NbPoints, 6);
    EXPECT_EQ(traces().front().NbSegments, 1);
    EXPECT_FALSE(shown.isNull());
}

TEST_F(EditorToolsTest, ShiftSnapsTheCreationDrag)
{
    // With shift, the drag snaps to the axis or diagonal nearest the offset. (60,10) loses its
    // small component and becomes (60,0). (60,50) is near the diagonal, so both components take
    // the larger size, 60, keeping their signs.
    const struct { QPoint offset, snapped; } cases[] = {
        {{60, 10}, {60, 0}}, {{-60, 10}, {-60, 0}}, {{10, 60}, {0, 60}}, {{-10, -60}, {0, -60}},
        {{60, 50}, {60, 60}}, {{60, -50}, {60, -60}}, {{-60, 50}, {-60, 60}}, {{-60, -50}, {-60, -60}},
    };
    page().btcrea->click();
    const QPoint a(300, 250);
    for (const auto& c : cases) {
        // Forced before every press so each case starts a fresh trace; this is why traces().back()
        // holds three points each time.
        state().NouveauTraceEnAttente = true;
        keys(true, false, false);
        QTest::mousePress(surface(), Qt::LeftButton, {}, a);
        QTest::mouseMove(surface(), a + c.offset);
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, a + c.offset);
        const Segm& t = traces().back();
        ASSERT_EQ(t.NbPoints, 3);
        const PointS anchor = drawing(a), out = drawing(a + c.snapped);
        const std::string what = std::to_string(c.offset.x()) + "," + std::to_string(c.offset.y());
        expectPoint(t.Points[2], out, what);
        expectPoint(t.Points[0], PointS{2 * anchor.x - out.x, 2 * anchor.y - out.y}, what);
    }
}

TEST_F(EditorToolsTest, InflexionOnAClosedTraceMovesTheFirstAndLastHandlesTogether)
{
    // Tool 14 moves only the dragged handle and its twin. Tool 13 also turns the in-handles to the
    // other side of the anchor.
    const struct { int tool, handle, twin, opposite, oppositeTwin; } cases[] = {
        {14, 0, 6, -1, -1}, // asymmetric: the in-handle of the first anchor
        {13, 2, 8, 0, 6},   // symmetric: its out-handle, the in-handles turning about it
    };
    for (const auto& c : cases) {
        editor().V_NouveauDessin();
        // Closed: the last anchor lies on the first.
        addTrace({QPoint(200, 200), QPoint(300, 300), QPoint(200, 200)}, -1, true);
        const Segm& t = traces().front();
        ASSERT_EQ(t.NbPoints, 9);
        tool(c.tool);
        keys(false, false, false);
        // The hover record names the handle being dragged, so the press acts on that handle.
        state().SurvolPoignee = {true, false, true, false, false, 0, -1, c.handle, -1};
        // The press starts exactly on the handle's screen position and ends at (230,160).
        const QPoint from = t.PointsEcran[std::size_t(c.handle)];
        const QPoint to(230, 160);
        QTest::mousePress(surface(), Qt::LeftButton, {}, from);
        QTest::mouseMove(surface(), to);
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, to);
        const std::string what = "tool " + std::to_string(c.tool);
        expectPoint(t.Points[std::size_t(c.handle)], drawing(to), what);
        expectPoint(t.Points[std::size_t(c.twin)], drawing(to), what + " twin");
        if (c.opposite >= 0) {
            // On the line through the anchor, on the other side, 20 units away.
            const PointS a = t.Points[1], o = t.Points[std::size_t(c.opposite)];
            const PointS h = drawing(to);
            // The opposite handle is expected at a fixed 20 units, whatever the dragged length.
            // Dividing by len turns the anchor-to-handle offset into a unit direction before
            // scaling.
            const float len = std::hypot(h.x - a.x, h.y - a.y);
            expectPoint(o, PointS{a.x - (h.x - a.x) / len * 20, a.y - (h.y - a.y) / len * 20}, what + " opposite");
            expectPoint(t.Points[std::size_t(c.oppositeTwin)], o, what + " opposite twin");
        }
        // The two tools record different operations, 44 and 45, and both leave ModeRedessin at 3.
        EXPECT_EQ(lastStep(), c.tool == 13 ? 44 : 45) << what;
        EXPECT_EQ(state().ModeRedessin, 3);
    }
}

TEST_F(EditorToolsTest, APressWithNoToolRecordsNothing)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    // Tool 0 is the state reached when no tool button is down.
    tool(0);
    const int before = steps();
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(cursor(), 0);
    // Six points means the two-anchor trace kept both anchors, so the press altered nothing.
    EXPECT_EQ(traces().front().NbPoints, 6);
}

TEST_F(EditorToolsTest, RubberBands)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    addTrace({QPoint(100, 300), QPoint(200, 300)});
    struct Case {
        int tool;
        QPoint from, to;
        int anchors;
        QStringList traces;
    };
    // Tool 15 selects anchors and tool 16 selects traces. The band from (80,80) to (150,320)
    // encloses the x=100 first anchors of both traces but not the x=200 ends. Drawn from either
    // corner, it gives the same result.
    const Case cases[] = {
        {15, {300, 50}, {400, 400}, 0, {}},                     // encloses no anchor
        {15, {80, 80}, {150, 320}, 2, {}},                      // drawn down-right
        {15, {150, 320}, {80, 80}, 2, {}},                      // the same drawn up-left
        {16, {250, 50}, {400, 400}, 0, {}},
        {16, {150, 90}, {220, 110}, 0, {QStringLiteral("0")}},
        {16, {220, 110}, {150, 90}, 0, {QStringLiteral("0")}},
    };
    for (const Case& c : cases) {
        // The selection lists and the hover record are emptied, so each band starts from no
        // selection and the press lands on no item.
        state().AncresSelect.clear();
        state().AncresSelectF.clear();
        state().TracesSelect.clear();
        state().SurvolVtg = HoverRecord{};
        tool(c.tool);
        const int before = steps();
        QTest::mousePress(surface(), Qt::LeftButton, {}, c.from);
        // Two moves, so the band is updated once at the midpoint before reaching its final corner.
        QTest::mouseMove(surface(), (c.from + c.to) / 2);
        QTest::mouseMove(surface(), c.to);
        EXPECT_TRUE(page().imDV->hasRubberBand());
        if (c.tool == 15 && c.anchors == 2 && c.from.x() < c.to.x())
            EXPECT_TRUE(page().imDV->composed().save(testsupport::outputDir() + "/vorn-editor-rubber-band.png"));
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, c.to);
        EXPECT_FALSE(page().imDV->hasRubberBand());
        EXPECT_EQ(int(state().AncresSelect.size()), c.anchors) << c.tool << " " << c.from.x();
        // The screen and drawing selection lists grow together, one entry each per selected
        // anchor.
        EXPECT_EQ(state().AncresSelect.size(), state().AncresSelectF.size());
        for (const SelectedAnchorScreen& a : state().AncresSelect)
            EXPECT_EQ(a.point, 1) << "only the first anchors lie inside";
        EXPECT_EQ(state().TracesSelect, c.traces) << c.tool << " " << c.from.x();
        EXPECT_EQ(steps(), before) << "a band records no step";
    }
}

TEST_F(EditorToolsTest, TheJoinRecordsOneStepAfterTheSecondPick)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    addTrace({QPoint(100, 300), QPoint(200, 300)});
    // With two traces present, the join button chooses tool 17.
    page().btreun->click();
    ASSERT_EQ(state().ModeOutil, 17);
    const int before = steps();
    tool(17);
    // The cursor is set to 20, the value the hover table gives tool 17 over an end, before each
    // click, together with a hover record on an end.
    editor().definirCurseur(20);
    state().SurvolVtg = {true, true, false, true, false, 0, -1, 4, 4};
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(200, 100));
    // The first pick records nothing; it only sets PremierePrise and ModeRedessin 6.
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(state().ModeRedessin, 6);
    EXPECT_TRUE(state().PremierePrise);
    editor().definirCurseur(20);
    // The second pick is index 1 of trace 1, its first anchor.
    state().SurvolVtg = {true, true, false, true, false, 1, -1, 1, 1};
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(100, 300));
    // The join records one step, of operation 8, and clears PremierePrise for the next join.
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastStep(), 8);
    EXPECT_EQ(state().ModeRedessin, 8);
    EXPECT_FALSE(state().PremierePrise);
}

TEST_F(EditorToolsTest, ADoubleClickRecordsOnlyWhenItEndsATransformation)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    for (const bool active : {false, true}) {
        // Puts the trace-selection button down and calls its handler directly, which leaves cursor
        // 16 as the starting point of each pass.
        page().btdept->setChecked(true);
        editor().tools().V_DE02_Selecttrace();
        state().SurvolVtg = HoverRecord{};
        // The transformation flag is forced, so only the double click's handling of it is tested.
        state().TransfLibreActive = active;
        const int before = steps();
        QTest::mouseDClick(surface(), Qt::LeftButton, {}, QPoint(400, 400));
        // One step, of operation 49, only when a transformation was open. In both passes the flag
        // ends false.
        EXPECT_EQ(steps(), before + (active ? 1 : 0)) << active;
        if (active)
            EXPECT_EQ(lastStep(), 49);
        EXPECT_FALSE(state().TransfLibreActive);
        EXPECT_EQ(cursor(), 16);
    }
}

TEST_F(EditorToolsTest, OpeningAFreeTransformation)
{
    // Fewer than two anchors in the selection leaves the transformation closed, as the table
    // shows.
    enum Selection { Nothing, LoneAnchorTrace, OneAnchor, TwoAnchors, OneTrace };
    const struct {
        const char* what;
        Selection selection;
        bool opens;
    } cases[] = {
        {"nothing selected", Nothing, false},
        {"a trace of one anchor", LoneAnchorTrace, false},
        {"one anchor", OneAnchor, false},
        {"two anchors", TwoAnchors, true},
        {"a trace", OneTrace, true},
    };
    for (const auto& c : cases) {
        editor().V_NouveauDessin();
        addTrace({QPoint(100, 100), QPoint(200, 150), QPoint(300, 100)});
        // Trace 1 has a single anchor, so selecting it as a trace gives one anchor in total.
        addTrace({QPoint(400, 300)});
        tool(15);
        // Pushes the same trace and point into both the screen list and the drawing list, keeping
        // the two in step as the band test requires.
        const auto selectAnchor = [&](int point) {
            state().AncresSelect.push_back(SelectedAnchorScreen{0, point, {}, traces()[0].PointsEcran[std::size_t(point)], {}});
            state().AncresSelectF.push_back(SelectedAnchorDrawing{0, point, {}, traces()[0].Points[std::size_t(point)], {}});
        };
        switch (c.selection) {
        case Nothing: break;
        case LoneAnchorTrace: state().TracesSelect = {"1"}; break;
        case OneAnchor: selectAnchor(4); break;
        case TwoAnchors: selectAnchor(1); selectAnchor(4); break;
        case OneTrace: state().TracesSelect = {"0"}; break;
        }
        // Called after the selection lists are written directly, so the editor takes up the new
        // selection before the transformation is tried.
        state().selectionChangee();
        keys(true, true, true);
        editor().transforms().V_DemarrerTransfLibre();
        const MainKeyboard& k = window().keyboard();
        // The three modifier factors sum to 3 after the attempt in every case, whether or not the
        // transformation opened.
        EXPECT_EQ(k.shiftFactor() + k.ctrlFactor() + k.altFactor(), 3)
            << c.what;
        EXPECT_EQ(state().TransfLibreActive, c.opens) << c.what;
        // Opening switches to tool and cursor 16; a refusal leaves tool 15.
        EXPECT_EQ(cursor(), c.opens ? 16 : 15) << c.what;
        EXPECT_EQ(state().ModeOutil, c.opens ? 16 : 15) << c.what;
        if (!c.opens)
            continue;
        // The frame is painted in red over the drawing: the middle of its top side.
        const PointS top = state().CadreTransfVtg.at(2).ecran;
        // The pixel 6 to the right of frame record 2's rounded screen point, masked to RGB, must
        // be pure red.
        EXPECT_EQ(editor().picture().pixel(int(std::lround(top.x)) + 6, int(std::lround(top.y))) & 0xFFFFFF, 0xFF0000u)
            << c.what;
        // Two selected anchors give 2×3 = 6 points; trace 0 gives its 3×3 = 9.
        EXPECT_EQ(state().PositionsRelatives.size(), c.selection == TwoAnchors ? 6u : 9u) << c.what;
        // The double-click handler closes the transformation before the next case starts a new
        // drawing.
        editor().tools().V_IMDV_DblClic();
    }
}

TEST_F(EditorToolsTest, FrameGesturesThenADoubleClickRecordOneStep)
{
    addTrace({QPoint(100, 100), QPoint(200, 150), QPoint(300, 100)});
    tool(16);
    keys(false, false, false);
    state().TracesSelect = {"0"};
    state().selectionChangee();
    editor().transforms().V_DemarrerTransfLibre();
    ASSERT_TRUE(state().TransfLibreActive);
    const int before = steps();
    // Rounds a frame record's screen position to the pixel the pointer must be on.
    const auto screen = [&](int record) {
        const PointS p = state().CadreTransfVtg.at(record).ecran;
        return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
    };
    // Each gesture moves onto its start before the press, then drags in a single move and
    // releases.
    const auto gesture = [&](QPoint from, QPoint to) {
        QTest::mouseMove(surface(), from);
        QTest::mousePress(surface(), Qt::LeftButton, {}, from);
        QTest::mouseMove(surface(), to);
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, to);
    };
    // Corner 8 outwards: corner 1 stays.
    const QPoint corner1 = screen(1);
    gesture(screen(8), screen(8) + QPoint(40, 30));
    EXPECT_EQ(screen(1), corner1);
    // Record 8 is the handle that the gesture dragged, as PoigneeTransf shows.
    EXPECT_EQ(state().PoigneeTransf, 8);
    // The release repaints the selected traces' markers and the frame over them.
    EXPECT_EQ(state().ModeRedessin, 10);
    // The frame's red is checked again at record 2 after the resize.
    EXPECT_EQ(editor().picture().pixel(screen(2).x() + 6, screen(2).y()) & 0xFFFFFF, 0xFF0000u);
    // A quarter turn from the right of the frame to below it.
    const QPoint centre = screen(9);
    gesture(centre + QPoint(300, 0), centre + QPoint(0, 300));
    // Screen y grows downwards, so going from (300,0) to (0,300) about the centre is an angle
    // change of +π/2.
    EXPECT_NEAR(state().AngleRotation, M_PI / 2, 1e-3);
    const Segm& t = traces()[0];
    // A quarter turn maps a saved offset (x,y) from the centre to (−y,x): the new x offset of
    // anchor 4 equals minus its saved y offset.
    EXPECT_NEAR(t.Points[4].x - state().CadreTransfVtg.at(9).dessin.x,
                -(state().TracesSauvees[0].Points[4].y - state().CadreTransfVtg.at(9).dessin.y), 1e-2);
    // A further turn of about 30 degrees, looked at.
    gesture(centre + QPoint(300, 0), centre + QPoint(260, 150));
    EXPECT_NEAR(state().AngleRotation, M_PI / 6, 1e-2);
    EXPECT_TRUE(page().imDV->composed().save(testsupport::outputDir() + "/vorn-editor-turned-frame.png"));
    // A drag inside the frame moves the selection and the frame.
    const PointS anchorBefore = t.Points[4];
    // The drag inside the frame is (20,−10), and the anchor and the centre both move by exactly
    // that.
    gesture(centre + QPoint(12, 12), centre + QPoint(32, 2));
    EXPECT_NEAR(t.Points[4].x - anchorBefore.x, 20, 1e-3);
    EXPECT_NEAR(t.Points[4].y - anchorBefore.y, -10, 1e-3);
    EXPECT_EQ(screen(9), centre + QPoint(20, -10));
    // The four gestures add no step between them.
    EXPECT_EQ(steps(), before);

    // A double click away from the frame records the whole transformation as one step, of
    // operation 49, and empties PointsTransf.
    QTest::mouseDClick(surface(), Qt::LeftButton, {}, QPoint(600, 500));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastStep(), 49);
    EXPECT_FALSE(state().TransfLibreActive);
    EXPECT_TRUE(state().PointsTransf.empty());
}

TEST_F(EditorToolsTest, TheClickComesBeforeTheRelease)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    // A text on the trace that differs from the panel's "avant", so the two outcomes can be told
    // apart.
    traces().front().Texte = QStringLiteral("le texte du tracé");
    tool(16);
    state().SurvolVtg = {true, true, false, true, false, 0, -1, 1, 1};
    // Blocks the panel's signals until the end of the test, so the setPlainText calls below emit
    // none.
    const QSignalBlocker quiet(page().edTexte);
    // The press loads the trace into the text panel and the release makes the
    // panel follow the selection; the click between them is looked at alone.
    // A drag is still in progress when the click comes: the memo keeps its text.
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(surface(), QPoint(130, 120));
    page().edTexte->setPlainText(QStringLiteral("avant"));
    // The click handler is called directly, between the press and the release.
    editor().tools().V_IMDV_Clic();
    EXPECT_EQ(page().edTexte->toPlainText(), QStringLiteral("avant"));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(130, 120));
    // A click without a drag shows the trace's text.
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(100, 100));
    // No move between this press and the click, so it counts as a click without a drag.
    page().edTexte->setPlainText(QStringLiteral("avant"));
    editor().tools().V_IMDV_Clic();
    EXPECT_EQ(page().edTexte->toPlainText(), QStringLiteral("le texte du tracé"));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(100, 100));
}

TEST_F(EditorToolsTest, TheSpaceBarHoldsTheHandThroughAutoRepeat)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    page().btajou->click();
    ASSERT_EQ(cursor(), 11);
    MainKeyboard& k = window().keyboard();
    MainKeyboard::Key space;
    space.key = Qt::Key_Space;
    // A real press of space switches the cursor to 24 while tool 11 stays chosen.
    k.FormKeyDown(space);
    EXPECT_EQ(cursor(), 24);
    // Auto-repeat sends up/down pairs; with the flag set, neither half releases the hand, even
    // across pointer moves.
    space.autoRepeat = true;
    for (int i = 0; i < 3; ++i) {
        k.FormKeyUp(space);
        k.FormKeyDown(space);
        QTest::mouseMove(surface(), QPoint(150 + i, 150));
        EXPECT_EQ(cursor(), 24) << i;
    }
    space.autoRepeat = false;
    // A real release brings back the chosen tool's cursor.
    k.FormKeyUp(space);
    EXPECT_EQ(cursor(), 11);
    EXPECT_EQ(state().ModeOutil, 11);

    // Not during a free transformation.
    state().TransfLibreActive = true;
    k.FormKeyDown(space);
    EXPECT_EQ(cursor(), 11);
    // The flag is reset so it does not outlive this test.
    state().TransfLibreActive = false;
}

TEST_F(EditorToolsTest, ArrowKeysRecordPointOrTraceMoves)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    const Segm& t = traces().front();
    // Moving a selected anchor records operation 36; moving a selected trace records operation 37.
    const struct { bool anchor; int step; } cases[] = {{true, 36}, {false, 37}};
    for (const auto& c : cases) {
        state().AncresSelect.clear();
        state().AncresSelectF.clear();
        state().TracesSelect.clear();
        if (c.anchor) {
            // Anchor 4 with its handles 3 and 5, in both the drawing list and the screen list.
            state().AncresSelectF.push_back(SelectedAnchorDrawing{0, 4, t.Points[3], t.Points[4], t.Points[5]});
            state().AncresSelect.push_back(SelectedAnchorScreen{0, 4, t.PointsEcran[3], t.PointsEcran[4], t.PointsEcran[5]});
        } else {
            state().TracesSelect = {QStringLiteral("0")};
        }
        // A copy, so the expected positions are taken before the move.
        const Segm before = t;
        const int count = steps();
        // Moves the selection by (3,−2) in drawing units, as the expected points show.
        editor().tools().V_DeplacerAuClavier(3, -2);
        EXPECT_EQ(steps(), count + 1);
        EXPECT_EQ(lastStep(), c.step);
        expectPoint(t.Points[4], PointS{before.Points[4].x + 3, before.Points[4].y - 2}, "moved anchor");
        // With only anchor 4 selected, the first anchor stays put; with the whole trace selected,
        // it moves by the same (3,−2).
        const PointS first = c.anchor ? before.Points[1] : PointS{before.Points[1].x + 3, before.Points[1].y - 2};
        expectPoint(t.Points[1], first, "first anchor");
    }
    // Nothing selected: nothing moves and nothing is recorded.
    state().TracesSelect.clear();
    state().AncresSelect.clear();
    state().AncresSelectF.clear();
    const int count = steps();
    // With empty selections, the count must not change.
    editor().tools().V_DeplacerAuClavier(3, -2);
    EXPECT_EQ(steps(), count);
}

} // namespace

namespace {

TEST_F(EditorToolsTest, TheBackgroundFollowsThePointerWithoutAStep)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    icVTG& record = state().DessinVtg.front();
    // Fields 5 and 6 of the first record hold the background's position as strings, starting at 40
    // and 60.
    record.Chaines[5] = QStringLiteral("40");
    record.Chaines[6] = QStringLiteral("60");
    // The checkbox is set before tool 25 is chosen and the drag begins.
    page().ckarp->setChecked(true);
    tool(25);
    const int before = steps();
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(surface(), QPoint(330, 290));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(330, 290));
    // The drag is (30,−10), so 40+30 = 70 and 60−10 = 50.
    EXPECT_EQ(record.Chaines[5], QStringLiteral("70"));
    EXPECT_EQ(record.Chaines[6], QStringLiteral("50"));
    // The stored drawing position is the string position converted as a screen point.
    expectPoint(PointS{state().FondVtgX, state().FondVtgY}, drawing(QPoint(70, 50)), "drawing position");
    EXPECT_EQ(steps(), before);
}

} // namespace

namespace {

TEST_F(EditorToolsTest, ASymmetricInflexionOnAFoldedAnchorPullsBothHandlesOut)
{
    // The second argument builds a trace whose handles lie on their anchors.
    addTrace({QPoint(200, 200), QPoint(300, 300)}, 0);
    tool(13);
    keys(false, false, false);
    // The hit test gives the anchor when its handles lie on it.
    state().SurvolPoignee = {true, false, false, false, false, 0, -1, 4, -1};
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(surface(), QPoint(340, 280));
    // The drag ends at (340,280), 40 right of and 20 above the anchor at (300,300).
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(340, 280));
    const Segm& t = traces().front();
    expectPoint(t.Points[5], drawing(QPoint(340, 280)), "out-handle");
    // Mirroring through the anchor gives 2×300−340 = 260 and 2×300−280 = 320.
    expectPoint(t.Points[3], drawing(QPoint(260, 320)), "in-handle mirrored");
    expectPoint(t.Points[4], drawing(QPoint(300, 300)), "anchor");
    // The same operation, 44, as the symmetric inflexion of tool 13 on a closed trace.
    EXPECT_EQ(lastStep(), 44);
}

} // namespace
