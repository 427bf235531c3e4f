#pragma once

#include "records/Geometry.h"
#include "text/Numbers.h"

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
    QPoint ImageVersEcran(PointS p) const { return QPoint(ImageVersEcranX(p.x), ImageVersEcranY(p.y)); }
    PointS ImageVersEcranReel(PointS p) const // not rounded
    {
        return PointS{float(toScreen(p.x, centreX)), float(toScreen(p.y, centreY))};
    }
    int ImageVersEcranX(float x) const { return numbers::roundToInt(toScreen(x, centreX)); }
    int ImageVersEcranY(float y) const { return numbers::roundToInt(toScreen(y, centreY)); }

    // Screen -> drawing; every coordinate is 0 when the zoom is 0.
    PointS EcranVersImage(PointS s) const
    {
        return PointS{float(toDrawing(s.x, centreX)), float(toDrawing(s.y, centreY))};
    }
    PointS EcranVersImage2(PointS s) const { return EcranVersImage(s); }
    PointS EcranEntierVersImage(QPoint s) const { return EcranVersImage(PointVersReel(s)); }
    // One coordinate, rounded to a whole drawing unit.
    int EcranVersImageX(float x) const { return numbers::roundToInt(toDrawing(x, centreX)); }
    int EcranVersImageY(float y) const { return numbers::roundToInt(toDrawing(y, centreY)); }

    // The integer point as two floats, without zoom.
    static PointS PointVersReel(QPoint p) { return PointS{float(p.x()), float(p.y())}; }

    friend bool operator==(const ZoomView&, const ZoomView&) = default;

private:
    // Formed in double from the single-precision fields, so that a coordinate
    // of the 2000-unit page converts without float round-off.
    double toScreen(float v, float centre) const
    {
        return (double(v) - double(centre)) * double(zoom) + double(centre);
    }
    double toDrawing(float v, float centre) const
    {
        return zoom == 0.0f ? 0.0 : (double(v) - double(centre)) / double(zoom) + double(centre);
    }
};
