#pragma once

// Loops shared by the compositing routines: the rows of a layer clipped to the
// document, and the runs of equal mask bytes along a row. Internal to the
// document module.

#include "common/Pixels.h"

#include <algorithm>
#include <cstdint>

namespace compositing {

// The part of a picture of width x height laid at (x, y) that falls inside a
// target of targetWidth x targetHeight, in the picture's own coordinates.
struct Clip {
    int row0 = 0, row1 = 0; // rows [row0, row1)
    int col0 = 0, col1 = 0; // columns [col0, col1)
    bool isEmpty() const { return row0 >= row1 || col0 >= col1; }
};

inline Clip clipTo(int x, int y, int width, int height, int targetWidth, int targetHeight)
{
    const auto lo = [](qint64 pos) { return int(std::clamp<qint64>(-pos, 0, INT32_MAX)); };
    const auto hi = [](qint64 pos, int size, int target) {
        return int(std::clamp<qint64>(qint64(target) - pos, 0, size));
    };
    Clip c;
    c.row0 = lo(y);
    c.row1 = hi(y, height, targetHeight);
    c.col0 = lo(x);
    c.col1 = hi(x, width, targetWidth);
    return c;
}

// Walks the columns [from, to) of a mask row by runs: whole(start, end) for a run
// of fully opaque bytes (100), partial(column, byte) for each byte strictly
// between 0 and 100 or above 100; transparent bytes (0) are skipped.
template <class Whole, class Partial>
inline void forEachRun(const std::uint8_t* mask, int from, int to, Whole whole, Partial partial)
{
    int c = from;
    while (c < to) {
        const std::uint8_t m = mask[c];
        if (m == 0) {
            ++c;
            while (c < to && mask[c] == 0)
                ++c;
        } else if (m == 100) {
            const int start = c++;
            while (c < to && mask[c] == 100)
                ++c;
            whole(start, c);
        } else {
            partial(c, m);
            ++c;
        }
    }
}

// The same, for fully opaque runs only (other bytes are skipped).
template <class Whole>
inline void forEachOpaqueRun(const std::uint8_t* mask, int from, int to, Whole whole)
{
    forEachRun(mask, from, to, whole, [](int, std::uint8_t) {});
}

} // namespace compositing
