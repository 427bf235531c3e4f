/*
 * Applies the zoom transform declared in the header: every conversion scales about the zoom
 * centre, working in double. The PointS forms keep fractions, and the int forms round through
 * numbers::roundToInt.
 */
#include "document/window/ViewCoordinates.h"

#include "text/Numbers.h"

#include <cstdlib>

namespace {

float toScreen(float v, float centre, float zoom)
{
    // For example, v 30, centre 10 and zoom 2 give (30 - 10) x 2 + 10 = 50.
    return float((double(v) - centre) * zoom + centre);
}

float toPicture(float v, float centre, float zoom)
{
    // A zero factor cannot be divided by, so 0 is returned instead.
    if (zoom == 0.0f)
        return 0.0f;
    return float((double(v) - centre) / zoom + centre);
}

} // namespace

QPoint ViewTransform::ImageVersEcran(PointS p) const
{
    return QPoint(ImageVersEcranX(p.x), ImageVersEcranY(p.y));
}

PointS ViewTransform::ImageVersEcranReel(PointS p) const
{
    return PointS{toScreen(p.x, CentreZoomX, FacteurZoom), toScreen(p.y, CentreZoomY, FacteurZoom)};
}

int ViewTransform::ImageVersEcranX(float x) const
{
    return numbers::roundToInt((double(x) - CentreZoomX) * FacteurZoom + CentreZoomX);
}

int ViewTransform::ImageVersEcranY(float y) const
{
    return numbers::roundToInt((double(y) - CentreZoomY) * FacteurZoom + CentreZoomY);
}

PointS ViewTransform::EcranVersImage(PointS s) const
{
    return PointS{toPicture(s.x, CentreZoomX, FacteurZoom), toPicture(s.y, CentreZoomY, FacteurZoom)};
}

PointS ViewTransform::EcranEntierVersImage(QPoint s) const
{
    return EcranVersImage(PointVersReel(s));
}

int ViewTransform::EcranVersImageX(float x) const
{
    if (FacteurZoom == 0.0f)
        return 0;
    return numbers::roundToInt((double(x) - CentreZoomX) / FacteurZoom + CentreZoomX);
}

int ViewTransform::EcranVersImageY(float y) const
{
    if (FacteurZoom == 0.0f)
        return 0;
    return numbers::roundToInt((double(y) - CentreZoomY) / FacteurZoom + CentreZoomY);
}

PointS PointVersReel(QPoint p)
{
    return PointS{float(p.x()), float(p.y())};
}

QPoint ContraindreAxe(QPoint start, QPoint current)
{
    // On equal distances the start x is kept: start (0,0) and current (3,3) give (0,3).
    if (std::abs(current.x() - start.x()) <= std::abs(current.y() - start.y()))
        return QPoint(start.x(), current.y());
    return QPoint(current.x(), start.y());
}
