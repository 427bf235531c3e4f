// Mirror images, flips and quarter turns of traces, the inversion of the
// selection and the numbers the transformation panel shows for a frame.
#include "VtgFixtures.h"

#include "vector/edits/SelectionInversion.h"
#include "vector/edits/SelectionOps.h"
#include "vector/edits/Symmetries.h"
#include "vector/model/VectorEditorState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A trace through the points given in order (in-handle, anchor, out-handle per
// anchor), screen points equal at zoom 1 about the origin.
Segm traceOf(std::initializer_list<PointS> points)
{
    Segm s;
    s.Points.assign(points.begin(), points.end());
    for (const PointS& p : points)
        s.PointsEcran.push_back(QPoint(int(p.x), int(p.y)));
    s.NbPoints = int(s.Points.size());
    // Points come in threes per anchor, so six points make two anchors and one segment; fewer than
    // three points give -1 here.
    s.NbSegments = s.NbPoints / 3 - 1;
    // std::max keeps a list of under three points from sizing the lengths with -1. Every segment
    // gets length 100, which the joint-symmetry test later sees kept on the first segment.
    s.LongueursSegments.assign(std::size_t(std::max(s.NbSegments, 0)), 100);
    return s;
}

// A trace whose handles lie on their anchors.
Segm sharpTrace(std::initializer_list<PointS> anchors)
{
    Segm s;
    for (const PointS& a : anchors)
        for (int i = 0; i < 3; ++i) {
            s.Points.push_back(a);
            s.PointsEcran.push_back(QPoint(int(a.x), int(a.y)));
        }
    s.NbPoints = int(s.Points.size());
    s.NbSegments = int(anchors.size()) - 1;
    s.LongueursSegments.assign(std::size_t(s.NbSegments), 0);
    return s;
}

// traces() reads the first drawing of the state, so the state must hold at least one drawing
// before any test touches it.
struct SymmetryTest : ::testing::Test {
    VectorEditorState state;
    Tracet& traces() { return state.DessinVtg.front().Traces; }
    // Selected traces are held as their indexes written in decimal. The list is replaced whole and
    // V_ReconstruireSelection then runs on it; select({}) leaves the list empty for the
    // no-selection cases.
    void select(std::initializer_list<int> indexes)
    {
        state.TracesSelect.clear();
        for (const int t : indexes)
            state.TracesSelect.append(QString::number(t));
        V_ReconstruireSelection(state);
    }
};

// The anchor is the middle point of each triple, so nine points yield indexes 1, 4 and 7.
std::vector<PointS> anchorsOf(const Segm& t)
{
    std::vector<PointS> anchors;
    for (int a = 1; a < t.NbPoints; a += 3)
        anchors.push_back(t.Points[std::size_t(a)]);
    return anchors;
}

