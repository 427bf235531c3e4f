/*
 * Tests what the pointer is over in the vector editor: anchors and handles within a small box,
 * curve segments sampled from the Bézier tables within a tolerance, and the ends of open traces
 * within the weld box. Further tests cover inflexion handles, the handles of selected anchors and
 * the transformation frame's records. V_TestsSurvol runs the main tests on each move and stores
 * their records in the state, and uses HoverIndex when one is given. HoverIndex is a grid of
 * 32-pixel cells holding entries tagged by slot rather than by trace. A changed trace leaves its
 * slot dead (mapped to -1) and gets a fresh slot, and the grid is rebuilt once dead entries exceed
 * live ones by 4096. Queries sort what they find so that their answers match the linear tests'
 * order.
 */
#include "vector/look/HoverTests.h"

#include "vector/model/BezierTables.h"
#include "vector/model/TraceChanges.h"

#include "text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The traces of the first drawing, or null when there is none.
const Tracet* tracesOf(const VectorEditorState& state)
{
    return state.DessinVtg.empty() ? nullptr : &state.DessinVtg.front().Traces;
}

// The points a test may read: NbPoints, at most the screen points held.
int screenCount(const Segm& trace)
{
    // The screen points a test may index: NbPoints bounded by the screen points held and by zero.
    return std::max(0, std::min(trace.NbPoints, int(trace.PointsEcran.size())));
}

int drawingCount(const Segm& trace)
{
    // The same bound for the drawing-unit Points, which the weld and symmetry tests read.
    return std::max(0, std::min(trace.NbPoints, int(trace.Points.size())));
}

bool inPointBox(QPoint p, int X, int Y)
{
    // x - 3 <= X < x + 3 as one unsigned comparison per axis.
    return std::uint64_t(std::int64_t(X) - p.x() + kBoitePoint) < std::uint64_t(2 * kBoitePoint)
           && std::uint64_t(std::int64_t(Y) - p.y() + kBoitePoint) < std::uint64_t(2 * kBoitePoint);
}

// Whether the pointer may lie within `reach` of a sample of the segment P0..P3:
// every sample lies in the box of the four control points, up to the float
// error of the tables (relative to the coordinates' size), so a pointer out of
// the box grown by `reach` plus that error and one pixel of rounding cannot
// hit the segment.
// The box of the four control points P0..P3.
QRect controlBox(const QPoint* p)
{
    // QRect from two corners, so right() and bottom() are the maxima themselves. Four equal points
    // give a 1x1 box.
    int minX = p[0].x(), maxX = minX, minY = p[0].y(), maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x());
        maxX = std::max(maxX, p[i].x());
        minY = std::min(minY, p[i].y());
        maxY = std::max(maxY, p[i].y());
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

bool mayHitSegment(const QPoint* p, int X, int Y, float reach)
{
    // The box grows by the reach, one pixel, and 1e-5 of the largest coordinate. For example,
    // coordinates up to 2000 add 0.02 for float error.
    const QRect box = controlBox(p);
    const int minX = box.left(), maxX = box.right(), minY = box.top(), maxY = box.bottom();
    const float size = float(std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY)}));
    const float grow = reach + 1.0f + size * 1e-5f;
    return float(X) >= float(minX) - grow && float(X) <= float(maxX) + grow && float(Y) >= float(minY) - grow
           && float(Y) <= float(maxY) + grow;
}

// The describing record of a point hit.
HoverRecord pointHit(const Segm& trace, int t, int i)
{
    HoverRecord r;
    r.Touche = true;
    r.Trace = t;
    r.Point = i;
    // estAncre decides between an anchor hit and a handle hit.
    if (Segm::estAncre(i)) {
        r.SurAncre = true;
        r.Ancre = i;
    } else {
        r.SurPoignee = true;
    }
    // An extreme anchor is index 1 or NbPoints - 2 of a trace with Ferme 0. Both flags are set
    // from the index alone, so handle hits get them too.
    r.AncreExtreme = (i == 1 || i == trace.NbPoints - 2) && trace.Ferme == 0;
    r.AncreInterieure = i > 3 && i < trace.NbPoints - 4;
    return r;
}

int roundHalfEven(float v) { return numbers::roundToInt(double(v)); }

// A sample farther than 2.5 pixels cannot round to within 2.
constexpr float kReach = float(ToleranceSurvol) + 0.5f;

