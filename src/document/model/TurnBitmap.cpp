#include "document/model/TurnBitmap.h"

#include "pictures/ColourMixes.h"
#include "pictures/Pixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORN_TURN_AVX512 1
#include <immintrin.h>
#endif

namespace {

using colourmix::RunCode;

// Pixels are compared as words without their fourth byte.
constexpr std::uint32_t kColour = 0x00FFFFFF;
inline bool isKey(std::uint32_t pixel, std::uint32_t key) { return (pixel & kColour) == key; }

// Round to nearest, halves to even, as std::nearbyint does in the default
// rounding mode, without a call: adding and taking away 1.5 x 2^52 leaves the
// double rounded to an integer (exact for magnitudes far below 2^51).
constexpr double kRoundingShift = 6755399441055744.0;
inline int roundHalfEven(double v)
{
    return int((v + kRoundingShift) - kRoundingShift);
}

// Where one source row goes: the target place of column x is (tx0 + x c,
// ty0 + x s) rounded, within a target of side x side pixels.
struct RowTurn {
    const std::uint32_t* row;
    int width;
    std::uint32_t key;
    double tx0, ty0, c, s;
    int side;
    qsizetype stride;
};

// Carries the pixels of the row that are not of the key to their places; of
// two pixels landing on one place the later one stays.
void carryRow(const RowTurn& t, std::uint32_t* to)
{
    const auto unsignedSide = unsigned(t.side);
    for (int x = 0; x < t.width; ++x) {
        const std::uint32_t p = t.row[x];
        if (isKey(p, t.key))
            continue;
        const int tx = roundHalfEven(t.tx0 + x * t.c);
        const int ty = roundHalfEven(t.ty0 + x * t.s);
        if (unsigned(tx) < unsignedSide && unsigned(ty) < unsignedSide)
            to[ty * t.stride + tx] = p;
    }
}

// Fills the holes of row[from..last]: a pixel of the key between two that are
// not takes their mean. A filled pixel is never a neighbour that decides
// another (the pixel after it is not of the key), so every place can be
// decided from the row as it was.
void fillHoles(std::uint32_t* row, int from, int last, std::uint32_t key)
{
    for (int x = from; x <= last; ++x) {
        if (!isKey(row[x], key) || isKey(row[x - 1], key) || isKey(row[x + 1], key))
            continue;
        const auto left = std::bit_cast<PixelRGB>(row[x - 1]);
        const auto right = std::bit_cast<PixelRGB>(row[x + 1]);
        row[x] = std::bit_cast<std::uint32_t>(FaireRGB(std::uint8_t((left.r + right.r) / 2),
                                                       std::uint8_t((left.g + right.g) / 2),
                                                       std::uint8_t((left.b + right.b) / 2)));
    }
}

#ifdef VORN_TURN_AVX512
// GCC 12 warns inside its own 512-bit headers (their undefined starting vectors).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define VORN_AVX512 [[gnu::target("avx512f,avx512bw"), gnu::always_inline]] inline

// (origin + x step) for eight columns x, rounded as roundHalfEven does.
VORN_AVX512 __m256i turnedPlace(__m256i x, __m512d origin, __m512d step)
{
    const __m512d shift = _mm512_set1_pd(kRoundingShift);
    __m512d product = _mm512_mul_pd(_mm512_cvtepi32_pd(x), step);
    // The product is rounded on its own, as in the plain loop: the compiler
    // may not fuse it with the sum.
    __asm__("" : "+v"(product));
    const __m512d v = _mm512_add_pd(origin, product);
    return _mm512_cvttpd_epi32(_mm512_sub_pd(_mm512_add_pd(v, shift), shift));
}

// carryRow sixteen pixels a step, the places as 32-bit offsets: a scatter
// writes its lanes in their order, so that the later of two pixels landing on
// one place stays here too.
[[gnu::target("avx512f,avx512bw")]] void carryRowAvx512(const RowTurn& t, std::uint32_t* to)
{
    const __m512i colour = _mm512_set1_epi32(int(kColour));
    const __m512i keys = _mm512_set1_epi32(int(t.key));
    const __m512i sides = _mm512_set1_epi32(t.side);
    const __m512i strides = _mm512_set1_epi32(int(t.stride));
    const __m512i steps = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512d cs = _mm512_set1_pd(t.c);
    const __m512d ss = _mm512_set1_pd(t.s);
    const __m512d txs = _mm512_set1_pd(t.tx0);
    const __m512d tys = _mm512_set1_pd(t.ty0);
    for (int x = 0; x < t.width; x += 16) {
        const auto lanes = __mmask16((1u << std::min(16, t.width - x)) - 1u);
        const __m512i pixels = _mm512_maskz_loadu_epi32(lanes, t.row + x);
        const __mmask16 carried = _mm512_mask_cmpneq_epi32_mask(lanes, _mm512_and_si512(pixels, colour), keys);
        if (!carried)
            continue;
        const __m512i xs = _mm512_add_epi32(_mm512_set1_epi32(x), steps);
        const __m256i low = _mm512_castsi512_si256(xs);
        const __m256i high = _mm512_extracti64x4_epi64(xs, 1);
        const __m512i tx =
            _mm512_inserti64x4(_mm512_castsi256_si512(turnedPlace(low, txs, cs)), turnedPlace(high, txs, cs), 1);
        const __m512i ty =
            _mm512_inserti64x4(_mm512_castsi256_si512(turnedPlace(low, tys, ss)), turnedPlace(high, tys, ss), 1);
        const __mmask16 inside =
            _mm512_mask_cmplt_epu32_mask(_mm512_mask_cmplt_epu32_mask(carried, tx, sides), ty, sides);
        const __m512i at = _mm512_add_epi32(_mm512_mullo_epi32(ty, strides), tx);
        _mm512_mask_i32scatter_epi32(to, inside, at, pixels, 4);
    }
}

// fillHoles sixteen places a step.
[[gnu::target("avx512f,avx512bw")]] void fillHolesAvx512(std::uint32_t* row, int from, int last, std::uint32_t key)
{
    const __m512i colour = _mm512_set1_epi32(int(kColour));
    const __m512i keys = _mm512_set1_epi32(int(key));
    const __m512i oddBits = _mm512_set1_epi8(1);
    const __m512i opaque = _mm512_set1_epi32(int(0xFF000000u));
    for (int x = from; x <= last; x += 16) {
        const auto lanes = __mmask16((1u << std::min(16, last - x + 1)) - 1u);
        const __m512i left = _mm512_maskz_loadu_epi32(lanes, row + x - 1);
        const __m512i here = _mm512_maskz_loadu_epi32(lanes, row + x);
        const __m512i right = _mm512_maskz_loadu_epi32(lanes, row + x + 1);
        const __mmask16 holes = _mm512_mask_cmpeq_epi32_mask(lanes, _mm512_and_si512(here, colour), keys) &
                                _mm512_mask_cmpneq_epi32_mask(lanes, _mm512_and_si512(left, colour), keys) &
                                _mm512_mask_cmpneq_epi32_mask(lanes, _mm512_and_si512(right, colour), keys);
        if (!holes)
            continue;
        // The mean rounded down: the mean rounded up less the odd bit.
        const __m512i mean = _mm512_sub_epi8(_mm512_avg_epu8(left, right),
                                             _mm512_and_si512(_mm512_xor_si512(left, right), oddBits));
        _mm512_mask_storeu_epi32(row + x, holes, _mm512_or_si512(_mm512_and_si512(mean, colour), opaque));
    }
}
#undef VORN_AVX512
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

// The least and greatest x of a convex polygon within the band lo <= y <= hi
// (from > until when the band misses it).
std::pair<double, double> spanOfBand(const std::array<std::pair<double, double>, 4>& polygon, double lo, double hi)
{
    double from = std::numeric_limits<double>::max();
    double until = std::numeric_limits<double>::lowest();
    const auto take = [&](double x) {
        from = std::min(from, x);
        until = std::max(until, x);
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto [x0, y0] = polygon[i];
        const auto [x1, y1] = polygon[(i + 1) % polygon.size()];
        if (y0 >= lo && y0 <= hi)
            take(x0);
        if (y0 == y1)
            continue;
        // Where the edge crosses the band's two lines.
        for (const double line : {lo, hi}) {
            const double t = (line - y0) / (y1 - y0);
            if (t >= 0 && t <= 1)
                take(x0 + t * (x1 - x0));
        }
    }
    return {from, until};
}

} // namespace

