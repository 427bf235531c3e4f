#include "TurnBitmap.h"

#include "pictures/Pixels.h"

#include <cmath>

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

    // With dx = x - W / 2 and dy = H / 2 - y (y upwards) the turned place is
    // (R + dx cos θ + dy sin θ, R - dy cos θ + dx sin θ): the polar form
    // r cos(a - θ), r sin(a - θ) expanded.
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    const double R = side / 2.0;
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    const ConstTRGB from = rowTable(source);
    const TRGB to = rowTable(target);
    for (int y = 0; y < height; ++y) {
        const PixelRGB* row = from[std::size_t(y)];
        const double dy = halfH - y;
        const double dx0 = -halfW;
        // Target coordinates at x = 0, advanced by (c, s) per column.
        const double tx0 = R + dx0 * c + dy * s;
        const double ty0 = R - dy * c + dx0 * s;
        for (int x = 0; x < width; ++x) {
            if (CouleursEgales(row[x], background))
                continue;
            const int tx = int(std::nearbyint(tx0 + x * c));
            const int ty = int(std::nearbyint(ty0 + x * s));
            if (tx >= 0 && tx < side && ty >= 0 && ty < side)
                to[std::size_t(ty)][tx] = row[x];
        }
    }

    for (int y = 0; y < side; ++y) {
        PixelRGB* row = to[std::size_t(y)];
        for (int x = 1; x < side - 1; ++x) {
            const PixelRGB left = row[x - 1];
            const PixelRGB right = row[x + 1];
            if (CouleursEgales(row[x], background) && !CouleursEgales(left, background)
                && !CouleursEgales(right, background))
                row[x] = FaireRGB(std::uint8_t((left.r + right.r) / 2), std::uint8_t((left.g + right.g) / 2),
                                  std::uint8_t((left.b + right.b) / 2));
        }
    }
    return target;
}