// Whether a sample of the segment P0..P3 lies within 2 pixels of the pointer.
bool segmentHit(const BezierTables& tables, const QPoint* p, int X, int Y)
{
    // The box test rejects most segments before the NbPasBez samples are evaluated.
    if (!mayHitSegment(p, X, Y, float(ToleranceSurvol)))
        return false;
    for (int j = 0; j < tables.NbPasBez; ++j)
        if (echantillonSurvole(tables.point(j, p[0], p[1], p[2], p[3]), X, Y))
            return true;
    return false;
}

// Index cells: 32 screen pixels; the weld ends' cells are wider than a weld box.
constexpr int kCellule = 32;
constexpr int kBorneIndex = 1 << 28;

// Rounds the quotient toward minus infinity, where plain C++ division rounds toward zero. With b =
// 32: -1 gives -1, -32 gives -1 and -33 gives -2.
int floorDivIndex(std::int64_t a, int b) { return int(a >= 0 ? a / b : -((-a + b - 1) / b)); }

// Clamps to ±kBorneIndex so that huge float coordinates still fit in an int for cell arithmetic.
int borne(double v) { return int(std::clamp(v, double(-kBorneIndex), double(kBorneIndex))); }

// Column in the high 32 bits and row in the low 32 bits; the uint32 cast keeps negative cells
// distinct. An int divided by 32 stays far below kBorneIndex, so cellKey(kBorneIndex, kBorneIndex)
// is never a real segment cell.
std::uint64_t cellKey(int cx, int cy) { return (std::uint64_t(std::uint32_t(cx)) << 32) | std::uint32_t(cy); }

// An end cell is 2 × precision + 4 wide, so a weld box always fits within the cells a query reads.
// For example, precision 5 gives 14. The clamp keeps the width positive and bounded.
int endCell(int precision) { return 2 * std::clamp(precision, 0, kBorneIndex / 4) + 4; }

} // namespace

bool echantillonSurvole(PointS s, int X, int Y)
{
    // The float check rejects far samples cheaply. The rounded sample must then lie within
    // ToleranceSurvol of the pointer on each axis.
    if (std::abs(float(X) - s.x) > kReach || std::abs(float(Y) - s.y) > kReach)
        return false;
    return std::abs(X - roundHalfEven(s.x)) <= ToleranceSurvol && std::abs(Y - roundHalfEven(s.y)) <= ToleranceSurvol;
}

int echantillonLePlusProche(const QPoint* p, PointS pointer)
{
    // The hit test uses the rounded pointer, but the distance is measured to the exact pointer.
    // Returns the index of the nearest hitting sample, or -1 when none hits. On a tie the earlier
    // sample stays, since the comparison is strict.
    const int X = roundHalfEven(pointer.x), Y = roundHalfEven(pointer.y);
    if (!mayHitSegment(p, X, Y, float(ToleranceSurvol)))
        return -1;
    const BezierTables& tables = coefBez();
    int nearest = -1;
    double best = 0;
    for (int j = 0; j < tables.NbPasBez; ++j) {
        const PointS s = tables.point(j, p[0], p[1], p[2], p[3]);
        if (!echantillonSurvole(s, X, Y))
            continue;
        const double d = std::hypot(double(s.x) - pointer.x, double(s.y) - pointer.y);
        if (nearest < 0 || d < best) {
            nearest = j;
            best = d;
        }
    }
    return nearest;
}

HoverRecord V_TestPointsTrace(const VectorEditorState& state, int X, int Y, Poignees poignees)
{
    HoverRecord result;
    const Tracet* traces = tracesOf(state);
    if (!traces || traces->empty())
        return result;
    for (std::size_t t = 0; t < traces->size(); ++t) {
        const Segm& trace = (*traces)[t];
        const int n = screenCount(trace);
        const QPoint* p = trace.PointsEcran.data();
        // The first anchor hit in trace order returns at once. A handle hit is kept but
        // overwritten by later hits, so the last handle hit is the one that remains.
        for (int i = 0; i < n; ++i) {
            if (!inPointBox(p[i], X, Y))
                continue;
            result = pointHit(trace, int(t), i);
            if (result.SurAncre)
                return result;
        }
    }
    if (result.Touche && poignees == Poignees::CachentCourbes)
        return result; // a handle hides every curve

    const BezierTables& tables = coefBez();
    for (std::size_t t = 0; t < traces->size(); ++t) {
        const Segm& trace = (*traces)[t];
        const int n = screenCount(trace);
        // Bounded both by NbSegments and by the points held. For example, 9 points allow 2
        // segments.
        const int segments = std::min(trace.NbSegments, (n - 2) / 3);
        for (int k = 0; k < segments; ++k) {
            // Segment k (0-based) starts at anchor 3k + 1 and is reported 1-based. A segment hit
            // replaces any handle hit kept from the first loop.
            const QPoint* p = trace.PointsEcran.data() + 3 * k + 1;
            if (segmentHit(tables, p, X, Y)) {
                result = HoverRecord{};
                result.Touche = true;
                result.Trace = int(t);
                result.Segment = k + 1;
                return result;
            }
        }
    }
    return result;
}

