#pragma once

#include "ZoomView.h"

#include "records/Geometry.h"

#include <array>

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

// The frame of a rectangle in drawing units: corners, side middles and centre,
// the centre shifted by `pivotOffset` (when the pivot was moved), every record
// with its screen position at `view`.
CadreTransf construireCadre(float left, float top, float right, float bottom, const ZoomView& view,
                            PointS pivotOffset = PointS{});
