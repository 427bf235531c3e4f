/*
 * Shared helpers for the editor tools: they turn hover records into flags, and a tool plus its
 * modifier keys into a cursor. They also snap a point to axes or diagonals, grow a trace by one
 * anchor, pull handles, move selected anchors or traces, and select by band, point or trace. Trace
 * points are handled as triples of in-handle, anchor and out-handle, so anchors sit at 1, 4, 7 and
 * the last one at NbPoints - 2. Drags are computed from a snapshot taken at the press plus the
 * total move d. Anchor edits keep AncresSelect (screen) and AncresSelectF (drawing) parallel,
 * entry k matching entry k.
 */
#include "vector/tools/EditorTools.h"

#include "vector/edits/SelectionOps.h"

#include <algorithm>
#include <cmath>

namespace editortools {

namespace {

// Returns null when the index designates no trace, so callers can skip it.
Segm* traceAt(VectorEditorState& state, int trace)
{
    if (!state.designe(trace))
        return nullptr;
    return &state.DessinVtg.front().Traces[std::size_t(trace)];
}

PointS plus(PointS a, PointS d) { return PointS{a.x + d.x, a.y + d.y}; }

} // namespace

UnderPointer readHover(const VectorEditorState& state)
{
    UnderPointer s;
    const HoverRecord& p = state.SurvolPoints;
    s.anchor = p.SurAncre;
    s.handle = p.SurPoignee;
    s.anything = p.Touche;
    // Once the first end of a join is taken (PremierePrise), an end anchor of that same trace no
    // longer counts, so both ends cannot come from one trace.
    s.endAnchor = p.SurAncre && p.AncreExtreme && (!state.PremierePrise || p.Trace != state.JonctionTrace1);
    s.innerAnchor = p.SurAncre && p.AncreInterieure;
    s.segment = p.Touche && p.Segment >= 1;
    // Anchor 0 counts as no retained anchor.
    s.retainedAnchor = state.SurvolAncres.Touche && state.SurvolAncres.Ancre > 0;
    s.weldable = state.SurvolExtremites[0].Touche && state.SurvolExtremites[1].Touche;
    return s;
}

// Within each case, later tests override earlier ones, so their order decides the result. For the
// create tool, Ctrl alone gives kSymmetricInflexion on a point and kPointTool elsewhere. Ctrl+Alt
// on a handle matches no test and leaves kCreate.
int chooseCursor(int tool, bool ctrl, bool alt, const UnderPointer& s)
{
    const bool point = s.anchor || s.handle;
    int c = tool;
    if (ctrl || alt) {
        const bool ctrlOnly = ctrl && !alt;
        const bool altOnly = alt && !ctrl;
        const bool both = ctrl && alt;
        switch (tool) {
        case kCreate:
            if (ctrlOnly)
                c = point ? kSymmetricInflexion : kPointTool;
            if (both && !point)
                c = kTraceTool;
            if (both && s.anchor)
                c = kPointTool;
            if (altOnly && s.handle)
                c = kAsymmetricInflexion;
            break;
        case kSymmetricInflexion:
            if (ctrlOnly && s.anchor)
                c = kPointTool;
            if (altOnly && s.handle)
                c = kAsymmetricInflexion;
            if (both && !point)
                c = kTraceTool;
            break;
        case kAsymmetricInflexion:
            if (ctrlOnly && s.anchor)
                c = kPointTool;
            if (both && !point)
                c = kTraceTool;
            break;
        case kPointTool:
            if (altOnly && s.handle)
                c = kAsymmetricInflexion;
            // For the points tool, Ctrl+Alt gives kTraceTool and Ctrl alone gives
            // kSymmetricInflexion, wherever the pointer is.
            if (both)
                c = kTraceTool;
            if (ctrlOnly)
                c = kSymmetricInflexion;
            break;
        case kAddPoint:
        case kDeletePoint:
        case kReset:
            if (ctrlOnly && s.anything)
                c = tool == kAddPoint ? kAddPointCtrl : tool == kDeletePoint ? kDeletePointCtrl : kResetCtrl;
            break;
        case kCutTool:
            if (ctrlOnly && s.anything)
                c = kCutCtrl;
            if (altOnly && s.anything)
                c = kTraceTool;
            break;
        default: break;
        }
        return c;
    }
    // Without modifiers, a tool switches to its "here" cursor only over something it can act on;
    // for example, kCutTool becomes kCutHere over a segment.
    switch (tool) {
    case kCreate: return s.endAnchor ? kContinue : c;
    case kDeletePoint: return s.retainedAnchor ? kDeletePointHere : c;
    case kReset: return s.retainedAnchor ? kResetHere : c;
    case kAddPoint: return s.segment ? kAddPointHere : c;
    case kCutTool: return s.segment ? kCutHere : c;
    case kWeld: return s.weldable ? kWeldHere : c;
    case kSplit: return s.innerAnchor ? kSplitHere : c;
    case kJoin: return s.endAnchor ? kJoinHere : c;
    default: return c;
    }
}

PointS constrainToAxes(PointS a, PointS p)
{
    const float dx = std::fabs(p.x - a.x);
    const float dy = std::fabs(p.y - a.y);
    // An axis wins when the gap between dx and dy is at least a third of the larger. For a=(0,0),
    // p=(9,2) gives 3 <= 7 and snaps to (9,0). p=(9,7) gives 3 > 2 and snaps to the diagonal
    // (9,9), or to (9,-9) for p=(9,-7) because the signs differ. Coincident points return a.
    if (std::max(dx, dy) / 3 <= std::fabs(dx - dy))
        return dx >= dy ? PointS{p.x, a.y} : PointS{a.x, p.y};
    const bool opposite = (p.x <= a.x) != (p.y <= a.y);
    return PointS{p.x, opposite ? a.y - (p.x - a.x) : a.y + (p.x - a.x)};
}

void appendSegment(VectorEditorState& state, PointS p, bool shift)
{
    // The trace grown is the hovered one, not TraceEnCreation.
    Segm* t = traceAt(state, state.SurvolVtg.Trace);
    if (!t)
        return;
    // The point arrays are first cut back to NbPoints, or to 0 when it is negative, so stale
    // entries are dropped. Three points are then added, and the segment count rises by one from a
    // floor of -1.
    t->Points.resize(std::size_t(std::max(t->NbPoints, 0)));
    t->PointsEcran.resize(t->Points.size());
    t->NbPoints = std::int32_t(t->Points.size()) + 3;
    t->NbSegments = std::max(t->NbSegments, -1) + 1;
    t->Points.resize(std::size_t(t->NbPoints));
    t->PointsEcran.resize(std::size_t(t->NbPoints));
    t->LongueursSegments.resize(std::size_t(std::max(t->NbSegments, 0)), 0);
    const int n = t->NbPoints;
    PointS anchor = p;
    // With Shift, the new anchor snaps relative to the previous anchor at n - 5: growing from 3 to
    // 6 points, that anchor is point 1.
    if (shift && n > 3)
        anchor = constrainToAxes(t->Points[std::size_t(n - 5)], p);
    // All three points of the new triple sit on the anchor, making a corner whose handles
    // pullHandles then pulls out.
    for (int i = n - 3; i < n; ++i)
        state.setPoint(*t, i, anchor);
}

void pullHandles(VectorEditorState& state, int trace, PointS p, bool shift)
{
    Segm* t = traceAt(state, trace);
    // Requires at least one anchor triple and point storage for every counted point.
    if (!t || t->NbPoints < 3 || t->Points.size() < std::size_t(t->NbPoints))
        return;
    const int n = t->NbPoints;
    const PointS a = t->Points[std::size_t(n - 2)];
    const PointS sortie = shift ? constrainToAxes(a, p) : p;
    state.setPoint(*t, n - 1, sortie);
    // The in-handle mirrors the out-handle through the anchor: anchor (10,10) with out-handle
    // (14,12) gives (6,8).
    state.setPoint(*t, n - 3, PointS{2 * a.x - sortie.x, 2 * a.y - sortie.y});
}

void pullInflexionHandle(VectorEditorState& state, int trace, int handle, PointS p, bool shift, bool symmetric,
                         float oppositeLength)
{
    Segm* t = traceAt(state, trace);
    // Anchors are never pulled here; the index must be a valid handle.
    if (!t || handle < 0 || handle >= t->NbPoints || Segm::estAncre(handle))
        return;
    const int anchorIndex = Segm::estPoigneeEntree(handle) ? handle + 1 : handle - 1;
    if (anchorIndex < 0 || anchorIndex >= t->NbPoints)
        return;
    const PointS a = t->Points[std::size_t(anchorIndex)];
    const PointS h = shift ? constrainToAxes(a, p) : p;
    state.placePoint(trace, handle, h);
    // An asymmetric pull moves the handle alone.
    if (!symmetric)
        return;
    const int opposite = 2 * anchorIndex - handle;
    if (opposite < 0 || opposite >= t->NbPoints)
        return;
    const float vx = h.x - a.x;
    const float vy = h.y - a.y;
    const float d = std::sqrt(vx * vx + vy * vy);
    // A handle lying on its anchor gives no direction, so the opposite handle is left where it is.
    if (!(d > 0))
        return;
    // The opposite handle goes along the pulled handle's line, on the other side. Anchor (0,0),
    // handle (3,4), d 5 and length 10 give (-6,-8). A negative length mirrors at d.
    const float length = oppositeLength < 0 ? d : oppositeLength;
    state.placePoint(trace, opposite, PointS{a.x - vx / d * length, a.y - vy / d * length});
}

void dragPoints(VectorEditorState& state, const yF3pts& start, PointS d)
{
    for (std::size_t k = 0; k < start.size(); ++k) {
        const SelectedAnchorDrawing& a = start[k];
        // Entries that name no anchor are passed over.
        if (!state.designe(a.trace, a.point) || !Segm::estAncre(a.point))
            continue;
        state.placePoint(a.trace, a.point - 1, plus(a.entree, d));
        state.placePoint(a.trace, a.point, plus(a.ancre, d));
        state.placePoint(a.trace, a.point + 1, plus(a.sortie, d));
        // Entry k of start is taken to match entry k of AncresSelectF. After placing, both records
        // are refreshed from the trace, screen points included.
        if (k < state.AncresSelectF.size()) {
            const Segm& t = state.DessinVtg.front().Traces[std::size_t(a.trace)];
            SelectedAnchorDrawing& f = state.AncresSelectF[k];
            f.entree = t.Points[std::size_t(a.point - 1)];
            f.ancre = t.Points[std::size_t(a.point)];
            f.sortie = t.Points[std::size_t(a.point + 1)];
            if (k < state.AncresSelect.size()) {
                SelectedAnchorScreen& e = state.AncresSelect[k];
                e.entree = t.PointsEcran[std::size_t(a.point - 1)];
                e.ancre = t.PointsEcran[std::size_t(a.point)];
                e.sortie = t.PointsEcran[std::size_t(a.point + 1)];
            }
        }
    }
}

void dragTraces(VectorEditorState& state, const yTTrwc& start, PointS d)
{
    for (const yTrwc& w : start) {
        Segm* t = traceAt(state, w.trace);
        if (!t)
            continue;
        // Only points present in both the snapshot and the trace are moved.
        const std::size_t n = std::min(w.Points.size(), t->Points.size());
        for (std::size_t i = 0; i < n; ++i)
            state.setPoint(*t, int(i), plus(w.Points[i], d));
    }
}

// Unlike the drags, this moves from the current positions, so each call adds d again.
bool translateSelection(VectorEditorState& state, PointS d)
{
    bool moved = false;
    QList<int> traces;
    // TracesSelect holds trace indices as text. Unparsable, duplicate or stale entries are
    // skipped.
    for (const QString& item : state.TracesSelect) {
        bool ok = false;
        const int trace = item.toInt(&ok);
        if (!ok || traces.contains(trace))
            continue;
        Segm* t = traceAt(state, trace);
        if (!t)
            continue;
        traces.append(trace);
        for (std::size_t i = 0; i < t->Points.size(); ++i)
            state.setPoint(*t, int(i), plus(t->Points[i], d));
        moved = true;
    }
    yF3pts start;
    // Anchors on traces that were moved whole are blanked in the start list, so they are not moved
    // a second time. The blanks keep positions aligned with AncresSelectF for dragPoints.
    for (const SelectedAnchorDrawing& a : state.AncresSelectF)
        start.push_back(traces.contains(a.trace) ? SelectedAnchorDrawing{} : a);
    dragPoints(state, start, d);
    // moved also becomes true when any anchor outside a moved trace was moved.
    for (const SelectedAnchorDrawing& a : start)
        moved = moved || state.designe(a.trace, a.point);
    for (std::size_t k = 0; k < state.AncresSelectF.size(); ++k) {
        // The anchors of moved traces keep up with them.
        SelectedAnchorDrawing& f = state.AncresSelectF[k];
        if (!traces.contains(f.trace) || !state.designe(f.trace, f.point) || !Segm::estAncre(f.point))
            continue;
        const Segm& t = state.DessinVtg.front().Traces[std::size_t(f.trace)];
        f.entree = t.Points[std::size_t(f.point - 1)];
        f.ancre = t.Points[std::size_t(f.point)];
        f.sortie = t.Points[std::size_t(f.point + 1)];
        if (k < state.AncresSelect.size()) {
            SelectedAnchorScreen& e = state.AncresSelect[k];
            e.entree = t.PointsEcran[std::size_t(f.point - 1)];
            e.ancre = t.PointsEcran[std::size_t(f.point)];
            e.sortie = t.PointsEcran[std::size_t(f.point + 1)];
        }
    }
    return moved;
}

QRect bandRectangle(QPoint a, QPoint b)
{
    // The rectangle is normalised, so a band dragged up or left works the same, and both corners
    // lie inside it.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

bool selectAnchorsInBand(VectorEditorState& state, const QRect& band)
{
    if (state.DessinVtg.empty())
        return false;
    bool found = false;
    const Tracet& traces = state.DessinVtg.front().Traces;
    for (std::size_t ti = 0; ti < traces.size(); ++ti) {
        const Segm& t = traces[ti];
        // Only anchors are tested, by their screen points. An anchor that is already selected is
        // not added twice.
        for (int i = 1; i + 1 < t.NbPoints && std::size_t(i + 1) < t.PointsEcran.size(); i += 3) {
            if (!band.contains(t.PointsEcran[std::size_t(i)]))
                continue;
            const bool already = std::any_of(state.AncresSelect.begin(), state.AncresSelect.end(),
                                             [&](const SelectedAnchorScreen& a) { return a.trace == int(ti) && a.point == i; });
            if (already)
                continue;
            state.AncresSelect.push_back(SelectedAnchorScreen{std::int32_t(ti), i, t.PointsEcran[std::size_t(i - 1)],
                                                              t.PointsEcran[std::size_t(i)],
                                                              t.PointsEcran[std::size_t(i + 1)]});
            state.AncresSelectF.push_back(SelectedAnchorDrawing{std::int32_t(ti), i, t.Points[std::size_t(i - 1)],
                                                                t.Points[std::size_t(i)], t.Points[std::size_t(i + 1)]});
            found = true;
        }
    }
    // Returns true only when at least one anchor was newly added.
    return found;
}

bool selectTracesInBand(VectorEditorState& state, const QRect& band)
{
    if (state.DessinVtg.empty())
        return false;
    bool found = false;
    const Tracet& traces = state.DessinVtg.front().Traces;
    for (std::size_t ti = 0; ti < traces.size(); ++ti) {
        const Segm& t = traces[ti];
        bool inside = false;
        // A trace enters the band when any of its anchors' screen points lies inside; handles are
        // not tested.
        for (int i = 1; i < t.NbPoints && std::size_t(i) < t.PointsEcran.size() && !inside; i += 3)
            inside = band.contains(t.PointsEcran[std::size_t(i)]);
        const QString index = QString::number(ti);
        if (inside && !state.TracesSelect.contains(index)) {
            state.TracesSelect.append(index);
            found = true;
        }
    }
    return found;
}

void selectPoint(VectorEditorState& state, const HoverRecord& record, bool shift)
{
    if (!record.SurAncre && !record.SurPoignee)
        return;
    // A handle stands for its anchor: an in-handle for the next point, an out-handle for the
    // previous one.
    const int anchor = record.SurAncre ? record.Ancre
                       : Segm::estPoigneeEntree(record.Point) ? record.Point + 1
                                                              : record.Point - 1;
    // The whole triple must exist in the drawing and on screen.
    if (!Segm::estAncre(anchor) || !state.designe(record.Trace, anchor + 1)
        || state.DessinVtg.front().Traces[std::size_t(record.Trace)].PointsEcran.size() <= std::size_t(anchor + 1))
        return;
    const int kept = state.indexSelection().ancre(record.Trace, anchor);
    // An anchor that is already selected stays selected, unless Shift is held. Shift removes it
    // from both lists at the same index.
    if (kept >= 0) {
        if (shift) {
            state.AncresSelect.erase(state.AncresSelect.begin() + kept);
            state.AncresSelectF.erase(state.AncresSelectF.begin() + kept);
            state.selectionChangee();
        }
        return;
    }
    const Segm& t = state.DessinVtg.front().Traces[std::size_t(record.Trace)];
    const std::size_t a = std::size_t(anchor);
    state.AncresSelect.push_back(
        SelectedAnchorScreen{record.Trace, anchor, t.PointsEcran[a - 1], t.PointsEcran[a], t.PointsEcran[a + 1]});
    state.AncresSelectF.push_back(
        SelectedAnchorDrawing{record.Trace, anchor, t.Points[a - 1], t.Points[a], t.Points[a + 1]});
    state.selectionChangee();
}

void selectTrace(VectorEditorState& state, int trace)
{
    if (!state.designe(trace))
        return;
    const QString index = QString::number(trace);
    if (!state.TracesSelect.contains(index))
        state.TracesSelect.append(index);
    // The selection is rebuilt even when the trace was already selected.
    V_ReconstruireSelection(state);
}

} // namespace editortools
