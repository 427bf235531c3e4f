// Editing the anchors of traces: insertion keeps the curve, cuts and splits
// make the right pieces, joins and welds keep the right ends, deletions close
// rings again, and the selection stays on the same traces.
#include "EditorFixtures.h"

#include "vector/edits/TraceEditing.h"
#include "vector/model/VectorEditorState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace editorfixtures;
using namespace traceediting;

namespace {

// Every case works on the first drawing of DessinVtg only; front() needs a default-constructed
// state to hold at least one drawing, and the given traces replace whatever that drawing held.
VectorEditorState withTraces(Tracet traces)
{
    VectorEditorState s;
    s.DessinVtg.front().Traces = std::move(traces);
    return s;
}

// Reads the same first drawing that withTraces writes, so each assertion sees the traces the
// operation left behind.
const Tracet& traces(const VectorEditorState& s) { return s.DessinVtg.front().Traces; }

// The anchors of a trace, in order.
std::vector<QPoint> anchors(const Segm& t)
{
    std::vector<QPoint> out;
    // Points come in triples of in-handle, anchor and out-handle, so starting at 1 and stepping by
    // 3 picks the middles; for NbPoints 9 that reads indexes 1, 4 and 7. It reads PointsEcran, the
    // integer screen points, so results compare as QPoint.
    for (int i = 1; i < t.NbPoints; i += 3)
        out.push_back(t.PointsEcran[std::size_t(i)]);
    return out;
}

struct Pt {
    double x, y;
};

Pt bezier(PointS a, PointS b, PointS c, PointS d, double t)
{
    // Cubic Bézier in Bernstein form; at t 0.5 the weights are 0.125, 0.375, 0.375 and 0.125,
    // which for the arch's control points (0, 0), (0, 100), (300, 100), (300, 0) give (150, 75),
    // its highest point.
    const double u = 1 - t;
    const double k0 = u * u * u, k1 = 3 * t * u * u, k2 = 3 * t * t * u, k3 = t * t * t;
    return Pt{k0 * a.x + k1 * b.x + k2 * c.x + k3 * d.x, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y};
}

// Invariants every operation keeps.
void expectWhole(const Segm& t)
{
    // Only whole triples are allowed, so a trace of n anchors has 3n points in both Points and
    // PointsEcran.
    EXPECT_EQ(t.NbPoints % 3, 0);
    EXPECT_EQ(t.Points.size(), std::size_t(t.NbPoints));
    EXPECT_EQ(t.PointsEcran.size(), std::size_t(t.NbPoints));
    // One segment fewer than anchors: a single-anchor trace has 3 points and 0 segments; the
    // std::max keeps the expected length count at 0 if NbSegments comes out as -1 for an empty
    // trace.
    EXPECT_EQ(t.NbSegments, t.NbPoints / 3 - 1);
    EXPECT_EQ(t.LongueursSegments.size(), std::size_t(std::max(t.NbSegments, 0)));
}

// One segment from (0, 0) to (300, 0) bulging up to y 100 between its handles.
Segm arch() { return trace({Anchor{QPoint(0, 0), QPoint(0, 0), QPoint(0, 100)},
                            Anchor{QPoint(300, 100), QPoint(300, 0), QPoint(300, 0)}}); }

HoverRecord onSegment(int trace, int segment)
{
    // Touche marks the hover as lying on a trace; segments are numbered from 1, as the arch's
    // single segment is addressed as 1 and segment 2 of a one-segment trace counts as stale
    // further down.
    HoverRecord r;
    r.Touche = true;
    r.Trace = trace;
    r.Segment = segment;
    return r;
}

} // namespace

