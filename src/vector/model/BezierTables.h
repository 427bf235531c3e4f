#pragma once

#include "records/Geometry.h"

#include <QPoint>

#include <vector>

// Sampled Bernstein coefficients of the cubic Bézier curve, so that sampling a
// curve never evaluates a power. For entry j, t is the single-precision sum of j
// steps of 1/N (the step itself rounded to single), u = 1 - t, and
//     CoefBez0 = u²·u   CoefBez1 = 3·t·u²   CoefBez2 = 3·t²·u   CoefBez3 = t²·t
// with u² and t² rounded to single before use. t runs from 0 to (N - 1)/N: the
// end point t = 1 is not in the tables.
struct BezierTables {
    int NbPasBez = 0;
    std::vector<float> CoefBez0;
    std::vector<float> CoefBez1;
    std::vector<float> CoefBez2;
    std::vector<float> CoefBez3;

    // The point of the segment P0..P3 at entry j.
    PointS point(int j, QPoint p0, QPoint p1, QPoint p2, QPoint p3) const
    {
        const float a = CoefBez0[j], b = CoefBez1[j], c = CoefBez2[j], d = CoefBez3[j];
        return PointS{a * float(p0.x()) + b * float(p1.x()) + c * float(p2.x()) + d * float(p3.x()),
                      a * float(p0.y()) + b * float(p1.y()) + c * float(p2.y()) + d * float(p3.y())};
    }
};

// Builds the four tables of N entries (none for N below 1).
BezierTables V_InitBernstein(int n);

// The tables of 1000 entries the editor uses, built once on first use.
inline constexpr int kNbPasBez = 1000;
const BezierTables& coefBez();
