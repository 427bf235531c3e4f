#pragma once

#include "pictures/Colours.h"

#include <QImage>

// A picture turned by an angle (radians; positive turns clockwise on screen, as
// y grows downwards) into a new square picture whose side is the source's
// diagonal (rounded), filled pure red. Every source pixel other than the
// background colour is carried forward to its turned place about the two
// centres, rounded; pixels falling outside are dropped. Then, along every row,
// a background pixel between two neighbours that both differ from it takes
// their average, channel by channel: the one-pixel holes of the forward mapping
// are closed.
//
// Cost: one pass over the source (the turn is one affine map of the offsets
// from the centre, advanced by a constant step along a row); the scattered
// writes into the target cost most. The hole pass looks only at the region of
// each target row that the turned source covers.
QImage TournerBitmap(const QImage& picture, float angle, PixelRGB background);
