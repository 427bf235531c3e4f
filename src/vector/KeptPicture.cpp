/*
 * Repaints the editor picture cheaply on pointer moves by keeping two layers: m_curves holds the
 * base, the decor and every curve that does not move, and m_overlay is a transparent layer holding
 * the markers of the traces that are not active. repaint builds a Key from its inputs. When that
 * key equals the last one and the picture's size and format still match, it copies m_curves back
 * over the changed rectangles and paints the dynamic parts there. Otherwise rebuild paints both
 * layers again and the whole picture is painted. dynamicExtent bounds what paintDynamic draws, and
 * m_lastDynamic keeps the previous bounds so that what the last move painted is erased too.
 */
#include "KeptPicture.h"

#include "TracePath.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// How far a trace's paint may reach past its points: the pen, the markers
// (the weld mode's circles of radius 5) and one pixel of rounding.
int reachOf(const editorpaint::PaintContext& ctx)
{
    // The largest of the pen width, the marker diameter plus one and 11, plus 2. For example, pen
    // 3 and marker radius 4 give max(3, 9, 11) + 2 = 13.
    return std::max({ctx.penWidth, 2 * ctx.markerRadius + 1, 11}) + 2;
}

QRect extentOf(const Segm& trace, int reach)
{
    // Only the first NbPoints screen points count, and never more than are stored; a negative
    // NbPoints counts as zero and gives a null rectangle.
    const std::size_t n = std::min(trace.PointsEcran.size(), std::size_t(std::max(trace.NbPoints, 0)));
    if (n == 0)
        return {};
    int minX = trace.PointsEcran[0].x(), maxX = minX, minY = trace.PointsEcran[0].y(), maxY = minY;
    for (std::size_t i = 1; i < n; ++i) {
        const QPoint p = trace.PointsEcran[i];
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // The points' box grown by `reach` on every side; built from two QPoint corners, its right and
    // bottom edges are inclusive.
    return QRect(QPoint(minX - reach, minY - reach), QPoint(maxX + reach, maxY + reach));
}

QRect frameExtent(const CadreTransf& frame)
{
    QRect r;
    // Each of the nine records, handles and centre alike, adds a box from 12 pixels before to 13
    // after its floored screen position. For example, a handle at (40.7, 10.2) adds (28, -2) to
    // (53, 23).
    for (int k = 1; k <= 9; ++k) {
        const PointS s = frame.at(k).ecran;
        const QPoint p(int(std::floor(s.x)), int(std::floor(s.y)));
        r |= QRect(p - QPoint(12, 12), p + QPoint(13, 13));
    }
    return r;
}

} // namespace

void copyRect(QImage& target, const QImage& source, QRect rect)
{
    // The rectangle is first cut to both images; an empty result or differing formats copy
    // nothing.
    rect &= target.rect() & source.rect();
    if (rect.isEmpty() || target.format() != source.format())
        return;
    // depth / 8 gives bytes per pixel. For example, at 32 bits a 10-pixel-wide rectangle at x = 5
    // copies 40 bytes per row from byte offset 20.
    const int bytes = rect.width() * (source.depth() / 8);
    const int offset = rect.x() * (source.depth() / 8);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(target.scanLine(y) + offset, source.constScanLine(y) + offset, std::size_t(bytes));
}

// Unites the reach-grown boxes of the moving traces, the active traces, the highlighted trace and
// the inflexion trace with the frame's box. add skips any index out of range, such as -1.
QRect KeptPicture::dynamicExtent(const editorpaint::PaintContext& ctx, const std::vector<int>& moving,
                                 const std::vector<int>& active) const
{
    QRect r;
    const int reach = reachOf(ctx);
    const Tracet& traces = *ctx.traces;
    const auto add = [&](int t) {
        if (t >= 0 && std::size_t(t) < traces.size())
            r |= extentOf(traces[std::size_t(t)], reach);
    };
    for (const int t : moving)
        add(t);
    for (const int t : active)
        add(t);
    add(ctx.highlight.trace);
    add(ctx.inflexionTrace);
    if (ctx.frame)
        r |= frameExtent(*ctx.frame);
    return r;
}

// Layers are painted bottom to top: moving curves, highlight, the kept overlay, the active traces'
// markers, the inflexion handles and the frame, so each later layer lies over the earlier ones.
void KeptPicture::paintDynamic(QImage& picture, const QRegion& clip, const editorpaint::PaintContext& ctx,
                               const editorpaint::MarkerMode& markers, const std::vector<int>& moving,
                               const std::vector<int>& active) const
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const Tracet& traces = *ctx.traces;
    // Rectangle by rectangle: a clip of one rectangle costs nothing to set up.
    const bool whole = clip == QRegion(picture.rect());
    for (const QRect& r : clip) {
        if (!whole)
            painter.setClipRect(r);
        painter.setPen(tracePen(ctx.traceColour, ctx.penWidth));
        painter.setBrush(Qt::NoBrush);
        // These indices come from repaint, which already dropped any that are out of range.
        for (const int t : moving) {
            const Segm& trace = traces[std::size_t(t)];
            if (trace.aUneCourbe())
                painter.drawPath(tracePath(trace.PointsEcran, trace.NbPoints));
        }
        editorpaint::paintHighlight(painter, ctx);
        // Only the part of m_overlay under r is drawn, at the same place, so the curves copied
        // there show through its transparency.
        painter.drawImage(r.topLeft(), m_overlay, r);
        editorpaint::paintOverlay(painter, ctx, markers, active, false);
        if (markers.mode != 0 && markers.mode != 2)
            editorpaint::paintInflexionHandles(painter, ctx);
        if (ctx.frame)
            editorpaint::paintTransformFrame(painter, *ctx.frame, ctx.frameColour, ctx.frameHandles);
    }
}

