/*
 * Paints the vector editor's traces with QPainter: the curves, the anchor and handle markers of
 * each editing mode, the transform frame and the rubber band. It also measures a trace's segment
 * lengths and bounds. paintTraces draws every curve in the trace colour, with one trace or segment
 * lit. V_Redessiner and paintMode call it first and then add markers, and paintByRedrawMode
 * chooses between them by mode. paintMarkers draws one marker kind per trace. Looks carries the
 * last pen and brush across markers, so code that sets the painter directly must clear its known
 * flag.
 */
#include "EditorRendering.h"

#include "TracePath.h"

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

std::size_t pointCount(const Segm& trace)
{
    // Limits point reads to NbPoints, but never more than PointsEcran holds, and to 0 for a
    // negative count.
    return std::min(trace.PointsEcran.size(), std::size_t(std::max(trace.NbPoints, 0)));
}

QPen curvePen(ColorRef colour, int width)
{
    return tracePen(colour, width);
}

// The cubic path of points first..last (first and last anchors, 0-based).
QPainterPath pathBetween(const std::vector<QPoint>& p, std::size_t first, std::size_t last)
{
    QPainterPath path;
    // At least one whole segment is needed, and last must be in range. With first 1 and last 7,
    // the path has cubics through points 2-3-4 and 5-6-7.
    if (first + 3 > last || last >= p.size())
        return path;
    path.moveTo(p[first]);
    for (std::size_t i = first + 1; i + 2 <= last; i += 3)
        path.cubicTo(p[i], p[i + 1], p[i + 2]);
    return path;
}

