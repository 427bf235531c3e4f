/*
 * Paints the edited drawing with a QPainter, with antialiasing turned off: the curves through
 * tracePath in the trace colour, a highlight over one trace or segment, the anchor and handle
 * markers chosen by an integer marker kind, the free-transformation frame, a rubber band and
 * measured trace lengths. Points follow one layout: anchors sit at indices 1, 4, 7…, an anchor a
 * has its handles at a - 1 and a + 1, and segment s runs from 3s - 2 to 3s + 1. paintLayers paints
 * the curves and the highlight first. It then paints the markers of the traces activeTraces leaves
 * out, then those of the active traces, so the active markers lie on top. A Selection is built
 * once per repaint for constant-time lookups, and Looks carries the last line pen across markers.
 * measureTrace samples each segment to fill in its lengths and return its box.
 */
#include "vector/look/EditorRendering.h"

#include "vector/look/MarkerStamps.h"
#include "vector/model/TracePath.h"

#include "pictures/QtColours.h"
#include "records/Geometry.h"
#include "text/Numbers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace editorpaint {

namespace {

// NbPoints bounded by the screen points actually held and by zero. For example, NbPoints 7 with 5
// screen points gives 5, and NbPoints -1 gives 0. Every index a paint reads is checked against
// this count.
std::size_t pointCount(const Segm& trace)
{
    return std::min(trace.PointsEcran.size(), std::size_t(std::max(trace.NbPoints, 0)));
}

QPen curvePen(ColorRef colour, int width)
{
    return tracePen(colour, width);
}

// The cubic path of points first..last (first and last anchors, 0-based).
QPainterPath pathBetween(const std::vector<QPoint>& p, std::size_t first, std::size_t last)
{
    // At least one cubic is needed (first + 3 <= last) and last must be within p; otherwise the
    // path is empty. For first 1 and last 4 the path is moveTo p[1] then cubicTo p[2], p[3], p[4].
    // If last - first is not a multiple of three, the leftover points are dropped.
    QPainterPath path;
    if (first + 3 > last || last >= p.size())
        return path;
    path.moveTo(p[first]);
    for (std::size_t i = first + 1; i + 2 <= last; i += 3)
        path.cubicTo(p[i], p[i + 1], p[i + 2]);
    return path;
}

void circle(QPainter& painter, QPoint at, int radius)
{
    // The square's top-left is at minus radius on both axes. For example, at (10,10) with radius 3
    // this gives QRect(7,7,6,6).
    painter.drawEllipse(QRect(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
}

// The painter and the pen colour last given to it for lines, so that a run of
// handle lines of one colour sets it once. Markers are stamped and need no pen.
struct Looks {
    QPainter& painter;
    bool known = false;
    ColorRef pen = 0;

    void linePen(ColorRef colour)
    {
        // known starts false, so the first call always sets the pen. After that, only a change of
        // colour calls setPen again.
        if (known && pen == colour)
            return;
        painter.setPen(QPen(toQColor(colour), 1));
        known = true;
        pen = colour;
    }
};

// Which traces and anchors are selected, looked up in constant time; made in
// the time of the selection's lists (with a flag per trace only when any is
// selected).
struct Selection {
    // One flag per trace index, left empty when no trace is selected or traces were not asked for;
    // trace() then fails its bounds check and answers false.
    std::vector<char> traces;
    // Per trace, one flag per point index, grown only as far as the largest selected point of that
    // trace.
    std::vector<std::vector<char>> anchors;

    Selection(const PaintContext& ctx, bool withTraces, bool withAnchors)
    {
        // With no traces the count is 0, so every bounds check fails and nothing is flagged.
        const std::size_t count = ctx.traces ? ctx.traces->size() : 0;
        if (withTraces && ctx.selectedTraces && !ctx.selectedTraces->isEmpty()) {
            traces.assign(count, 0);
            for (const QString& item : *ctx.selectedTraces) {
                bool ok = false;
                // Selected traces are held as decimal strings. An entry that does not parse, or
                // that lies outside the traces, is ignored.
                const int t = item.toInt(&ok);
                if (ok && t >= 0 && std::size_t(t) < count)
                    traces[std::size_t(t)] = 1;
            }
        }
        if (withAnchors && ctx.selectedAnchors && !ctx.selectedAnchors->empty()) {
            anchors.resize(count);
            for (const SelectedAnchorScreen& a : *ctx.selectedAnchors) {
                // An anchor with an out-of-range trace or a negative point is skipped. A duplicate
                // only sets the same flag again.
                if (a.trace < 0 || std::size_t(a.trace) >= count || a.point < 0)
                    continue;
                std::vector<char>& points = anchors[std::size_t(a.trace)];
                // Grows the list to point + 1. For example, point 7 on an empty list gives 8 flags
                // with only the last one set.
                if (points.size() <= std::size_t(a.point))
                    points.resize(std::size_t(a.point) + 1, 0);
                points[std::size_t(a.point)] = 1;
            }
        }
    }
    bool trace(int t) const { return t >= 0 && std::size_t(t) < traces.size() && traces[std::size_t(t)]; }
    bool anchor(int t, int p) const
    {
        if (t < 0 || std::size_t(t) >= anchors.size())
            return false;
        const std::vector<char>& points = anchors[std::size_t(t)];
        return p >= 0 && std::size_t(p) < points.size() && points[std::size_t(p)];
    }
};

// A marker: pen in `colour`, filled with it or with the background.
void marker(Looks& looks, QPoint at, ColorRef colour, bool filled, const PaintContext& ctx)
{
    // When filled, the marker is filled with its own pen colour; otherwise it is filled with the
    // background colour, which makes it look hollow.
    markerstamps::stampCircle(looks.painter, at, ctx.markerRadius, colour, filled ? &colour : &ctx.backgroundColour);
}

void handleLine(Looks& looks, QPoint anchor, QPoint handle, ColorRef colour)
{
    looks.linePen(colour);
    looks.painter.drawLine(anchor, handle);
}

// Handle h (0-based) with its line from its anchor and a circle on it.
void handleMarker(Looks& looks, const Segm& trace, std::size_t h, ColorRef colour, const PaintContext& ctx)
{
    const std::size_t n = pointCount(trace);
    if (h >= n)
        return;
    // An index divisible by three is the incoming handle of the next anchor (3 gives 4); otherwise
    // the index is taken as the outgoing handle of the anchor before it (5 gives 4). The check
    // below drops an incoming handle whose anchor lies past the points held.
    const std::size_t anchor = h % 3 == 0 ? h + 1 : h - 1;
    if (anchor >= n)
        return;
    handleLine(looks, trace.PointsEcran[anchor], trace.PointsEcran[h], colour);
    marker(looks, trace.PointsEcran[h], colour, false, ctx);
}

int hoveredAnchorPoint(const PaintContext& ctx)
{
    // Maps any point of an anchor's group to that anchor: (p / 3) * 3 + 1. So points 3, 4 and 5
    // give 4, and points 0, 1 and 2 give 1.
    if (ctx.hover.Point < 0)
        return -1;
    return (ctx.hover.Point / 3) * 3 + 1;
}

// Declared ahead because it is defined after the public functions, and kind 2 calls it again for
// kinds 0 and 1.
void paintMarkers(Looks& looks, int index, int kind, ColorRef colour, const PaintContext& ctx,
                  const Selection& selection);

} // namespace

bool traceSelected(const PaintContext& ctx, int trace)
{
    // With a selection index, membership is a lookup, and its ancre() reports absence as a
    // negative value. Without one, the string list and the anchor list are scanned linearly.
    if (ctx.selectionIndex)
        return ctx.selectionIndex->trace(trace);
    return ctx.selectedTraces && ctx.selectedTraces->contains(QString::number(trace));
}

bool anchorSelected(const PaintContext& ctx, int trace, int point)
{
    if (ctx.selectionIndex)
        return ctx.selectionIndex->ancre(trace, point) >= 0;
    if (!ctx.selectedAnchors)
        return false;
    return std::any_of(ctx.selectedAnchors->begin(), ctx.selectedAnchors->end(),
                       [&](const SelectedAnchorScreen& a) { return a.trace == trace && a.point == point; });
}

void paintTraceCurve(QPainter& painter, const Segm& trace, int index, const PaintContext& ctx)
{
    if (!trace.aUneCourbe())
        return;
    const std::size_t n = pointCount(trace);
    // The check needs four points, enough for one cubic. The highlight is painted right after this
    // trace, so it lies over this curve but under any trace painted later.
    if (n < 4)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(curvePen(ctx.traceColour, ctx.penWidth));
    painter.drawPath(tracePath(trace.PointsEcran, int(n)));
    if (index == ctx.highlight.trace)
        paintHighlight(painter, ctx);
}

void paintHighlight(QPainter& painter, const PaintContext& ctx)
{
    const int index = ctx.highlight.trace;
    if (!ctx.traces || index < 0 || std::size_t(index) >= ctx.traces->size())
        return;
    const Segm& trace = (*ctx.traces)[std::size_t(index)];
    const std::size_t n = pointCount(trace);
    if (!trace.aUneCourbe() || n < 4)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(curvePen(highlightColour(ctx.traceColour), ctx.penWidth));
    if (ctx.highlight.kind == 0) {
        painter.drawPath(tracePath(trace.PointsEcran, int(n)));
        return;
    }
    if (ctx.highlight.kind != 1)
        return;
    // n - 2 is the last anchor. For n = 9 the last anchor is 7; segment 2 runs 4..7 and is drawn,
    // while segment 3 would end at 10 > 7 and draws nothing.
    const std::size_t last = n - 2;
    const int s = ctx.highlight.segment;
    if (s < 1 || std::size_t(3 * s + 1) > last)
        return;
    painter.drawPath(pathBetween(trace.PointsEcran, std::size_t(3 * s - 2), std::size_t(3 * s + 1)));
}

void paintSingleAnchor(QPainter& painter, const Segm& trace, const PaintContext& ctx)
{
    // A lone anchor is a trace without a curve but with at least two points. Its only anchor,
    // point 1, gets a hollow circle in the trace colour.
    if (trace.aUneCourbe() || pointCount(trace) < 2)
        return;
    Looks looks{painter};
    marker(looks, trace.PointsEcran[1], ctx.traceColour, false, ctx);
}

void paintCurves(QPainter& painter, const PaintContext& ctx, const std::vector<char>* skip)
{
    if (!ctx.traces)
        return;
    // Pen and brush are set once, since every curve shares the same colour and width. A trace is
    // skipped only where skip holds a nonzero flag for it; traces past the end of skip are drawn.
    painter.setPen(curvePen(ctx.traceColour, ctx.penWidth));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < ctx.traces->size(); ++i) {
        const Segm& trace = (*ctx.traces)[i];
        if (!trace.aUneCourbe() || (skip && i < skip->size() && (*skip)[i]))
            continue;
        painter.drawPath(tracePath(trace.PointsEcran, trace.NbPoints));
    }
}

void paintTraces(QPainter& painter, const PaintContext& ctx)
{
    paintCurves(painter, ctx, nullptr);
    // The highlight goes over every curve, and then the lone anchors' circles go over both.
    paintHighlight(painter, ctx);
    if (!ctx.traces)
        return;
    Looks looks{painter};
    for (const Segm& trace : *ctx.traces)
        if (!trace.aUneCourbe() && pointCount(trace) >= 2)
            marker(looks, trace.PointsEcran[1], ctx.traceColour, false, ctx);
}

namespace {

void paintMarkers(Looks& looks, int index, int kind, ColorRef colour, const PaintContext& ctx,
                  const Selection& selection)
{
    QPainter& painter = looks.painter;
    if (!ctx.traces || index < 0 || std::size_t(index) >= ctx.traces->size())
        return;
    const Segm& trace = (*ctx.traces)[std::size_t(index)];
    const std::size_t n = pointCount(trace);
    const std::vector<QPoint>& p = trace.PointsEcran;
    const bool hoveredTrace = index == ctx.hover.Trace;
    // -1 when another trace is hovered, so no anchor index ever matches it.
    const int hoveredAnchor = hoveredTrace ? hoveredAnchorPoint(ctx) : -1;
    // Visits the anchors 1, 4, 7… below n.
    const auto eachAnchor = [&](auto&& paint) {
        for (std::size_t a = 1; a < n; a += 3)
            paint(a);
    };
    // For anchor a, the handles a - 1 and a + 1; handleMarker drops any that lie past the points
    // held. For example, anchor 1 gives handles 0 and 2.
    const auto handles = [&](std::size_t a) {
        if (a >= 1)
            handleMarker(looks, trace, a - 1, colour, ctx);
        handleMarker(looks, trace, a + 1, colour, ctx);
    };
    // Kind 0 draws the handles only; kind 2 draws the handles and then the anchors, so the anchors
    // cover the handle lines; kinds 3 and 12 draw hollow anchors; kinds 4 and 11 draw hollow
    // anchors with the hovered one filled; kind 10 draws filled anchors. Any kind not listed draws
    // nothing.
    switch (kind) {
    case 0:
        eachAnchor([&](std::size_t a) { handles(a); });
        break;
    case 1:
        eachAnchor([&](std::size_t a) {
            // While a join is pending every anchor takes the trace colour; otherwise only the
            // anchor the join tool picked does.
            const bool joined = ctx.joinPending || (index == ctx.joinTrace && int(a) == ctx.joinPoint);
            marker(looks, p[a], joined ? ctx.traceColour : colour, false, ctx);
        });
        break;
    case 2:
        paintMarkers(looks, index, 0, colour, ctx, selection);
        paintMarkers(looks, index, 1, colour, ctx, selection);
        break;
    case 3:
    case 12:
        eachAnchor([&](std::size_t a) { marker(looks, p[a], colour, false, ctx); });
        break;
    case 4:
    case 11:
        eachAnchor([&](std::size_t a) { marker(looks, p[a], colour, int(a) == hoveredAnchor, ctx); });
        break;
    case 7:
        // The handles of the selected anchors first, so that their anchors'
        // markers stand over the handle lines. A trace selected whole has
        // its anchors filled, as where traces are selected.
        eachAnchor([&](std::size_t a) {
            if (selection.anchor(index, int(a)))
                handles(a);
        });
        eachAnchor([&](std::size_t a) {
            marker(looks, p[a], colour, selection.anchor(index, int(a)) || selection.trace(index), ctx);
        });
        break;
    case 8:
        // Kind 8 draws the hovered anchor's handles; kind 9 draws them and then the anchor's
        // hollow circle over their lines.
        if (hoveredAnchor >= 0 && std::size_t(hoveredAnchor) < n)
            handles(std::size_t(hoveredAnchor));
        break;
    case 9:
        if (hoveredAnchor >= 0 && std::size_t(hoveredAnchor) < n) {
            handles(std::size_t(hoveredAnchor));
            marker(looks, p[std::size_t(hoveredAnchor)], colour, false, ctx);
        }
        break;
    case 10:
        eachAnchor([&](std::size_t a) { marker(looks, p[a], colour, true, ctx); });
        break;
    case 13:
        eachAnchor([&](std::size_t a) { marker(looks, p[a], colour, false, ctx); });
        // The trace being created also shows the handles of its last anchor, n - 2. The n >= 3
        // check keeps that index at 1 or more.
        if (index == ctx.creatingTrace && n >= 3)
            handles(n - 2);
        break;
    case 14:
        // Only when the pointer is over a handle of this trace. estAncre turns away anchor
        // indices.
        if (hoveredTrace && ctx.hover.SurPoignee && ctx.hover.Point >= 0 && std::size_t(ctx.hover.Point) < n &&
            !Segm::estAncre(ctx.hover.Point))
            handleMarker(looks, trace, std::size_t(ctx.hover.Point), colour, ctx);
        break;
    case 20:
        eachAnchor([&](std::size_t a) {
            marker(looks, p[a], colour, false, ctx);
            // A second circle of radius 5 is stamped around each anchor with a null fill argument.
            markerstamps::stampCircle(painter, p[a], 5, colour, nullptr);
        });
        break;
    default:
        break;
    }
}

} // namespace

void V_DessinerTraces(QPainter& painter, int index, int kind, ColorRef colour, const PaintContext& ctx)
{
    Looks looks{painter};
    // Only kind 7 reads the selection, so other kinds get an empty Selection and skip building it.
    const Selection selection(ctx, kind == 7, kind == 7);
    paintMarkers(looks, index, kind, colour, ctx, selection);
}

MarkerMode markerModeOf(int redrawMode)
{
    // Selection marking is always on, and the markers are filled only in mode 2.
    return MarkerMode{redrawMode, true, redrawMode == 2};
}

std::vector<int> activeTraces(const PaintContext& ctx)
{
    std::vector<int> out;
    const int count = ctx.traces ? int(ctx.traces->size()) : 0;
    // Indices outside the traces are dropped, including the -1 defaults of the single-trace
    // fields.
    const auto add = [&](int t) {
        if (t >= 0 && t < count)
            out.push_back(t);
    };
    if (ctx.selectedTraces)
        for (const QString& item : *ctx.selectedTraces) {
            bool ok = false;
            const int t = item.toInt(&ok);
            if (ok)
                add(t);
        }
    if (ctx.selectedAnchors)
        for (const SelectedAnchorScreen& a : *ctx.selectedAnchors)
            add(a.trace);
    if (ctx.moving)
        for (const int t : *ctx.moving)
            add(t);
    for (const int t : {ctx.hover.Trace, ctx.creatingTrace, ctx.joinTrace, ctx.inflexionTrace})
        add(t);
    // Sorting and removing repeats leaves one entry per trace. For example, a trace that is both
    // selected and hovered appears once, which paintOverlayWith's merge relies on.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

namespace {

// The marker kind the mode gives trace i (-1: none), and its colour.
int kindOf(const MarkerMode& m, int i, const PaintContext& ctx, const Selection& selection, ColorRef& colour)
{
    // Every mode uses the trace colour except mode 20, which uses blue. Modes 1, 3, 4 and 14 mark
    // only the hovered trace. Modes 6, 8 and 13 give the other traces hollow anchors (kind 3).
    // Mode 10 fills the anchors of selected traces.
    colour = ctx.traceColour;
    const int hovered = ctx.hover.Trace;
    switch (m.mode) {
    case 1: return i == hovered ? 2 : -1;
    case 3: return i == hovered ? 8 : -1;
    case 4: return i == hovered && ctx.hover.Point >= 0 ? 9 : -1;
    case 6: return i == hovered ? 4 : 3;
    case 7: return 7;
    case 8: return i == hovered ? 1 : 3;
    case 10: return selection.trace(i) ? 10 : 3;
    case 11: return 11;
    case 12: return 12;
    case 13: return i == hovered ? 13 : 3;
    case 14: return i == hovered ? 14 : -1;
    case 20: colour = kBlue; return 20;
    default: return -1;
    }
}

// The two full-redraw modes draw no marker kind; they only mark the anchors of selected traces.
bool redrawMode(const MarkerMode& m) { return m.mode == 0 || m.mode == 2; }

// A lone anchor's circle, then the markers the mode gives the trace.
void paintOverlayOf(Looks& looks, int i, const MarkerMode& m, const PaintContext& ctx, const Selection& selection)
{
    // The caller has already bounded i against the traces.
    const Segm& trace = (*ctx.traces)[std::size_t(i)];
    const std::size_t n = pointCount(trace);
    if (!trace.aUneCourbe() && n >= 2)
        marker(looks, trace.PointsEcran[1], ctx.traceColour, false, ctx);
    if (redrawMode(m)) {
        // In a redraw mode, a selected trace's anchors are drawn in the trace colour, filled as
        // m.filled says. Unselected traces show only their lone-anchor circle.
        if (m.selection && selection.trace(i))
            for (std::size_t a = 1; a < n; a += 3)
                marker(looks, trace.PointsEcran[a], ctx.traceColour, m.filled, ctx);
        return;
    }
    ColorRef colour = 0;
    const int kind = kindOf(m, i, ctx, selection, colour);
    if (kind >= 0)
        paintMarkers(looks, i, kind, colour, ctx, selection);
}

} // namespace

namespace {

void paintOverlayWith(QPainter& painter, const PaintContext& ctx, const MarkerMode& m, const std::vector<int>& active,
                      bool others, const Selection& selection)
{
    // ctx.traces must be non-null; both callers check it first.
    const int count = int(ctx.traces->size());
    Looks looks{painter};
    if (!others) {
        for (const int i : active)
            if (i >= 0 && i < count)
                paintOverlayOf(looks, i, m, ctx, selection);
        return;
    }
    // Walks every trace with a cursor over the sorted active list and skips the traces listed. For
    // example, with active {2,5} and six traces, it paints 0, 1, 3 and 4. The cost is linear in
    // both lists.
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        while (next < active.size() && active[next] < i)
            ++next;
        if (next < active.size() && active[next] == i)
            continue;
        paintOverlayOf(looks, i, m, ctx, selection);
    }
}

} // namespace

void paintOverlay(QPainter& painter, const PaintContext& ctx, const MarkerMode& m, const std::vector<int>& active,
                  bool others)
{
    if (!ctx.traces)
        return;
    // Trace flags are needed for modes 7 and 10 and for the redraw modes; anchor flags only for
    // mode 7.
    const Selection selection(ctx, m.mode == 7 || m.mode == 10 || redrawMode(m), m.mode == 7);
    paintOverlayWith(painter, ctx, m, active, others, selection);
}

void paintInflexionHandles(QPainter& painter, const PaintContext& ctx)
{
    if (!ctx.traces || ctx.inflexionTrace < 0 || std::size_t(ctx.inflexionTrace) >= ctx.traces->size())
        return;
    Looks looks{painter};
    const Segm& trace = (*ctx.traces)[std::size_t(ctx.inflexionTrace)];
    // Each of the two handle slots is shown unless it is negative or an anchor. handleMarker drops
    // indices past the trace's points.
    for (const int h : ctx.activeHandles)
        if (h >= 0 && !Segm::estAncre(h))
            handleMarker(looks, trace, std::size_t(h), ctx.traceColour, ctx);
}

void paintLayers(QPainter& painter, const PaintContext& ctx, const MarkerMode& m, bool withFrame)
{
    // Antialiasing is off so every pixel keeps an exact colour. The non-active traces are painted
    // before the active ones so the active markers end up on top.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintCurves(painter, ctx, nullptr);
    paintHighlight(painter, ctx);
    if (ctx.traces) {
        const std::vector<int> active = activeTraces(ctx);
        const Selection selection(ctx, m.mode == 7 || m.mode == 10 || redrawMode(m), m.mode == 7);
        paintOverlayWith(painter, ctx, m, active, true, selection);
        paintOverlayWith(painter, ctx, m, active, false, selection);
    }
    // The redraw modes leave out the inflexion handles.
    if (!redrawMode(m))
        paintInflexionHandles(painter, ctx);
    if (withFrame && ctx.frame)
        paintTransformFrame(painter, *ctx.frame, ctx.frameColour, ctx.frameHandles);
}

void V_Redessiner(QPainter& painter, const PaintContext& ctx, bool filled, bool selection)
{
    // Mode 2 when filled, mode 0 otherwise. The selection flag is passed as given.
    paintLayers(painter, ctx, MarkerMode{filled ? 2 : 0, selection, filled}, true);
}

void paintMode(QPainter& painter, const PaintContext& ctx, int mode)
{
    paintLayers(painter, ctx, markerModeOf(mode), false);
}

void paintByRedrawMode(QPainter& painter, const PaintContext& ctx, int mode)
{
    paintLayers(painter, ctx, markerModeOf(mode), true);
}

void V_DessinerTracesSeuls(QPainter& painter, const Tracet& traces, ColorRef colour, int width)
{
    // Paints the curves only, with no highlight and no marker. Antialiasing is off, as in
    // paintLayers.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(curvePen(colour, width));
    painter.setBrush(Qt::NoBrush);
    for (const Segm& trace : traces)
        if (trace.aUneCourbe())
            painter.drawPath(tracePath(trace.PointsEcran, trace.NbPoints));
}

void paintTransformFrame(QPainter& painter, const CadreTransf& frame, ColorRef colour, bool handles)
{
    const auto at = [&](int record) {
        // Frame record positions are rounded to whole pixels.
        const PointS s = frame.at(record).ecran;
        return QPoint(numbers::roundToInt(double(s.x)), numbers::roundToInt(double(s.y)));
    };
    painter.setPen(QPen(toQColor(colour), 1));
    static constexpr int kSides[8][2] = {{1, 2}, {2, 3}, {1, 4}, {4, 6}, {3, 5}, {5, 8}, {6, 7}, {7, 8}};
    // Joins the record pairs listed in kSides. Records 1 to 8 get circles when handles are shown,
    // and record 9 is the centre.
    for (const auto& side : kSides)
        painter.drawLine(at(side[0]), at(side[1]));
    if (!handles)
        return;
    painter.setBrush(toQColor(kBlue));
    for (int record = 1; record <= 8; ++record)
        circle(painter, at(record), kMarkerRadius);
    const QPoint c = at(9);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The centre is a white circle of radius 7 with a cross 17 pixels across, drawn with a pen 2
    // wide.
    circle(painter, c, 7);
    painter.setPen(QPen(toQColor(8421504), 2));
    painter.drawLine(c.x() - 8, c.y(), c.x() + 8, c.y());
    painter.drawLine(c.x(), c.y() - 8, c.x(), c.y() + 8);
}

void paintRubberBand(QPainter& painter, QPoint a, QPoint b, ColorRef colour)
{
    QPen pen(toQColor(colour), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // normalized() gives the rectangle a positive size whichever way the corners were dragged.
    painter.drawRect(QRect(a, b).normalized());
}

QRect measureTrace(Segm& trace)
{
    const std::size_t n = pointCount(trace);
    // (n - 2) / 3 segments when there are at least four points. For example, n = 9 gives 2
    // segments and n = 5 gives 1.
    const int segments = n >= 4 ? int((n - 2) / 3) : 0;
    trace.LongueursSegments.assign(std::size_t(std::max(segments, 0)), 0);
    int total = 0;
    QRect box;
    const std::vector<QPoint>& p = trace.PointsEcran;
    for (int k = 0; k < segments; ++k) {
        const std::size_t a = std::size_t(3 * k + 1);
        const QPoint p0 = p[a], p1 = p[a + 1], p2 = p[a + 2], p3 = p[a + 3];
        const auto dist = [](QPoint u, QPoint v) {
            const double dx = v.x() - u.x(), dy = v.y() - u.y();
            return float(std::sqrt(dx * dx + dy * dy));
        };
        // The steps are the rounded control polygon length divided by 8, at least 1. For example,
        // 30 + 40 + 50 = 120 gives 15 samples at t = i/15.
        const int steps = std::max(1, numbers::roundToInt(double(dist(p0, p1) + dist(p1, p2) + dist(p2, p3))) / 8);
        QPoint previous = p0;
        box |= QRect(p0, QSize(1, 1));
        float length = 0;
        for (int i = 1; i <= steps; ++i) {
            const QPoint q = PointBezierEntier(p0, p1, p2, p3, float(i) / float(steps));
            // Samples are whole pixels, so one that repeats the previous pixel adds neither length
            // nor box.
            if (q == previous)
                continue;
            length += dist(previous, q);
            box |= QRect(q, QSize(1, 1));
            previous = q;
        }
        // Each segment's length is rounded on its own, so Longueur is the sum of the rounded
        // parts. With no segments the box stays an empty QRect.
        trace.LongueursSegments[std::size_t(k)] = numbers::roundToInt(double(length));
        total += trace.LongueursSegments[std::size_t(k)];
    }
    trace.Longueur = total;
    return box;
}

} // namespace editorpaint
