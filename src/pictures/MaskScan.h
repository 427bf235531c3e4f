#pragma once

// Scans of a mask row (opacity bytes, 0 transparent to 100 fully opaque) by runs
// of equal or alike bytes: masks are mostly long runs, so the bytes are compared
// many at a time.

#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace maskscan {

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

} // namespace maskscan
