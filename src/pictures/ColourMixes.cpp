#include "ColourMixes.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORN_MIX_AVX2 1
#include <immintrin.h>
#endif

// Both runs are one rule: rounded((w x D + (30000 - w) x L) / 30000) per channel,
// with w the place's weight (CombinerPixel), or w = 300 x (100 - p) for a mix at
// p percent (the same exact value as ((100 - p) x D + p x L) / 100).
namespace {

using namespace colourmix;

// The same integer steps for every pixel, on bytes read through plain pointers:
// the compiler turns the loop into vector code of the processors every build runs
// on. Used where the 256-bit code below cannot run, and for the last pixels of a
// run.
void combineScalar(PixelRGB* __restrict places, std::uint8_t* __restrict placeOpacity,
                   const PixelRGB* __restrict pixels, const std::uint8_t* __restrict pixelOpacity, int count)
{
    auto* to = reinterpret_cast<std::uint8_t*>(places);
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels);
    for (int i = 0; i < count; ++i) {
        const int a = std::min<int>(placeOpacity[i], 100);
        const int m = std::min<int>(pixelOpacity[i], 100);
        const int w = placeWeight(a, m);
        std::uint8_t* place = to + 4 * i;
        const std::uint8_t* pixel = from + 4 * i;
        place[0] = combineChannel(w, place[0], pixel[0]);
        place[1] = combineChannel(w, place[1], pixel[1]);
        place[2] = combineChannel(w, place[2], pixel[2]);
        place[3] = 255;
        placeOpacity[i] = combinedOpacity(a, m);
    }
}

void mixScalar(PixelRGB* __restrict places, const PixelRGB* __restrict pixels, const std::uint8_t* __restrict percents,
               int count)
{
    auto* to = reinterpret_cast<std::uint8_t*>(places);
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels);
    for (int i = 0; i < count; ++i) {
        const int p = std::min<int>(percents[i], 100);
        std::uint8_t* place = to + 4 * i;
        const std::uint8_t* pixel = from + 4 * i;
        for (int c = 0; c < 3; ++c)
            place[c] = std::uint8_t(divideRoundHalfEven((100 - p) * place[c] + p * pixel[c], 100));
        place[3] = 255;
    }
}

#ifdef VORN_MIX_AVX2

// Eight pixels a step on 256-bit integer vectors, one 32-bit lane per pixel.
//
// The numerator of a channel, w x (D - L) + 30000 x L, is one multiply-add of
// 16-bit halves: (D - L, -L) against (w, -30000). The quotient is rounded in
// single precision: the numerator (|n| < 2^24) converts exactly, and n times the
// float nearest 1/30000 lies within 2.1e-5 of n / 30000 (quotients below 425),
// while a quotient that is not a half lies at least 1/30000 from the nearest
// half, and a half (representable) is found again exactly: rounding that product
// to the nearest integer, halves to even, gives the exact rule for every
// numerator the rule meets (-19800 x 255 to 49800 x 255, checked one by one). The same holds for
// the opacity over 100 (numerators 0..10000). Values out of 0..255 are held
// there by the saturating packs.
#define VORN_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

