// The editor's selection: membership, select-all and re-selection, copy, cut
// and delete into the clipboard of traces, and the preparation and drag of a
// transformation.
#include "EditorFixtures.h"

#include "vector/edits/SelectionOps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace editorfixtures;

VectorEditorState drawing(Tracet traces)
{
    // Fills the first drawing of a default state, so every test works on
    // `s.DessinVtg.front().Traces` through `traces()` below.
    VectorEditorState s;
    s.DessinVtg.front().Traces = std::move(traces);
    return s;
}

Tracet& traces(VectorEditorState& s) { return s.DessinVtg.front().Traces; }

// Pushes one screen record and one drawing record together, so that `AncresSelect` and
// `AncresSelectF` keep the same length and order, as the tests that compare them index by index
// expect. `trace` and `point` must lie inside the drawing, since the `ancre` copy indexes `Points`
// unchecked.
void selectAnchor(VectorEditorState& s, int trace, int point)
{
    SelectedAnchorScreen a;
    a.trace = trace;
    a.point = point;
    s.AncresSelect.push_back(a);
    SelectedAnchorDrawing f;
    f.trace = trace;
    f.point = point;
    f.ancre = traces(s)[std::size_t(trace)].Points[std::size_t(point)];
    s.AncresSelectF.push_back(f);
}

// The anchors of a trace as x coordinates.
std::vector<int> anchorXs(const Segm& t)
{
    std::vector<int> xs;
    // Points come in threes, with the in-handle, the anchor and the out-handle, so anchors sit at
    // 1, 4, 7 and so on. For five anchors `NbPoints` is 15 and the loop reads indices 1, 4, 7, 10
    // and 13.
    for (int i = 1; i < t.NbPoints; i += 3)
        xs.push_back(int(t.Points[std::size_t(i)].x));
    return xs;
}

Segm fiveAnchors(bool closed = false)
{
    // Five anchors on y = 0 at x = 0, 100, 200, 300 and 400, which are points 1, 4, 7, 10 and 13.
    return trace({flat(0, 0), flat(100, 0), flat(200, 0), flat(300, 0), flat(400, 0)}, closed);
}

TEST(Selection, MembershipFollowsTheLists)
{
    VectorEditorState s = drawing({fiveAnchors(), fiveAnchors()});
    selectAnchor(s, 1, 4);
    s.TracesSelect = {"0"};
    // Anchor membership is looked up in `AncresSelect` by trace and point. Trace membership is
    // looked up in `TracesSelect`, which holds trace indices as strings.
    EXPECT_TRUE(V_PointSelectionne(s, 1, 4));
    EXPECT_FALSE(V_PointSelectionne(s, 0, 4));
    EXPECT_TRUE(V_TraceSelectionnee(s, 0));
    // Lists replaced by others of the same length, as a restored step does.
    yN3pts other(1);
    other[0].trace = 0;
    other[0].point = 7;
    s.AncresSelect = other;
    s.TracesSelect = QStringList{"1"};
    EXPECT_TRUE(V_PointSelectionne(s, 0, 7));
    EXPECT_FALSE(V_PointSelectionne(s, 1, 4));
    EXPECT_TRUE(V_TraceSelectionnee(s, 1));
    EXPECT_FALSE(V_TraceSelectionnee(s, 0));
}

TEST(Selection, ClearingAfterAnAddedAnchorForgetsAnchorsAndPreviousTraces)
{
    VectorEditorState s = drawing({fiveAnchors(), fiveAnchors()});
    selectAnchor(s, 1, 4);
    s.TracesSelect = {"0"};
    s.TracesSelectPrec = {"1"};
    // Empties both anchor lists and the previous trace selection. The current `TracesSelect` is
    // kept.
    V_ViderSelectionCopie(s);
    EXPECT_FALSE(V_PointSelectionne(s, 1, 4));
    EXPECT_TRUE(s.AncresSelectF.empty());
    EXPECT_TRUE(s.TracesSelectPrec.isEmpty());
    // The current trace selection stays.
    EXPECT_TRUE(V_TraceSelectionnee(s, 0));
}

