// The vector editor page showing what the hover tests and the selection give:
// selected traces, selected anchors and the hovered segment highlighted; the
// cursors the pointer's hit tests arm and the selection a press makes.
#include "DocumentWindowFixture.h"

#include "support/TestSupport.h"
#include "vector/model/BezierTables.h"
#include "vector/page/EditorCanvas.h"
#include "vector/tools/EditorTools.h"
#include "vector/look/HoverTests.h"
#include "vector/edits/SelectionOps.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/CursorTable.h"

#include <QtTest/QTest>

namespace {

struct EditorHoverTest : DocumentWindowFixture {
    VectorEditorArea& editor() { return window().vectorEditor(); }
    VectorEditorPage& page() { return *editor().editorPage(); }
    VectorEditorState& state() { return editor().state(); }

    // Two traces of three anchors (zoom 1: screen and drawing points alike).
    void openWithTwoTraces()
    {
        editor().V_OuvrirEditeur();
        QCoreApplication::processEvents();
        editor().V_NouveauDessin();
        Tracet traces;
        for (const float y : {170.0f, 310.0f}) {
            Segm s;
            for (const float x : {150.0f, 300.0f, 450.0f})
                for (const float dx : {-40.0f, 0.0f, 40.0f})
                    s.Points.push_back(PointS{x + dx, y + (dx > 0 ? -50.0f : dx < 0 ? 50.0f : 0.0f)});
            s.NbPoints = 9;
            s.NbSegments = 2;
            s.LongueursSegments = {0, 0};
            traces.push_back(s);
        }
        state().DessinVtg.front().Traces = traces;
        state().PointsTracesVersEcran();
    }

    // A point in the middle of segment 2 of trace 1, on the screen.
    QPoint onSegment()
    {
        const Segm& s = state().DessinVtg.front().Traces[1];
        const QPoint* p = s.PointsEcran.data() + 4;
        const PointS q = coefBez().point(500, p[0], p[1], p[2], p[3]);
        return QPoint(int(std::lround(q.x)), int(std::lround(q.y)));
    }

    QWidget* surface() { return page().imDV; }
    int cursor() { return CursorTable::toolMode(page().imDV); }

    // The waiting tool, as its button would set it.
    void tool(int number)
    {
        state().ModeOutil = std::int16_t(number);
        editor().definirCurseur(number);
    }

