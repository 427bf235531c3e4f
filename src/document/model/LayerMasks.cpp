/*
 * Builds 0/100 opacity masks from a picture. Each public rule is a predicate on one pixel.
 * maskWhere converts the source to the system pixel layout, walks its rows through a row table and
 * writes 100 wherever the predicate holds.
 */
#include "document/model/LayerMasks.h"

#include <algorithm>

namespace layermasks {

namespace {

template <class Opaque>
Trans maskWhere(const QImage& source, int width, int height, Opaque opaque)
{
    Trans mask(width, height, 0);
    const QImage src = pixels::toSystemPicture(source);
    const ConstTRGB rows = rowTable(src);
    // Only the overlap of mask and source is scanned. For example, an 80 x 60 source for a 100 x
    // 50 mask fills rows 0..49 and columns 0..79, and columns 80..99 stay 0.
    const int h = std::min(height, src.height());
    const int w = std::min(width, src.width());
    for (int y = 0; y < h; ++y) {
        const PixelRGB* row = rows[std::size_t(y)];
        std::uint8_t* m = mask.row(y);
        for (int x = 0; x < w; ++x)
            m[x] = opaque(row[x]) ? 100 : 0;
    }
    return mask;
}

} // namespace

Trans differentFrom(const QImage& source, int width, int height, PixelRGB transparent)
{
    return maskWhere(source, width, height,
                     [transparent](PixelRGB p) { return !CouleursEgales(p, transparent); });
}

Trans keyed(const QImage& source, int width, int height, PixelRGB transparent)
{
    return maskWhere(source, width, height, [transparent](PixelRGB p) {
        return !CouleursEgales(p, transparent) && !EstRougePur5(p);
    });
}

Trans markerRed(const QImage& source, int width, int height)
{
    return maskWhere(source, width, height, [](PixelRGB p) { return !EstRougePur5(p); });
}

Trans outline(const QImage& source, int width, int height, PixelRGB transparent)
{
    return maskWhere(source, width, height, [transparent](PixelRGB p) {
        return !CouleursEgales(p, transparent) && !VertEgalBleu6(p) && !EstRougePur5(p);
    });
}

} // namespace layermasks
