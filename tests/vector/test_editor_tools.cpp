// The tools' geometry without widgets: Shift snapping, appending anchors,
// moving a selection, selecting by a press and forgetting stale indexes.
#include "EditorFixtures.h"

#include "vector/tools/EditorTools.h"
#include "vector/edits/SelectionOps.h"
#include "vector/model/VectorEditorState.h"

#include <gtest/gtest.h>

using namespace editortools;

namespace {

// EXPECT_FLOAT_EQ allows a few units in the last place, so results such as 100 + 30 need not match
// bit for bit. The label names the failing case.
void expectPoint(PointS actual, PointS expected, const std::string& what)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}

// The offsets of the pointer from the anchor and where Shift puts it.
struct Snap {
    float dx, dy, x, y;
};
// A clearly larger component wins and the other drops to zero. Components close in size give a
// diagonal whose length is the larger component, with each sign taken from the pointer: 30, 26
// becomes 30, 30.
const Snap kSnaps[] = {
    {30, 5, 30, 0},     // mostly horizontal
    {-30, 8, -30, 0},
    {5, -30, 0, -30},   // mostly vertical
    {-8, 30, 0, 30},
    {30, 26, 30, 30},   // diagonals, on the pointer's side
    {30, -26, 30, -30},
    {-30, 26, -30, 30},
    {-30, -26, -30, -30},
    {10, 1, 10, 0},
};

TEST(EditorTools, ShiftSnapsToTheAxesOrTheDiagonal)
{
    const PointS a{100, 200};
    for (const Snap& s : kSnaps) {
        const std::string what = std::to_string(s.dx) + "," + std::to_string(s.dy);
        expectPoint(constrainToAxes(a, PointS{a.x + s.dx, a.y + s.dy}), PointS{a.x + s.x, a.y + s.y}, what);
    }
}

TEST(EditorTools, AppendedAnchorsSnapFromThePreviousOneWithShift)
{
    for (const Snap& s : kSnaps) {
        VectorEditorState state;
        state.DessinVtg.front().Traces.push_back(Segm{});
        state.SurvolVtg.Trace = 0;
        // The first anchor is never snapped.
        appendSegment(state, PointS{100, 200}, true);
        // The second anchor snaps by the same rule as constrainToAxes, measured from the first
        // anchor. That gives six points, one segment and one length entry. Points 3, 4 and 5
        // (in-handle, anchor and out-handle) all sit on the snapped place, and the screen point is
        // recomputed at once.
        appendSegment(state, PointS{100 + s.dx, 200 + s.dy}, true);
        const Segm& t = state.DessinVtg.front().Traces.front();
        ASSERT_EQ(t.NbPoints, 6);
        EXPECT_EQ(t.NbSegments, 1);
        EXPECT_EQ(t.LongueursSegments.size(), 1u);
        const std::string what = std::to_string(s.dx) + "," + std::to_string(s.dy);
        expectPoint(t.Points[1], PointS{100, 200}, what);
        for (const int i : {3, 4, 5})
            expectPoint(t.Points[std::size_t(i)], PointS{100 + s.x, 200 + s.y}, what);
        EXPECT_EQ(t.PointsEcran[4], state.ImageVersEcran(t.Points[4])) << what;
    }
}

TEST(EditorTools, AnAnchorForANameThatIsNoTraceChangesNothing)
{
    VectorEditorState state;
    state.DessinVtg.front().Traces.push_back(editorfixtures::trace({editorfixtures::flat(10, 10)}));
    const Tracet before = state.DessinVtg.front().Traces;
    // With a single trace, -1, 1 and 7 name no trace, so each call must leave the drawing equal to
    // the copy taken before.
    for (const int hovered : {-1, 1, 7}) {
        state.SurvolVtg.Trace = hovered;
        appendSegment(state, PointS{50, 50}, false);
        EXPECT_EQ(state.DessinVtg.front().Traces, before) << hovered;
    }
}

TEST(EditorTools, TranslatingMovesEveryPointOnceWhenATraceAndItsAnchorAreSelected)
{
    using namespace editorfixtures;
    VectorEditorState state;
    Tracet& traces = state.DessinVtg.front().Traces;
    traces.push_back(trace({flat(10, 10), flat(50, 10)}));
    traces.push_back(trace({flat(10, 80), flat(50, 80)}));
    // Trace 0 is selected whole and its anchor 4 is selected as well; applying both selections
    // would move that anchor twice. Trace 1 has only anchor 1 selected.
    state.TracesSelect = {QStringLiteral("0")};
    // Anchor 4 of trace 0 (selected whole) and anchor 1 of trace 1.
    for (const auto& [t, p] : {std::pair{0, 4}, std::pair{1, 1}}) {
        const Segm& s = traces[std::size_t(t)];
        // Each selected anchor is recorded with its in-handle, anchor and out-handle, at indexes p
        // - 1, p and p + 1. The record is kept once in drawing units and once in screen units.
        state.AncresSelectF.push_back(SelectedAnchorDrawing{t, p, s.Points[std::size_t(p - 1)], s.Points[std::size_t(p)],
                                                            s.Points[std::size_t(p + 1)]});
        state.AncresSelect.push_back(SelectedAnchorScreen{t, p, s.PointsEcran[std::size_t(p - 1)],
                                                          s.PointsEcran[std::size_t(p)], s.PointsEcran[std::size_t(p + 1)]});
    }
    // Moving by (5, -2) takes (50, 10) to (55, 8), not to (60, 6). The unselected anchor of trace
    // 1 stays where it was.
    ASSERT_TRUE(translateSelection(state, PointS{5, -2}));
    expectPoint(traces[0].Points[1], PointS{15, 8}, "trace 0, first anchor");
    expectPoint(traces[0].Points[4], PointS{55, 8}, "trace 0, second anchor");
    expectPoint(traces[1].Points[1], PointS{15, 78}, "trace 1, selected anchor");
    expectPoint(traces[1].Points[4], PointS{50, 80}, "trace 1, other anchor");
    EXPECT_EQ(traces[1].PointsEcran[1], state.ImageVersEcran(traces[1].Points[1]));
    // The selected anchors' records follow their points.
    expectPoint(state.AncresSelectF[0].ancre, PointS{55, 8}, "record of trace 0");
    expectPoint(state.AncresSelectF[1].ancre, PointS{15, 78}, "record of trace 1");

    VectorEditorState empty;
    empty.DessinVtg.front().Traces = traces;
    // With nothing selected, the translation reports false.
    EXPECT_FALSE(translateSelection(empty, PointS{5, 5}));
}

