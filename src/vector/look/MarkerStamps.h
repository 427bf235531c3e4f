#pragma once

#include "pictures/Colours.h"

#include <QPoint>

class QPainter;

// Markers are circles drawn by the thousand on a full repaint. Each look (pen
// colour, fill or none, radius) is drawn once into a small picture, and every
// marker of that look is a copy of it: the same pixels as the circle drawn in
// place, for the cost of a few pixels copied.
namespace markerstamps {

// The circle in the square of side 2 × radius about `at`, one pixel pen in
// `pen`, filled with `*fill` (none when null); not antialiased, over what lies
// beneath and within the painter's clip. The painter must not be transformed.
void stampCircle(QPainter& painter, QPoint at, int radius, ColorRef pen, const ColorRef* fill);

} // namespace markerstamps
