#pragma once

#include "Pixels.h"

// Turns a picture grey in place: L = (130 R + 220 G + 70 B) div 420, then
// v = rounded(sqrt(L / 255) x 255), and v above 30 becomes 255. The darkest pixels
// stay black to dark grey (0..30), everything else turns white. Used to find the
// dark strokes of a picture. Cost: one table look-up a pixel.
void MasqueLuminance(const TRGB& rows, int height, int width);
void MasqueLuminance(QImage& picture);