HoverRecord V_TestCourbeSegment(const VectorEditorState& state, int X, int Y)
{
    HoverRecord result;
    // Needs a retained segment (EtatSegment not -1) that designe accepts for its trace and number.
    if (state.EtatSegment == -1 || !state.designe(state.TraceSegment, -1, state.NoSegment))
        return result;
    const Segm& trace = state.DessinVtg.front().Traces[std::size_t(state.TraceSegment)];
    // Segment s runs from anchor 3s - 2 through its handles to anchor 3s + 1.
    const int first = 3 * state.NoSegment - 2;
    // Needs the points first..first + 3. For example, NoSegment 2 reads 4..7 and needs 8 points.
    if (first + 3 >= screenCount(trace))
        return result;
    const QPoint* p = trace.PointsEcran.data() + first;
    if (!mayHitSegment(p, X, Y, ToleranceCourbe))
        return result;
    const BezierTables& tables = coefBez();
    for (int j = 0; j < tables.NbPasBez; ++j) {
        const PointS s = tables.point(j, p[0], p[1], p[2], p[3]);
        // Compares the unrounded samples strictly within ToleranceCourbe on each axis, unlike
        // segmentHit's rounded comparison.
        if (std::abs(float(X) - s.x) < ToleranceCourbe && std::abs(float(Y) - s.y) < ToleranceCourbe) {
            result.Touche = true;
            result.Trace = state.TraceSegment;
            result.Segment = state.NoSegment;
            return result;
        }
    }
    return result;
}

HoverRecord V_TestAncresTrace(const VectorEditorState& state, int X, int Y)
{
    HoverRecord result;
    if (state.EtatSegment == -1 || !state.designe(state.TraceSegment))
        return result;
    const Segm& trace = state.DessinVtg.front().Traces[std::size_t(state.TraceSegment)];
    const int n = screenCount(trace);
    // Only the retained trace's anchors are tested; the first one whose box holds the pointer
    // wins.
    for (int i = 1; i < n; i += 3) {
        if (inPointBox(trace.PointsEcran[std::size_t(i)], X, Y)) {
            result.Touche = true;
            result.Trace = state.TraceSegment;
            result.Ancre = i;
            return result;
        }
    }
    return result;
}

bool dansBoiteSoudure(PointS centre, QPoint tested, int precision)
{
    // A negative precision counts as 0.
    const float w = float(std::max(0, precision));
    const int px = tested.x(), py = tested.y();
    // Rounding moves each edge by half a unit at most.
    if (std::abs(float(px) - centre.x) > w + 1.0f || std::abs(float(py) - centre.y) > w + 1.0f)
        return false;
    // With w = 0 only the centre's own rounded pixel matches. Otherwise the box is half-open on
    // each axis: centre 10.0 with w 3 accepts 7 to 12.
    if (w == 0.0f)
        return px == roundHalfEven(centre.x) && py == roundHalfEven(centre.y);
    return px >= roundHalfEven(centre.x - w) && px < roundHalfEven(centre.x + w) && py >= roundHalfEven(centre.y - w)
           && py < roundHalfEven(centre.y + w);
}

