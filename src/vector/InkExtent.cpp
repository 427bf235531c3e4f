/*
 * Finds the screen box of the ink of a list of traces and converts it to picture coordinates. Each
 * trace adds its anchors. Curve segments are sampled with the shared Bézier tables only when a
 * handle lies outside the box of its segment's anchors. An empty result gives a null QRect, which
 * V_MesurerEncre turns into bounds filled with kNoInkBound.
 */
#include "InkExtent.h"

#include "BezierTables.h"

#include "text/Numbers.h"

#include <algorithm>
#include <climits>

namespace {

struct Box {
    // The box starts inverted, so empty() holds until the first add, and one point gives left ==
    // right.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
    void add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

void addAnchors(Box& box, const Segm& trace)
{
    const std::size_t n = std::min(trace.PointsEcran.size(), std::size_t(std::max(trace.NbPoints, 0)));
    for (std::size_t i = 1; i < n; i += 3)
        box.add(trace.PointsEcran[i].x(), trace.PointsEcran[i].y());
}

void addCurve(Box& box, const Segm& trace, const BezierTables& tables)
{
    const std::vector<QPoint>& p = trace.PointsEcran;
    const std::size_t n = std::min(p.size(), std::size_t(std::max(trace.NbPoints, 0)));
    // Segment k runs from anchor 3k + 1 through handles 3k + 2 and 3k + 3 to anchor 3k + 4.
    for (std::size_t a = 1; a + 3 < n; a += 3) {
        const QPoint p0 = p[a], p1 = p[a + 1], p2 = p[a + 2], p3 = p[a + 3];
        // A segment whose handles lie inside its anchors' box cannot leave it.
        const int minX = std::min(p0.x(), p3.x()), maxX = std::max(p0.x(), p3.x());
        const int minY = std::min(p0.y(), p3.y()), maxY = std::max(p0.y(), p3.y());
        const auto inside = [&](QPoint h) { return h.x() >= minX && h.x() <= maxX && h.y() >= minY && h.y() <= maxY; };
        // A cubic Bézier stays within the hull of its four control points. So when both handles
        // lie in the anchors' box the curve cannot leave it, and the anchors, already added, cover
        // it.
        if (inside(p1) && inside(p2))
            continue;
        // Otherwise NbPasBez points of the curve are taken from the tables and rounded to whole
        // pixels.
        for (int j = 0; j < tables.NbPasBez; ++j) {
            const PointS s = tables.point(j, p0, p1, p2, p3);
            box.add(numbers::roundToInt(double(s.x)), numbers::roundToInt(double(s.y)));
        }
    }
}

} // namespace

QRect inkBoxOnScreen(const Tracet& traces)
{
    const BezierTables& tables = coefBez();
    Box box;
    for (const Segm& trace : traces) {
        addAnchors(box, trace);
        if (trace.aUneCourbe())
            addCurve(box, trace, tables);
    }
    if (box.empty())
        return QRect();
    // Corners are inclusive: a single point yields a 1×1 rectangle, not a null one, so only a
    // trace list with no point reaches the kNoInkBound case.
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

InkBounds V_MesurerEncre(const Tracet& traces, const ZoomView& view)
{
    const QRect box = inkBoxOnScreen(traces);
    if (box.isNull()) {
        InkBounds none;
        none.fill(kNoInkBound);
        return none;
    }
    const float left = float(view.EcranVersImageX(float(box.left())));
    const float top = float(view.EcranVersImageY(float(box.top())));
    const float right = float(view.EcranVersImageX(float(box.right())));
    const float bottom = float(view.EcranVersImageY(float(box.bottom())));
    // The screen corners are converted axis by axis. The left-top pair is given twice, then the
    // right-bottom pair twice.
    return InkBounds{left, top, left, top, right, bottom, right, bottom};
}
