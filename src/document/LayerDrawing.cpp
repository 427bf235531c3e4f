/*
 * Lays a layer into a composition and then the composition over a background, row by row. Both
 * functions walk a mask row through forEachRun: stretches that the run callback receives are
 * copied whole, and single columns come with their mask value m to be mixed. DessinerImageSur also
 * writes the target's mask, which MelangerSurFond later reads as the opacity of each composed
 * pixel.
 */
#include "Compositing.h"
#include "CompositingKernels.h"

#include "common/ColourMixes.h"

#include <cstring>

void DessinerImageSur(const Insv& layer, Imfd& target)
{
    // The smaller of picture and mask, so no row is read past the end of either.
    const int w = std::min(layer.width(), layer.Masque.width());
    const int h = std::min(layer.height(), layer.Masque.height());
    const compositing::Clip clip =
        compositing::clipTo(layer.X, layer.Y, w, h, target.width(), target.height());
    // The target's mask rows are indexed like its picture rows, so a mask of another size would be
    // written out of bounds.
    if (clip.isEmpty() || target.Masque.width() != target.width()
        || target.Masque.height() != target.height())
        return;
    const compositing::ConstRows source(layer.Image);
    const compositing::Rows rows(target.Image);
    const int dx = layer.X;
    compositing::EdgePrefetch edges;
    // r is a row of the layer; layer.Y shifts it into the target, as dx shifts columns.
    for (int r = clip.row0; r < clip.row1; ++r) {
        const PixelRGB* from = source[r];
        PixelRGB* to = rows[r + layer.Y];
        std::uint8_t* toMask = target.Masque.row(r + layer.Y);
        // The next row pair is handed to the prefetch while this one is written; the last clipped
        // row has none.
        if (r + 1 < clip.row1)
            edges.ask(source[r + 1], rows[r + 1 + layer.Y], dx);
        edges.clear();
        compositing::forEachRun(
            layer.Masque.row(r), clip.col0, clip.col1,
            [&](int start, int end) {
                edges.note(start, end);
                std::memcpy(to + (start + dx), from + start, std::size_t(end - start) * sizeof(PixelRGB));
                // A copied run marks its target pixels with mask value 100.
                std::memset(toMask + (start + dx), 100, std::size_t(end - start));
            },
            [&](int c, std::uint8_t m) {
                edges.note(c, c + 1);
                // A partial pixel mixes the target's opacity and colour with the layer's, and both
                // results are written back.
                const CombinedPixel p = CombinerPixel(toMask[c + dx], m, to[c + dx], from[c]);
                to[c + dx] = p.colour;
                toMask[c + dx] = p.opacity;
            });
    }
}

void MelangerSurFond(const Imfd& composed, QImage& background)
{
    // A size mismatch leaves the background unchanged without a report.
    if (background.size() != composed.Image.size() || composed.Masque.width() != composed.width()
        || composed.Masque.height() != composed.height())
        return;
    const compositing::ConstRows source(composed.Image);
    const compositing::Rows rows(background);
    for (int y = 0; y < composed.height(); ++y) {
        const PixelRGB* from = source[y];
        PixelRGB* to = rows[y];
        compositing::forEachRun(
            composed.Masque.row(y), 0, composed.width(),
            [&](int start, int end) {
                std::memcpy(to + start, from + start, std::size_t(end - start) * sizeof(PixelRGB));
            },
            [&](int c, std::uint8_t m) { to[c] = MelangerPourcent(m, to[c], from[c]); });
    }
}
