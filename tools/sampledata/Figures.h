#pragma once

#include "records/DrawingRecords.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>

// The figures the sample data is drawn from: readable descriptions made of
// Bézier outlines (QPainterPath contours, in the figure's own units, x to the
// right and y downward), from which both the catalogue pictures and the vector
// drawings are made.
namespace sample {

struct Figure {
    // The figure's frame in its own units; pictures fit it, keeping its ratio.
    QRectF box;
    // Contours drawn as they are; each sub-path becomes one trace of a drawing.
    QPainterPath outline;
    // Lines drawn only inside `clip` (partition lines that end on a shield's
    // outline). Pictures only: a drawing takes the outline alone.
    QPainterPath inner;
    QPainterPath clip;
    // Points of zones that lie outside the figure although enclosed by it (the
    // hole of an annulet): pictures make them transparent like the outside.
    QList<QPointF> holes;
};

// A star of n rays about the centre, its first ray pointing up; the rays end
// at `outer` from the centre, the notches between them at `inner`.
QPainterPath starPath(int n, QPointF centre, double outer, double inner);

// A vair bell pointing up in the cell: a neck a little over a quarter of the
// cell wide from the top to three tenths of its height, shoulders spreading to
// seven tenths, then a base nearly three quarters wide down to the bottom. Bells
// side by side leave between them the same bells upside down, so that a row of
// vair shows the bells of one tincture pointing up and those of the other down.
QPolygonF vairBell(const QRectF& cell);

// How a figure becomes a picture.
enum class RasterStyle {
    // Black outlines, white zones, pure red outside and in the holes; nothing
    // antialiased, so that zones and the transparent outside are exact colours.
    Catalogue,
    // Black outlines on white, antialiased: a thumbnail to look at.
    Display,
};

// The figure fitted into a picture of `size` (ratio kept, centred, `margin`
// pixels left free on every side), its outlines drawn `penWidth` pixels wide.
QImage rasterFigure(const Figure& figure, QSize size, RasterStyle style, int margin, int penWidth);

// The transform that fits the figure's box into the rectangle, ratio kept, centred.
QTransform fitTransform(const QRectF& box, const QRectF& into);

// One trace per sub-path of the path: its anchors with their handles (three
// points per anchor). A straight element gives handles on the anchors; a sub-path
// that ends where it began is closed (its last anchor on the first, their handles
// kept equal).
Tracet tracesOf(const QPainterPath& path);

// The figure as a normalised drawing: its outline scaled by `scale` and centred
// on the origin, the bounding box "w!h!x!y" in header string 4, and an element
// list in header string 3 that makes the outside transparent (one click in the
// margin the renderer leaves around the box) and each hole.
icVTG normalisedDrawing(const Figure& figure, double scale);

} // namespace sample
