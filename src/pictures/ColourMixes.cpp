#include "ColourMixes.h"

void combineRun(PixelRGB* places, std::uint8_t* placeOpacity, const PixelRGB* pixels,
                const std::uint8_t* pixelOpacity, int count)
{
    using namespace colourmix;
    // The same steps for every pixel, on bytes read through plain pointers: the
    // compiler turns the loop into vector code.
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