TEST(Selection, SelectAllAndReselect)
{
    VectorEditorState empty;
    empty.TracesSelectPrec = {"0"};
    empty.AncresSelectPrec.resize(1);
    // With no traces, select-all leaves the selection empty and also clears the previous lists
    // seeded just above.
    V_SelectionnerTout(empty);
    EXPECT_TRUE(empty.TracesSelect.isEmpty());
    EXPECT_TRUE(empty.AncresSelect.empty());
    EXPECT_TRUE(empty.TracesSelectPrec.isEmpty());
    EXPECT_TRUE(empty.AncresSelectPrec.empty());

    VectorEditorState s = drawing({fiveAnchors(), trace({flat(0, 50), flat(50, 50)})});
    // Point 4 of trace 0 is selected before select-all. Five anchors plus two give seven entries,
    // so the anchor is not counted twice.
    selectAnchor(s, 0, 4); // selected before: selected once after
    V_SelectionnerTout(s);
    EXPECT_EQ(s.TracesSelect, (QStringList{"0", "1"}));
    EXPECT_EQ(s.AncresSelect.size(), s.AncresSelectF.size());
    EXPECT_EQ(s.AncresSelect.size(), 7u);
    ASSERT_EQ(s.TracesTravail.size(), 2u);
    // `TracesTravail` holds one working copy per selected trace.
    EXPECT_EQ(s.TracesTravail[1].Points, traces(s)[1].Points);

    // Traces: cleared, then re-selected.
    const QStringList tracesBefore = s.TracesSelect;
    V_ViderSelectionTraces(s);
    EXPECT_TRUE(s.TracesSelect.isEmpty());
    V_Reselectionner(s);
    EXPECT_EQ(s.TracesSelect, tracesBefore);
    EXPECT_EQ(s.TracesTravail.size(), 2u);

    // Anchors: kept, cleared, then re-selected.
    const yN3pts anchorsBefore = s.AncresSelect;
    const yF3pts anchorsBeforeF = s.AncresSelectF;
    // Anchors are only re-selected if they were kept first. Clearing alone would leave nothing for
    // `V_Reselectionner` to restore.
    V_GarderSelectionPoints(s);
    V_ViderSelectionPoints(s);
    EXPECT_FALSE(V_PointSelectionne(s, 0, 4));
    V_Reselectionner(s);
    EXPECT_EQ(s.AncresSelect, anchorsBefore);
    EXPECT_EQ(s.AncresSelectF, anchorsBeforeF);
    EXPECT_TRUE(V_PointSelectionne(s, 0, 4));
}