TEST_F(SymmetryTest, JointSymmetryContinuesTheTraceThroughItsMirrorAndReadsBackWhole)
{
    struct Case {
        bool horizontal;
        std::vector<PointS> expected; // the nine points after
    };
    // Anchors (100, 100) and (200, 150); the axis goes through the last one.
    const Case cases[] = {
        {true,
         {{90, 100}, {100, 100}, {110, 120}, {190, 140}, {200, 150}, {190, 160}, {110, 180}, {100, 200}, {90, 200}}},
        {false,
         {{90, 100}, {100, 100}, {110, 120}, {190, 140}, {200, 150}, {210, 140}, {290, 120}, {300, 100}, {310, 100}}},
    };
    for (const Case& c : cases) {
        // Each case starts again from the same six-point trace, so the second case does not mirror
        // the result of the first.
        traces() = {traceOf({{90, 100}, {100, 100}, {110, 120}, {190, 140}, {200, 150}, {210, 160}})};
        // The hovered trace is the one mirrored.
        state.SurvolVtg.Trace = 0;
        // Horizontal: the axis y = 150 through the last anchor sends (110, 120) to (110, 180) and
        // (100, 100) to (100, 200). Vertical: the axis x = 200 sends (190, 140) to (210, 140) and
        // (100, 100) to (300, 100). The mirrored points follow in reverse order, and the last
        // anchor's out-handle (210, 160) becomes the mirror of its in-handle.
        ASSERT_TRUE(c.horizontal ? V_SymetrieJointiveH(state) : V_SymetrieJointiveV(state));
        const Segm& t = traces()[0];
        ASSERT_EQ(t.NbPoints, 9);
        EXPECT_EQ(t.Points, c.expected);
        EXPECT_EQ(t.PointsEcran.size(), 9u);
        EXPECT_EQ(t.PointsEcran[7], QPoint(int(c.expected[7].x), int(c.expected[7].y)));
        EXPECT_EQ(t.NbSegments, 2);
        // The appended segment gets length 0 while the first keeps the 100 set by traceOf.
        EXPECT_EQ(t.LongueursSegments, (std::vector<std::int32_t>{100, 0}));

        // Written and read back, the three anchors come back as they are.
        const EqVTG back = vtgfixtures::read(vtgfixtures::written(state.DessinVtg.front()));
        vtgfixtures::expectWholeTraces(back);
        ASSERT_EQ(back[0].Traces.size(), 1u);
        EXPECT_EQ(back[0].Traces[0].Points, c.expected);
    }
}

TEST_F(SymmetryTest, JointSymmetryWithoutATraceToMirrorChangesNothing)
{
    Segm empty;
    traces() = {sharpTrace({{10, 10}, {20, 20}}), empty};
    const Tracet before = traces();
    // -1 hovers nothing, 1 is the empty trace, and 2 and 7 lie past the end of the two-trace list.
    for (const int hovered : {-1, 1, 2, 7}) {
        state.SurvolVtg.Trace = hovered;
        EXPECT_FALSE(V_SymetrieJointiveH(state)) << hovered;
        EXPECT_FALSE(V_SymetrieJointiveV(state)) << hovered;
        EXPECT_EQ(traces(), before) << hovered;
    }
}

TEST_F(SymmetryTest, NonJointSymmetryAppendsNamedCopiesTouchingTheSelection)
{
    struct Case {
        bool horizontal;
        std::vector<PointS> copyAnchors;
    };
    // The selection's ink runs from (100, 50) to (300, 80).
    const Case cases[] = {
        {false, {{500, 50}, {300, 80}}},
        {true, {{100, 110}, {300, 80}}},
    };
    for (const Case& c : cases) {
        traces() = {sharpTrace({{100, 50}, {300, 80}}), sharpTrace({{0, 0}, {10, 0}})};
        traces()[0].Texte = QStringLiteral("Devise");
        select({0});
        // The axis is the selection's edge. Vertical: x = 300 sends (100, 50) to (500, 50).
        // Horizontal: y = 80 sends it to (100, 110). In both cases (300, 80) stays put and the
        // anchors keep their order.
        ASSERT_TRUE(V_SymetrieNonJointive(state, c.horizontal));
        ASSERT_EQ(traces().size(), 3u);
        const Segm& copy = traces()[2];
        // The copy goes after every trace, not after the selected one: at index 2 of three, named
        // Tr 3, with the selected trace's text.
        EXPECT_EQ(copy.Nom, QStringLiteral("Tr 3"));
        EXPECT_EQ(copy.Texte, QStringLiteral("Devise"));
        EXPECT_EQ(anchorsOf(copy), c.copyAnchors);
        EXPECT_EQ(copy.PointsEcran[1], QPoint(int(c.copyAnchors[0].x), int(c.copyAnchors[0].y)));
        EXPECT_EQ(anchorsOf(traces()[0]), (std::vector<PointS>{{100, 50}, {300, 80}}));
    }
    traces() = {sharpTrace({{100, 50}, {300, 80}})};
    select({});
    // With nothing selected, no copy is made and the call reports false.
    EXPECT_FALSE(V_SymetrieNonJointive(state, false));
    EXPECT_EQ(traces().size(), 1u);
}