PaireSurvol V_TestExtremites(const VectorEditorState& state, PointS P)
{
    PaireSurvol pair;
    const Tracet* traces = tracesOf(state);
    if (!traces)
        return pair;
    const QPoint tested(roundHalfEven(P.x), roundHalfEven(P.y));
    // The pointer and the ends are both in drawing units, as held in Points.
    const auto inWeldBox = [&](PointS a) { return dansBoiteSoudure(a, tested, state.PrecisionSoudure); };
    for (std::size_t t = 0; t < traces->size(); ++t) {
        const Segm& trace = (*traces)[t];
        const int n = drawingCount(trace);
        // Only the ends of open traces are welded.
        if (n < 3 || trace.Ferme != 0)
            continue;
        // The first and last anchors. With n = 3 both are 1; the second test of the same end is
        // ignored because its trace matches pair[0].
        for (const int end : {1, n - 2}) {
            if (!inWeldBox(trace.Points[std::size_t(end)]))
                continue;
            HoverRecord found;
            found.Touche = true;
            found.Trace = int(t);
            found.Ancre = end;
            // The first end found fills pair[0]. An end of another trace fills pair[1] and ends
            // the search, and a second end of pair[0]'s trace is passed over.
            if (!pair[0].Touche) {
                pair[0] = found;
            } else if (pair[0].Trace != int(t)) {
                pair[1] = found;
                return pair;
            }
        }
    }
    return pair;
}

HoverRecord V_TestPoigneesInflexion(const VectorEditorState& state, int X, int Y, int trace)
{
    HoverRecord result;
    if (!state.designe(trace))
        return result;
    const Segm& s = state.DessinVtg.front().Traces[std::size_t(trace)];
    const int n = screenCount(s);
    for (int i = 0; i < n; ++i) {
        // Only the handles named PoigneeActive1 and PoigneeActive2 are tested; anchors never are.
        if (Segm::estAncre(i) || (i != state.PoigneeActive1 && i != state.PoigneeActive2))
            continue;
        if (inPointBox(s.PointsEcran[std::size_t(i)], X, Y)) {
            result.Touche = true;
            result.SurPoignee = true;
            result.Trace = trace;
            result.Point = i;
            return result;
        }
    }
    return result;
}

HoverRecord V_TestPoigneesInflexionSym(const VectorEditorState& state, int X, int Y, int trace)
{
    HoverRecord result = V_TestPoigneesInflexion(state, X, Y, trace);
    if (!result.Touche)
        return result;
    const Segm& s = state.DessinVtg.front().Traces[std::size_t(trace)];
    const int n = drawingCount(s);
    const int i = result.Point;
    // The anchor and the other handle of the handle's anchor.
    const int anchor = Segm::estPoigneeEntree(i) ? i + 1 : i - 1;
    const int other = Segm::estPoigneeEntree(i) ? i + 2 : i - 2;
    if (other < 0 || other >= n)
        return result;
    const auto near = [&](int a, int b) {
        return std::abs(s.Points[std::size_t(a)].x - s.Points[std::size_t(b)].x) < 2.0f
               && std::abs(s.Points[std::size_t(a)].y - s.Points[std::size_t(b)].y) < 2.0f;
    };
    // When the handle lies within 2 drawing units of its anchor and of the other handle on both
    // axes, the hit is reported on the anchor instead. Ancre stays unset.
    if (near(i, anchor) && near(i, other)) {
        result.SurPoignee = false;
        result.Point = anchor;
    }
    return result;
}

HoverRecord V_TestPoigneesSelection(const VectorEditorState& state, int X, int Y)
{
    HoverRecord result;
    for (const SelectedAnchorScreen& a : state.AncresSelect) {
        // Only selected anchors that designe accepts are considered.
        if (!state.designe(a.trace, a.point) || !Segm::estAncre(a.point))
            continue;
        const Segm& s = state.DessinVtg.front().Traces[std::size_t(a.trace)];
        const int n = screenCount(s);
        // The handles are tested only when the pointer is off the anchor itself; the handle before
        // the anchor is tested first.
        if (a.point >= n || inPointBox(s.PointsEcran[std::size_t(a.point)], X, Y))
            continue;
        for (const int h : {a.point - 1, a.point + 1}) {
            if (h < 0 || h >= n || !inPointBox(s.PointsEcran[std::size_t(h)], X, Y))
                continue;
            result.Touche = true;
            result.SurPoignee = true;
            result.Trace = a.trace;
            result.Point = h;
            return result;
        }
    }
    return result;
}

int V_IndexPointSelectionne(const VectorEditorState& state, const HoverRecord& record)
{
    if (record.Trace < 0 || record.Ancre < 0)
        return -1;
    // Looks up where the record's anchor stands in the selection.
    return state.indexSelection().ancre(record.Trace, record.Ancre);
}