TEST(Selection, RecalculatingTheTracesMovesTheStoredSelectionWithThem)
{
    VectorEditorState s = drawing({fiveAnchors(), trace({flat(0, 50), flat(50, 50)})});
    selectAnchor(s, 0, 4);
    // Trace 0's anchor at point 4 is stored among the previous anchors. The two anchors added
    // after it are not.
    V_GarderSelectionPoints(s); // kept for re-selection too
    selectAnchor(s, 1, 4);
    // Point 5 is the out-handle of the second anchor (5 % 3 == 2), not an anchor, so the
    // recalculation must skip it.
    selectAnchor(s, 0, 5); // names a handle: left alone
    s.TracesSelect = {"1"};
    // Rebuilds the working traces from `TracesSelect = {"1"}`, which gives the single entry
    // checked at the end.
    V_ReconstruireSelection(s);
    // This record points at trace 9 of a two-trace drawing. It stays as the default value.
    s.AncresSelectF.push_back(SelectedAnchorDrawing{}); // names no trace
    s.AncresSelectF.back().trace = 9;
    s.AncresSelectF.back().point = 1;
    const PointS handleBefore = s.AncresSelectF[2].ancre;
    for (Segm& t : traces(s))
        for (std::size_t i = 0; i < t.Points.size(); ++i) {
            t.Points[i].y += 7;
            t.PointsEcran[i].ry() += 7;
        }
    // Every point moved down by 7. The recalculation must refresh the in-handle, anchor and
    // out-handle of each anchor record from its trace, in the current and the previous lists and
    // for screen and drawing.
    V_RecalculerTraces(s);
    const auto follows = [&](const SelectedAnchorDrawing& a) {
        const Segm& t = traces(s)[std::size_t(a.trace)];
        // An anchor record follows its trace when its in-handle, anchor and out-handle equal the
        // points at `point - 1`, `point` and `point + 1`.
        return a.entree == t.Points[std::size_t(a.point - 1)] && a.ancre == t.Points[std::size_t(a.point)]
               && a.sortie == t.Points[std::size_t(a.point + 1)];
    };
    EXPECT_TRUE(follows(s.AncresSelectF[0]));
    EXPECT_TRUE(follows(s.AncresSelectF[1]));
    EXPECT_EQ(s.AncresSelectF[2].ancre, handleBefore);
    EXPECT_EQ(s.AncresSelectF[3].ancre, PointS{});
    EXPECT_EQ(s.AncresSelect[1].ancre, traces(s)[1].PointsEcran[4]);
    ASSERT_EQ(s.AncresSelectPrecF.size(), 1u);
    EXPECT_TRUE(follows(s.AncresSelectPrecF[0]));
    EXPECT_EQ(s.AncresSelectPrec[0].ancre, traces(s)[0].PointsEcran[4]);
    ASSERT_EQ(s.TracesTravail.size(), 1u);
    EXPECT_EQ(s.TracesTravail[0].Points, traces(s)[1].Points);
}

TEST(Selection, CopyCutAndDelete)
{
    // Two separate runs of one trace: two clipboard traces, the drawing unchanged.
    VectorEditorState s = drawing({fiveAnchors()});
    for (const int point : {1, 4, 13})
        selectAnchor(s, 0, point);
    // With `true` the call copies only. The returned `enregistrer` is false, and the drawing and
    // the selection stay as they were.
    EXPECT_EQ(V_CopierSelection(s, true), (Engagement{3, false}));
    ASSERT_EQ(s.PressePapiersVtg.size(), 2u);
    EXPECT_EQ(anchorXs(s.PressePapiersVtg[0]), (std::vector<int>{0, 100}));
    EXPECT_EQ(s.PressePapiersVtg[0].NbSegments, 1);
    EXPECT_EQ(anchorXs(s.PressePapiersVtg[1]), (std::vector<int>{400}));
    EXPECT_EQ(traces(s).size(), 1u);
    EXPECT_EQ(s.AncresSelect.size(), 3u);

    // Cut the middle one of three anchors: two one-anchor traces stay.
    VectorEditorState cut = drawing({trace({flat(0, 0), flat(100, 0), flat(200, 0)})});
    // Point 4 is the middle anchor at x = 100. Cutting it splits the trace into the anchors at 0
    // and 200, each without a segment. Cutting records the step and clears the anchor selection.
    selectAnchor(cut, 0, 4);
    EXPECT_EQ(V_CopierSelection(cut, false), (Engagement{2, true}));
    ASSERT_EQ(traces(cut).size(), 2u);
    EXPECT_EQ(anchorXs(traces(cut)[0]), (std::vector<int>{0}));
    EXPECT_EQ(anchorXs(traces(cut)[1]), (std::vector<int>{200}));
    EXPECT_EQ(traces(cut)[1].NbSegments, 0);
    ASSERT_EQ(cut.PressePapiersVtg.size(), 1u);
    EXPECT_EQ(cut.PressePapiersVtg[0].NbSegments, 0);
    EXPECT_TRUE(cut.AncresSelect.empty());

    // Delete a selected trace: the clipboard is emptied.
    cut.TracesSelect = {"1"};
    // Deleting the selected trace 1 records the step, empties the clipboard and clears the trace
    // selection.
    EXPECT_EQ(V_SupprimerSelection(cut), (Engagement{62, true}));
    EXPECT_TRUE(cut.PressePapiersVtg.empty());
    ASSERT_EQ(traces(cut).size(), 1u);
    EXPECT_EQ(anchorXs(traces(cut)[0]), (std::vector<int>{0}));
    EXPECT_TRUE(cut.TracesSelect.isEmpty());
}