VORN_AVX2 __m256i roundedQuotient(__m256i numerator, float reciprocal)
{
    const __m256 q = _mm256_mul_ps(_mm256_cvtepi32_ps(numerator), _mm256_set1_ps(reciprocal));
    return _mm256_cvttps_epi32(_mm256_round_ps(q, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
}

// Eight bytes widened to eight 32-bit lanes.
VORN_AVX2 __m256i loadBytes(const std::uint8_t* bytes)
{
    std::int64_t eight;
    std::memcpy(&eight, bytes, sizeof eight);
    return _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(eight));
}

// Channel c (0 blue, 1 green, 2 red) of eight places and pixels, mixed.
template <int c>
VORN_AVX2 __m256i mixChannel(__m256i places, __m256i pixels, __m256i weights)
{
    // D into the lane's low half (high half zero); L into both halves.
    const __m256i placeBytes = _mm256_setr_epi8(c, -1, -1, -1, c + 4, -1, -1, -1, c + 8, -1, -1, -1, c + 12, -1, -1,
                                                -1, c, -1, -1, -1, c + 4, -1, -1, -1, c + 8, -1, -1, -1, c + 12, -1,
                                                -1, -1);
    const __m256i pixelBytes = _mm256_setr_epi8(c, -1, c, -1, c + 4, -1, c + 4, -1, c + 8, -1, c + 8, -1, c + 12, -1,
                                                c + 12, -1, c, -1, c, -1, c + 4, -1, c + 4, -1, c + 8, -1, c + 8, -1,
                                                c + 12, -1, c + 12, -1);
    const __m256i pair =
        _mm256_sub_epi16(_mm256_shuffle_epi8(places, placeBytes), _mm256_shuffle_epi8(pixels, pixelBytes));
    return roundedQuotient(_mm256_madd_epi16(pair, weights), 1.0f / float(kCombineScale));
}

// Eight pixels laid over eight places. Combine: place weights from both opacity
// bytes, and the places' new opacity; else a mix at `opacity` percent.
template <bool kCombine>
VORN_AVX2 void mixEight(std::uint8_t* to, std::uint8_t* toOpacity, const std::uint8_t* from,
                        const std::uint8_t* opacity)
{
    const __m256i hundred = _mm256_set1_epi32(100);
    const __m256i m = _mm256_min_epi32(loadBytes(opacity), hundred);
    // Every product below fits in 16 bits: 16-bit multiplies on the low halves.
    const __m256i opaque = _mm256_mullo_epi16(_mm256_sub_epi32(hundred, m), _mm256_set1_epi32(300));
    __m256i w = opaque;
    __m256i a;
    if constexpr (kCombine) {
        a = _mm256_min_epi32(loadBytes(toOpacity), hundred);
        const __m256i k = _mm256_sub_epi32(hundred, _mm256_add_epi32(m, _mm256_add_epi32(m, m)));
        w = _mm256_blendv_epi8(_mm256_mullo_epi16(a, k), opaque, _mm256_cmpeq_epi32(a, hundred));
    }
    const __m256i weights = _mm256_blend_epi16(w, _mm256_set1_epi32(-kCombineScale * 65536), 0xAA);
    const __m256i places = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i blue = mixChannel<0>(places, pixels, weights);
    const __m256i green = mixChannel<1>(places, pixels, weights);
    const __m256i red = mixChannel<2>(places, pixels, weights);
    // Per 128-bit half: b0..b3 g0..g3 r0..r3 and four 255, then back to pixels.
    const __m256i planes = _mm256_packus_epi16(_mm256_packus_epi32(blue, green),
                                               _mm256_packus_epi32(red, _mm256_set1_epi32(255)));
    const __m256i order = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9,
                                           13, 2, 6, 10, 14, 3, 7, 11, 15);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_shuffle_epi8(planes, order));
    if constexpr (kCombine) {
        // rounded((100 m + (100 - m) a) / 100)
        const __m256i sum =
            _mm256_add_epi32(_mm256_mullo_epi16(m, hundred), _mm256_mullo_epi16(_mm256_sub_epi32(hundred, m), a));
        const __m256i o = roundedQuotient(sum, 1.0f / 100.0f);
        const __m256i o8 = _mm256_packus_epi16(_mm256_packus_epi32(o, o), _mm256_setzero_si256());
        const std::uint64_t bytes = std::uint32_t(_mm_cvtsi128_si32(_mm256_castsi256_si128(o8)))
            | (std::uint64_t(std::uint32_t(_mm_cvtsi128_si32(_mm256_extracti128_si256(o8, 1)))) << 32);
        std::memcpy(toOpacity, &bytes, sizeof bytes);
    }
}

[[gnu::target("avx2")]] void combineAvx2(PixelRGB* places, std::uint8_t* placeOpacity, const PixelRGB* pixels,
                                         const std::uint8_t* pixelOpacity, int count)
{
    auto* to = reinterpret_cast<std::uint8_t*>(places);
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels);
    int i = 0;
    for (; i + 8 <= count; i += 8)
        mixEight<true>(to + 4 * i, placeOpacity + i, from + 4 * i, pixelOpacity + i);
    combineScalar(places + i, placeOpacity + i, pixels + i, pixelOpacity + i, count - i);
}

[[gnu::target("avx2")]] void mixAvx2(PixelRGB* places, const PixelRGB* pixels, const std::uint8_t* percents,
                                     int count)
{
    auto* to = reinterpret_cast<std::uint8_t*>(places);
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels);
    int i = 0;
    for (; i + 8 <= count; i += 8)
        mixEight<false>(to + 4 * i, nullptr, from + 4 * i, percents + i);
    mixScalar(places + i, pixels + i, percents + i, count - i);
}

#undef VORN_AVX2

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

} // namespace

void combineRun(PixelRGB* places, std::uint8_t* placeOpacity, const PixelRGB* pixels,
                const std::uint8_t* pixelOpacity, int count)
{
#ifdef VORN_MIX_AVX2
    if (hasAvx2())
        return combineAvx2(places, placeOpacity, pixels, pixelOpacity, count);
#endif
    combineScalar(places, placeOpacity, pixels, pixelOpacity, count);
}

void mixRun(PixelRGB* places, const PixelRGB* pixels, const std::uint8_t* percents, int count)
{
#ifdef VORN_MIX_AVX2
    if (hasAvx2())
        return mixAvx2(places, pixels, percents, count);
#endif
    mixScalar(places, pixels, percents, count);
}
