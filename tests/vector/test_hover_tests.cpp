// What lies under the pointer in the vector editor: anchors, handles, curves,
// the retained segment, the weld ends, the inflexion handles and the frame.
#include "EditorFixtures.h"

#include "vector/model/BezierTables.h"
#include "vector/look/HoverTests.h"

#include "text/Numbers.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace editorfixtures;

// The traces go to the first page's list. No screen conversion is run, so the screen points stay
// as the traces carry them.
VectorEditorState drawing(Tracet traces)
{
    VectorEditorState s;
    s.DessinVtg.front().Traces = std::move(traces);
    return s;
}

// Builds a record for an anchor hit: touched, on the anchor, with Point and Ancre both set to the
// anchor's point index. Whether the anchor is extreme or inner comes from the caller.
HoverRecord anchorRecord(int trace, int point, bool extreme, bool inner)
{
    HoverRecord r;
    r.Touche = r.SurAncre = true;
    r.AncreExtreme = extreme;
    r.AncreInterieure = inner;
    r.Trace = trace;
    r.Point = r.Ancre = point;
    return r;
}

TEST(HoverPoints, AnchorsHandlesAndCurves)
{
    // A straight trace along y = 50 from x 0 to 200.
    const Segm line = trace({flat(0, 50), flat(200, 50)});
    // These are the expected records for a handle hit (trace 1, point 2, no Ancre) and for a curve
    // hit (trace 0, segment 1, no point flags).
    HoverRecord handleOnCurve;
    handleOnCurve.Touche = handleOnCurve.SurPoignee = true;
    handleOnCurve.Trace = 1;
    handleOnCurve.Point = 2;
    HoverRecord onCurve;
    onCurve.Touche = true;
    onCurve.Trace = 0;
    onCurve.Segment = 1;

    struct Case {
        const char* name;
        Tracet traces;
        QPoint pointer;
        HoverRecord expected;
    };
    // An anchor is hit from 3 pixels to its left (47) but not from 3 pixels to its right (53),
    // matching the half-open box x - 3 <= X < x + 3 of literalPointsTrace. A curve is hit 2 pixels
    // off (52) but not 3 pixels off (53).
    const Case cases[] = {
        {"3 px left of an anchor", {trace({flat(50, 50)})}, {47, 50}, anchorRecord(0, 1, true, false)},
        {"3 px right of an anchor", {trace({flat(50, 50)})}, {53, 50}, HoverRecord{}},
        {"anchor on another trace's curve", {line, trace({sharp(100, 50)})}, {100, 50}, anchorRecord(1, 1, true, false)},
        {"handle on a curve",
         {line, trace({Anchor{QPoint(100, 80), QPoint(100, 80), QPoint(100, 50)}})},
         {100, 50},
         handleOnCurve},
        {"on a curve", {line}, {100, 52}, onCurve},
        {"2 px beyond the curve's reach", {line}, {100, 53}, HoverRecord{}},
        // After an inner handle of trace 0, trace 1's end anchor describes itself only.
        {"anchor after a handle",
         {trace({flat(0, 0), flat(40, 0), Anchor{QPoint(70, 0), QPoint(80, 0), QPoint(100, 100)}, flat(120, 0), flat(160, 0)}),
          trace({sharp(101, 100), flat(300, 300)})},
         {100, 100},
         anchorRecord(1, 1, true, false)},
    };
    // An anchor outranks another trace's curve, and by default a handle outranks the curve beneath
    // it. The last case checks that a later anchor hit starts a fresh record instead of keeping
    // flags from trace 0's handle at the same pixel.
    for (const Case& c : cases)
        EXPECT_EQ(V_TestPointsTrace(drawing(c.traces), c.pointer.x(), c.pointer.y()), c.expected) << c.name;

    // For the tools that act on the lit curve a handle hides no curve: the
    // curve under it is found, the handle only where no curve is; an anchor
    // still comes first.
    const VectorEditorState handleOverLine =
        drawing({line, trace({Anchor{QPoint(100, 80), QPoint(100, 80), QPoint(100, 50)}})});
    EXPECT_EQ(V_TestPointsTrace(handleOverLine, 100, 50, Poignees::SousCourbes), onCurve);
    const VectorEditorState handleAlone = drawing({trace({Anchor{QPoint(100, 80), QPoint(100, 80), QPoint(100, 50)}})});
    HoverRecord handleAloneRecord = handleOnCurve;
    handleAloneRecord.Trace = 0;
    EXPECT_EQ(V_TestPointsTrace(handleAlone, 100, 50, Poignees::SousCourbes), handleAloneRecord);
    EXPECT_EQ(V_TestPointsTrace(drawing({line, trace({sharp(100, 50)})}), 100, 50, Poignees::SousCourbes),
              anchorRecord(1, 1, true, false));
}

