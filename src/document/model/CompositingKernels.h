#pragma once

// Loops shared by the compositing routines: the rows of a layer clipped to the
// document, and the runs of equal mask bytes along a row. Internal to the
// document module.

#include "pictures/ColourMixes.h"
#include "pictures/MaskRuns.h"
#include "pictures/MaskScan.h"
#include "pictures/Pixels.h"

#include <QImage>

#include <algorithm>
#include <utility>
#include <cstdint>
#include <cstring>

namespace compositing {

// The region of a picture of width x height laid at (x, y) that falls inside a
// target of targetWidth x targetHeight, in the picture's own coordinates.
struct Clip {
    int row0 = 0, row1 = 0; // rows [row0, row1)
    int col0 = 0, col1 = 0; // columns [col0, col1)
    bool isEmpty() const { return row0 >= row1 || col0 >= col1; }
    // Only the rows that land on the target rows [rowFrom, rowTo), the picture
    // lying at row y.
    Clip withinRows(int y, int rowFrom, int rowTo) const
    {
        Clip c = *this;
        c.row0 = int(std::max<qint64>(row0, qint64(rowFrom) - y));
        c.row1 = int(std::min<qint64>(row1, qint64(rowTo) - y));
        return c;
    }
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

// Row pointers from the first row's address and the distance between rows: no
// table to build (a row table asks the picture for each of its rows), so the
// loops that run once for every layer at every composition stay cheap.
struct ConstRows {
    const std::uint8_t* base = nullptr;
    qsizetype stride = 0;
    explicit ConstRows(const QImage& picture) : base(picture.constBits()), stride(picture.bytesPerLine()) {}
    const PixelRGB* operator[](int y) const { return reinterpret_cast<const PixelRGB*>(base + y * stride); }
};
struct Rows {
    std::uint8_t* base = nullptr;
    qsizetype stride = 0;
    explicit Rows(QImage& picture) : base(picture.bits()), stride(picture.bytesPerLine()) {}
    // The rows [rowFrom, rowTo) only. When they are not the whole picture, they
    // are a band that one thread writes while others write theirs: the caller has
    // given the picture pixels of its own (bits()) beforehand, and no thread asks
    // for them again (that would write the picture's shared record).
    static Rows forBand(QImage& picture, int rowFrom, int rowTo)
    {
        if (rowFrom <= 0 && rowTo >= picture.height())
            return Rows(picture);
        return Rows(const_cast<std::uint8_t*>(std::as_const(picture).constBits()), picture.bytesPerLine());
    }
    PixelRGB* operator[](int y) const { return reinterpret_cast<PixelRGB*>(base + y * stride); }

private:
    Rows(std::uint8_t* b, qsizetype s) : base(b), stride(s) {}
};

// Shapes change little from one row to the next, and the pixels where a row's
// drawn part begins and ends follow a stretch that was skipped: they are the
// ones that make the loop wait for memory. This remembers where the last row's
// drawn part began and ended and asks for the next row's pixels there ahead.
struct EdgePrefetch {
    int first = -1;
    int last = -1;

    void clear() { first = last = -1; }
    void note(int start, int end)
    {
        if (first < 0)
            first = start;
        last = end - 1;
    }
    // The target row's columns are the source's shifted by dx.
    void ask(const PixelRGB* nextSource, const PixelRGB* nextTarget, int dx) const
    {
        if (first < 0)
            return;
        __builtin_prefetch(nextSource + first);
        __builtin_prefetch(nextTarget + (first + dx), 1);
        __builtin_prefetch(nextSource + last);
        __builtin_prefetch(nextTarget + (last + dx), 1);
    }
};

// The scans of mask rows (firstDifferent, firstClearOrOpaque, forEachSpan).
using maskscan::firstClearOrOpaque;
using maskscan::firstDifferent;
using maskscan::forEachSpan;

// forEachSpan over row r of a mask: from its runs when they are given, else
// from its bytes (`mask`, the row's).
template <class Whole, class Partial>
inline void forEachSpanOf(const MaskRuns* runs, int r, const std::uint8_t* mask, int from, int to, Whole whole,
                          Partial partial)
{
    if (runs)
        runs->forEachSpan(r, from, to, whole, partial);
    else
        forEachSpan(mask, from, to, whole, partial);
}

// Draws the columns [c0, c1) of a layer's row (its pixels and mask bytes) onto a
// target row, the layer's column c on the target's c + dx: fully opaque runs are
// copied and their places take the mask byte `copyByte`, partly opaque ones are
// combined with the places (CombinerPixel for each), transparent ones skipped.
// `edges`, when given, notes where the row's drawn part begins and ends; `runs`,
// when given, are the mask's, and the row is their row `row`.
inline void drawLayerRow(const PixelRGB* from, const std::uint8_t* mask, int c0, int c1, PixelRGB* to,
                         std::uint8_t* toMask, int dx, std::uint8_t copyByte, EdgePrefetch* edges = nullptr,
                         const MaskRuns* runs = nullptr, int row = 0)
{
    forEachSpanOf(
        runs, row, mask, c0, c1,
        [&](int start, int end) {
            if (edges)
                edges->note(start, end);
            std::memcpy(to + (start + dx), from + start, std::size_t(end - start) * sizeof(PixelRGB));
            std::memset(toMask + (start + dx), copyByte, std::size_t(end - start));
        },
        [&](int start, int end) {
            if (edges)
                edges->note(start, end);
            combineRun(to + (start + dx), toMask + (start + dx), from + start, mask + start, end - start);
        });
}

// The same, for fully opaque runs only (other bytes are skipped).
template <class Whole>
inline void forEachOpaqueRun(const std::uint8_t* mask, int from, int to, Whole whole)
{
    forEachSpan(mask, from, to, whole, [](int, int) {});
}

} // namespace compositing
