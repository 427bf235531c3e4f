#pragma once

#include "pictures/Pixels.h"

#include <QImage>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace bench {

// A 1600 x 1200 picture shaded like a photograph, with a grain that keeps a JPEG
// of it from being trivially small: the same bytes on every run.
inline QImage grainedPhoto()
{
    QImage picture = pixels::newPicture(1600, 1200);
    const TRGB rows = rowTable(picture);
    std::srand(7);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x) {
            const int grain = std::rand() % 8;
            rows[std::size_t(y)][x] =
                FaireRGB(std::uint8_t((x / 8 + grain) % 256), std::uint8_t((y / 6 + grain) % 256),
                         std::uint8_t(128 + 100 * std::sin((x - y) / 150.0)));
        }
    return picture;
}

} // namespace bench