TEST(HoverPoints, EndAndInnerAnchors)
{
    // In an open two-anchor trace, points 1 and 4 are both ends and neither is inner.
    const VectorEditorState open = drawing({trace({flat(0, 0), flat(100, 0)})});
    EXPECT_EQ(V_TestPointsTrace(open, 0, 0), anchorRecord(0, 1, true, false));
    EXPECT_EQ(V_TestPointsTrace(open, 100, 0), anchorRecord(0, 4, true, false));

    // A closed trace of four anchors has 12 points, and none of its anchors is extreme. Anchor 4
    // is inner because it lies strictly between point 3 and point NbPoints - 4 = 8; anchors 1 and
    // 10 are not inner.
    const VectorEditorState closed = drawing({trace({flat(0, 0), flat(100, 0), flat(200, 0), flat(300, 0)}, true)});
    EXPECT_EQ(V_TestPointsTrace(closed, 0, 0), anchorRecord(0, 1, false, false));
    EXPECT_EQ(V_TestPointsTrace(closed, 100, 0), anchorRecord(0, 4, false, true));
    EXPECT_EQ(V_TestPointsTrace(closed, 300, 0), anchorRecord(0, 10, false, false));
}

TEST(HoverRetained, SegmentCurveAndAnchors)
{
    // Three anchors: segment 1 along y = 0, segment 2 along x = 200.
    VectorEditorState s = drawing({trace({flat(0, 0), sharp(200, 0), sharp(200, 200)})});
    // The anchors are points 1, 4 and 7, so segment 1 runs over points 1 to 4 and segment 2 over
    // points 4 to 7. These settings make the segment test look at trace 0, and NoSegment picks the
    // segment.
    s.EtatSegment = 0;
    s.TraceSegment = 0;

    struct Case {
        int segment;
        QPoint pointer;
        int expected; // segment found, -1 none
    };
    // Only the chosen segment counts: (200, 100) lies on segment 2 and not on segment 1, and (100,
    // 0) is the other way round. One pixel off, at (201, 100), already misses, which is tighter
    // than the 2-pixel reach of the general curve test.
    const Case cases[] = {
        {1, {100, 0}, 1}, {1, {200, 100}, -1}, {2, {200, 100}, 2}, {2, {100, 0}, -1}, {2, {201, 100}, -1},
    };
    for (const Case& c : cases) {
        s.NoSegment = c.segment;
        const HoverRecord r = V_TestCourbeSegment(s, c.pointer.x(), c.pointer.y());
        EXPECT_EQ(r.Segment, c.expected) << c.segment << " " << c.pointer.x() << "," << c.pointer.y();
        EXPECT_EQ(r.Touche, c.expected != -1);
    }

    s.NoSegment = 2;
    HoverRecord anchor;
    anchor.Touche = true;
    anchor.Trace = 0;
    anchor.Ancre = 7;
    // (198, 202) is 2 pixels off anchor 7 at (200, 200) on each axis. The anchor test for the
    // retained trace reports the trace and Ancre only, not Point or the anchor flags.
    EXPECT_EQ(V_TestAncresTrace(s, 198, 202), anchor);

    // The retained trace removed by an edit: nothing is found.
    s.TraceSegment = 1;
    EXPECT_EQ(V_TestCourbeSegment(s, 200, 100), HoverRecord{});
    EXPECT_EQ(V_TestAncresTrace(s, 200, 200), HoverRecord{});
    // A segment number the trace lacks.
    s.TraceSegment = 0;
    s.NoSegment = 3;
    EXPECT_EQ(V_TestCourbeSegment(s, 200, 200), HoverRecord{});
}