TEST(Selection, NothingSelectedOrStaleChangesNothing)
{
    struct Case {
        const char* name;
        QStringList traces;
        int anchorTrace; // -1 none
    };
    // The first case selects nothing. The other two name a trace index 3 and an anchor in trace 2,
    // both past the only trace. Each case must leave the drawing and the clipboard unchanged and
    // record nothing.
    const Case cases[] = {{"nothing", {}, -1}, {"a trace past the last", {"3"}, -1}, {"an anchor past the last trace", {}, 2}};
    for (const Case& c : cases) {
        VectorEditorState s = drawing({fiveAnchors()});
        s.PressePapiersVtg = {trace({flat(1, 1), flat(2, 2)})};
        s.TracesSelect = c.traces;
        if (c.anchorTrace >= 0) {
            s.AncresSelect.resize(1);
            s.AncresSelect[0].trace = c.anchorTrace;
            s.AncresSelect[0].point = 1;
        }
        const Tracet before = traces(s);
        const Tracet clipboard = s.PressePapiersVtg;
        EXPECT_FALSE(V_CopierSelection(s, false).enregistrer) << c.name;
        EXPECT_FALSE(V_SupprimerSelection(s).enregistrer) << c.name;
        EXPECT_EQ(traces(s), before) << c.name;
        EXPECT_EQ(s.PressePapiersVtg, clipboard) << c.name;
    }
}

TEST(Selection, RunsOfAClosedTraceAreOpen)
{
    VectorEditorState s = drawing({fiveAnchors(true)});
    // Anchors two and three of a closed trace. Cutting a part of a closed trace leaves both the
    // clipboard run and the remaining traces open.
    selectAnchor(s, 0, 4);
    selectAnchor(s, 0, 7);
    V_CopierSelection(s, false);
    ASSERT_EQ(s.PressePapiersVtg.size(), 1u);
    EXPECT_EQ(s.PressePapiersVtg[0].Ferme, 0);
    for (const Segm& rest : traces(s))
        EXPECT_EQ(rest.Ferme, 0);

    VectorEditorState whole = drawing({fiveAnchors(true)});
    // All five anchors are selected, so the copied run is the whole trace and stays closed.
    for (const int point : {1, 4, 7, 10, 13})
        selectAnchor(whole, 0, point);
    V_CopierSelection(whole, true);
    ASSERT_EQ(whole.PressePapiersVtg.size(), 1u);
    EXPECT_EQ(whole.PressePapiersVtg[0].Ferme, 1);
}