// Each parameter puts the click exactly on the curve; the small values put it close to the first
// anchor, where the first piece is short.
TEST(TraceEditing, InsertionKeepsTheCurveAtEveryParameter)
{
    const Segm before = arch();
    const PointS A = before.Points[1], H1 = before.Points[2], H2 = before.Points[3], B = before.Points[4];
    for (double at : {0.5, 0.02, 0.04, 0.08}) {
        SCOPED_TRACE(at);
        VectorEditorState s = withTraces({before});
        s.SurvolVtg = onSegment(0, 1);
        const Pt p = bezier(A, H1, H2, B, at);
        // A click on the curve must succeed, reporting this engagement and leaving
        // InsertionEchouee false.
        EXPECT_EQ(V_InsererPointClic(s, PointS{float(p.x), float(p.y)}), (Engagement{48, true}));
        EXPECT_FALSE(s.InsertionEchouee);
        const Segm& t = traces(s)[0];
        expectWhole(t);
        // One more anchor makes three, so 9 points, with the new anchor at index 4.
        ASSERT_EQ(t.NbPoints, 9);
        const PointS* q = t.Points.data();
        // The new anchor lands within 0.6 of the clicked point, which was rounded to float.
        EXPECT_LT(std::hypot(q[4].x - p.x, q[4].y - p.y), 0.6);
        // The split parameter, read from the first handle (A to H1 runs up y).
        const double split = q[2].y / 100.0;
        // In a de Casteljau split the first piece's out-handle lies at A + s·(H1 − A); with A (0,
        // 0) and H1 (0, 100) its y is 100·s, so a split at 0.5 puts q[2] at (0, 50). A split of 0
        // would make the division below meaningless, hence this guard.
        ASSERT_GT(split, 0.0);
        for (int k = 0; k < 1000; ++k) {
            const double u = k / 1000.0;
            const Pt want = bezier(A, H1, H2, B, u);
            // Maps the whole-curve parameter u onto the piece that holds it and rescales it to
            // that piece's own 0..1 range; with split 0.5, u 0.75 becomes 0.5 on the second piece.
            const Pt got = u <= split ? bezier(q[1], q[2], q[3], q[4], u / split)
                                      : bezier(q[4], q[5], q[6], q[7], (u - split) / (1 - split));
            // A thousand samples must match the original to 0.01 on both axes, so the split
            // changes the shape nowhere.
            ASSERT_NEAR(got.x, want.x, 0.01) << "u " << u;
            ASSERT_NEAR(got.y, want.y, 0.01) << "u " << u;
        }
    }
}

TEST(TraceEditing, InsertionFarFromTheCurveChangesNothing)
{
    VectorEditorState s = withTraces({arch()});
    s.SurvolVtg = onSegment(0, 1);
    // The click lies far from the arch, whose highest point is (150, 75); the call returns an
    // empty Engagement, sets InsertionEchouee and leaves the trace equal to a fresh arch.
    EXPECT_EQ(V_InsererPointClic(s, PointS{150, 200}), Engagement{});
    EXPECT_TRUE(s.InsertionEchouee);
    EXPECT_EQ(traces(s)[0], arch());
}

TEST(TraceEditing, CuttingAnOpenTraceMakesTwoSharingTheCut)
{
    // Two straight segments along the x axis; segment 2 runs from (100, 0) to (200, 0), so the cut
    // at (150, 0) falls in its middle.
    Segm t = trace({sharp(0, 0), sharp(100, 0), sharp(200, 0)});
    t.Nom = QStringLiteral("Mine");
    VectorEditorState s = withTraces({t});
    s.SurvolVtg = onSegment(0, 2);
    std::vector<int> steps;
    // The callback collects each intermediate engagement before the final one is appended, so
    // steps records the whole order: one step with the same operation number as the insertion
    // above, then the cut.
    const Engagement e = V_DecouperTrace(s, PointS{150, 0}, [&](const Engagement& i) { steps.push_back(i.operation); });
    steps.push_back(e.operation);
    EXPECT_EQ(steps, (std::vector<int>{48, 55}));
    ASSERT_EQ(traces(s).size(), 2u);
    const Segm& first = traces(s)[0];
    const Segm& second = traces(s)[1];
    expectWhole(first);
    expectWhole(second);
    // The cut anchor's position is read back rather than assumed, and checked within 1 because
    // screen points are integers.
    const QPoint cut = anchors(first).back();
    EXPECT_NEAR(cut.x(), 150, 1);
    EXPECT_EQ(anchors(first), (std::vector<QPoint>{QPoint(0, 0), QPoint(100, 0), cut}));
    // The two pieces share the cut: it ends the first, which keeps (0, 0) and (100, 0), and starts
    // the second.
    EXPECT_EQ(anchors(second), (std::vector<QPoint>{cut, QPoint(200, 0)}));
    EXPECT_EQ(first.Nom, QStringLiteral("Mine"));
    EXPECT_EQ(second.Nom, QStringLiteral("Tr 2"));
    EXPECT_EQ(first.Ferme, 0);
    EXPECT_EQ(second.Ferme, 0);
}

