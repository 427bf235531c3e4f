#pragma once

#include "Colours.h"

#include <QImage>
#include <QRect>

#include <cstdint>

// The flood fill of the system ("surface" fill): every pixel of the target colour
// that is 4-connected to the start pixel takes the fill colour. Colours compare
// on red, green and blue exactly. Every fill of the system goes through it: the
// zones of vector layers, the colouring tool's zones, the drawing overlays.
//
// Being 4-connected, the fill never leaks through a line drawn with 8-connected
// pixels: a 1-pixel diagonal stroke bounds a zone.
//
// Steps (span filling, scanline by scanline on row pointers):
//   1. The start pixel's row is scanned left and right to the ends of its run of
//      target pixels; the run is filled.
//   2. A pending span remembers a run just filled together with the direction
//      (up or down) it was reached from. Taking a pending span, the row beside
//      it in that direction is scanned only below the span: each run of target
//      pixels found there is extended past the span's ends, filled, and pushed
//      in turn. Where a run sticks out beyond the span's ends, the row the span
//      came from is also looked at under the overhang (the only place there that
//      can still hold target pixels).
//   3. The fill ends when no span is pending.
// Cost: each filled pixel is written once and read at most three times (once in
// its own run, once from each neighbouring row); each pixel that bounds a run is
// read a bounded number of times. The stack holds at most one entry per run, so
// its memory is small beside the picture. The dominant cost is the row scans of
// step 2, which run over contiguous memory.
namespace floodfill {

struct Result {
    std::int64_t filled = 0; // pixels that took the fill colour
    QRect bounds;            // the rectangle holding them (empty when none)
};

// Fills from (x, y). Does nothing (an empty result) when the point lies outside
// the picture, when its pixel is not the target colour, or when the target and
// fill colours are the same. The picture must be Format_RGB32 (any other format
// is left as it is); the fourth byte of each filled pixel becomes 255.
Result fill(QImage& picture, int x, int y, PixelRGB target, PixelRGB fillColour);

} // namespace floodfill
