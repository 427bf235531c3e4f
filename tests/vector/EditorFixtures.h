#pragma once

#include "records/DrawingRecords.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <initializer_list>

// Traces given by their screen points, drawing points equal (zoom 1 about the
// origin), for the editor's painting and measuring tests.
namespace editorfixtures {

// One anchor: its in-handle, the anchor, its out-handle.
using Anchor = std::array<QPoint, 3>;

inline Segm trace(std::initializer_list<Anchor> anchors, bool closed = false)
{
    Segm s;
    for (const Anchor& a : anchors)
        for (const QPoint& p : a) {
            s.PointsEcran.push_back(p);
            s.Points.push_back(PointS{float(p.x()), float(p.y())});
        }
    s.NbPoints = std::int32_t(s.Points.size());
    s.NbSegments = std::int32_t(anchors.size()) - 1;
    s.LongueursSegments.assign(std::size_t(std::max(s.NbSegments, 0)), 0);
    s.Ferme = closed ? 1 : 0;
    return s;
}

// An anchor whose handles lie `reach` pixels before and after it across.
inline Anchor flat(int x, int y, int reach = 10)
{
    return Anchor{QPoint(x - reach, y), QPoint(x, y), QPoint(x + reach, y)};
}

// An anchor whose handles lie on it.
inline Anchor sharp(int x, int y)
{
    return Anchor{QPoint(x, y), QPoint(x, y), QPoint(x, y)};
}

inline QRgb at(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; }

} // namespace editorfixtures