TEST(HoverRetained, RetainsOnlyACurveHit)
{
    VectorEditorState s = drawing({trace({flat(0, 0), flat(100, 0)})});
    // A pointer 1 pixel below the line hits segment 1 as a curve. Retaining it records segment 1,
    // and the 1 passed in is stored in GenreSegment.
    s.SurvolPoints = V_TestPointsTrace(s, 50, 1);
    V_RetenirSegment(s, 1);
    EXPECT_EQ(s.EtatSegment, 0);
    EXPECT_EQ(s.NoSegment, 1);
    EXPECT_EQ(s.GenreSegment, 1);

    VectorEditorState onAnchor = drawing({trace({flat(0, 0), flat(100, 0)})});
    // Hovering the anchor at (0, 0) gives an anchor record. That retains nothing, so EtatSegment
    // stays at -1.
    onAnchor.SurvolPoints = V_TestPointsTrace(onAnchor, 0, 0);
    V_RetenirSegment(onAnchor, 1);
    EXPECT_EQ(onAnchor.EtatSegment, -1);
}

// Traces given in drawing units only.
Segm drawn(std::initializer_list<PointS> anchors, bool closed = false)
{
    // Each anchor is pushed three times, so its handles sit on it. No screen points are made,
    // which suits the weld test because it works in drawing units.
    Segm s;
    for (const PointS a : anchors)
        for (int k = 0; k < 3; ++k)
            s.Points.push_back(a);
    s.NbPoints = int(s.Points.size());
    s.NbSegments = int(anchors.size()) - 1;
    s.Ferme = closed ? 1 : 0;
    return s;
}

