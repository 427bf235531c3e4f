#pragma once

#include "common/Geometry.h"

#include <QPoint>

// The zoom of the vector drawing view: a factor applied about a centre, both in
// drawing units. Drawing points are floats on the drawing page; screen points
// are integers on the work bitmap:
//     screen  = Round((drawing - centre) * zoom + centre)
//     drawing = (screen - centre) / zoom + centre       (0 when the zoom is 0)
// Round is to the nearest integer with halves to even. The document side's
// drawing overlays use the same conversions.
struct ZoomView {
    float zoom = 1.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;

    // Drawing -> screen.
    QPoint ImageVersEcran(PointS p) const;
    PointS ImageVersEcranReel(PointS p) const; // not rounded
    int ImageVersEcranX(float x) const;
    int ImageVersEcranY(float y) const;

    // Screen -> drawing; every coordinate is 0 when the zoom is 0.
    PointS EcranVersImage(PointS s) const;
    PointS EcranVersImage2(PointS s) const { return EcranVersImage(s); }
    PointS EcranEntierVersImage(QPoint s) const;
    // One coordinate, rounded to a whole drawing unit.
    int EcranVersImageX(float x) const;
    int EcranVersImageY(float y) const;

    // The integer point as two floats, without zoom.
    static PointS PointVersReel(QPoint p) { return PointS{float(p.x()), float(p.y())}; }

    friend bool operator==(const ZoomView&, const ZoomView&) = default;
};
