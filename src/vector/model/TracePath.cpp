/*
 * Builds the painter path and the pen that stroke a trace.
 */
#include "vector/model/TracePath.h"

#include "pictures/QtColours.h"

#include <algorithm>

QPainterPath tracePath(const std::vector<QPoint>& points, int pointCount, QPoint shift)
{
    const std::size_t n = std::min(points.size(), std::size_t(std::max(pointCount, 0)));
    QPainterPath path;
    if (n < 4)
        return path;
    path.moveTo(points[1] + shift);
    // Each step takes an out-handle, an in-handle and an anchor. With 6 points (two anchors), the
    // loop runs once at i = 2 and draws through points 2, 3 and 4.
    for (std::size_t i = 2; i + 2 <= n - 2; i += 3)
        path.cubicTo(points[i] + shift, points[i + 1] + shift, points[i + 2] + shift);
    return path;
}

QPen tracePen(ColorRef colour, int width)
{
    QPen pen(toQColor(colour));
    pen.setWidth(std::max(1, width));
    if (width > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}