TEST(TraceEditing, CuttingAClosedTraceOpensItAtTheCut)
{
    // Five anchors, the last repeating the first, make a closed square; segment 2 is its right
    // side, (100, 0) to (100, 100).
    const Segm ring = trace({sharp(0, 0), sharp(100, 0), sharp(100, 100), sharp(0, 100), sharp(0, 0)}, true);
    VectorEditorState s = withTraces({ring});
    s.SurvolVtg = onSegment(0, 2);
    EXPECT_EQ(V_DecouperTrace(s, PointS{100, 50}, {}).operation, 55);
    ASSERT_EQ(traces(s).size(), 1u);
    const Segm& t = traces(s)[0];
    expectWhole(t);
    // The cut anchor appears at both ends, so the opened trace has one anchor, three points, more
    // than the ring.
    EXPECT_EQ(t.NbPoints, ring.NbPoints + 3);
    EXPECT_EQ(t.Ferme, 0);
    const QPoint cut = anchors(t).front();
    // The opened trace starts at the cut, runs on round the square and returns to the cut; the
    // ring's doubled (0, 0) survives only once, as an ordinary anchor.
    EXPECT_EQ(anchors(t), (std::vector<QPoint>{cut, QPoint(100, 100), QPoint(0, 100), QPoint(0, 0),
                                               QPoint(100, 0), cut}));
    EXPECT_EQ(s.NoSegment, 1);
}

TEST(TraceEditing, SplittingDropsTheAnchorAndItsSegments)
{
    // Anchors sit at points 1, 4, 7, 10 and 13, so point 7 is the third anchor, (20, 0).
    const Segm five = trace({sharp(0, 0), sharp(10, 0), sharp(20, 0), sharp(30, 0), sharp(40, 0)});
    VectorEditorState s = withTraces({five});
    s.SurvolVtg.Trace = 0;
    // Removing (20, 0) drops both segments touching it, leaving (0, 0)–(10, 0) and (30, 0)–(40, 0)
    // as two traces.
    EXPECT_EQ(V_ScinderTrace(s, 7), (Engagement{9, true}));
    ASSERT_EQ(traces(s).size(), 2u);
    EXPECT_EQ(anchors(traces(s)[0]), (std::vector<QPoint>{QPoint(0, 0), QPoint(10, 0)}));
    EXPECT_EQ(anchors(traces(s)[1]), (std::vector<QPoint>{QPoint(30, 0), QPoint(40, 0)}));
    EXPECT_EQ(traces(s)[1].Nom, QStringLiteral("Tr 2"));
    expectWhole(traces(s)[0]);
    expectWhole(traces(s)[1]);
}

TEST(TraceEditing, JoinRunsBothReversedAndNamesTheJoinedTrace)
{
    Segm g = trace({sharp(0, 0), sharp(10, 0), sharp(20, 0)});
    g.LongueursSegments = {1, 2};
    g.Longueur = 3;
    Segm f = trace({sharp(100, 0), sharp(110, 0)});
    f.LongueursSegments = {7};
    f.Longueur = 7;
    // The single-anchor trace sits between the two being joined, so the result's indexes show
    // where the joined trace ends up.
    VectorEditorState s = withTraces({g, trace({sharp(50, 50)}), f});
    s.JonctionTrace1 = 2;
    s.JonctionPoint1 = 1;           // F's first anchor
    s.JonctionTrace2 = 0;
    s.JonctionPoint2 = g.NbPoints - 2; // G's last anchor
    // The return value is the joined trace's index in the shortened list, the same index the hover
    // moves to; the single-anchor trace moves to index 0.
    EXPECT_EQ(V_ReunirTraces(s), 1);
    EXPECT_EQ(s.SurvolVtg.Trace, 1);
    ASSERT_EQ(traces(s).size(), 2u);
    const Segm& joined = traces(s)[1];
    expectWhole(joined);
    // Joining F's first anchor to G's last runs F backwards, (110, 0) then (100, 0), and then G
    // backwards from (20, 0) to (0, 0).
    EXPECT_EQ(anchors(joined), (std::vector<QPoint>{QPoint(110, 0), QPoint(100, 0), QPoint(20, 0), QPoint(10, 0),
                                                    QPoint(0, 0)}));
    // Lengths follow the same order: F's 7, a 0 for the new segment from (100, 0) to (20, 0), then
    // G's 2 and 1 reversed; Longueur sums them to 10.
    EXPECT_EQ(joined.LongueursSegments, (std::vector<std::int32_t>{7, 0, 2, 1}));
    EXPECT_EQ(joined.Longueur, 10);
    EXPECT_EQ(traces(s)[0].Nom, QStringLiteral("Tr 1"));
    EXPECT_EQ(joined.Nom, QStringLiteral("Tr 2"));
}