void V_RetenirSegment(VectorEditorState& state, int genre)
{
    const HoverRecord& r = state.SurvolPoints;
    if (r.Trace < 0 || r.Segment < 1 || !state.designe(r.Trace, -1, r.Segment))
        return;
    // EtatSegment 0 marks a segment as retained; V_TestCourbeSegment and V_TestAncresTrace then
    // read TraceSegment and NoSegment.
    state.EtatSegment = 0;
    state.TraceSegment = r.Trace;
    state.NoSegment = r.Segment;
    state.GenreSegment = genre;
}

SurvolCadre V_CurseurSurvol(VectorEditorState& state, int X, int Y)
{
    const CadreTransf& frame = state.CadreTransfVtg;
    SurvolCadre result;
    // Tests records 9 down to 1, so record 9 wins where boxes overlap.
    for (int k = 9; k >= 1; --k) {
        const PointS s = frame.at(k).ecran;
        if (std::abs(float(Y) - s.y) <= float(ToleranceSurvol) && std::abs(float(X) - s.x) <= float(ToleranceSurvol)) {
            result.poignee = k;
            break;
        }
    }
    const QPoint pointer(X, Y);
    // The pointer in drawing units, converted by one of two routes depending on ModeSansZoomVtg,
    // then tested against the frame. Inside the frame, fixed poignee, compagnon and curseur values
    // are returned.
    const PointS inDrawing =
        state.ModeSansZoomVtg ? VectorEditorState::PointVersReel(pointer) : state.EcranEntierVersImage(pointer);
    state.DansCadre = CurseurCadre(frame, inDrawing);
    if (state.DansCadre) {
        result.poignee = 12;
        result.compagnon = 40;
        result.curseur = 16;
        return result;
    }
    const PointS centre = frame.at(9).ecran;
    // Outside the frame the cursor follows the angle from record 9, unless a record was hit, which
    // gives the resize cursor instead.
    result.curseur = curseurRotation(float(X) - centre.x, float(Y) - centre.y);
    if (result.poignee != 0)
        result.curseur = curseurRedimension(result.poignee);
    // The companion is 9 minus the record, so record 2 gives 7. No record (0) and record 9 give 0.
    result.compagnon = 9 - result.poignee;
    if (result.poignee == 0 || result.poignee == 9)
        result.compagnon = 0;
    return result;
}

editorpaint::Highlight surbrillanceSurvol(const HoverRecord& record)
{
    editorpaint::Highlight h;
    // A segment hit highlights that segment (kind 1); a point hit keeps kind 0 and highlights the
    // whole trace.
    if (!record.Touche || record.Trace < 0)
        return h;
    h.trace = record.Trace;
    if (record.Segment >= 1) {
        h.kind = 1;
        h.segment = record.Segment;
    }
    return h;
}

void V_TestsSurvol(VectorEditorState& state, int X, int Y, const HoverIndex* index, Poignees poignees)
{
    const PointS here = state.EcranEntierVersImage(QPoint(X, Y));
    // The index answers from the entries laid down at its last prepare, so it must be prepared for
    // this state first. The other two tests always run linearly.
    state.SurvolPoints = index ? index->testPoints(state, X, Y, poignees) : V_TestPointsTrace(state, X, Y, poignees);
    state.SurvolCourbe = V_TestCourbeSegment(state, X, Y);
    state.SurvolAncres = V_TestAncresTrace(state, X, Y);
    state.SurvolExtremites = index ? index->testEnds(state, here) : V_TestExtremites(state, here);
}

namespace {

// A point, segment or end found for the pointer, in the linear tests' order.
struct Found {
    // Compared trace first, then index, so a sorted list follows the linear tests' order.
    std::int32_t trace;
    std::int32_t index;
    auto operator<=>(const Found&) const = default;
};

// What the index reads of a trace: its screen points, its segments, whether
// it is closed and its end points in drawing units.
std::uint64_t indexPrint(const Segm& trace)
{
    // Covers everything the index stores: screen points, segment count, Ferme, and the end points
    // mixed in as their float bit patterns.
    std::uint64_t h = tracechanges::screenPrint(trace);
    h = tracechanges::mix(h, std::uint32_t(trace.NbSegments));
    h = tracechanges::mix(h, std::uint32_t(trace.Ferme));
    const int d = drawingCount(trace);
    h = tracechanges::mix(h, std::uint32_t(d));
    if (d >= 3)
        for (const int end : {1, d - 2}) {
            const PointS a = trace.Points[std::size_t(end)];
            std::uint32_t x = 0, y = 0;
            std::memcpy(&x, &a.x, sizeof x);
            std::memcpy(&y, &a.y, sizeof y);
            h = tracechanges::mix(h, (std::uint64_t(x) << 32) | y);
        }
    return h;
}

} // namespace

