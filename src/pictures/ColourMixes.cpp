#include "ColourMixes.h"

#include <atomic>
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
using colourmix::RunCode;

// The same integer steps for every pixel, on bytes read through plain pointers:
// the compiler turns the loop into vector code of the processors every build runs
// on. Used where the vector code below cannot run.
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

// Asks for the pixels and their bytes 1024 pixels ahead of pixel i. A display is
// laid a band of rows at a time, a layer after another, so each layer's pixels
// come from memory in stretches too short for the processor to foresee; asked
// for ahead, they arrive while the pixels before them are worked out. A fetch
// past the run's end is a hint, never a read: the addresses are worked out as
// numbers, not as pointers into the run.
[[gnu::always_inline]] inline void askAhead(const std::uint8_t* pixels, const std::uint8_t* bytes, int i)
{
    constexpr std::uintptr_t kAhead = 1024;
    const auto at = [](const std::uint8_t* base, std::uintptr_t offset) {
        return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(base) + offset);
    };
    __builtin_prefetch(at(pixels, 4 * (std::uintptr_t(i) + kAhead)));
    __builtin_prefetch(at(bytes, std::uintptr_t(i) + kAhead));
}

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

// The last pixels of a run, fewer than eight: copied into eight zeroed places,
// laid there as above, and copied back, each pixel taking the same steps as in
// the middle of a run.
template <bool kCombine>
VORN_AVX2 void mixFewer(std::uint8_t* to, std::uint8_t* toOpacity, const std::uint8_t* from,
                        const std::uint8_t* opacity, int count)
{
    std::uint8_t places[32] = {}, pixels[32] = {}, placeOpacity[8] = {}, pixelOpacity[8] = {};
    std::memcpy(places, to, std::size_t(count) * 4);
    std::memcpy(pixels, from, std::size_t(count) * 4);
    std::memcpy(pixelOpacity, opacity, std::size_t(count));
    if constexpr (kCombine)
        std::memcpy(placeOpacity, toOpacity, std::size_t(count));
    mixEight<kCombine>(places, placeOpacity, pixels, pixelOpacity);
    std::memcpy(to, places, std::size_t(count) * 4);
    if constexpr (kCombine)
        std::memcpy(toOpacity, placeOpacity, std::size_t(count));
}

[[gnu::target("avx2")]] void combineAvx2(PixelRGB* places, std::uint8_t* placeOpacity, const PixelRGB* pixels,
                                         const std::uint8_t* pixelOpacity, int count)
{
    auto* to = reinterpret_cast<std::uint8_t*>(places);
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        askAhead(from, pixelOpacity, i);
        mixEight<true>(to + 4 * i, placeOpacity + i, from + 4 * i, pixelOpacity + i);
    }
    if (i < count)
        mixFewer<true>(to + 4 * i, placeOpacity + i, from + 4 * i, pixelOpacity + i, count - i);
}

[[gnu::target("avx2")]] void mixAvx2(PixelRGB* places, const PixelRGB* pixels, const std::uint8_t* percents,
                                     int count)
{
    auto* to = reinterpret_cast<std::uint8_t*>(places);
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        askAhead(from, percents, i);
        mixEight<false>(to + 4 * i, nullptr, from + 4 * i, percents + i);
    }
    if (i < count)
        mixFewer<false>(to + 4 * i, nullptr, from + 4 * i, percents + i, count - i);
}

#undef VORN_AVX2

// The same steps on 512-bit vectors, sixteen pixels a step: the byte moves and
// packs work within 128-bit quarters as above, and the quotient is rounded to
// nearest even in the conversion itself.
#define VORN_AVX512 [[gnu::target("avx512f,avx512bw"), gnu::always_inline]] inline
// GCC 12 warns inside its own 512-bit headers (their undefined starting vectors).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