TEST(HoverWeld, EndsOfTwoOpenTraces)
{
    struct Case {
        const char* name;
        int precision;
        Tracet traces;
        PointS pointer;
        bool pair;
    };
    // A pair joins the end of trace 0 to the start of trace 1; at precision 2, ends 2 apart pair
    // and ends 4 apart do not. At precision 0, ends at 10.4 and 9.6 (0.8 apart) pair, while 10.4
    // and 10.6 (0.2 apart) pair at neither pointer, so plain distance does not decide. A closed
    // trace's end, or a trace's own two ends, do not pair here.
    const Case cases[] = {
        {"2 apart at precision 2", 2, {drawn({{0, 0}, {100, 0}}), drawn({{102, 0}, {200, 0}})}, {100, 0}, true},
        {"4 apart at precision 2", 2, {drawn({{0, 0}, {100, 0}}), drawn({{104, 0}, {200, 0}})}, {101, 0}, false},
        {"10.4 and 9.6 at 0", 0, {drawn({{0, 0}, {10.4f, 0}}), drawn({{9.6f, 0}, {30, 0}})}, {10, 0}, true},
        {"10.4 and 10.6 at 0, at 10", 0, {drawn({{0, 0}, {10.4f, 0}}), drawn({{10.6f, 0}, {30, 0}})}, {10, 0}, false},
        {"10.4 and 10.6 at 0, at 11", 0, {drawn({{0, 0}, {10.4f, 0}}), drawn({{10.6f, 0}, {30, 0}})}, {11, 0}, false},
        {"closed end on an open end", 2,
         {drawn({{100, 0}, {50, 50}, {0, 0}, {100, 0}}, true), drawn({{100, 0}, {200, 0}})}, {100, 0}, false},
        {"two ends of one trace", 2, {drawn({{0, 0}, {50, 50}, {0, 1}})}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        VectorEditorState s = drawing(c.traces);
        s.PrecisionSoudure = c.precision;
        const PaireSurvol pair = V_TestExtremites(s, c.pointer);
        // pair[1] is touched only when a pair is found. pair[0] then holds end anchor 4 of trace
        // 0, and pair[1] holds start anchor 1 of trace 1.
        EXPECT_EQ(pair[1].Touche, c.pair) << c.name;
        if (c.pair) {
            EXPECT_EQ(pair[0].Trace, 0) << c.name;
            EXPECT_EQ(pair[0].Ancre, 4) << c.name;
            EXPECT_EQ(pair[1].Trace, 1) << c.name;
            EXPECT_EQ(pair[1].Ancre, 1) << c.name;
        }
    }
}

TEST(HoverInflexion, ActiveHandlesAndFoldedOnes)
{
    // Anchor 4 of the trace has its handles folded onto it; anchor 1 has not.
    VectorEditorState s = drawing({trace({flat(0, 0), Anchor{QPoint(100, 1), QPoint(101, 0), QPoint(100, 0)}})});
    // Points 2 and 3 are the handles on either side of the one segment: anchor 1's out-handle and
    // anchor 4's in-handle. Anchor 4 sits at (101, 0), with both of its handles within a pixel of
    // it.
    s.PoigneeActive1 = 2;
    s.PoigneeActive2 = 3;
    HoverRecord r = V_TestPoigneesInflexion(s, 10, 0, 0);
    EXPECT_TRUE(r.SurPoignee);
    EXPECT_EQ(r.Point, 2);
    // A handle that is not active is not taken.
    EXPECT_FALSE(V_TestPoigneesInflexion(s, -10, 0, 0).Touche);
    // Folded: the symmetric tool takes the anchor.
    r = V_TestPoigneesInflexionSym(s, 100, 1, 0);
    EXPECT_TRUE(r.Touche);
    EXPECT_FALSE(r.SurPoignee);
    EXPECT_EQ(r.Point, 4);
    r = V_TestPoigneesInflexionSym(s, 10, 0, 0);
    EXPECT_TRUE(r.SurPoignee);
    EXPECT_EQ(r.Point, 2);
    EXPECT_FALSE(V_TestPoigneesInflexion(s, 10, 0, 3).Touche); // a trace the drawing lacks
}

TEST(HoverFrame, HandlesAndRotationCursors)
{
    VectorEditorState s;
    // A frame under 4 pixels about (100, 100): the centre wins over the corners.
    s.CadreTransfVtg = construireCadre(99, 99, 101.5f, 101.5f, s.vue());
    struct Case {
        QPoint pointer;
        int handle;
        int cursor;
    };
    // The centre of the tiny frame finds handle 9. Pointers 60 pixels out to each side and on two
    // diagonals find no handle (0), but each gets its own cursor number.
    const Case cases[] = {
        {{100, 100}, 9, 49}, {{160, 100}, 0, 45}, {{100, 160}, 0, 47}, {{40, 100}, 0, 44}, {{100, 40}, 0, 42},
        {{160, 160}, 0, 48}, {{40, 40}, 0, 41},
    };
    for (const Case& c : cases) {
        const SurvolCadre r = V_CurseurSurvol(s, c.pointer.x(), c.pointer.y());
        EXPECT_EQ(r.poignee, c.handle) << c.pointer.x() << "," << c.pointer.y();
        EXPECT_EQ(r.curseur, c.cursor) << c.pointer.x() << "," << c.pointer.y();
    }
    // For a 200 by 100 frame, a pointer just right of the top-right corner finds handle 3 and its
    // companion 6, and the middle of the left edge gets cursor 53.
    s.CadreTransfVtg = construireCadre(0, 0, 200, 100, s.vue());
    const SurvolCadre corner = V_CurseurSurvol(s, 201, 1);
    EXPECT_EQ(corner.poignee, 3);
    EXPECT_EQ(corner.compagnon, 6);
    EXPECT_EQ(corner.curseur, 50);
    EXPECT_EQ(V_CurseurSurvol(s, 0, 50).curseur, 53);
}

// The curve search as a plain scan of every sample of every segment.
HoverRecord literalPointsTrace(const VectorEditorState& state, int X, int Y)
{
    // Every point of every trace is tried in order against the half-open box p - 3 <= X < p + 3 on
    // both axes. Each hit replaces the record, and an anchor hit returns at once. A handle hit
    // therefore survives only when no later anchor hits, and the last handle hit wins.
    HoverRecord r;
    const Tracet& traces = state.DessinVtg.front().Traces;
    for (std::size_t t = 0; t < traces.size(); ++t) {
        const Segm& s = traces[t];
        for (int i = 0; i < s.NbPoints; ++i) {
            const QPoint p = s.PointsEcran[std::size_t(i)];
            if (X >= p.x() - 3 && X < p.x() + 3 && Y >= p.y() - 3 && Y < p.y() + 3) {
                r = HoverRecord{};
                r.Touche = true;
                r.Trace = int(t);
                r.Point = i;
                (i % 3 == 1 ? r.SurAncre : r.SurPoignee) = true;
                r.Ancre = i % 3 == 1 ? i : -1;
                // Extreme means point 1 or point NbPoints - 2 of an open trace. Inner means
                // strictly between point 3 and point NbPoints - 4, so a six-point trace has no
                // inner anchor.
                r.AncreExtreme = (i == 1 || i == s.NbPoints - 2) && s.Ferme == 0;
                r.AncreInterieure = 3 < i && i < s.NbPoints - 4;
                if (r.SurAncre)
                    return r;
            }
        }
    }
    // A handle hit ends the search here, so in this scan a handle hides any curve beneath it.
    if (r.Touche)
        return r;
    const BezierTables& b = coefBez();
    for (std::size_t t = 0; t < traces.size(); ++t) {
        const Segm& s = traces[t];
        for (int k = 0; k < s.NbSegments; ++k)
            for (int j = 0; j < b.NbPasBez; ++j) {
                const auto* p = &s.PointsEcran[std::size_t(3 * k + 1)];
                const PointS q = b.point(j, p[0], p[1], p[2], p[3]);
                if (std::abs(X - numbers::roundToInt(q.x)) <= 2 && std::abs(Y - numbers::roundToInt(q.y)) <= 2) {
                    r.Touche = true;
                    r.Trace = int(t);
                    r.Segment = k + 1;
                    return r;
                }
            }
    }
    return r;
}

HoverRecord literalCourbeSegment(const VectorEditorState& state, int X, int Y)
{
    HoverRecord r;
    // Segment NoSegment starts at point 3 * NoSegment - 2, so segment 1 starts at point 1. Its
    // samples are not rounded and must lie within 0.6 of the pointer on both axes.
    const Segm& s = state.DessinVtg.front().Traces[std::size_t(state.TraceSegment)];
    const auto* p = &s.PointsEcran[std::size_t(3 * state.NoSegment - 2)];
    const BezierTables& b = coefBez();
    for (int j = 0; j < b.NbPasBez; ++j) {
        const PointS q = b.point(j, p[0], p[1], p[2], p[3]);
        if (std::abs(float(X) - q.x) < 0.6f && std::abs(float(Y) - q.y) < 0.6f) {
            r.Touche = true;
            r.Trace = state.TraceSegment;
            r.Segment = state.NoSegment;
            return r;
        }
    }
    return r;
}

TEST(HoverCulling, SameRecordsAsTheFullScan)
{
    // The fixed seed repeats every random drawing and pointer from run to run, so the d and i
    // printed on a failure can be replayed.
    QRandomGenerator rng(30);
    for (int d = 0; d < 60; ++d) {
        Tracet traces;
        const int count = rng.bounded(1, 5);
        for (int t = 0; t < count; ++t) {
            Segm s;
            const int anchors = rng.bounded(2, 6);
            for (int a = 0; a < 3 * anchors; ++a) {
                // Screen and drawing points are set equal, and the handles are random. Curves
                // therefore loop and cross, and some points fall outside the picture.
                const QPoint p(rng.bounded(-50, 400), rng.bounded(-50, 400));
                s.PointsEcran.push_back(p);
                s.Points.push_back(PointS{float(p.x()), float(p.y())});
            }
            s.NbPoints = 3 * anchors;
            s.NbSegments = anchors - 1;
            s.Ferme = int(rng.bounded(2));
            traces.push_back(s);
        }
        VectorEditorState s = drawing(traces);
        s.EtatSegment = 0;
        for (int i = 0; i < 40; ++i) {
            // Near a curve sample or anywhere.
            QPoint pointer(rng.bounded(-60, 410), rng.bounded(-60, 410));
            const Segm& t = traces[std::size_t(rng.bounded(count))];
            const int k = rng.bounded(t.NbSegments);
            // Even rounds put the pointer within 4 pixels of a random sample of segment k, so hits
            // and near misses on curves are common. Odd rounds leave the pointer anywhere.
            if (i % 2 == 0) {
                const auto* p = &t.PointsEcran[std::size_t(3 * k + 1)];
                const PointS q = coefBez().point(rng.bounded(1000), p[0], p[1], p[2], p[3]);
                pointer = QPoint(int(q.x) + rng.bounded(-4, 5), int(q.y) + rng.bounded(-4, 5));
            }
            const HoverRecord culled = V_TestPointsTrace(s, pointer.x(), pointer.y());
            ASSERT_EQ(culled, literalPointsTrace(s, pointer.x(), pointer.y())) << d << " " << i;
            // t refers into the local list, and s holds a copy in the same order, so the pointer
            // difference is that trace's index in s as well.
            s.TraceSegment = int(&t - traces.data());
            s.NoSegment = k + 1;
            ASSERT_EQ(V_TestCourbeSegment(s, pointer.x(), pointer.y()), literalCourbeSegment(s, pointer.x(), pointer.y()));
        }
    }
}

TEST(HoverHighlight, SegmentOfACurveTraceOfAPoint)
{
    HoverRecord curve;
    curve.Touche = true;
    curve.Trace = 2;
    curve.Segment = 3;
    // A curve record lights segment 3 of trace 2 with kind 1. An anchor record gives kind 0, and
    // an empty record gives trace -1.
    const editorpaint::Highlight h = surbrillanceSurvol(curve);
    EXPECT_EQ(h.trace, 2);
    EXPECT_EQ(h.kind, 1);
    EXPECT_EQ(h.segment, 3);
    EXPECT_EQ(surbrillanceSurvol(anchorRecord(1, 4, false, false)).kind, 0);
    EXPECT_EQ(surbrillanceSurvol(HoverRecord{}).trace, -1);
}

} // namespace

