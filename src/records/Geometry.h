#pragma once

#include <QPoint>

// Point and curve helpers shared by the compositing, the document mouse handling
// and the vector drawing code. Integer points are QPoint; points of two singles
// are PointS.

struct PointS {
    float x = 0;
    float y = 0;
    friend bool operator==(const PointS&, const PointS&) = default;
};

// The cubic Bézier point at t of the control points P0..P3.
PointS PointBezier(QPoint p0, QPoint p1, QPoint p2, QPoint p3, float t);
// The same, each coordinate rounded (halves to even).
QPoint PointBezierEntier(QPoint p0, QPoint p1, QPoint p2, QPoint p3, float t);
// Round(sqrt(dx² + dy²)).
int DistancePoints(int x0, int y0, int x1, int y1);
// Strictly within the tolerance on all four sides (tolerance 0 is never true).
bool PointProche(QPoint centre, int x, int y, int tolerance);
bool PointsEgaux(QPoint a, QPoint b);
// lowA <= a < highA and lowB <= b < highB.
bool PointDansRect(int a, int b, int lowA, int highA, int lowB, int highB);
// With B as origin: 0 when A = B, else |C - B| / |A - B|, negative when C lies
// against A's direction on either axis.
float RapportDistances(PointS a, PointS b, PointS c);
