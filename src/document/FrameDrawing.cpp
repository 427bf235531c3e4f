/*
 * Draws a layer's frame onto a picture with an inverting raster operation: four sides joining
 * points 0, 2, 5 and 7 of the frame, then an 8×8 blue square centred on every point as a handle.
 */
#include "FrameDrawing.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>

void DessinerCadre(QImage& picture, const FramePoints& frame, ColorRef colour, int penWidth)
{
    if (picture.isNull())
        return;
    const PixelRGB c = CouleurVersRGB(colour);
    QPainter painter(&picture);
    // This mode combines pen and picture pixels instead of painting over them, so the frame shows
    // on light and dark areas alike; the handle squares are drawn in it too.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    // A width of 0 becomes 1 and 15 becomes 10.
    painter.setPen(QPen(QColor(c.r, c.g, c.b), std::clamp(penWidth, 1, 10), Qt::SolidLine, Qt::FlatCap,
                        Qt::MiterJoin));
    const auto& p = frame.P;
    painter.drawLine(p[0], p[2]);
    painter.drawLine(p[0], p[5]);
    painter.drawLine(p[2], p[7]);
    painter.drawLine(p[5], p[7]);
    for (const QPoint& point : p)
        painter.fillRect(QRect(point.x() - 4, point.y() - 4, 8, 8), QColor(0, 0, 255));
}
