/*
 * Builds the painter path of a trace's screen points: a move to point 1, then one cubic for each
 * triple from point 2 that ends by point n-2. Fewer than four points give an empty path.
 */
#include "TracePath.h"

#include <algorithm>

QPainterPath tracePath(const std::vector<QPoint>& points, int pointCount, QPoint shift)
{
    const std::size_t n = std::min(points.size(), std::size_t(std::max(pointCount, 0)));
    QPainterPath path;
    if (n < 4)
        return path;
    path.moveTo(points[1] + shift);
    for (std::size_t i = 2; i + 2 <= n - 2; i += 3)
        path.cubicTo(points[i] + shift, points[i + 1] + shift, points[i + 2] + shift);
    return path;
}
