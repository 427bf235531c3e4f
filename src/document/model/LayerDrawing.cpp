#include "document/model/Compositing.h"
#include "document/model/CompositingKernels.h"

#include "pictures/ColourMixes.h"

#include <algorithm>
#include <cstring>

void DessinerImageSur(const Insv& layer, Imfd& target, int rowFrom, int rowTo)
{
    // The same as composing the layer in the full view: opaque pixels copied with
    // the opacity 100, the others combined.
    ComposerImage(layer, target, 100, 1.0f, rowFrom, rowTo);
}

void DessinerImageDans(const Insv& layer, Imfd& part, QPoint origin, const RowSpans& spans, int rowFrom, int rowTo)
{
    if (part.Image.isNull() || part.Image.format() != QImage::Format_RGB32 || part.Masque.width() != part.width()
        || part.Masque.height() != part.height())
        return;
    const int w = std::min(layer.width(), layer.Masque.width());
    const int h = std::min(layer.height(), layer.Masque.height());
    // The document rows of the region and of the spans.
    const int y0 = std::max({rowFrom, origin.y(), 0});
    const int y1 = std::min({rowTo, origin.y() + part.height(), spans.height()});
    const compositing::ConstRows source(layer.Image);
    const compositing::Rows rows = compositing::Rows::forBand(part.Image, y0 - origin.y(), y1 - origin.y());
    for (int y = y0; y < y1; ++y) {
        const qint64 r = qint64(y) - layer.Y;
        if (r < 0 || r >= h)
            continue;
        // The document columns of the span that lie in the region and under the layer.
        const qint64 x0 = std::max<qint64>({spans.from(y), origin.x(), layer.X});
        const qint64 x1 = std::min<qint64>({spans.to(y), qint64(origin.x()) + part.width(), qint64(layer.X) + w});
        if (x0 >= x1)
            continue;
        const int row = int(r);
        compositing::drawLayerRow(source[row], layer.Masque.row(row), int(x0 - layer.X), int(x1 - layer.X),
                                  rows[y - origin.y()], part.Masque.row(y - origin.y()), layer.X - origin.x(), 100);
    }
}

void MelangerSurFond(const Imfd& composed, QImage& background, int rowFrom, int rowTo)
{
    if (background.size() != composed.Image.size() || composed.Masque.width() != composed.width()
        || composed.Masque.height() != composed.height())
        return;
    const compositing::ConstRows source(composed.Image);
    const compositing::Rows rows = compositing::Rows::forBand(background, rowFrom, rowTo);
    for (int y = std::max(0, rowFrom); y < std::min(composed.height(), rowTo); ++y) {
        const PixelRGB* from = source[y];
        PixelRGB* to = rows[y];
        const std::uint8_t* mask = composed.Masque.row(y);
        compositing::forEachSpan(
            mask, 0, composed.width(),
            [&](int start, int end) {
                std::memcpy(to + start, from + start, std::size_t(end - start) * sizeof(PixelRGB));
            },
            [&](int start, int end) { mixRun(to + start, from + start, mask + start, end - start); });
    }
}
