#include "document/model/HandleGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace handles {

namespace {

// Handle numbers 1..8 index P from 0.
QPoint& at(FramePoints& frame, int handle) { return frame.P[std::size_t(handle - 1)]; }
QPoint at(const FramePoints& frame, int handle) { return frame.P[std::size_t(handle - 1)]; }

int roundToInt(double value) { return int(std::nearbyint(value)); }

constexpr double kDegrees = 180.0 / std::numbers::pi;

// The resize table by dragged handle: the opposite handle, and the four corners
// in cyclic order from the dragged corner (or the first corner of the dragged
// side).
struct ResizeRow {
    int opposite;
    std::array<int, 4> corners;
};
constexpr std::array<ResizeRow, 8> kResizeTable{{
    {8, {1, 3, 8, 6}},
    {7, {1, 3, 8, 6}},
    {6, {3, 8, 6, 1}},
    {5, {6, 1, 3, 8}},
    {4, {3, 8, 6, 1}},
    {3, {6, 1, 3, 8}},
    {2, {8, 6, 1, 3}},
    {1, {8, 6, 1, 3}},
}};

bool isCornerHandle(int zone) { return zone == 1 || zone == 3 || zone == 6 || zone == 8; }

} // namespace

int zoneAt(const FramePoints& frame, QPoint p)
{
    for (int n = 8; n >= 1; --n) {
        const QPoint h = at(frame, n);
        if (std::abs(p.x() - h.x()) < kHandleReach && std::abs(p.y() - h.y()) < kHandleReach)
            return n;
    }
    const QPoint p1 = at(frame, 1);
    if (p1.x() < p.x() && p.x() < at(frame, 3).x() && p1.y() < p.y() && p.y() < at(frame, 6).y())
        return kInside;
    return kOutside;
}

int resizeCode(int zone)
{
    switch (zone) {
    case 2:
    case 7:
        return kResizeVertical;
    case 4:
    case 5:
        return kResizeHorizontal;
    default:
        return kResizeCorner;
    }
}

int rotationCode(QPoint centre, QPoint p)
{
    const int dx = p.x() - centre.x();
    const int dy = p.y() - centre.y();
    if (dx == 0 && dy == 0)
        return kMove;
    int angle = 0;
    if (dx == 0) {
        angle = centre.y() < p.y() ? 90 : 270;
    } else {
        angle = roundToInt(std::atan(double(dy) / double(dx)) * kDegrees);
        if (p.y() < centre.y() && p.x() > centre.x())
            angle += 360;
        if (p.x() < centre.x())
            angle += 180;
    }
    // Sectors of 45 degrees, the first one starting at 24 (down-right, as y grows
    // downwards).
    static constexpr std::array<std::pair<int, int>, 7> kSectors{
        {{68, 48}, {113, 47}, {158, 46}, {203, 44}, {248, 41}, {293, 42}, {338, 43}}};
    if (angle >= 24)
        for (const auto& [last, code] : kSectors)
            if (angle <= last)
                return code;
    return 45;
}

Hit hitTest(const FramePoints& frame, QPoint p, const HitRules& rules)
{
    Hit hit;
    hit.zone = zoneAt(frame, p);
    hit.code = kMove;
    if (hit.zone == kOutside) {
        if (rules.vectorLayer || rules.rotationAllowed)
            hit.code = rotationCode(frame.centre, p);
    } else if (hit.zone >= 1) {
        if (rules.vectorLayer || rules.resizeAllowed)
            hit.code = resizeCode(hit.zone);
    }
    return hit;
}

FramePoints withMiddles(FramePoints f)
{
    const auto middle = [](QPoint a, QPoint b) { return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2); };
    at(f, 2) = middle(at(f, 1), at(f, 3));
    at(f, 4) = middle(at(f, 1), at(f, 6));
    at(f, 5) = middle(at(f, 3), at(f, 8));
    at(f, 7) = middle(at(f, 6), at(f, 8));
    f.centre = middle(at(f, 1), at(f, 8));
    return f;
}

// ---- resize -------------------------------------------------------------------

bool ResizeDrag::Line::vertical() const { return slope == kVertical && intercept == kVertical; }

ResizeDrag::Line ResizeDrag::through(QPoint a, QPoint b)
{
    if (a.x() == b.x())
        return {kVertical, kVertical};
    if (a.y() == b.y())
        return {0, double(a.y())};
    const double slope = double(b.y() - a.y()) / double(b.x() - a.x());
    return {slope, a.y() - slope * a.x()};
}

bool ResizeDrag::begin(const FramePoints& frame, int zone)
{
    m_zone = 0;
    if (zone < 1 || zone > 8)
        return false;
    const ResizeRow& row = kResizeTable[std::size_t(zone - 1)];
    m_zone = zone;
    m_opposite = row.opposite;
    m_corners = row.corners;
    m_start = frame;
    const QPoint c0 = at(frame, m_corners[0]);
    const QPoint c2 = at(frame, m_corners[2]);
    m_diagonalSlope = c0.x() == c2.x() ? 0 : double(c2.y() - c0.y()) / double(c2.x() - c0.x());
    for (std::size_t i = 0; i < 4; ++i)
        m_sides[i] = through(at(frame, m_corners[i]), at(frame, m_corners[(i + 1) % 4]));
    return true;
}