void KeptPicture::rebuild(const QImage& base, const Decor& decor, const editorpaint::PaintContext& ctx,
                          const editorpaint::MarkerMode& markers, const std::vector<int>& moving,
                          const std::vector<int>& active)
{
    m_curves = base.copy();
    if (decor)
        decor(m_curves);
    // One flag per trace, set to 1 for each moving trace, so that paintCurves leaves those traces
    // out; paintDynamic paints them on every move instead.
    std::vector<char> skip(ctx.traces->size(), 0);
    for (const int t : moving)
        skip[std::size_t(t)] = 1;
    {
        QPainter painter(&m_curves);
        painter.setRenderHint(QPainter::Antialiasing, false);
        editorpaint::paintCurves(painter, ctx, &skip);
    }
    // The overlay has the base's size and starts fully transparent.
    m_overlay = QImage(base.size(), QImage::Format_ARGB32_Premultiplied);
    m_overlay.fill(Qt::transparent);
    {
        QPainter painter(&m_overlay);
        painter.setRenderHint(QPainter::Antialiasing, false);
        editorpaint::paintOverlay(painter, ctx, markers, active, true);
    }
}

QRegion KeptPicture::repaint(QImage& picture, const QImage& base, const Decor& decor,
                           const editorpaint::PaintContext& ctx, const editorpaint::MarkerMode& markers)
{
    // Without a base or traces nothing is kept: the picture is the base with its decor, and all of
    // it counts as repainted.
    if (base.isNull() || !ctx.traces) {
        m_valid = false;
        picture = base.copy();
        if (!picture.isNull() && decor)
            decor(picture);
        return QRegion(picture.rect());
    }
    const int count = int(ctx.traces->size());
    std::vector<int> moving;
    if (ctx.moving)
        for (const int t : *ctx.moving)
            if (t >= 0 && t < count)
                moving.push_back(t);
    // Sorting and removing duplicates make the same set of moving traces always give the same Key;
    // for example, {4, 2, 4} becomes {2, 4}.
    std::sort(moving.begin(), moving.end());
    moving.erase(std::unique(moving.begin(), moving.end()), moving.end());
    const std::vector<int> active = editorpaint::activeTraces(ctx);

    // The traces are compared by array address and count, not by content, so an edit in place that
    // keeps both leaves the key equal; the caller must invalidate after such changes.
    Key key{base.cacheKey(), bool(decor), ctx.traces->data(), ctx.traces->size(), moving, active, markers.mode,
            markers.selection, markers.filled, ctx.traceColour, ctx.backgroundColour, ctx.penWidth,
            ctx.markerRadius, ctx.joinPending, ctx.joinTrace, ctx.joinPoint};
    const QRect dynamic = dynamicExtent(ctx, moving, active);
    const bool sameSize = picture.size() == base.size() && picture.format() == base.format();
    if (m_valid && key == m_key && sameSize) {
        // Two far parts (the highlight leaving one trace for another) are
        // repainted apart, not as the rectangle that holds both.
        const QRect a = dynamic & picture.rect(), b = m_lastDynamic & picture.rect();
        m_lastDynamic = dynamic;
        const QRect both = a | b;
        const auto area = [](QRect r) { return std::int64_t(r.width()) * r.height(); };
        QRegion changed;
        // The union is used unless it is much larger than the two parts. For example, two 10×10
        // boxes inside a 100×10 union give 1000 > 100 + 100 + 250, so the two boxes are repainted
        // apart.
        if (area(both) <= area(a) + area(b) + area(both) / 4)
            changed = both;
        else
            changed = QRegion(a) + QRegion(b);
        // An empty region means nothing dynamic now and nothing last time, so the picture stays as
        // it is.
        if (changed.isEmpty())
            return {};
        // Copying m_curves back erases what the last move painted before the new dynamic parts go
        // on.
        for (const QRect& r : changed)
            copyRect(picture, m_curves, r);
        paintDynamic(picture, changed, ctx, markers, moving, active);
        return changed;
    }
    rebuild(base, decor, ctx, markers, moving, active);
    m_key = std::move(key);
    // When most traces move or are active, nothing is gained by keeping.
    m_valid = 2 * (moving.size() + active.size()) <= std::size_t(count) + 2;
    m_lastDynamic = dynamic;
    picture = m_curves.copy();
    paintDynamic(picture, QRegion(picture.rect()), ctx, markers, moving, active);
    return QRegion(picture.rect());
}