void HoverIndex::prepare(const VectorEditorState& state)
{
    const Tracet* traces = tracesOf(state);
    // The index is rebuilt when it was never built, when the view or the weld precision changed,
    // or when there are no traces.
    const Key key{state.vue(), state.PrecisionSoudure};
    const std::size_t count = traces ? traces->size() : 0;
    // A full comparison is needed when it was asked for, when the traces' storage moved or when
    // their count changed. In any other case, only the traces named since the last call are
    // checked.
    const bool compare = m_compare || (traces ? traces->data() : nullptr) != m_traces || count != m_traceSlot.size();
    m_compare = false;
    // The named list is used up here whichever path is taken.
    const std::vector<int> named = std::exchange(m_named, {});
    if (!m_valid || key != m_key || !traces) {
        m_key = key;
        rebuild(traces, state.PrecisionSoudure);
        return;
    }
    if (!compare) {
        reindex(*traces, named, state.PrecisionSoudure);
        return;
    }
    m_traces = traces->data();
    std::vector<std::uint64_t> prints(count);
    for (std::size_t t = 0; t < count; ++t) {
        // Prefetches the screen points of a trace some places ahead while printing the current
        // one.
        if (t + tracechanges::kPrefetchAhead < count)
            tracechanges::prefetchScreenPoints((*traces)[t + tracechanges::kPrefetchAhead]);
        prints[t] = indexPrint((*traces)[t]);
    }
    // match pairs each new trace with an old one (fromBefore, -1 when none). The touched traces
    // are taken out before and added anew after.
    const tracechanges::Matching m = tracechanges::match(m_prints, prints);
    for (const int t : m.touchedBefore)
        leave(t);
    // Checked before any new entries are added, so an oversized index is rebuilt without first
    // adding entries only to throw them away.
    if (tooManyLeft()) {
        rebuild(traces, state.PrecisionSoudure);
        return;
    }
    std::vector<std::int32_t> traceSlots(count, -1);
    for (std::size_t t = 0; t < count; ++t) {
        const int from = m.fromBefore[t];
        if (from < 0)
            continue;
        traceSlots[t] = m_traceSlot[std::size_t(from)];
        // A kept trace keeps its slot, and the slot is pointed at the trace's new index, so
        // renumbered traces report their current positions.
        m_slotTrace[std::size_t(traceSlots[t])] = std::int32_t(t);
    }
    for (const int t : m.touchedAfter)
        traceSlots[std::size_t(t)] = add(*traces, std::size_t(t), state.PrecisionSoudure);
    m_traceSlot = std::move(traceSlots);
    m_prints = std::move(prints);
}

// Said again at every step of a drag: kept once each.
void HoverIndex::tracesChanged(const std::vector<int>& traces) { tracechanges::addChanged(m_named, traces); }

void HoverIndex::leave(int t)
{
    // The slot is marked dead (-1), so queries skip its entries through traceOf. The entries
    // themselves stay in their cells until a rebuild, and only the counts move from live to dead.
    const std::int32_t slot = m_traceSlot[std::size_t(t)];
    m_slotTrace[std::size_t(slot)] = -1;
    m_live -= std::size_t(m_slotEntries[std::size_t(slot)]);
    m_dead += std::size_t(m_slotEntries[std::size_t(slot)]);
}

// Left-behind entries slow every query: past as many as there are live ones,
// the index is made again.
bool HoverIndex::tooManyLeft() const { return m_dead > m_live + 4096; }

void HoverIndex::reindex(const Tracet& traces, const std::vector<int>& named, int precision)
{
    for (const int t : named) {
        if (t < 0 || std::size_t(t) >= traces.size())
            continue;
        const std::uint64_t print = indexPrint(traces[std::size_t(t)]);
        // An unchanged print means the trace's entries still hold, so it is skipped. A changed one
        // is taken out and added again in a new slot.
        if (print == m_prints[std::size_t(t)])
            continue;
        leave(t);
        m_traceSlot[std::size_t(t)] = add(traces, std::size_t(t), precision);
        m_prints[std::size_t(t)] = print;
    }
    if (tooManyLeft())
        rebuild(&traces, precision);
}