TEST_F(SymmetryTest, FlipsAndQuarterTurnsAboutTheMiddleOfTheAnchors)
{
    struct Case {
        std::vector<PointS> before;
        int kind;
        std::vector<PointS> after;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}}, 3, {{5, -5}, {5, 5}}},
        {{{0, 0}, {10, 4}}, 1, {{0, 4}, {10, 0}}},
        {{{0, 0}, {10, 4}}, 2, {{10, 0}, {0, 4}}},
        {{{0, 0}, {10, 4}}, 3, {{7, -3}, {3, 7}}},
        {{{0, 0}, {10, 4}}, 4, {{3, 7}, {7, -3}}},
    };
    for (const Case& c : cases) {
        Segm t;
        for (const PointS& a : c.before)
            for (int i = 0; i < 3; ++i)
                t.Points.push_back(a);
        // Screen points start as zeros, so the check below shows they are recomputed from the
        // turned anchors.
        t.PointsEcran.assign(t.Points.size(), QPoint());
        t.NbPoints = int(t.Points.size());
        t.NbSegments = 1;
        t.LongueursSegments = {0};
        traces() = {t, sharpTrace({{50, 50}, {60, 60}})};
        select({0});
        // About the anchors' middle (5, 2): kind 1 flips y, giving (0, 4) and (10, 0). Kind 2
        // flips x. Kind 3 maps an offset (dx, dy) to (-dy, dx), so (-5, -2) becomes (2, -5), which
        // is point (7, -3). Kind 4 maps it to (dy, -dx).
        ASSERT_TRUE(V_RetournerPivoter(state, c.kind)) << c.kind;
        EXPECT_EQ(anchorsOf(traces()[0]), c.after) << c.kind;
        EXPECT_EQ(traces()[0].PointsEcran[1], QPoint(int(c.after[0].x), int(c.after[0].y))) << c.kind;
        EXPECT_EQ(anchorsOf(traces()[1]), (std::vector<PointS>{{50, 50}, {60, 60}})) << "unselected";
    }
}

TEST_F(SymmetryTest, AQuarterTurnTurnsTheOpenFrameToo)
{
    traces() = {sharpTrace({{0, 0}, {10, 0}})};
    select({0});
    state.TransfLibreActive = true;
    // The frame spans the same (0, 0) to (10, 0) as the trace.
    state.CadreTransfVtg = construireCadre(0, 0, 10, 0, state.vue());
    ASSERT_TRUE(V_RetournerPivoter(state, 3));
    // Frame points 1 and 8 turn like the anchors: (0, 0) to (5, -5) and (10, 0) to (5, 5).
    EXPECT_EQ(state.CadreTransfVtg.at(1).dessin, (PointS{5, -5}));
    EXPECT_EQ(state.CadreTransfVtg.at(8).dessin, (PointS{5, 5}));
    // The saved copy of the traces is refreshed to the turned ones.
    EXPECT_EQ(state.TracesSauvees, traces());
    select({});
    EXPECT_FALSE(V_RetournerPivoter(state, 3));
}