TEST(EditorTools, APressRecordThatNamesNoAnchorSelectsNothing)
{
    using namespace editorfixtures;
    VectorEditorState state;
    state.DessinVtg.front().Traces.push_back(trace({flat(10, 10), flat(50, 10)}));
    // record builds a press the way a hover test would. It is touched when on an anchor or a
    // handle, and Ancre is set only for an anchor.
    const auto record = [](bool anchor, bool handle, int trace, int point) {
        HoverRecord r;
        r.Touche = anchor || handle;
        r.SurAncre = anchor;
        r.SurPoignee = handle;
        r.Trace = trace;
        r.Point = point;
        r.Ancre = anchor ? point : -1;
        return r;
    };
    const struct {
        HoverRecord hovered;
        const char* what;
    } cases[] = {
        {record(true, false, 1, 1), "a trace past the last"},
        {record(true, false, 0, 7), "an anchor past the points"},
        {record(true, false, 0, 3), "an anchor index that is a handle's"},
        {record(false, true, 0, -1), "a handle without a point"},
        {record(false, true, 0, 6), "a handle past the points"},
        {record(false, false, 0, 1), "a curve"},
    };
    // The trace has two anchors, so it has points 0 to 5 with anchors at 1 and 4. Each record
    // names something outside that range, a handle index taken as an anchor, or a plain curve, and
    // none of them may select anything.
    for (const auto& c : cases) {
        selectPoint(state, c.hovered, false);
        EXPECT_TRUE(state.AncresSelect.empty() && state.AncresSelectF.empty()) << c.what;
    }
    // The in-handle of the last anchor stands for it.
    selectPoint(state, record(false, true, 0, 3), false);
    // Point 3 was rejected above as an anchor, but as a handle it is accepted and selects anchor
    // 4.
    EXPECT_TRUE(V_PointSelectionne(state, 0, 4));

    // -1 and 1 both lie outside the single trace's index range.
    for (const int t : {-1, 1}) {
        selectTrace(state, t);
        EXPECT_TRUE(state.TracesSelect.isEmpty()) << t;
    }
    // Pressing a selected trace again keeps it once.
    selectTrace(state, 0);
    selectTrace(state, 0);
    EXPECT_EQ(state.TracesSelect, QStringList{"0"});
    // TracesTravail grows with the selection and likewise holds trace 0 only once.
    EXPECT_EQ(state.TracesTravail.size(), 1u);
}

TEST(EditorTools, KeptToolIndexesPastTheTracesCountAsNone)
{
    using namespace editorfixtures;
    VectorEditorState state;
    state.DessinVtg.front().Traces.push_back(trace({flat(10, 10), flat(50, 10)}));
    // Each index below points past the one trace (index 0) or past its six points (0 to 5), or
    // names a segment the trace lacks. SurvolExtremites[1] names trace 1, though only trace 0
    // exists.
    state.JonctionTrace1 = 3;
    state.JonctionPoint1 = 1;
    state.PremierePrise = true;
    state.JonctionTrace2 = 0;
    state.JonctionPoint2 = 40;
    state.SurvolPoints.Trace = 2;
    state.SurvolPoints.Touche = true;
    state.SurvolExtremites[1].Trace = 1;
    state.EtatSegment = 0;
    state.TraceSegment = 0;
    state.NoSegment = 2; // the trace has one segment
    // A stale join trace also clears PremierePrise. Stale hover records return to their defaults,
    // and a stale retained segment puts EtatSegment back to -1.
    state.oublierIndexPerimes();
    EXPECT_EQ(state.JonctionTrace1, -1);
    EXPECT_FALSE(state.PremierePrise);
    EXPECT_EQ(state.JonctionPoint2, -1);
    EXPECT_EQ(state.SurvolPoints, HoverRecord{});
    EXPECT_EQ(state.SurvolExtremites[1], HoverRecord{});
    EXPECT_EQ(state.EtatSegment, -1);
}

} // namespace