TEST(Selection, PrepareATransformation)
{
    VectorEditorState one = drawing({fiveAnchors()});
    selectAnchor(one, 0, 7);
    int shown = 0;
    one.crochetsTransf.V_AfficherCadreTransf = [&shown] { ++shown; };
    // A single selected anchor with `true` prepares nothing and does not call the frame display
    // hook.
    V_PreparerTransf(one, true);
    EXPECT_TRUE(one.PointsTransf.empty());
    EXPECT_TRUE(one.TracesApercu.empty());
    EXPECT_EQ(shown, 0);

    // Anchors 2 and 3 of five: moved alone, measured with their neighbours.
    VectorEditorState two = drawing({trace({sharp(0, 0), sharp(100, 0), sharp(200, 0), sharp(300, 0), sharp(400, 0)})});
    selectAnchor(two, 0, 4);
    selectAnchor(two, 0, 7);
    two.crochetsTransf.V_AfficherCadreTransf = [&shown] { ++shown; };
    // Anchors at x = 100 and 200 are prepared. The preview trace extends to one neighbour on each
    // side, x = 0 to 300, and frame points 1 and 8 are measured over that span.
    V_PreparerTransf(two, true);
    using Pair = std::pair<std::int32_t, std::int32_t>;
    EXPECT_EQ(two.PointsTransf, (std::vector<Pair>{{0, 4}, {0, 7}}));
    ASSERT_EQ(two.TracesApercu.size(), 1u);
    EXPECT_EQ(anchorXs(two.TracesApercu[0]), (std::vector<int>{0, 100, 200, 300}));
    EXPECT_EQ(two.CadreTransfVtg.at(1).dessin, (PointS{0, 0}));
    EXPECT_EQ(two.CadreTransfVtg.at(8).dessin, (PointS{300, 0}));
    EXPECT_EQ(shown, 1);

    // No anchor selected: every anchor of the selected traces.
    VectorEditorState traced = drawing({fiveAnchors(), trace({flat(0, 50), flat(50, 50)})});
    traced.TracesSelect = {"1"};
    // With `false` and no anchors selected, every anchor of each selected trace is taken. Trace 1
    // has two anchors, at points 1 and 4.
    V_PreparerTransf(traced, false);
    EXPECT_EQ(traced.PointsTransf, (std::vector<Pair>{{1, 1}, {1, 4}}));
}

TEST(Selection, DragAndRotationByTheFrame)
{
    VectorEditorState s = drawing({trace({sharp(0, 0), sharp(100, 0)}), trace({sharp(0, 50), sharp(50, 50)})});
    s.TracesSelect = {"1"};
    V_PreparerTransf(s, false);
    // The call with 0 starts the drag at (10, 10). The call with 1 then moves by the difference,
    // (5, 10), so trace 1's first anchor goes from (0, 50) to (5, 60) and its screen point (50,
    // 50) goes to (55, 60).
    V_DeplacerSelection(s, PointS{10, 10}, 0);
    V_DeplacerSelection(s, PointS{15, 20}, 1);
    EXPECT_EQ(traces(s)[1].Points[1], (PointS{5, 60}));
    EXPECT_EQ(traces(s)[1].PointsEcran[4], QPoint(55, 60));
    EXPECT_EQ(traces(s)[0].Points[1], (PointS{0, 0}));
    // Frame point 9 moves by the same (5, 10), from (25, 50) to (30, 60).
    EXPECT_EQ(s.CadreTransfVtg.at(9).dessin, (PointS{30, 60}));
    // After the drag, the saved traces equal the moved drawing.
    EXPECT_EQ(s.TracesSauvees, traces(s));

    // A quarter turn about (0, 0), from directions on both sides of the y axis.
    VectorEditorState r = drawing({trace({sharp(10, 0), sharp(-10, 0)})});
    r.CadreTransfVtg.at(9).dessin = PointS{0, 0};
    r.PointsTransf = {{0, 1}, {0, 4}};
    // Points 1 and 4, at (10, 0) and (-10, 0), turn a quarter about frame point 9 at (0, 0). They
    // end at (0, 10) and (0, -10).
    V_TournerPointsSelect(r, float(M_PI / 2));
    EXPECT_NEAR(traces(r)[0].Points[1].x, 0, 1e-4);
    EXPECT_NEAR(traces(r)[0].Points[1].y, 10, 1e-4);
    EXPECT_NEAR(traces(r)[0].Points[4].x, 0, 1e-4);
    EXPECT_NEAR(traces(r)[0].Points[4].y, -10, 1e-4);
    EXPECT_EQ(traces(r)[0].PointsEcran[4], QPoint(0, -10));
}

} // namespace
