#pragma once

#include "document/model/Layer.h"

#include <QPoint>

#include <array>
#include <optional>
#include <vector>

// The geometry of editing a layer with the mouse, free of widgets: which handle
// of the frame lies under the pointer, how a handle drag reshapes the frame,
// the angle of a rotation drag, the keyboard step at a zoom and the magnetism
// of a released layer to guide lines. Every point is in document pixels unless
// said otherwise.
namespace handles {

// Tool codes, which are also the numbers of the tool cursors.
constexpr int kMove = 40;
constexpr int kRotateFirst = 41; // 41..48: rotation, by the pointer's side of the centre
constexpr int kRotateLast = 48;
constexpr int kResizeCorner = 50;     // P1, P3, P6, P8
constexpr int kResizeVertical = 51;   // P2, P7: the top or bottom side
constexpr int kResizeHorizontal = 53; // P4, P5: the left or right side

// Zones of the hit test: a handle number 1..8, or these.
constexpr int kInside = -1;
constexpr int kOutside = 0;
// A handle is within reach strictly below this distance on both axes.
constexpr int kHandleReach = 6;

inline bool isRotation(int code) { return code >= kRotateFirst && code <= kRotateLast; }
inline bool isResize(int code)
{
    return code == kResizeCorner || code == kResizeVertical || code == kResizeHorizontal;
}

// The zone of the point: the highest handle within reach (8 down to 1), else
// inside (strictly within the frame) or outside.
int zoneAt(const FramePoints& frame, QPoint p);
// The resize code of a handle zone 1..8.
int resizeCode(int zone);
// The rotation code of a pointer about the centre (kMove when it is the centre).
int rotationCode(QPoint centre, QPoint p);

// What the hit test allows: a picture layer rotates and resizes only while its
// boxes are ticked; a vector layer always does.
struct HitRules {
    bool vectorLayer = false;
    bool rotationAllowed = false;
    bool resizeAllowed = false;
};
struct Hit {
    int zone = kOutside;
    int code = kMove;
};
Hit hitTest(const FramePoints& frame, QPoint p, const HitRules& rules);

// The frame with its middle points and centre recomputed from its four corners
// P1, P3, P6, P8 (halves truncated).
FramePoints withMiddles(FramePoints frame);

// A handle drag that reshapes the frame: the dragged corner follows the pointer
// and the opposite corner stays; a dragged side moves to the pointer and the
// opposite side stays. Every side keeps its direction.
class ResizeDrag {
public:
    // Arms the drag of handle `zone` (1..8) of the frame; false for another zone.
    bool begin(const FramePoints& frame, int zone);
    bool armed() const { return m_zone != 0; }
    void disarm() { m_zone = 0; }
    // The frame for the pointer. With `keepRatio` a dragged corner runs along the
    // frame's diagonal, so that the proportions stay.
    FramePoints frameFor(QPoint pointer, bool keepRatio) const;

private:
    // A line y = slope x + intercept; a vertical one is marked by both at kVertical.
    struct Line {
        double slope = 0;
        double intercept = 0;
        bool vertical() const;
    };
    static constexpr double kVertical = 1000000;
    static Line through(QPoint a, QPoint b);
    // The corner `index` (into P) placed where the line through the pointer
    // parallel to `along` meets `fixed`. Where the two are parallel or one is
    // vertical the slopes give no intersection: the corner then moves in
    // proportion to the pointer's distance from the opposite handle, axis by axis.
    QPoint place(int corner, QPoint pointer, const Line& along, const Line& fixed) const;

    int m_zone = 0;
    int m_opposite = 0;
    std::array<int, 4> m_corners{}; // handle numbers c0..c3
    double m_diagonalSlope = 0;
    std::array<Line, 4> m_sides;    // c0-c1, c1-c2, c2-c3, c3-c0
    FramePoints m_start;
};

// The angle (radians) of the pointer about the centre: the arc cosine of dx / r,
// negated above the centre (y grows downwards). At the centre itself (r = 0)
// there is no angle: `previous` is kept.
float pointerAngle(QPoint centre, QPoint p, float previous);
// The rotation snapped to steps of 22.5 degrees, truncated to whole degrees:
// 22, 45, 67 … 337 or 360 (a turn under 22.5 degrees snaps to 360).
float snappedAngle(float angle);
// The four corners of the frame turned about the centre by the angle (radius
// kept, angle added, rounded); middle points recomputed, centre kept.
FramePoints turnedFrame(const FramePoints& frame, QPoint centre, float angle);

// An arrow-key step in screen pixels as document pixels, at `ratio` document
// pixels per screen pixel: a step of 1 at a ratio above 1 is multiplied by it,
// any other step divided by it (rounded).
int keyboardStep(int step, double ratio);

// Magnetism of a released layer to guide lines, on screen (canvas pixels).
// Candidate positions of the lines are given in the order the lines were made.
struct SnapLines {
    std::vector<int> vertical;   // x of the vertical lines
    std::vector<int> horizontal; // y of the horizontal lines
};
// Lines catch an edge within this many screen pixels, inclusive.
constexpr int kSnapReach = 10;
// The screen positions of a layer's edges: left (or top), centre, right (or
// bottom), in the order they are tried.
struct LayerEdges {
    std::array<int, 3> x{};
    std::array<int, 3> y{};
};
// The edges of a layer at (X, Y) of width x height document pixels, on a screen
// of `scale` screen pixels per document pixel (truncated).
LayerEdges edgesOnScreen(int X, int Y, int width, int height, double scale);
// The release point moved so that an edge of the layer lands on a line: the
// left edge, else the centre, else the right edge against the vertical lines;
// the top edge, else the centre, else the bottom against the horizontal ones. Of
// several lines within reach of an edge the first made wins. Unchanged on an
// axis where nothing catches.
QPoint magnetised(QPoint release, const LayerEdges& edges, const SnapLines& lines);

} // namespace handles