void circle(QPainter& painter, QPoint at, int radius)
{
    painter.drawEllipse(QRect(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
}

// The pen and brush last given to the painter, so that a run of markers of one
// look sets them once.
struct Looks {
    QPainter& painter;
    // False until set first runs, and again whenever the pen or brush was changed outside this
    // cache.
    bool known = false;
    ColorRef pen = 0;
    ColorRef brush = 0;
    bool hasBrush = false;

    void set(ColorRef penColour, const ColorRef* brushColour)
    {
        const bool withBrush = brushColour != nullptr;
        // Nothing is sent when the pen colour, the presence of a brush and the brush colour all
        // match the last call. The pen is always 1 pixel wide.
        if (known && pen == penColour && hasBrush == withBrush && (!withBrush || brush == *brushColour))
            return;
        painter.setPen(QPen(toQColor(penColour), 1));
        if (withBrush)
            painter.setBrush(toQColor(*brushColour));
        else
            painter.setBrush(Qt::NoBrush);
        known = true;
        pen = penColour;
        hasBrush = withBrush;
        brush = withBrush ? *brushColour : 0;
    }
};

// Which traces and anchors are selected, looked up in constant time.
struct Selection {
    // Holds one flag per trace index. It is left empty when traces were not asked for, so trace()
    // then answers false for every trace.
    std::vector<char> traces;
    // Holds a flag list per trace, with one flag per point, grown only as far as that trace's
    // highest selected point.
    std::vector<std::vector<char>> anchors;

    Selection(const PaintContext& ctx, bool withTraces, bool withAnchors)
    {
        const std::size_t count = ctx.traces ? ctx.traces->size() : 0;
        if (withTraces && ctx.selectedTraces) {
            traces.assign(count, 0);
            for (const QString& item : *ctx.selectedTraces) {
                bool ok = false;
                const int t = item.toInt(&ok);
                // Selected traces are held as strings of their index. Entries that do not parse or
                // fall outside the trace list are dropped.
                if (ok && t >= 0 && std::size_t(t) < count)
                    traces[std::size_t(t)] = 1;
            }
        }
        if (withAnchors && ctx.selectedAnchors) {
            anchors.resize(count);
            for (const SelectedAnchorScreen& a : *ctx.selectedAnchors) {
                if (a.trace < 0 || std::size_t(a.trace) >= count || a.point < 0)
                    continue;
                std::vector<char>& points = anchors[std::size_t(a.trace)];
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
    // A hollow marker is filled with the background colour, so it covers the curve drawn under it.
    looks.set(colour, filled ? &colour : &ctx.backgroundColour);
    circle(looks.painter, at, ctx.markerRadius);
}

void handleLine(Looks& looks, QPoint anchor, QPoint handle, ColorRef colour)
{
    looks.set(colour, nullptr);
    looks.painter.drawLine(anchor, handle);
}

// Handle h (0-based) with its line from its anchor and a circle on it.
void handleMarker(Looks& looks, const Segm& trace, std::size_t h, ColorRef colour, const PaintContext& ctx)
{
    const std::size_t n = pointCount(trace);
    if (h >= n)
        return;
    // Handles sit next to their anchor. When h % 3 == 0, the handle is before anchor h + 1;
    // otherwise it is after anchor h - 1. So h = 3 and h = 5 both belong to anchor 4.
    const std::size_t anchor = h % 3 == 0 ? h + 1 : h - 1;
    if (anchor >= n)
        return;
    handleLine(looks, trace.PointsEcran[anchor], trace.PointsEcran[h], colour);
    marker(looks, trace.PointsEcran[h], colour, false, ctx);
}

int hoveredAnchorPoint(const PaintContext& ctx)
{
    if (ctx.hover.Point < 0)
        return -1;
    // Any point maps to the anchor of its triple: points 3, 4 and 5 all give 4.
    return (ctx.hover.Point / 3) * 3 + 1;
}

void paintMarkers(Looks& looks, int index, int kind, ColorRef colour, const PaintContext& ctx,
                  const Selection& selection);

} // namespace

bool traceSelected(const PaintContext& ctx, int trace)
{
    // A prebuilt selectionIndex, when given, replaces the linear searches below.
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
    if (n < 4)
        return;
    painter.setBrush(Qt::NoBrush);
    const ColorRef plain = ctx.traceColour;
    const ColorRef lit = highlightColour(ctx.traceColour);
    // Traces other than the highlighted one are drawn plain. On the highlighted trace, kind 0
    // lights the whole curve and kind 1 lights one segment; any other kind draws nothing.
    if (index != ctx.highlight.trace) {
        painter.setPen(curvePen(plain, ctx.penWidth));
        painter.drawPath(tracePath(trace.PointsEcran, int(n)));
        return;
    }
    if (ctx.highlight.kind == 0) {
        painter.setPen(curvePen(lit, ctx.penWidth));
        painter.drawPath(tracePath(trace.PointsEcran, int(n)));
        return;
    }
    if (ctx.highlight.kind != 1)
        return;
    const std::size_t last = n - 2;
    const int s = ctx.highlight.segment;
    // Segment s runs from anchor 3s - 2 to anchor 3s + 1, so s = 2 covers points 4 to 7. A segment
    // out of range makes the whole curve draw plain.
    if (s < 1 || std::size_t(3 * s + 1) > last) {
        painter.setPen(curvePen(plain, ctx.penWidth));
        painter.drawPath(tracePath(trace.PointsEcran, int(n)));
        return;
    }
    const std::size_t from = std::size_t(3 * s - 2);
    const std::size_t to = std::size_t(3 * s + 1);
    painter.setPen(curvePen(plain, ctx.penWidth));
    // The parts before and after the segment are drawn plain first, then the lit segment is drawn
    // over them.
    if (s > 1)
        painter.drawPath(pathBetween(trace.PointsEcran, 1, from));
    if (to < last)
        painter.drawPath(pathBetween(trace.PointsEcran, to, last));
    painter.setPen(curvePen(lit, ctx.penWidth));
    painter.drawPath(pathBetween(trace.PointsEcran, from, to));
}

void paintSingleAnchor(QPainter& painter, const Segm& trace, const PaintContext& ctx)
{
    // Only a trace without a curve gets a marker, placed on its single anchor at point 1.
    if (trace.aUneCourbe() || pointCount(trace) < 2)
        return;
    Looks looks{painter};
    marker(looks, trace.PointsEcran[1], ctx.traceColour, false, ctx);
}

void paintTraces(QPainter& painter, const PaintContext& ctx)
{
    if (!ctx.traces)
        return;
    // The plain pen is set once; only the highlighted trace and single anchors
    // change it, and it is set back after them.
    const QPen plain = curvePen(ctx.traceColour, ctx.penWidth);
    bool plainSet = false;
    Looks looks{painter};
    for (std::size_t i = 0; i < ctx.traces->size(); ++i) {
        const Segm& trace = (*ctx.traces)[i];
        if (!trace.aUneCourbe()) {
            // marker sets the pen through looks, so the plain pen has to be set again before the
            // next curve.
            if (pointCount(trace) >= 2) {
                marker(looks, trace.PointsEcran[1], ctx.traceColour, false, ctx);
                plainSet = false;
            }
            continue;
        }
        if (int(i) == ctx.highlight.trace) {
            paintTraceCurve(painter, trace, int(i), ctx);
            plainSet = false;
            // paintTraceCurve sets the pen directly, which invalidates both the plain-pen flag and
            // the Looks cache.
            looks.known = false;
            continue;
        }
        if (!plainSet) {
            painter.setPen(plain);
            painter.setBrush(Qt::NoBrush);
            plainSet = true;
            // The plain pen bypasses Looks, so the cache no longer matches the painter.
            looks.known = false;
        }
        painter.drawPath(tracePath(trace.PointsEcran, trace.NbPoints));
    }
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
    const int hoveredAnchor = hoveredTrace ? hoveredAnchorPoint(ctx) : -1;
    const auto eachAnchor = [&](auto&& paint) {
        for (std::size_t a = 1; a < n; a += 3)
            paint(a);
    };
    // The handles of anchor a are a - 1 and a + 1. handleMarker drops any past the point count,
    // and a is never 0.
    const auto handles = [&](std::size_t a) {
        if (a >= 1)
            handleMarker(looks, trace, a - 1, colour, ctx);
        handleMarker(looks, trace, a + 1, colour, ctx);
    };
    switch (kind) {
    case 0:
        eachAnchor([&](std::size_t a) { handles(a); });
        break;
    case 1:
        eachAnchor([&](std::size_t a) {
            // While a join is pending, every anchor is drawn in the trace colour; otherwise only
            // the anchor chosen for the join is.
            const bool joined = ctx.joinPending || (index == ctx.joinTrace && int(a) == ctx.joinPoint);
            marker(looks, p[a], joined ? ctx.traceColour : colour, false, ctx);
        });
        break;
    case 2:
        // All handles are drawn first, then all anchor markers over them.
        paintMarkers(looks, index, 0, colour, ctx, selection);
        paintMarkers(looks, index, 1, colour, ctx, selection);
        break;
    case 3:
    case 12:
        eachAnchor([&](std::size_t a) { marker(looks, p[a], colour, false, ctx); });
        break;
    case 4:
    case 11:
        // Every anchor is drawn hollow, except the hovered anchor, which is filled.
        eachAnchor([&](std::size_t a) { marker(looks, p[a], colour, int(a) == hoveredAnchor, ctx); });
        break;
    case 7:
        // The handles of the selected anchors first, so that their anchors'
        // markers stand over the handle lines.
        eachAnchor([&](std::size_t a) {
            if (selection.anchor(index, int(a)))
                handles(a);
        });
        eachAnchor([&](std::size_t a) { marker(looks, p[a], colour, selection.anchor(index, int(a)), ctx); });
        break;
    case 8:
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
        // The trace being created also shows the handles of its last anchor, n - 2.
        if (index == ctx.creatingTrace && n >= 3)
            handles(n - 2);
        break;
    case 14:
        // Drawn only while the hover is on a handle of this trace, not on an anchor.
        if (hoveredTrace && ctx.hover.SurPoignee && ctx.hover.Point >= 0 && std::size_t(ctx.hover.Point) < n &&
            !Segm::estAncre(ctx.hover.Point))
            handleMarker(looks, trace, std::size_t(ctx.hover.Point), colour, ctx);
        break;
    case 20:
        eachAnchor([&](std::size_t a) {
            marker(looks, p[a], colour, false, ctx);
            looks.set(colour, nullptr);
            // Each anchor gets its marker plus an unfilled ring of radius 5.
            circle(painter, p[a], 5);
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
    // Anchor flags are built only for kind 7, the one kind that reads them.
    const Selection selection(ctx, false, kind == 7);
    paintMarkers(looks, index, kind, colour, ctx, selection);
}

void V_Redessiner(QPainter& painter, const PaintContext& ctx, bool filled, bool selection)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintTraces(painter, ctx);
    // Only the anchors of selected traces get markers, filled or hollow as asked, in the trace
    // colour.
    if (selection && ctx.traces) {
        const Selection selected(ctx, true, false);
        Looks looks{painter};
        for (std::size_t i = 0; i < ctx.traces->size(); ++i) {
            if (!selected.trace(int(i)))
                continue;
            const Segm& trace = (*ctx.traces)[i];
            const std::size_t n = pointCount(trace);
            for (std::size_t a = 1; a < n; a += 3)
                marker(looks, trace.PointsEcran[a], ctx.traceColour, filled, ctx);
        }
    }
    if (ctx.frame)
        paintTransformFrame(painter, *ctx.frame, ctx.frameColour);
}

void paintMode(QPainter& painter, const PaintContext& ctx, int mode)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintTraces(painter, ctx);
    if (!ctx.traces)
        return;
    const int count = int(ctx.traces->size());
    const int hovered = ctx.hover.Trace;
    const ColorRef c = ctx.traceColour;
    // Trace flags are needed only for mode 10, and anchor flags only for mode 7.
    const Selection selection(ctx, mode == 10, mode == 7);
    Looks looks{painter};
    const auto onHovered = [&](int kind) {
        if (hovered >= 0 && hovered < count)
            paintMarkers(looks, hovered, kind, c, ctx, selection);
    };
    const auto onEvery = [&](int kind, ColorRef colour) {
        for (int i = 0; i < count; ++i)
            paintMarkers(looks, i, kind, colour, ctx, selection);
    };
    const auto hoveredElseOthers = [&](int kind) {
        for (int i = 0; i < count; ++i)
            paintMarkers(looks, i, i == hovered ? kind : 3, c, ctx, selection);
    };
    // Each mode chooses a marker kind and the traces it applies to. Modes not listed draw only the
    // curves, and mode 4 draws nothing more unless a point is hovered.
    switch (mode) {
    case 1: onHovered(2); break;
    case 3: onHovered(8); break;
    case 4:
        if (ctx.hover.Point >= 0)
            onHovered(9);
        break;
    case 6: hoveredElseOthers(4); break;
    case 7: onEvery(7, c); break;
    case 8: hoveredElseOthers(1); break;
    case 10:
        // Selected traces get filled anchors, and the others get hollow ones.
        for (int i = 0; i < count; ++i)
            paintMarkers(looks, i, selection.trace(i) ? 10 : 3, c, ctx, selection);
        break;
    case 11: onEvery(11, c); break;
    case 12: onEvery(12, c); break;
    case 13: hoveredElseOthers(13); break;
    case 14: onHovered(14); break;
    case 20: onEvery(20, kBlue); break;
    default: break;
    }
    // In every mode, the active handles of the inflexion trace are drawn last. Anchor indexes in
    // the list are skipped.
    if (ctx.inflexionTrace >= 0 && ctx.inflexionTrace < count) {
        const Segm& trace = (*ctx.traces)[std::size_t(ctx.inflexionTrace)];
        for (const int h : ctx.activeHandles)
            if (h >= 0 && !Segm::estAncre(h))
                handleMarker(looks, trace, std::size_t(h), c, ctx);
    }
}

void paintByRedrawMode(QPainter& painter, const PaintContext& ctx, int mode)
{
    // Modes 0 and 2 mark the selected traces' anchors, hollow or filled. Every other mode goes
    // through paintMode and then draws the frame.
    if (mode == 0)
        V_Redessiner(painter, ctx, false, true);
    else if (mode == 2)
        V_Redessiner(painter, ctx, true, true);
    else {
        paintMode(painter, ctx, mode);
        if (ctx.frame)
            paintTransformFrame(painter, *ctx.frame, ctx.frameColour);
    }
}

void V_DessinerTracesSeuls(QPainter& painter, const Tracet& traces, ColorRef colour, int width)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(curvePen(colour, width));
    painter.setBrush(Qt::NoBrush);
    // Only curves are drawn, all with one pen; traces without a curve leave no mark.
    for (const Segm& trace : traces)
        if (trace.aUneCourbe())
            painter.drawPath(tracePath(trace.PointsEcran, trace.NbPoints));
}

void paintTransformFrame(QPainter& painter, const CadreTransf& frame, ColorRef colour)
{
    // The frame's screen positions are rounded to whole pixels for drawing.
    const auto at = [&](int record) {
        const PointS s = frame.at(record).ecran;
        return QPoint(numbers::roundToInt(double(s.x)), numbers::roundToInt(double(s.y)));
    };
    painter.setPen(QPen(toQColor(colour), 1));
    // kSides joins records 1 to 8 into one closed outline, 1-2-3-5-8-7-6-4-1.
    static constexpr int kSides[8][2] = {{1, 2}, {2, 3}, {1, 4}, {4, 6}, {3, 5}, {5, 8}, {6, 7}, {7, 8}};
    for (const auto& side : kSides)
        painter.drawLine(at(side[0]), at(side[1]));
    // The circles are filled blue and keep the frame-colour pen.
    painter.setBrush(toQColor(kBlue));
    for (int record = 1; record <= 8; ++record)
        circle(painter, at(record), kMarkerRadius);
    // Record 9 is the centre. It is drawn as a white circle of radius 7 under a cross 16 pixels
    // across, drawn with a 2-pixel pen.
    const QPoint c = at(9);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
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
    // normalized draws the rectangle correctly whichever corners a and b are.
    painter.drawRect(QRect(a, b).normalized());
}

QRect measureTrace(Segm& trace)
{
    const std::size_t n = pointCount(trace);
    // The segment count follows from the point count: n = 7 gives 1 and n = 10 gives 2. Fewer than
    // 4 points gives no segments and a zero length.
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
        // The sample count is the rounded length of the control polygon divided by 8, and at least
        // 1. A polygon 40 pixels long gives 5 samples.
        const int steps = std::max(1, numbers::roundToInt(double(dist(p0, p1) + dist(p1, p2) + dist(p2, p3))) / 8);
        QPoint previous = p0;
        box |= QRect(p0, QSize(1, 1));
        float length = 0;
        for (int i = 1; i <= steps; ++i) {
            const QPoint q = PointBezierEntier(p0, p1, p2, p3, float(i) / float(steps));
            // Repeated integer points are skipped, so they add neither length nor box area.
            if (q == previous)
                continue;
            length += dist(previous, q);
            box |= QRect(q, QSize(1, 1));
            previous = q;
        }
        // Each segment is rounded before summing, so Longueur is the sum of the rounded parts.
        trace.LongueursSegments[std::size_t(k)] = numbers::roundToInt(double(length));
        total += trace.LongueursSegments[std::size_t(k)];
    }
    trace.Longueur = total;
    // The box is the union of 1×1 rects at the sampled points, and it stays null for a trace with
    // no segment.
    return box;
}

} // namespace editorpaint
