#pragma once

#include "ZoomView.h"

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

// V_MesurerEncre: the box above in drawing units at `view`, as eight singles:
// left, top, left, top, right, bottom, right, bottom. When no trace has a point,
// every value is 10000 ("none").
using InkBounds = std::array<float, 8>;
inline constexpr float kNoInkBound = 10000.0f;
InkBounds V_MesurerEncre(const Tracet& traces, const ZoomView& view);
