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