// Starts over with one slot per trace in order, so slot t maps to trace t and nothing is dead.
void HoverIndex::rebuild(const Tracet* traces, int precision)
{
    m_valid = true;
    m_traces = traces ? traces->data() : nullptr;
    m_points.clear();
    m_segments.clear();
    m_ends.clear();
    m_prints.clear();
    m_traceSlot.clear();
    m_slotTrace.clear();
    m_slotEntries.clear();
    m_live = m_dead = 0;
    if (!traces)
        return;
    m_prints.reserve(traces->size());
    m_traceSlot.reserve(traces->size());
    for (std::size_t t = 0; t < traces->size(); ++t) {
        m_prints.push_back(indexPrint((*traces)[t]));
        m_traceSlot.push_back(add(*traces, t, precision));
    }
}

std::int32_t HoverIndex::add(const Tracet& traces, std::size_t t, int precision)
{
    // Slots are never reused; each addition appends one, and the count of its entries feeds the
    // live and dead tallies.
    const std::int32_t slot = std::int32_t(m_slotTrace.size());
    m_slotTrace.push_back(std::int32_t(t));
    std::int32_t entries = 0;
    const int endSize = endCell(precision);
    const Segm& trace = traces[t];
    const int n = screenCount(trace);
    const QPoint* p = trace.PointsEcran.data();
    // Each screen point goes into the one cell holding it.
    for (int i = 0; i < n; ++i) {
        m_points[cellKey(floorDivIndex(p[i].x(), kCellule), floorDivIndex(p[i].y(), kCellule))].push_back(
            PointEntry{slot, i, p[i]});
        ++entries;
    }
    const int segments = std::min(trace.NbSegments, (n - 2) / 3);
    for (int k = 0; k < segments; ++k) {
        const QRect control = controlBox(p + 3 * k + 1);
        const int minX = control.left(), maxX = control.right(), minY = control.top(), maxY = control.bottom();
        // The box mayHitSegment grows, and a pixel more.
        const double size = std::max({std::abs(double(minX)), std::abs(double(maxX)), std::abs(double(minY)),
                                      std::abs(double(maxY))});
        // One pixel more than mayHitSegment grows, plus the whole pixels gained by floor and ceil.
        // Any pointer that could hit the segment lies inside the box, and so does the cell it
        // falls in.
        const double grow = double(ToleranceSurvol) + 2.0 + size * 1e-5;
        const QRect box(QPoint(borne(std::floor(minX - grow)), borne(std::floor(minY - grow))),
                        QPoint(borne(std::ceil(maxX + grow)), borne(std::ceil(maxY + grow))));
        const SegmentEntry entry{slot, k, box};
        const int x0 = floorDivIndex(box.left(), kCellule), x1 = floorDivIndex(box.right(), kCellule);
        const int y0 = floorDivIndex(box.top(), kCellule), y1 = floorDivIndex(box.bottom(), kCellule);
        // A segment spread over very many cells stands in one cell every query reads.
        if (std::int64_t(x1 - x0 + 1) * (y1 - y0 + 1) > 4096) {
            m_segments[cellKey(kBorneIndex, kBorneIndex)].push_back(entry);
            ++entries;
            continue;
        }
        for (int cx = x0; cx <= x1; ++cx)
            for (int cy = y0; cy <= y1; ++cy) {
                m_segments[cellKey(cx, cy)].push_back(entry);
                ++entries;
            }
    }
    const int d = drawingCount(trace);
    // Only open traces register their ends, keyed by the floor of their drawing coordinates in
    // end-sized cells.
    if (d >= 3 && trace.Ferme == 0)
        for (const int end : {1, d - 2}) {
            const PointS a = trace.Points[std::size_t(end)];
            m_ends[cellKey(floorDivIndex(borne(std::floor(a.x)), endSize), floorDivIndex(borne(std::floor(a.y)), endSize))]
                .push_back(Entry{slot, end});
            ++entries;
        }
    m_slotEntries.push_back(entries);
    m_live += std::size_t(entries);
    return slot;
}

