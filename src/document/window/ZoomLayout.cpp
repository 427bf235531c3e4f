/*
 * Carries out the zoom arithmetic declared in the header. Percents come from scales widened to
 * double, then truncated or rounded. Fits turn document or layer sizes into a scale, and place
 * lays the picture out on each axis, either centring it or choosing a scroll position.
 */
#include "document/window/ZoomLayout.h"

#include "text/Numbers.h"

#include <algorithm>

namespace zoom {

int clampPercent(int percent) { return std::clamp(percent, kMinimum, kMaximum); }

// The scale is widened from its single value, as the document holds it.
int truncatedPercent(float scale) { return numbers::truncToInt(double(scale) * 100.0); }

int roundedPercent(float scale) { return numbers::roundToInt(double(scale) * 100.0); }

// Moving from 250, up gives 300 and down gives 200. From 300, down gives 200. Moving up from 500
// gives 600, which the clamp brings back to 500.
int byHundreds(int position, int direction, int newValue)
{
    const int hundreds = position / 100;
    int result = position;
    if (direction > 0)
        result = (hundreds + 1) * 100;
    else if (direction < 0)
        result = position % 100 == 0 ? (hundreds - 1) * 100 : hundreds * 100;
    else if (newValue == 0)
        result = 100;
    else if (newValue > kMaximum)
        result = kMaximum;
    else
        result = newValue;
    return clampPercent(result);
}

float fitDocumentScale(QSize document, QSize box)
{
    if (document.isEmpty())
        return 1.0f;
    // The tighter axis wins. A 1000 x 500 document in a 510 x 510 box gives min(500/1000, 500/500)
    // = 0.5.
    return float(std::min(double(box.width() - kFitMargin) / document.width(),
                          double(box.height() - kFitMargin) / document.height()));
}

float fitLayerScale(QSize layer, QSize box, int marginPercent)
{
    if (layer.isEmpty())
        return 0.0f;
    const double dh = double(box.height()) / layer.height();
    const double dw = double(box.width()) / layer.width();
    // The margin is subtracted from the scale itself. A 200 x 100 layer in a 400 x 400 box gives
    // dh 4 and dw 2, so the scale is 2 - 0.05 = 1.95 for a margin of 5.
    return float((dh <= dw ? dh : dw) - marginPercent / 100.0);
}

QSize displaySize(QSize document, float scale)
{
    // A picture of 0 pixels would leave the pointer's ratio to the document
    // undefined: the smallest display is one pixel each way.
    return QSize(std::max(1, numbers::truncToInt(document.width() * double(scale))),
                 std::max(1, numbers::truncToInt(document.height() * double(scale))));
}

namespace {

AxisPlacement placeAxis(bool held, int box, int picture, int boxForScroll, int layerStart, int layerLength,
                        double scale)
{
    AxisPlacement axis;
    if (held) {
        axis.centred = true;
        // The spare room is halved and truncated: a box of 301 with a picture of 200 gives an
        // offset of 50.
        axis.offset = numbers::truncToInt((box - picture) / 2.0);
        axis.scroll = 0;
    } else {
        // The layer's scaled start, less half the room left around it. A start of 100, a length of
        // 50, a scale of 2 and a room of 178 give 200 - 39 = 161.
        axis.scroll =
            numbers::truncToInt(layerStart * scale - ((boxForScroll) - layerLength * scale) / 2.0);
    }
    return axis;
}

} // namespace

Placement place(QSize document, float scale, QSize box, QRect currentLayer)
{
    Placement placement;
    placement.picture = displaySize(document, scale);
    const double e = scale;
    // Vertically the picture is held when the box is at least as tall; horizontally the box must
    // be strictly wider. Both axes take the scroll bar allowance off their box size for scrolling.
    placement.vertical = placeAxis(box.height() >= placement.picture.height(), box.height(),
                                   placement.picture.height(), box.height() - kScrollBarAllowance,
                                   currentLayer.y(), currentLayer.height(), e);
    placement.horizontal = placeAxis(box.width() > placement.picture.width(), box.width(),
                                     placement.picture.width(), box.width() - kScrollBarAllowance,
                                     currentLayer.x(), currentLayer.width(), e);
    return placement;
}

} // namespace zoom