QPoint ResizeDrag::place(int corner, QPoint pointer, const Line& along, const Line& fixed) const
{
    if (!along.vertical() && !fixed.vertical() && along.slope != fixed.slope) {
        const double x = (pointer.y() - pointer.x() * along.slope - fixed.intercept) / (fixed.slope - along.slope);
        return QPoint(roundToInt(x), roundToInt(x * fixed.slope + fixed.intercept));
    }
    // Axis by axis, the corner keeps its distance from the anchor in the
    // proportion the pointer has to the dragged handle's.
    const QPoint anchor = at(m_start, m_opposite);
    const QPoint dragged = at(m_start, m_zone);
    const QPoint start = at(m_start, corner);
    const auto axis = [](int anchorV, int draggedV, int startV, int pointerV) {
        if (draggedV == anchorV)
            return startV;
        return anchorV + roundToInt(double(startV - anchorV) * double(pointerV - anchorV) / double(draggedV - anchorV));
    };
    return QPoint(axis(anchor.x(), dragged.x(), start.x(), pointer.x()),
                  axis(anchor.y(), dragged.y(), start.y(), pointer.y()));
}

FramePoints ResizeDrag::frameFor(QPoint pointer, bool keepRatio) const
{
    FramePoints f = m_start;
    if (!armed())
        return f;
    const int c0 = m_corners[0], c1 = m_corners[1], c3 = m_corners[3];
    if (isCornerHandle(m_zone)) {
        const QPoint opposite = at(m_start, m_opposite);
        if (keepRatio && at(m_start, c0).x() != at(m_start, m_corners[2]).x())
            pointer.setY(roundToInt(opposite.y() - (opposite.x() - pointer.x()) * m_diagonalSlope));
        at(f, c0) = pointer;
        at(f, c1) = place(c1, pointer, m_sides[0], m_sides[1]);
        at(f, c3) = place(c3, pointer, m_sides[3], m_sides[2]);
    } else {
        at(f, c1) = place(c1, pointer, m_sides[0], m_sides[1]);
        at(f, c0) = place(c0, pointer, m_sides[0], m_sides[3]);
    }
    return withMiddles(f);
}

// ---- rotation -----------------------------------------------------------------

float pointerAngle(QPoint centre, QPoint p, float previous)
{
    const float dx = float(p.x() - centre.x());
    const float dy = float(p.y() - centre.y());
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r == 0.0f)
        return previous;
    const float angle = std::acos(std::clamp(dx / r, -1.0f, 1.0f));
    return dy < 0 ? -angle : angle;
}

float snappedAngle(float angle)
{
    int a = roundToInt(double(angle) * kDegrees) * 10;
    if (a < 0)
        a += 3600;
    const int k = a >= 225 && a <= 3599 ? a / 225 : 16;
    return float(double(k * 225 / 10) / kDegrees);
}

FramePoints turnedFrame(const FramePoints& frame, QPoint centre, float angle)
{
    FramePoints f = frame;
    for (int corner : {1, 3, 6, 8}) {
        const QPoint p = at(frame, corner);
        const double dx = p.x() - centre.x();
        const double dy = p.y() - centre.y();
        const double r = std::hypot(dx, dy);
        const double a = std::atan2(dy, dx) + double(angle);
        at(f, corner) = QPoint(centre.x() + roundToInt(r * std::cos(a)), centre.y() + roundToInt(r * std::sin(a)));
    }
    f = withMiddles(f);
    f.centre = frame.centre;
    return f;
}

// ---- keyboard and magnetism ------------------------------------------------------

int keyboardStep(int step, double ratio)
{
    if (!(ratio > 0))
        return step;
    if (std::abs(step) == 1 && ratio > 1)
        return roundToInt(step * ratio);
    return roundToInt(step / ratio);
}

LayerEdges edgesOnScreen(int X, int Y, int width, int height, double scale)
{
    const auto screen = [scale](double v) { return int(std::trunc(v * scale)); };
    LayerEdges e;
    e.x = {screen(X), screen(X + width / 2.0), screen(double(X) + width)};
    e.y = {screen(Y), screen(Y + height / 2.0), screen(double(Y) + height)};
    return e;
}

QPoint magnetised(QPoint release, const LayerEdges& edges, const SnapLines& lines)
{
    const auto shift = [](const std::array<int, 3>& edgeList, const std::vector<int>& positions) {
        for (int edge : edgeList)
            for (int line : positions)
                if (std::abs(line - edge) <= kSnapReach)
                    return line - edge;
        return 0;
    };
    return release + QPoint(shift(edges.x, lines.vertical), shift(edges.y, lines.horizontal));
}

} // namespace handles