// The hover index answers as the tests that look at every trace: dense,
// overlapping traces with closed ones, lone anchors, far handles and ends
// that touch, at zooms and weld precisions, the pointer on anchors, handles,
// curves and anywhere.
TEST(HoverIndex, AnswersAsTheLinearTests)
{
    // Each zoom about the centre (300, 200) shrinks or spreads the screen points. For each zoom,
    // 300 traces of one to six anchors are made, with handles at plus and minus reach along a
    // slope of one half.
    QRandomGenerator rng(41);
    for (const float zoom : {1.0f, 2.5f, 0.4f}) {
        VectorEditorState s;
        s.ZoomVtg = zoom;
        s.CentreVtgX = 300;
        s.CentreVtgY = 200;
        Tracet& traces = s.DessinVtg.front().Traces;
        for (int t = 0; t < 300; ++t) {
            Segm seg;
            const int anchors = rng.bounded(1, 7);
            float x = float(rng.bounded(0, 600)), y = float(rng.bounded(0, 400));
            // Every seventh trace from t = 1 starts within 2 units along x of the previous trace's
            // end anchor, so weld pairs exist.
            if (t % 7 == 1 && t > 0) { // starts where an earlier trace ends
                const Segm& before = traces[std::size_t(t - 1)];
                x = before.Points[std::size_t(before.NbPoints - 2)].x + float(rng.bounded(-2, 3));
                y = before.Points[std::size_t(before.NbPoints - 2)].y;
            }
            for (int a = 0; a < anchors; ++a) {
                // Every eleventh trace, from t = 0, has handles 300 units out from its anchors.
                const float reach = t % 11 == 0 ? 300.0f : float(rng.bounded(0, 30));
                for (const float d : {-reach, 0.0f, reach})
                    seg.Points.push_back(PointS{x + d, y + d / 2});
                x += float(rng.bounded(-60, 61));
                y += float(rng.bounded(-60, 61));
            }
            seg.NbPoints = int(seg.Points.size());
            seg.NbSegments = anchors - 1;
            // Every thirteenth trace, from t = 0, is closed.
            seg.Ferme = t % 13 == 0 ? 1 : 0;
            traces.push_back(seg);
        }
        // Screen points are computed from the drawing before any index is prepared. A new index is
        // then prepared for each weld precision.
        s.PointsTracesVersEcran();
        for (const int precision : {0, 1, 6}) {
            s.PrecisionSoudure = precision;
            HoverIndex index;
            index.prepare(s);
            std::vector<QPoint> pointers;
            for (int k = 0; k < 600; ++k) {
                const Segm& t = traces[std::size_t(rng.bounded(int(traces.size())))];
                const QPoint p = t.PointsEcran[std::size_t(rng.bounded(t.NbPoints))];
                // A third of the pointers sit exactly on a point and a third within 4 pixels of
                // one. The last third fall anywhere in x -50 to 1599 and y -50 to 1099.
                pointers.push_back(k % 3 == 0 ? p : k % 3 == 1 ? p + QPoint(rng.bounded(-4, 5), rng.bounded(-4, 5))
                                                                : QPoint(rng.bounded(-50, 1600), rng.bounded(-50, 1100)));
            }
            for (const QPoint p : pointers) {
                ASSERT_EQ(index.testPoints(s, p.x(), p.y()), V_TestPointsTrace(s, p.x(), p.y()))
                    << zoom << " " << p.x() << "," << p.y();
                ASSERT_EQ(index.testPoints(s, p.x(), p.y(), Poignees::SousCourbes),
                          V_TestPointsTrace(s, p.x(), p.y(), Poignees::SousCourbes))
                    << zoom << " " << p.x() << "," << p.y() << " curves under the handles";
                // The end test works in drawing units, so the pointer is first mapped back through
                // the same view.
                const PointS d = s.EcranEntierVersImage(p);
                ASSERT_EQ(index.testEnds(s, d), V_TestExtremites(s, d)) << zoom << " " << precision;
            }
        }
    }
}

