#pragma once

// Pictures from outside keyed on pure red, and the count of the key red a
// picture shows, for the tests that turn such a picture and look for the key.

#include "pictures/Colours.h"
#include "pictures/Pixels.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace keyedpictures {

inline constexpr PixelRGB kBlue = FaireRGB(20, 40, 220);

// A blue oval on the key red, `margin` pixels in from the picture's sides (0:
// touching them); its edge shades into the key through reds that are not the
// key (as a smoothed edge holds): two of them side by side average into the
// key exactly.
inline QImage oval(int width, int height, int margin)
{
    QImage picture = pixels::newPicture(width, height, CouleursCles::red);
    const double rx = width / 2.0 - margin, ry = height / 2.0 - margin;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The distance to the edge in pixels, about.
            const double u = (x + 0.5 - width / 2.0) / rx, v = (y + 0.5 - height / 2.0) / ry;
            const double d = (std::hypot(u, v) - 1) * std::min(rx, ry);
            if (d < -3)
                row[x] = kBlue;
            else if (d < -1)
                row[x] = FaireRGB(140, 20, 110);
            else if (d < 0)
                row[x] = (x + y) % 2 ? FaireRGB(255, 1, 0) : FaireRGB(255, 0, 1);
        }
    }
    return picture;
}

// The pixels of exactly the key red.
inline int keyRedCount(const QImage& picture)
{
    const QImage p = pixels::toSystemPicture(picture);
    int n = 0;
    for (int y = 0; y < p.height(); ++y) {
        const auto* row = reinterpret_cast<const PixelRGB*>(p.constScanLine(y));
        for (int x = 0; x < p.width(); ++x)
            n += row[x].r == 255 && row[x].g == 0 && row[x].b == 0;
    }
    return n;
}

} // namespace keyedpictures
