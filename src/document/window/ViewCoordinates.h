#pragma once

#include "records/Geometry.h"

#include <QPoint>

// Conversions between picture coordinates and the screen coordinates of a zoomed
// drawing view: the zoom factor z is applied about the zoom centre (cx, cy), both
// in picture coordinates. screen = (picture - c) x z + c; picture = (screen - c) / z + c.
// Rounding is to the nearest integer, halves to even. A zero factor gives 0 for
// every conversion that divides by it.
struct ViewTransform {
    float FacteurZoom = 1.0f;
    float CentreZoomX = 0.0f;
    float CentreZoomY = 0.0f;

    QPoint ImageVersEcran(PointS p) const;
    PointS ImageVersEcranReel(PointS p) const;
    int ImageVersEcranX(float x) const;
    int ImageVersEcranY(float y) const;

    PointS EcranVersImage(PointS s) const;
    // The same computation, the entry the free transformation and the mouse moves
    // of the vector editor use.
    PointS EcranVersImage2(PointS s) const { return EcranVersImage(s); }
    PointS EcranEntierVersImage(QPoint s) const;
    int EcranVersImageX(float x) const;
    int EcranVersImageY(float y) const;
};

// The point as two singles.
PointS PointVersReel(QPoint p);

// Keeps a drag on its dominant axis: (start x, current y) when the horizontal
// distance is at most the vertical one, otherwise (current x, start y).
QPoint ContraindreAxe(QPoint start, QPoint current);