TEST(TraceEditing, WeldKeepsTheFirstTracesAnchorAndInHandle)
{
    // F's end anchor has in-handle (90, 5), anchor (100, 0) and out-handle (110, -5); G's first
    // anchor has (95, 9), (101, 1) and (107, 9).
    const Segm f = trace({sharp(0, 0), Anchor{QPoint(90, 5), QPoint(100, 0), QPoint(110, -5)}});
    const Segm g = trace({Anchor{QPoint(95, 9), QPoint(101, 1), QPoint(107, 9)}, sharp(200, 0)});
    VectorEditorState s = withTraces({f, g});
    HoverRecord r1, r2;
    r1.Trace = 0;
    r1.Ancre = 4;
    r2.Trace = 1;
    r2.Ancre = 1;
    EXPECT_EQ(V_SouderTraces(s, {r1, r2}), (Engagement{56, true}));
    ASSERT_EQ(traces(s).size(), 1u);
    const Segm& w = traces(s)[0];
    expectWhole(w);
    // The two welded anchors become one, so there is one triple fewer: 6 + 6 − 3 = 9 points.
    EXPECT_EQ(w.NbPoints, f.NbPoints + g.NbPoints - 3);
    EXPECT_EQ(w.PointsEcran[3], QPoint(90, 5));
    EXPECT_EQ(w.PointsEcran[4], QPoint(100, 0));
    // The welded triple keeps F's in-handle and anchor and takes G's out-handle, so the following
    // segment still leaves along G's handle.
    EXPECT_EQ(w.PointsEcran[5], QPoint(107, 9));
    EXPECT_EQ(w.Nom, QStringLiteral("Tr 1"));
}

TEST(TraceEditing, DeletingAnchors)
{
    {
        // Deleting the only anchor of a one-anchor trace removes the whole trace, and the other
        // trace moves down to index 0.
        VectorEditorState s = withTraces({trace({sharp(5, 5)}), trace({sharp(0, 0), sharp(9, 9)})});
        s.SurvolAncreClic.Trace = 0;
        EXPECT_EQ(V_SupprimerPoint(s, 1), (Engagement{38, true}));
        ASSERT_EQ(traces(s).size(), 1u);
        EXPECT_EQ(anchors(traces(s)[0]), (std::vector<QPoint>{QPoint(0, 0), QPoint(9, 9)}));
    }
    for (int first : {1, 13}) { // a closed trace's first anchor, and its closing copy
        SCOPED_TRACE(first);
        // Point 13 is the fifth anchor, the copy of (0, 0) that closes the ring.
        VectorEditorState s =
            withTraces({trace({sharp(0, 0), sharp(100, 0), sharp(100, 100), sharp(0, 100), sharp(0, 0)}, true)});
        s.SurvolAncreClic.Trace = 0;
        EXPECT_EQ(V_SupprimerPoint(s, first).operation, 38);
        EXPECT_TRUE(s.PointSupprime);
        expectWhole(traces(s)[0]);
        // Both copies of (0, 0) go whichever one is named, and the ring closes again on (0, 100):
        // the trace now starts with a copy of its last anchor, and the segment (0, 100)–(100, 0)
        // spans the gap.
        EXPECT_EQ(anchors(traces(s)[0]),
                  (std::vector<QPoint>{QPoint(0, 100), QPoint(100, 0), QPoint(100, 100), QPoint(0, 100)}));
    }
}