// An index told of each change follows it (the traces that changed indexed
// again) and answers as an index made afresh: a trace moved, closed, added,
// removed, several changed, the drawing given back by an undo and a redo.
TEST(HoverIndex, AfterAChangeAnswersAsAFreshIndex)
{
    // The drawing holds 200 random traces, with weld precision 3 and a fixed centre; the zoom
    // stays at its default.
    QRandomGenerator rng(53);
    VectorEditorState s;
    s.CentreVtgX = 300;
    s.CentreVtgY = 200;
    s.PrecisionSoudure = 3;
    Tracet& traces = s.DessinVtg.front().Traces;
    const auto makeTrace = [&] {
        Segm seg;
        const int anchors = rng.bounded(1, 6);
        float x = float(rng.bounded(0, 600)), y = float(rng.bounded(0, 400));
        for (int a = 0; a < anchors; ++a) {
            const float reach = float(rng.bounded(0, 30));
            for (const float d : {-reach, 0.0f, reach})
                seg.Points.push_back(PointS{x + d, y + d / 2});
            x += float(rng.bounded(-40, 41));
            y += float(rng.bounded(-40, 41));
        }
        seg.NbPoints = int(seg.Points.size());
        seg.NbSegments = anchors - 1;
        return seg;
    };
    for (int t = 0; t < 200; ++t)
        traces.push_back(makeTrace());
    // shift moves every point of trace t in drawing units. The screen points follow only when
    // PointsTracesVersEcran runs.
    const auto shift = [&](int t, float dx, float dy) {
        for (PointS& p : traces[std::size_t(t)].Points)
            p = PointS{p.x + dx, p.y + dy};
    };
    Tracet undone, redone;
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<int> named = {}; // the traces it changed, when it can be told so
    };
    // The changes run in order and build on each other. remove stores the list before and after
    // its erase in undone and redone, which undo and redo then restore, and "moved back" reverses
    // the first move. Changes that insert, remove, reorder or restore traces list no numbers, so
    // they are always reported as a whole-drawing change.
    const std::vector<Change> changes = {
        {"move", [&] { shift(17, 25, -12); }, {17}},
        {"close", [&] { traces[40].Ferme = 1; }, {40}},
        {"add", [&] { traces.insert(traces.begin() + 60, makeTrace()); }},
        {"add at the end", [&] { traces.push_back(makeTrace()); }},
        {"remove",
         [&] {
             undone = traces;
             traces.erase(traces.begin() + 5, traces.begin() + 9);
             redone = traces;
         }},
        {"undo", [&] { traces = undone; }},
        {"redo", [&] { traces = redone; }},
        {"several", [&] {
             for (const int t : {0, 33, 34, 150})
                 shift(t, -7, 9);
         }, {0, 33, 34, 150}},
        {"moved back", [&] { shift(17, -25, 12); }, {17}},
        {"swap", [&] { std::swap(traces[70], traces[71]); }},
        {"every trace", [&] {
             for (int t = 0; t < int(traces.size()); ++t)
                 shift(t, 1, 0);
         }},
    };
    const Tracet start = traces;
    // The first pass reports every change for the whole drawing, and the second names the changed
    // traces where a change lists them. Both passes start from the same traces, though the random
    // draws continue between them.
    for (const bool byName : {false, true}) {
        traces = start;
        HoverIndex followed;
        s.PointsTracesVersEcran();
        followed.prepare(s);
        for (const Change& change : changes) {
            // Screen points are recomputed before the index is told of the change and prepared
            // again, so the followed index and the fresh one read the same geometry.
            change.apply();
            s.PointsTracesVersEcran();
            if (byName && !change.named.empty())
                followed.tracesChanged(change.named);
            else
                followed.drawingChanged();
            followed.prepare(s);
            // A fresh index built from scratch is the reference. The followed index must also
            // match the linear V_TestPointsTrace.
            HoverIndex fresh;
            fresh.prepare(s);
            for (int k = 0; k < 400; ++k) {
                const Segm& t = traces[std::size_t(rng.bounded(int(traces.size())))];
                QPoint p = t.PointsEcran[std::size_t(rng.bounded(t.NbPoints))];
                if (k % 2)
                    p += QPoint(rng.bounded(-4, 5), rng.bounded(-4, 5));
                ASSERT_EQ(followed.testPoints(s, p.x(), p.y()), fresh.testPoints(s, p.x(), p.y()))
                    << change.what << (byName ? ", told by name" : "");
                ASSERT_EQ(followed.testPoints(s, p.x(), p.y(), Poignees::SousCourbes),
                          fresh.testPoints(s, p.x(), p.y(), Poignees::SousCourbes)) << change.what;
                ASSERT_EQ(followed.testPoints(s, p.x(), p.y()), V_TestPointsTrace(s, p.x(), p.y())) << change.what;
                const PointS d = s.EcranEntierVersImage(p);
                ASSERT_EQ(followed.testEnds(s, d), fresh.testEnds(s, d)) << change.what;
            }
        }
    }
}
