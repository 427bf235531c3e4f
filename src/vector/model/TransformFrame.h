#pragma once

#include "vector/model/ZoomView.h"

#include "records/Geometry.h"

#include <array>
#include <cstdint>

// The free-transformation frame: nine records, each a point in drawing units and
// its screen position (not rounded). Records 1 to 8 are the handles, 9 the
// centre:
//     1 2 3
//     4 9 5
//     6 7 8
struct CadreTransfPoint {
    PointS dessin;
    PointS ecran;
    friend bool operator==(const CadreTransfPoint&, const CadreTransfPoint&) = default;
};

struct CadreTransf {
    std::array<CadreTransfPoint, 9> points{};
    // The record numbered 1 to 9.
    CadreTransfPoint& at(int record) { return points[std::size_t(record - 1)]; }
    const CadreTransfPoint& at(int record) const { return points[std::size_t(record - 1)]; }
    friend bool operator==(const CadreTransf&, const CadreTransf&) = default;
};

// The slope marking a vertical line (its intercept takes the same value).
inline constexpr float kPenteVerticale = 1000000.0f;

// A line of the frame as y = pente * x + ordonnee; a vertical line has both
// fields kPenteVerticale, a horizontal one the slope 0 and its y.
struct DroiteCadre {
    float pente = 0.0f;
    float ordonnee = 0.0f;
    friend bool operator==(const DroiteCadre&, const DroiteCadre&) = default;
};

// A point moved by a transformation (trace and point index) and its place in
// the frame: u along side 1-3, v along side 1-6, both 0 at corner 1 and 1 at
// the far corners.
struct PositionRelative {
    std::int32_t trace = 0;
    std::int32_t point = 0;
    float u = 0.0f;
    float v = 0.0f;
    friend bool operator==(const PositionRelative&, const PositionRelative&) = default;
};

// The frame of a rectangle in drawing units: corners, side middles and centre,
// the centre shifted by `pivotOffset` (when the pivot was moved), every record
// with its screen position at `view`.
CadreTransf construireCadre(float left, float top, float right, float bottom, const ZoomView& view,
                            PointS pivotOffset = PointS{});

// Whether the drawing point lies strictly inside the frame's quadrilateral and
// more than 2 drawing units (on either axis) from each of its nine records:
// there a press moves the selection. A frame without area has no inside.
bool CurseurCadre(const CadreTransf& frame, PointS point);

// The rotation cursor for a pointer seen from the frame's centre at (dx, dy)
// (screen, y downwards): 45 to the right, then 48, 47 (below), 46, 44 (left),
// 41, 42 (above) and 43 by sectors of 45 degrees; 45 when the pointer is on
// the centre.
int curseurRotation(float dx, float dy);
// The resize cursor of a frame handle: 50 the corners (1, 3, 6, 8), 51 the
// middles of the top and bottom sides (2, 7), 53 those of the left and right
// sides (4, 5), 49 the centre (9); 0 for any other number.
int curseurRedimension(int handle);
