#pragma once

// Loops shared by the compositing routines: the rows of a layer clipped to the
// document, and the runs of equal mask bytes along a row. Internal to the
// document module.

#include "pictures/ColourMixes.h"
#include "pictures/Pixels.h"

#include <QImage>

#include <algorithm>
#include <bit>
#include <utility>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The first column in [from, to) whose byte differs from `value` (to when none).
// Masks are mostly long runs: 64 bytes are compared at a time where the
// processor compares vectors (every x86-64 does), else 32, then 8.
inline int firstDifferent(const std::uint8_t* bytes, int from, int to, std::uint8_t value)
{
    const std::uint64_t pattern = 0x0101010101010101ULL * value;
    const auto differs = [&](int at) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        return word ^ pattern;
    };
    int c = from;
#ifdef __SSE2__
    const __m128i repeated = _mm_set1_epi8(char(value));
    const auto same = [&](int at) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)), repeated);
    };
    while (c + 64 <= to
           && _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(same(c), same(c + 16)),
                                              _mm_and_si128(same(c + 32), same(c + 48))))
               == 0xFFFF)
        c += 64;
    for (; c + 16 <= to; c += 16)
        if (const unsigned differing = ~unsigned(_mm_movemask_epi8(same(c))) & 0xFFFFu)
            return c + std::countr_zero(differing);
#endif
    while (c + 32 <= to && (differs(c) | differs(c + 8) | differs(c + 16) | differs(c + 24)) == 0)
        c += 32;
    while (c + 8 <= to) {
        const std::uint64_t diff = differs(c);
        if (diff != 0)
            return c + std::countr_zero(diff) / 8;
        c += 8;
    }
    while (c < to && bytes[c] == value)
        ++c;
    return c;
}

// The first column in [from, to) whose byte is 0 or 100 (to when none), 32 or
// 16 bytes at a time where the processor compares vectors (every x86-64 does),
// else 8: soft masks are long runs of bytes between the two.
inline int firstClearOrOpaque(const std::uint8_t* bytes, int from, int to)
{
    int c = from;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi8(100);
    const auto found = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, zero), _mm_cmpeq_epi8(v, opaque))));
    };
    for (; c + 32 <= to; c += 32) {
        const unsigned first = found(c), second = found(c + 16);
        if ((first | second) != 0)
            return c + std::countr_zero(first | (second << 16));
    }
    for (; c + 16 <= to; c += 16)
        if (const unsigned hit = found(c))
            return c + std::countr_zero(hit);
#endif
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    // The lowest bit set marks the first zero byte (bits above it may be set
    // wrongly by the borrow, never below).
    const auto zeroBytes = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
    for (; c + 8 <= to; c += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + c, sizeof word);
        const std::uint64_t found = zeroBytes(word) | zeroBytes(word ^ (kOnes * 100));
        if (found != 0)
            return c + std::countr_zero(found) / 8;
    }
    while (c < to && bytes[c] != 0 && bytes[c] != 100)
        ++c;
    return c;
}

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

// Walks the columns [from, to) of a mask row by runs: whole(start, end) for a run
// of fully opaque bytes (100), partial(start, end) for each run of bytes that are
// neither 0 nor 100; transparent bytes (0) are skipped.
template <class Whole, class Partial>
inline void forEachSpan(const std::uint8_t* mask, int from, int to, Whole whole, Partial partial)
{
    int c = from;
    while (c < to) {
        const std::uint8_t m = mask[c];
        if (m == 0) {
            c = firstDifferent(mask, c + 1, to, 0);
        } else if (m == 100) {
            const int end = firstDifferent(mask, c + 1, to, 100);
            whole(c, end);
            c = end;
        } else {
            const int end = firstClearOrOpaque(mask, c + 1, to);
            partial(c, end);
            c = end;
        }
    }
}

// Draws the columns [c0, c1) of a layer's row (its pixels and mask bytes) onto a
// target row, the layer's column c on the target's c + dx: fully opaque runs are
// copied and their places take the mask byte `copyByte`, partly opaque ones are
// combined with the places (CombinerPixel for each), transparent ones skipped.
// `edges`, when given, notes where the row's drawn part begins and ends.
inline void drawLayerRow(const PixelRGB* from, const std::uint8_t* mask, int c0, int c1, PixelRGB* to,
                         std::uint8_t* toMask, int dx, std::uint8_t copyByte, EdgePrefetch* edges = nullptr)
{
    forEachSpan(
        mask, c0, c1,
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
