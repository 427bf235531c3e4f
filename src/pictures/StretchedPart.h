#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace pixels {

// Draws the part `part` of `source` stretched to `stretched` (nearest neighbour)
// into `target` with the part's top-left corner at `at`: the display of a zoomed
// picture, computed only where it is exposed. Pixel (x, y) of the stretched
// picture is source pixel (x * source width / stretched width, y * source height
// / stretched height). `part` is clipped to the stretched picture and the target;
// both pictures are system pictures (Format_RGB32).
//
// Cost: one column table for the part's width, then one pass per target row; a
// target row whose source row is the one of the row above (every enlarged row
// after its first) is a copy of that row.
void drawStretchedPart(const QImage& source, QSize stretched, const QRect& part, QImage& target, QPoint at);

} // namespace pixels
