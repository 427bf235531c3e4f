#include "ColourMixes.h"

// The same integer steps for every pixel, on bytes read through plain pointers:
// the compiler turns the loop into vector code. A second copy is made for
// processors with 256-bit integer vectors (eight pixels a step, and a 32-bit
// multiply in one instruction), chosen once when the program is loaded.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void combineRun(PixelRGB* __restrict places, std::uint8_t* __restrict placeOpacity,
                const PixelRGB* __restrict pixels, const std::uint8_t* __restrict pixelOpacity, int count)
{
    using namespace colourmix;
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

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void mixRun(PixelRGB* __restrict places, const PixelRGB* __restrict pixels, const std::uint8_t* __restrict percents,
            int count)
{
    using namespace colourmix;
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
