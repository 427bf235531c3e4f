#pragma once

#include "pictures/Colours.h"

#include <QPainterPath>
#include <QPen>
#include <QPoint>

#include <vector>

// The cubic Bézier path of a trace: its points 1 to n - 2 (the first in-handle
// and the last out-handle left out; n = pointCount, at most points.size()), each
// shifted by `shift`: the first anchor, then out-handle, in-handle and anchor per
// segment. Empty below 4 points. The editor, the thumbnails and the vector
// layers of documents all stroke traces through it.
QPainterPath tracePath(const std::vector<QPoint>& points, int pointCount, QPoint shift = QPoint());

// The pen that strokes traces: solid, `width` pixels (at least 1), round caps
// and joins when wider than one pixel.
QPen tracePen(ColorRef colour, int width);
