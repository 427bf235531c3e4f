/*
 * Point and curve helpers: cubic Bézier evaluation in singles with an integer rounding on top, a
 * rounded distance, open and half-open box tests, and a signed ratio of distances from a common
 * origin.
 */
#include "Geometry.h"

#include "text/Numbers.h"

#include <cmath>

namespace {

struct Weights {
    float b0, b1, b2, b3;
};

// The cubic Bernstein polynomials, with t² and t³ held as singles.
Weights bernstein(float t)
{
    const float t2 = t * t;
    const float t3 = t * t2;
    // At t = 0 the weights are 1, 0, 0, 0 and at t = 1 they are 0, 0, 0, 1, so the curve meets P0
    // and P3.
    return {1 - 3 * t + 3 * t2 - t3, 3 * t - 6 * t2 + 3 * t3, 3 * t2 - 3 * t3, t3};
}

} // namespace

PointS PointBezier(QPoint p0, QPoint p1, QPoint p2, QPoint p3, float t)
{
    const Weights w = bernstein(t);
    return {w.b0 * p0.x() + w.b1 * p1.x() + w.b2 * p2.x() + w.b3 * p3.x(),
            w.b0 * p0.y() + w.b1 * p1.y() + w.b2 * p2.y() + w.b3 * p3.y()};
}

QPoint PointBezierEntier(QPoint p0, QPoint p1, QPoint p2, QPoint p3, float t)
{
    const PointS p = PointBezier(p0, p1, p2, p3, t);
    return {numbers::roundToInt(p.x), numbers::roundToInt(p.y)};
}

int DistancePoints(int x0, int y0, int x1, int y1)
{
    // Differences are taken in double so extreme ints cannot overflow.
    const double dx = double(x1) - x0;
    const double dy = double(y1) - y0;
    return numbers::roundToInt(std::sqrt(dx * dx + dy * dy));
}

bool PointProche(QPoint centre, int x, int y, int tolerance)
{
    // Strict bounds: with tolerance 2 around column 10, only 9, 10 and 11 pass.
    return centre.x() - tolerance < x && x < centre.x() + tolerance &&
           centre.y() - tolerance < y && y < centre.y() + tolerance;
}

bool PointsEgaux(QPoint a, QPoint b) { return a == b; }

bool PointDansRect(int a, int b, int lowA, int highA, int lowB, int highB)
{
    return lowA <= a && a < highA && lowB <= b && b < highB;
}

float RapportDistances(PointS a, PointS b, PointS c)
{
    if (a == b)
        return 0;
    const double ax = double(a.x) - b.x, ay = double(a.y) - b.y;
    const double cx = double(c.x) - b.x, cy = double(c.y) - b.y;
    const float r = float(std::sqrt(cx * cx + cy * cy) / std::sqrt(ax * ax + ay * ay));
    // A zero component on either axis counts as agreeing with A's direction.
    return (ax * cx >= 0 && ay * cy >= 0) ? r : -r;
}