    // Repaint by `mode`, then move the pointer from an empty place to
    // `pointer`: the move runs the hit tests and repaints the highlight.
    QImage hoverAndPaint(QPoint pointer, int mode)
    {
        state().ModeRedessin = mode;
        editor().V_EnregEtape(0, false);
        QTest::mouseMove(surface(), QPoint(5, 5));
        QTest::mouseMove(surface(), pointer);
        return page().imDV->composed();
    }
};

TEST_F(EditorHoverTest, SelectedTracesAnchorsAndTheHoveredSegment)
{
    openWithTwoTraces();
    tool(editortools::kAddPoint);
    const QPoint pointer = onSegment();
    const QRgb green = 0x00FF00;

    // Trace 0 selected: its anchors filled; segment 2 of trace 1 in green.
    state().TracesSelect = {"0"};
    V_ReconstruireSelection(state());
    QImage shown = hoverAndPaint(pointer, 10);
    ASSERT_EQ(state().SurvolPoints.Trace, 1);
    ASSERT_EQ(state().SurvolPoints.Segment, 2);
    EXPECT_EQ(shown.pixel(pointer) & 0xFFFFFF, green);
    const Segm& first = state().DessinVtg.front().Traces[1];
    const QPoint firstSegment = first.PointsEcran[1] + (first.PointsEcran[4] - first.PointsEcran[1]) / 2;
    EXPECT_NE(shown.pixel(firstSegment.x(), firstSegment.y() - 1) & 0xFFFFFF, green);
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-editor-selected-traces.png"));

    // Anchors selected instead: the middle anchors of both traces.
    V_ViderSelectionTraces(state());
    for (const int t : {0, 1}) {
        const Segm& s = state().DessinVtg.front().Traces[std::size_t(t)];
        SelectedAnchorScreen a;
        a.trace = t;
        a.point = 4;
        a.ancre = s.PointsEcran[4];
        state().AncresSelect.push_back(a);
        SelectedAnchorDrawing f;
        f.trace = t;
        f.point = 4;
        f.ancre = s.Points[4];
        state().AncresSelectF.push_back(f);
    }
    shown = hoverAndPaint(pointer, 7);
    EXPECT_EQ(shown.pixel(pointer) & 0xFFFFFF, green);
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-editor-selected-anchors.png"));
}

TEST_F(EditorHoverTest, PointerOverTouchingEndsAndInnerAnchors)
{
    openWithTwoTraces();
    // The preferences' weld precision (1 by default) reaches the weld test.
    EXPECT_EQ(state().PrecisionSoudure, window().context().preferences.weldPrecision());
    Tracet& traces = state().DessinVtg.front().Traces;
    // Trace 1's first anchor moved onto trace 0's last one.
    for (int q = 0; q < 3; ++q)
        traces[1].Points[std::size_t(q)] = traces[0].Points[std::size_t(6 + q)];
    state().PointsTracesVersEcran();
    const QPoint end = traces[0].PointsEcran[7];
    V_TestsSurvol(state(), end.x(), end.y());
    EXPECT_TRUE(state().SurvolExtremites[0].Touche && state().SurvolExtremites[1].Touche);
    EXPECT_TRUE(state().SurvolPoints.AncreExtreme);
    EXPECT_FALSE(state().SurvolPoints.AncreInterieure);

    const QPoint inner = traces[0].PointsEcran[4];
    V_TestsSurvol(state(), inner.x(), inner.y());
    EXPECT_FALSE(state().SurvolExtremites[1].Touche);
    EXPECT_TRUE(state().SurvolPoints.AncreInterieure);
}

TEST_F(EditorHoverTest, ThePointerArmsTheWeldAndSplitTools)
{
    openWithTwoTraces();
    Tracet& traces = state().DessinVtg.front().Traces;
    // Trace 1's first anchor moved onto trace 0's last one.
    for (int q = 0; q < 3; ++q)
        traces[1].Points[std::size_t(q)] = traces[0].Points[std::size_t(6 + q)];
    state().PointsTracesVersEcran();
    const QPoint touching = traces[0].PointsEcran[7];
    const QPoint inner = traces[0].PointsEcran[4];
    const QPoint lonelyEnd = traces[0].PointsEcran[1];
    const QPoint empty(40, 460);

    const struct {
        int tool;
        QPoint pointer;
        int cursor;
        const char* what;
    } cases[] = {
        {editortools::kWeld, touching, editortools::kWeldHere, "weld over two touching ends"},
        {editortools::kWeld, lonelyEnd, editortools::kWeld, "weld over an end alone"},
        {editortools::kWeld, inner, editortools::kWeld, "weld over an inner anchor"},
        {editortools::kSplit, inner, editortools::kSplitHere, "split over an inner anchor"},
        {editortools::kSplit, lonelyEnd, editortools::kSplit, "split over an end"},
        {editortools::kSplit, touching, editortools::kSplit, "split over touching ends"},
        {editortools::kSplit, empty, editortools::kSplit, "split over nothing"},
    };
    for (const auto& c : cases) {
        tool(c.tool);
        QTest::mouseMove(surface(), empty + QPoint(1, 0));
        QTest::mouseMove(surface(), c.pointer);
        EXPECT_EQ(cursor(), c.cursor) << c.what;
    }
}

TEST_F(EditorHoverTest, APressSelectsThePointOrTraceUnderThePointer)
{
    openWithTwoTraces();
    const Tracet& traces = state().DessinVtg.front().Traces;
    const auto press = [&](QPoint at, bool shift) {
        holdKeys(shift, false, false);
        QTest::mouseClick(surface(), Qt::LeftButton, {}, at);
        holdKeys(false, false, false);
    };

    tool(editortools::kPointTool);
    // The middle anchor of trace 1: both anchor arrays name it.
    press(traces[1].PointsEcran[4], false);
    ASSERT_EQ(state().AncresSelect.size(), 1u);
    EXPECT_TRUE(V_PointSelectionne(state(), 1, 4));
    EXPECT_EQ(state().AncresSelect[0].ancre, traces[1].PointsEcran[4]);
    EXPECT_EQ(state().AncresSelectF[0].sortie, traces[1].Points[5]);
    // The out-handle of trace 0's middle anchor stands for that anchor; Shift keeps the first.
    press(traces[0].PointsEcran[5], true);
    EXPECT_TRUE(V_PointSelectionne(state(), 0, 4));
    EXPECT_TRUE(V_PointSelectionne(state(), 1, 4));
    // Shift on a selected anchor takes it out.
    press(traces[1].PointsEcran[4], true);
    EXPECT_FALSE(V_PointSelectionne(state(), 1, 4));
    EXPECT_TRUE(V_PointSelectionne(state(), 0, 4));
    ASSERT_EQ(state().AncresSelectF.size(), 1u);
    EXPECT_EQ(state().AncresSelectF[0].trace, 0);

    // The trace tool over trace 1's curve selects that trace with its working copy.
    tool(editortools::kTraceTool);
    press(onSegment(), false);
    EXPECT_EQ(state().TracesSelect, QStringList{"1"});
    ASSERT_EQ(state().TracesTravail.size(), 1u);
    EXPECT_EQ(state().TracesTravail[0].trace, 1);
}

TEST_F(EditorHoverTest, APressOnASegmentOffersItsHandlesToTheInflexion)
{
    openWithTwoTraces();
    const Segm& t = state().DessinVtg.front().Traces[1];
    const QPoint handle = t.PointsEcran[5]; // the first inner handle of segment 2
    const PointS before = t.Points[5];
    const auto drag = [&](QPoint from) {
        QTest::mousePress(surface(), Qt::LeftButton, {}, from);
        QTest::mouseMove(surface(), from + QPoint(10, 12));
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, from + QPoint(10, 12));
    };
    tool(editortools::kAsymmetricInflexion);
    const int steps = int(state().Historique.size());
    // No segment picked yet: the handle is not offered and nothing moves.
    drag(handle);
    EXPECT_EQ(t.Points[5], before);
    EXPECT_EQ(int(state().Historique.size()), steps);
    // A press on segment 2 offers its handles; the handle then follows the pointer.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, onSegment());
    drag(handle);
    EXPECT_EQ(t.Points[5], (PointS{before.x + 10, before.y + 12}));
    EXPECT_EQ(state().Historique.back().operation, 45);
}

} // namespace
