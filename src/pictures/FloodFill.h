#pragma once

#include "Colours.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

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

// Columns x1..x2 (both included) of row y.
struct RowSpan {
    int y = 0;
    int x1 = 0;
    int x2 = 0;
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};
using Spans = std::vector<RowSpan>;

// The predicate form of the fill: the zone is every pixel 4-connected to (x, y)
// for which inside(column, row) holds, found without a copy of the picture to
// paint; the caller paints the spans returned (each pixel of the zone lies in
// exactly one). inside() is asked while scanning, so a rule that another fill
// would need a whitened copy for ("this pixel counts as white") costs no copy.
// Nothing when (x, y) lies outside width x height or is not inside.
//
// The steps are those of fill() above, a byte table (width x height) marking
// the pixels taken in place of the fill colour: inside is asked about a zone
// pixel about once (its own row's scan) and about a bounding pixel a bounded
// number of times; only the overhangs of a run are looked at again from the row
// it came from.
template <class Inside>
Spans zoneSpans(int width, int height, int x, int y, Inside&& inside)
{
    Spans spans;
    if (x < 0 || y < 0 || x >= width || y >= height || !inside(x, y))
        return spans;
    std::vector<std::uint8_t> taken(std::size_t(width) * std::size_t(height), 0);
    struct Pending {
        int x1;
        int x2;
        int y;
        int dy;
    };
    std::vector<Pending> stack{{x, x, y, 1}, {x, x, y - 1, -1}};
    const auto push = [&](int x1, int x2, int row, int dy) {
        if (row >= 0 && row < height)
            stack.push_back({x1, x2, row, dy});
    };
    while (!stack.empty()) {
        const Pending s = stack.back();
        stack.pop_back();
        if (s.y < 0 || s.y >= height)
            continue;
        std::uint8_t* row = taken.data() + std::size_t(s.y) * std::size_t(width);
        const auto open = [&](int cx) { return cx >= 0 && cx < width && row[cx] == 0 && inside(cx, s.y); };
        int x1 = s.x1;
        int cx = x1;
        if (open(cx)) {
            while (open(cx - 1))
                row[--cx] = 1;
            if (cx < x1)
                push(cx, x1 - 1, s.y - s.dy, -s.dy);
        }
        while (x1 <= s.x2) {
            while (open(x1))
                row[x1++] = 1;
            if (x1 > cx) {
                spans.push_back({s.y, cx, x1 - 1});
                push(cx, x1 - 1, s.y + s.dy, s.dy);
            }
            if (x1 - 1 > s.x2)
                push(s.x2 + 1, x1 - 1, s.y - s.dy, -s.dy);
            ++x1;
            while (x1 < s.x2 && !open(x1))
                ++x1;
            cx = x1;
        }
    }
    return spans;
}

// Every pixel for which inside(column, row) holds, connected or not, as runs
// row by row.
template <class Inside>
Spans matchingSpans(int width, int height, Inside&& inside)
{
    Spans spans;
    for (int row = 0; row < height; ++row) {
        int start = -1;
        for (int column = 0; column <= width; ++column) {
            const bool in = column < width && inside(column, row);
            if (in && start < 0)
                start = column;
            else if (!in && start >= 0) {
                spans.push_back({row, start, column - 1});
                start = -1;
            }
        }
    }
    return spans;
}

} // namespace floodfill