TEST_F(SymmetryTest, ThePanelNumbersAndTheCentringStepOfAFrame)
{
    struct Case {
        float left, top, right, bottom;
        PointS centre;
        CadreAffiche shown;
        PointS corner; // where centring puts corner 1
    };
    const Case cases[] = {
        {100, 50, 301, 150, {500, 400}, {-400, -350, 201, 100, 201, 100}, {400, 350}},
        {-20, 10, 180.5f, 10, {0, 0}, {-20, 10, 200, 0, 200.5f, 0}, {-100, 0}},
    };
    for (const Case& c : cases) {
        const CadreTransf frame = construireCadre(c.left, c.top, c.right, c.bottom, ZoomView{});
        // Shown x and y are the frame's corner relative to the centre: 100 − 500 = −400 and 50 −
        // 400 = −350. The shown width 200 is whole pixels, while largeurCadre keeps 200.5.
        const CadreAffiche shown = cadreAffiche(frame, c.centre);
        EXPECT_EQ(shown.x, c.shown.x);
        EXPECT_EQ(shown.y, c.shown.y);
        EXPECT_EQ(shown.largeur, c.shown.largeur);
        EXPECT_EQ(shown.hauteur, c.shown.hauteur);
        EXPECT_FLOAT_EQ(shown.largeurCadre, c.shown.largeurCadre);
        EXPECT_FLOAT_EQ(shown.hauteurCadre, c.shown.hauteurCadre);
        // Centring sets only the position. The corner comes out about half the frame before the
        // centre: 500 − 201/2 gives 400, and 400 − 100/2 gives 350.
        const TransfParam p = parametresCentrage(frame, c.centre);
        EXPECT_TRUE(p.position);
        EXPECT_FALSE(p.deplacement || p.dimensions || p.echelle || p.rotation);
        EXPECT_EQ((PointS{p.X, p.Y}), c.corner);
    }
}

TEST_F(SymmetryTest, InvertingTheSelection)
{
    // Three traces of 2, 3 and 2 anchors with every selection list cleared; selectionChangee is
    // called after the lists change, as in the later anchor case.
    const auto reset = [this] {
        traces() = {sharpTrace({{0, 0}, {10, 0}}), sharpTrace({{0, 20}, {10, 20}, {20, 20}}),
                    sharpTrace({{0, 40}, {10, 40}})};
        state.TracesSelect.clear();
        state.AncresSelect.clear();
        state.AncresSelectF.clear();
        state.selectionChangee();
    };
    reset();
    // With nothing selected, the inversion selects every trace.
    ASSERT_TRUE(V_InverserSelection(state));
    EXPECT_EQ(state.TracesSelect, (QStringList{"0", "1", "2"}));

    reset();
    select({1});
    ASSERT_TRUE(V_InverserSelection(state));
    EXPECT_EQ(state.TracesSelect, (QStringList{"0", "2"}));
    // The selection before the inversion is kept in TracesSelectPrec.
    EXPECT_EQ(state.TracesSelectPrec, (QStringList{"1"}));

    reset();
    V_SelectionnerTout(state); // traces and their anchors
    ASSERT_TRUE(V_InverserSelection(state));
    EXPECT_TRUE(state.TracesSelect.isEmpty());
    EXPECT_TRUE(state.AncresSelect.empty() && state.AncresSelectF.empty());

    reset();
    // With one anchor picked (trace 1, point 4), the inversion works on anchors. It picks every
    // other anchor, ordered by trace and then point, and the screen list matches the drawing list
    // entry for entry.
    state.AncresSelectF.push_back(SelectedAnchorDrawing{1, 4, {10, 20}, {10, 20}, {10, 20}});
    state.AncresSelect.push_back(SelectedAnchorScreen{1, 4, {10, 20}, {10, 20}, {10, 20}});
    state.selectionChangee();
    ASSERT_TRUE(V_InverserSelection(state));
    std::vector<std::pair<int, int>> picked;
    for (const SelectedAnchorDrawing& a : state.AncresSelectF)
        picked.emplace_back(a.trace, a.point);
    EXPECT_EQ(picked, (std::vector<std::pair<int, int>>{{0, 1}, {0, 4}, {1, 1}, {1, 7}, {2, 1}, {2, 4}}));
    EXPECT_EQ(state.AncresSelect.size(), state.AncresSelectF.size());
    // Entry 2 is trace 1's first anchor, drawn at (0, 20).
    EXPECT_EQ(state.AncresSelect[2].ancre, QPoint(0, 20));

    traces().clear();
    // With no traces, there is nothing to invert and the call returns false.
    EXPECT_FALSE(V_InverserSelection(state));
}

} // namespace