QImage TournerBitmap(const QImage& picture, float angle, PixelRGB background)
{
    const QImage source = pixels::toSystemPicture(picture);
    const int width = source.width();
    const int height = source.height();
    if (width <= 0 || height <= 0)
        return QImage();
    const int side = int(std::nearbyint(std::hypot(double(width), double(height))));
    QImage target = pixels::newPicture(side, side, CouleursCles::red);
    if (target.isNull())
        return QImage();

    const std::uint32_t key = std::bit_cast<std::uint32_t>(background) & kColour;

    // With dx = x - W / 2 and dy = H / 2 - y (y upwards) the turned place is
    // (R + dx cos θ + dy sin θ, R - dy cos θ + dx sin θ): the polar form
    // r cos(a - θ), r sin(a - θ) expanded.
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    const double R = side / 2.0;
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    std::uint32_t* const to = reinterpret_cast<std::uint32_t*>(target.bits());
    const qsizetype toStride = target.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    // The vector code takes places as 32-bit offsets.
    [[maybe_unused]] const bool wide = colourmix::currentRunCode() == RunCode::Vector512 && qint64(side) * toStride <= INT32_MAX;
    for (int y = 0; y < height; ++y) {
        const double dy = halfH - y;
        // Target coordinates at x = 0, advanced by (c, s) per column.
        const RowTurn turn{reinterpret_cast<const std::uint32_t*>(source.constScanLine(y)),
                           width,
                           key,
                           R - halfW * c + dy * s,
                           R - dy * c - halfW * s,
                           c,
                           s,
                           side,
                           toStride};
#ifdef VORN_TURN_AVX512
        if (wide) {
            carryRowAvx512(turn, to);
            continue;
        }
#endif
        carryRow(turn, to);
    }

    // Holes lie only between carried pixels, all of which lie within the turned
    // source (a parallelogram) widened by the rounding: each row is looked at
    // there only.
    const auto turned = [&](double x, double y) {
        const double dx = x - halfW, dy = halfH - y;
        return std::pair{R + dx * c + dy * s, R - dy * c + dx * s};
    };
    const std::array<std::pair<double, double>, 4> corners{turned(0, 0), turned(width - 1, 0),
                                                           turned(width - 1, height - 1), turned(0, height - 1)};
    for (int y = 0; y < side; ++y) {
        const auto [from, until] = spanOfBand(corners, y - 1.0, y + 1.0);
        if (from > until)
            continue;
        std::uint32_t* row = to + y * toStride;
        const int last = std::min(int(std::ceil(until)) + 1, side - 2);
        const int first = std::max(int(std::floor(from)) - 1, 1);
#ifdef VORN_TURN_AVX512
        if (wide) {
            fillHolesAvx512(row, first, last, key);
            continue;
        }
#endif
        fillHoles(row, first, last, key);
    }
    return target;
}
