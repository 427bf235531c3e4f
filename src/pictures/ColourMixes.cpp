#include "ColourMixes.h"

#include "text/Numbers.h"

CombinedPixel combinePartlyOpaque(int a, int m, PixelRGB display, PixelRGB image)
{
    // The partly opaque place: the weights come from the two opacities.
    const double k = 100 - 3 * m;
    const auto channel = [&](int d, int l) {
        const double v =
            ((d * a / 3.0) * k / 100.0 + ((100.0 - a / 3.0) * k / 100.0 + 3.0 * m) * l) / 100.0;
        return colourmix::clampByte(numbers::roundToInt(v));
    };
    const PixelRGB colour = FaireRGB(channel(display.r, image.r), channel(display.g, image.g),
                                     channel(display.b, image.b));
    const int opacity = numbers::roundToInt(m + (100.0 - m) * a / 100.0);
    return {colour, std::uint8_t(std::clamp(opacity, 0, 100))};
}