VORN_AVX512 __m512i roundedQuotient16(__m512i numerator, float reciprocal)
{
    const __m512 q = _mm512_mul_ps(_mm512_cvtepi32_ps(numerator), _mm512_set1_ps(reciprocal));
    return _mm512_cvt_roundps_epi32(q, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}

VORN_AVX512 __m512i quarters(__m128i pattern) { return _mm512_broadcast_i32x4(pattern); }

template <int c>
VORN_AVX512 __m512i mixChannel16(__m512i places, __m512i pixels, __m512i weights)
{
    const __m512i placeBytes =
        quarters(_mm_setr_epi8(c, -1, -1, -1, c + 4, -1, -1, -1, c + 8, -1, -1, -1, c + 12, -1, -1, -1));
    const __m512i pixelBytes =
        quarters(_mm_setr_epi8(c, -1, c, -1, c + 4, -1, c + 4, -1, c + 8, -1, c + 8, -1, c + 12, -1, c + 12, -1));
    const __m512i pair =
        _mm512_sub_epi16(_mm512_shuffle_epi8(places, placeBytes), _mm512_shuffle_epi8(pixels, pixelBytes));
    return roundedQuotient16(_mm512_madd_epi16(pair, weights), 1.0f / float(kCombineScale));
}

template <bool kCombine>
VORN_AVX512 void mixSixteen(std::uint8_t* to, std::uint8_t* toOpacity, const std::uint8_t* from,
                            const std::uint8_t* opacity)
{
    const __m512i hundred = _mm512_set1_epi32(100);
    const __m512i m = _mm512_min_epi32(_mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(opacity))),
                                       hundred);
    const __m512i opaque = _mm512_mullo_epi16(_mm512_sub_epi32(hundred, m), _mm512_set1_epi32(300));
    __m512i w = opaque;
    __m512i a;
    if constexpr (kCombine) {
        a = _mm512_min_epi32(_mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(toOpacity))),
                             hundred);
        const __m512i k = _mm512_sub_epi32(hundred, _mm512_add_epi32(m, _mm512_add_epi32(m, m)));
        w = _mm512_mask_blend_epi32(_mm512_cmpeq_epi32_mask(a, hundred), _mm512_mullo_epi16(a, k), opaque);
    }
    const __m512i weights = _mm512_mask_blend_epi16(0xAAAAAAAAu, w, _mm512_set1_epi32(-kCombineScale * 65536));
    const __m512i places = _mm512_loadu_si512(to);
    const __m512i pixels = _mm512_loadu_si512(from);
    const __m512i blue = mixChannel16<0>(places, pixels, weights);
    const __m512i green = mixChannel16<1>(places, pixels, weights);
    const __m512i red = mixChannel16<2>(places, pixels, weights);
    const __m512i planes = _mm512_packus_epi16(_mm512_packus_epi32(blue, green),
                                               _mm512_packus_epi32(red, _mm512_set1_epi32(255)));
    const __m512i order = quarters(_mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));
    _mm512_storeu_si512(to, _mm512_shuffle_epi8(planes, order));
    if constexpr (kCombine) {
        const __m512i sum =
            _mm512_add_epi32(_mm512_mullo_epi16(m, hundred), _mm512_mullo_epi16(_mm512_sub_epi32(hundred, m), a));
        // 0..100: the low byte of each lane is the opacity.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(toOpacity),
                         _mm512_cvtepi32_epi8(roundedQuotient16(sum, 1.0f / 100.0f)));
    }
}

[[gnu::target("avx512f,avx512bw")]] void combineAvx512(PixelRGB* places, std::uint8_t* placeOpacity,
                                                       const PixelRGB* pixels, const std::uint8_t* pixelOpacity,
                                                       int count)
{
    auto* to = reinterpret_cast<std::uint8_t*>(places);
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        askAhead(from, pixelOpacity, i);
        mixSixteen<true>(to + 4 * i, placeOpacity + i, from + 4 * i, pixelOpacity + i);
    }
    combineAvx2(places + i, placeOpacity + i, pixels + i, pixelOpacity + i, count - i);
}

[[gnu::target("avx512f,avx512bw")]] void mixAvx512(PixelRGB* places, const PixelRGB* pixels,
                                                   const std::uint8_t* percents, int count)
{
    auto* to = reinterpret_cast<std::uint8_t*>(places);
    const auto* from = reinterpret_cast<const std::uint8_t*>(pixels);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        askAhead(from, percents, i);
        mixSixteen<false>(to + 4 * i, nullptr, from + 4 * i, percents + i);
    }
    mixAvx2(places + i, pixels + i, percents + i, count - i);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#undef VORN_AVX512

// The widest code the processor runs, found once.
RunCode processorCode()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
        return RunCode::Vector512;
    if (__builtin_cpu_supports("avx2"))
        return RunCode::Vector256;
    return RunCode::Plain;
}

#else

RunCode processorCode() { return RunCode::Plain; }

#endif

std::atomic<RunCode>& runCode()
{
    static std::atomic<RunCode> code{processorCode()};
    return code;
}

} // namespace

RunCode colourmix::limitRunCode(RunCode widest)
{
    const RunCode code = std::min(widest, processorCode());
    runCode().store(code, std::memory_order_relaxed);
    return code;
}

RunCode colourmix::currentRunCode()
{
    return runCode().load(std::memory_order_relaxed);
}

void combineRun(PixelRGB* places, std::uint8_t* placeOpacity, const PixelRGB* pixels,
                const std::uint8_t* pixelOpacity, int count)
{
#ifdef VORN_MIX_AVX2
    switch (runCode().load(std::memory_order_relaxed)) {
    case RunCode::Vector512: return combineAvx512(places, placeOpacity, pixels, pixelOpacity, count);
    case RunCode::Vector256: return combineAvx2(places, placeOpacity, pixels, pixelOpacity, count);
    case RunCode::Plain: break;
    }
#endif
    combineScalar(places, placeOpacity, pixels, pixelOpacity, count);
}

void mixRun(PixelRGB* places, const PixelRGB* pixels, const std::uint8_t* percents, int count)
{
#ifdef VORN_MIX_AVX2
    switch (runCode().load(std::memory_order_relaxed)) {
    case RunCode::Vector512: return mixAvx512(places, pixels, percents, count);
    case RunCode::Vector256: return mixAvx2(places, pixels, percents, count);
    case RunCode::Plain: break;
    }
#endif
    mixScalar(places, pixels, percents, count);
}
