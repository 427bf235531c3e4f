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
// Steps: a seed is taken from the stack; its row is scanned left and right
// while inside holds (pixels taken once are marked in a byte table and never
// taken again); the run is kept, and the rows above and below are scanned under
// it, one seed pushed per run found there. Cost: inside is asked about three
// times a zone pixel (its own run, and once from each neighbouring row) and
// once a boundary pixel; the byte table (width x height) is the memory beside
// the spans.
template <class Inside>
Spans zoneSpans(int width, int height, int x, int y, Inside&& inside)
{
    Spans spans;
    if (x < 0 || y < 0 || x >= width || y >= height || !inside(x, y))
        return spans;
    std::vector<std::uint8_t> taken(std::size_t(width) * std::size_t(height), 0);
    const auto available = [&](int cx, int cy) {
        return taken[std::size_t(cy) * std::size_t(width) + std::size_t(cx)] == 0 && inside(cx, cy);
    };
    struct Seed {
        int x;
        int y;
    };
    std::vector<Seed> stack{{x, y}};
    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        if (!available(s.x, s.y))
            continue;
        std::uint8_t* row = taken.data() + std::size_t(s.y) * std::size_t(width);
        int left = s.x;
        int right = s.x;
        while (left > 0 && available(left - 1, s.y))
            --left;
        while (right + 1 < width && available(right + 1, s.y))
            ++right;
        std::fill(row + left, row + right + 1, std::uint8_t(1));
        spans.push_back({s.y, left, right});
        for (const int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            bool inRun = false;
            for (int cx = left; cx <= right; ++cx) {
                const bool f = available(cx, ny);
                if (f && !inRun)
                    stack.push_back({cx, ny});
                inRun = f;
            }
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
