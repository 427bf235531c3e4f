#include "vector/model/InkExtent.h"

#include "vector/model/BezierTables.h"

#include "text/Numbers.h"

#include <algorithm>
#include <limits>

namespace {

template <class T>
struct Box {
    T left = std::numeric_limits<T>::max(), top = std::numeric_limits<T>::max();
    T right = std::numeric_limits<T>::lowest(), bottom = std::numeric_limits<T>::lowest();
    bool empty() const { return left > right; }
    void add(T x, T y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

int xOf(QPoint p) { return p.x(); }
int yOf(QPoint p) { return p.y(); }
double xOf(PointS p) { return double(p.x); }
double yOf(PointS p) { return double(p.y); }

// Adds the anchors of the trace and, when it has a curve, the samples
// `sampled(box, j, p0, p1, p2, p3)` adds for each segment whose handles leave
// its anchors' box (a segment whose handles lie inside that box cannot leave it).
template <class T, class P, class Sampled>
void addTrace(Box<T>& box, const Segm& trace, const std::vector<P>& p, Sampled sampled)
{
    const std::size_t n = std::min(p.size(), std::size_t(std::max(trace.NbPoints, 0)));
    for (std::size_t i = 1; i < n; i += 3)
        box.add(xOf(p[i]), yOf(p[i]));
    if (!trace.aUneCourbe())
        return;
    const BezierTables& tables = coefBez();
    // Segment k runs from anchor 3k + 1 through handles 3k + 2 and 3k + 3 to anchor 3k + 4.
    for (std::size_t a = 1; a + 3 < n; a += 3) {
        const P p0 = p[a], p1 = p[a + 1], p2 = p[a + 2], p3 = p[a + 3];
        const auto minX = std::min(xOf(p0), xOf(p3)), maxX = std::max(xOf(p0), xOf(p3));
        const auto minY = std::min(yOf(p0), yOf(p3)), maxY = std::max(yOf(p0), yOf(p3));
        const auto inside = [&](P h) { return xOf(h) >= minX && xOf(h) <= maxX && yOf(h) >= minY && yOf(h) <= maxY; };
        if (inside(p1) && inside(p2))
            continue;
        for (int j = 0; j < tables.NbPasBez; ++j)
            sampled(box, tables, j, p0, p1, p2, p3);
    }
}

} // namespace

QRect inkBoxOnScreen(const Tracet& traces)
{
    Box<int> box;
    for (const Segm& trace : traces)
        addTrace(box, trace, trace.PointsEcran,
                 [](Box<int>& b, const BezierTables& tables, int j, QPoint p0, QPoint p1, QPoint p2, QPoint p3) {
                     const PointS s = tables.point(j, p0, p1, p2, p3);
                     b.add(numbers::roundToInt(double(s.x)), numbers::roundToInt(double(s.y)));
                 });
    if (box.empty())
        return QRect();
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

DrawnExtent drawnExtent(const Tracet& traces)
{
    Box<double> box;
    for (const Segm& trace : traces)
        addTrace(box, trace, trace.Points,
                 [](Box<double>& b, const BezierTables& tables, int j, PointS p0, PointS p1, PointS p2, PointS p3) {
                     // Taken from the first anchor, so that the sample moves
                     // with the segment, whatever its distance from the origin.
                     const double c1 = tables.CoefBez1[std::size_t(j)], c2 = tables.CoefBez2[std::size_t(j)],
                                  c3 = tables.CoefBez3[std::size_t(j)];
                     const auto along = [&](double v0, double v1, double v2, double v3) {
                         return v0 + c1 * (v1 - v0) + c2 * (v2 - v0) + c3 * (v3 - v0);
                     };
                     b.add(along(xOf(p0), xOf(p1), xOf(p2), xOf(p3)), along(yOf(p0), yOf(p1), yOf(p2), yOf(p3)));
                 });
    if (box.empty())
        return DrawnExtent{};
    return DrawnExtent{box.left, box.top, box.right, box.bottom, false};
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
    return InkBounds{left, top, left, top, right, bottom, right, bottom};
}

bool tracesAllOutside(const Tracet& traces, const QRect& view)
{
    for (const Segm& trace : traces) {
        // A trace not placed on the screen yet cannot be said out of it.
        if (trace.PointsEcran.empty())
            return false;
        QRect box(trace.PointsEcran.front(), QSize(1, 1));
        for (const QPoint& p : trace.PointsEcran)
            box |= QRect(p, QSize(1, 1));
        if (box.intersects(view))
            return false;
    }
    return !traces.empty();
}