HoverRecord HoverIndex::testPoints(const VectorEditorState& state, int X, int Y, Poignees poignees) const
{
    HoverRecord result;
    const Tracet* traces = tracesOf(state);
    if (!traces || traces->empty())
        return result;
    // The points whose box holds the pointer, in the linear test's order: the
    // first anchor wins, else the last handle.
    std::vector<Found> hits;
    // Reads the cells the point box around the pointer touches. For example, X = 31 reads columns
    // 0 and 1.
    for (int cx = floorDivIndex(std::int64_t(X) - kBoitePoint, kCellule);
         cx <= floorDivIndex(std::int64_t(X) + kBoitePoint, kCellule); ++cx)
        for (int cy = floorDivIndex(std::int64_t(Y) - kBoitePoint, kCellule);
             cy <= floorDivIndex(std::int64_t(Y) + kBoitePoint, kCellule); ++cy) {
            const auto it = m_points.find(cellKey(cx, cy));
            if (it == m_points.end())
                continue;
            for (const PointEntry& e : it->second)
                if (inPointBox(e.at, X, Y) && traceOf(e.slot) >= 0)
                    hits.push_back(Found{traceOf(e.slot), e.index});
        }
    if (!hits.empty()) {
        // Sorting restores the linear order: the first anchor returns at once, otherwise the last
        // handle remains. With CachentCourbes that handle hides the curves.
        std::sort(hits.begin(), hits.end());
        for (const Found& e : hits) {
            result = pointHit((*traces)[std::size_t(e.trace)], e.trace, e.index);
            if (result.SurAncre)
                return result;
        }
        if (poignees == Poignees::CachentCourbes)
            return result;
    }
    // The first segment in the traces' order that the pointer hits.
    const BezierTables& tables = coefBez();
    const QPoint pointer(X, Y);
    std::optional<Found> best;
    // The pointer's own cell and the overflow cell hold every segment whose grown box covers the
    // pointer.
    for (const std::uint64_t key : {cellKey(floorDivIndex(X, kCellule), floorDivIndex(Y, kCellule)),
                                    cellKey(kBorneIndex, kBorneIndex)}) {
        const auto it = m_segments.find(key);
        if (it == m_segments.end())
            continue;
        for (const SegmentEntry& e : it->second) {
            if (!e.box.contains(pointer))
                continue;
            const int trace = traceOf(e.slot);
            // A segment no earlier than the best hit so far cannot be the linear test's first, so
            // it is skipped without sampling.
            if (trace < 0 || (best && (trace > best->trace || (trace == best->trace && e.index >= best->index))))
                continue;
            const QPoint* p = (*traces)[std::size_t(trace)].PointsEcran.data() + 3 * e.index + 1;
            if (segmentHit(tables, p, X, Y))
                best = Found{trace, e.index};
        }
    }
    if (best) {
        result = HoverRecord{};
        result.Touche = true;
        result.Trace = best->trace;
        result.Segment = best->index + 1;
    }
    return result;
}

PaireSurvol HoverIndex::testEnds(const VectorEditorState& state, PointS P) const
{
    PaireSurvol pair;
    const Tracet* traces = tracesOf(state);
    if (!traces)
        return pair;
    const QPoint tested(roundHalfEven(P.x), roundHalfEven(P.y));
    const int size = endCell(state.PrecisionSoudure);
    // An end in the box lies within w + 1 of the rounded pointer on each axis.
    const double reach = double(std::max(0, state.PrecisionSoudure)) + 2.0;
    std::vector<Found> found;
    for (int cx = floorDivIndex(borne(std::floor(tested.x() - reach)), size);
         cx <= floorDivIndex(borne(std::floor(tested.x() + reach)), size); ++cx)
        for (int cy = floorDivIndex(borne(std::floor(tested.y() - reach)), size);
             cy <= floorDivIndex(borne(std::floor(tested.y() + reach)), size); ++cy) {
            const auto it = m_ends.find(cellKey(cx, cy));
            if (it == m_ends.end())
                continue;
            for (const Entry& e : it->second) {
                const int trace = traceOf(e.slot);
                if (trace >= 0 && dansBoiteSoudure((*traces)[std::size_t(trace)].Points[std::size_t(e.index)], tested,
                                                   state.PrecisionSoudure))
                    found.push_back(Found{trace, e.index});
            }
        }
    // The linear test's order: trace by trace, the first end before the last.
    std::sort(found.begin(), found.end());
    // Pairs as V_TestExtremites does: the first end found, then the first end of a different
    // trace.
    for (const Found& e : found) {
        HoverRecord r;
        r.Touche = true;
        r.Trace = e.trace;
        r.Ancre = e.index;
        if (!pair[0].Touche) {
            pair[0] = r;
        } else if (pair[0].Trace != e.trace) {
            pair[1] = r;
            return pair;
        }
    }
    return pair;
}
