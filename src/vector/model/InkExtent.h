#pragma once

#include "vector/model/ZoomView.h"

#include "records/DrawingRecords.h"

#include <QRect>

#include <array>

// The drawn extent of traces, found from their curves rather than from a
// rendered picture: nothing is allocated whatever the zoom or wherever the
// traces lie.

// The box of the pixels a trace covers on the screen: for a trace with a curve,
// its anchors and every sample of the Bézier tables along each segment, rounded
// (halves to even) as the painter's pixels are; for a trace without curve, the
// box of its anchors. Empty (isNull) when no trace has a screen point.
QRect inkBoxOnScreen(const Tracet& traces);

// True when there are traces, each has its screen points, and the box of no
// trace's points meets `view`: every trace lies out of it.
bool tracesAllOutside(const Tracet& traces, const QRect& view);

// V_MesurerEncre: the box above in drawing units at `view`, as eight singles:
// left, top, left, top, right, bottom, right, bottom. When no trace has a point,
// every value is 10000 ("none").
using InkBounds = std::array<float, 8>;
inline constexpr float kNoInkBound = 10000.0f;
InkBounds V_MesurerEncre(const Tracet& traces, const ZoomView& view);

// The same extent taken on the drawing points themselves, nothing rounded:
// the anchors and, for a trace with a curve, the samples of each segment that
// may leave its anchors' box. Moving every point by the same amount moves it
// by that amount, wherever the page's centre or the screen's pixels fall.
// Empty when no trace has a point.
struct DrawnExtent {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
};
DrawnExtent drawnExtent(const Tracet& traces);
