/*
 * Converts between drawing coordinates and screen coordinates by scaling about the view's centre
 * with its zoom factor, each way rounding or not. The integer and point forms all go through the
 * same two helpers, so the drawing and screen sides agree.
 */
#include "ZoomView.h"

#include "common/Numbers.h"

namespace {

// Products are formed in double from the single-precision fields, so that a
// coordinate of the 2000-unit page converts without float round-off.
double toScreen(float v, float centre, float zoom)
{
    // Example: zoom 2, centre 100, x 150 gives (150 - 100) * 2 + 100 = 200.
    return (double(v) - double(centre)) * double(zoom) + double(centre);
}

double toDrawing(float v, float centre, float zoom)
{
    // Without this guard a zero zoom would divide by zero; toDrawing(200, 100, 2) gives 150,
    // undoing the example above.
    if (zoom == 0.0f)
        return 0.0;
    return (double(v) - double(centre)) / double(zoom) + double(centre);
}

} // namespace

QPoint ZoomView::ImageVersEcran(PointS p) const
{
    return QPoint(ImageVersEcranX(p.x), ImageVersEcranY(p.y));
}

PointS ZoomView::ImageVersEcranReel(PointS p) const
{
    return PointS{float(toScreen(p.x, centreX, zoom)), float(toScreen(p.y, centreY, zoom))};
}

int ZoomView::ImageVersEcranX(float x) const { return numbers::roundToInt(toScreen(x, centreX, zoom)); }

int ZoomView::ImageVersEcranY(float y) const { return numbers::roundToInt(toScreen(y, centreY, zoom)); }

PointS ZoomView::EcranVersImage(PointS s) const
{
    return PointS{float(toDrawing(s.x, centreX, zoom)), float(toDrawing(s.y, centreY, zoom))};
}

PointS ZoomView::EcranEntierVersImage(QPoint s) const
{
    // The integer screen point is widened to floats first, so it is not rounded twice.
    return EcranVersImage(PointVersReel(s));
}

int ZoomView::EcranVersImageX(float x) const { return numbers::roundToInt(toDrawing(x, centreX, zoom)); }

int ZoomView::EcranVersImageY(float y) const { return numbers::roundToInt(toDrawing(y, centreY, zoom)); }