TEST(TraceEditing, RemovingATraceKeepsTheSelectionOnTheSameTraces)
{
    Tracet six;
    for (int k = 0; k < 6; ++k)
        six.push_back(trace({sharp(10 * k, 0), sharp(10 * k, 5)}));
    VectorEditorState s = withTraces(six);
    // Selection entries are trace indexes counted from 0, held as strings.
    s.TracesSelect = {QStringLiteral("2"), QStringLiteral("5")};
    V_SupprimerTrace(s, 3);
    // Removing index 3 leaves index 2 alone and renumbers index 5 to 4, so the selection still
    // names the same two traces.
    EXPECT_EQ(s.TracesSelect, (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
    ASSERT_EQ(s.TracesTravail.size(), 2u);
    // TracesTravail holds one entry per selected trace in selection order; the second is the
    // former trace 5.
    EXPECT_EQ(s.TracesTravail[1].PointsEcran, six[5].PointsEcran);
}

TEST(TraceEditing, FoldingAClosedTracesFirstAnchorFoldsItsClosingCopy)
{
    // Four anchors, the last repeating the first; flat anchors carry handles apart from the
    // anchor, so folding has something to move.
    const Segm ring = trace({flat(0, 0), flat(100, 0), flat(100, 100), flat(0, 0)}, true);
    VectorEditorState s = withTraces({ring});
    s.SurvolAncreClic.Trace = 0;
    EXPECT_EQ(V_FaireAngle(s, 1), (Engagement{57, true}));
    const Segm& t = traces(s)[0];
    const int n = t.NbPoints;
    // Indexes 0 and 2 are the first anchor's handles and the last three points are its closing
    // copy; all five must sit on (0, 0), so both ends of the ring stay the same sharp corner.
    for (int i : {0, 2, n - 3, n - 2, n - 1})
        EXPECT_EQ(t.PointsEcran[std::size_t(i)], QPoint(0, 0)) << i;
    // The next anchor's in-handle, point 3, is left alone.
    EXPECT_EQ(t.PointsEcran[3], ring.PointsEcran[3]);
}

// Indexes that name nothing, or an operation that would lose or empty a trace.
TEST(TraceEditing, OperationsOnIndexesNamingNothingChangeNothing)
{
    // Trace 0 has anchors at points 1, 4 and 7, trace 1 at points 1 and 4, and there is no trace 2
    // or beyond.
    const Tracet two = {trace({sharp(0, 0), sharp(10, 0), sharp(20, 0)}), trace({sharp(20, 0), sharp(30, 0)})};
    HoverRecord self0, self1, stale;
    self0.Trace = self1.Trace = 0;
    // self0 and self1 are the two ends of trace 0; stale names trace 5, which does not exist.
    self0.Ancre = 7;
    self1.Ancre = 1;
    stale.Trace = 5;
    stale.Ancre = 1;
    // Every case runs on a fresh copy and passes only if the drawing compares equal afterwards;
    // return values are not checked.
    const std::vector<std::pair<const char*, std::function<void(VectorEditorState&)>>> cases = {
        {"split at the first anchor", [](VectorEditorState& s) { s.SurvolVtg.Trace = 0; V_ScinderTrace(s, 1); }},
        {"split at the last anchor", [](VectorEditorState& s) { s.SurvolVtg.Trace = 0; V_ScinderTrace(s, 7); }},
        {"split at a handle", [](VectorEditorState& s) { s.SurvolVtg.Trace = 0; V_ScinderTrace(s, 3); }},
        {"split a stale trace", [](VectorEditorState& s) { s.SurvolVtg.Trace = 4; V_ScinderTrace(s, 4); }},
        {"weld a trace with itself", [&](VectorEditorState& s) { V_SouderTraces(s, {self0, self1}); }},
        {"weld a stale trace", [&](VectorEditorState& s) { V_SouderTraces(s, {self0, stale}); }},
        {"join a trace with itself", [](VectorEditorState& s) {
             // Points 1 and 7 are trace 0's first and last anchors, so this asks to join a trace
             // to itself.
             s.JonctionTrace1 = s.JonctionTrace2 = 0;
             s.JonctionPoint1 = 1;
             s.JonctionPoint2 = 7;
             V_ReunirTraces(s);
         }},
        {"delete beyond the points", [](VectorEditorState& s) { s.SurvolAncreClic.Trace = 1; V_SupprimerPoint(s, 7); }},
        {"fold a stale trace", [](VectorEditorState& s) { s.SurvolAncreClic.Trace = 2; V_FaireAngle(s, 1); }},
        {"insert on a stale segment", [](VectorEditorState& s) {
             // Trace 1 has one segment, numbered 1, so segment 2 names nothing.
             s.SurvolVtg = onSegment(1, 2);
             V_InsererPointClic(s, PointS{25, 0});
         }},
    };
    for (const auto& [what, run] : cases) {
        VectorEditorState s = withTraces(two);
        run(s);
        EXPECT_EQ(traces(s), two) << what;
    }
}
