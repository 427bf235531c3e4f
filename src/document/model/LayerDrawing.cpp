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

namespace {

// A run of one layer's row to draw, in target columns: copied when whole (its
// mask 100 throughout), combined otherwise.
struct Run {
    int row;
    int start, end;
    bool whole;
};

// Where the layers above cover a row: sorted, disjoint column intervals.
using Intervals = std::vector<std::pair<int, int>>;

// Calls gap(g0, g1) for each part of the columns [from, to) outside `covered`,
// left to right.
template <class Gap>
void forEachGap(const Intervals& covered, int from, int to, Gap gap)
{
    for (const auto& [c0, c1] : covered) {
        if (c1 <= from)
            continue;
        if (c0 >= to)
            break;
        if (c0 > from)
            gap(from, c0);
        from = std::max(from, c1);
    }
    if (from < to)
        gap(from, to);
}

// Merges `added` (sorted, disjoint, each in a gap of `covered`) into `covered`,
// joining intervals that touch.
void mergeInto(Intervals& covered, const Intervals& added, Intervals& scratch)
{
    if (added.empty())
        return;
    scratch.clear();
    std::size_t a = 0, b = 0;
    while (a < covered.size() || b < added.size()) {
        const bool fromCovered = b == added.size() || (a < covered.size() && covered[a].first < added[b].first);
        const std::pair<int, int> next = fromCovered ? covered[a++] : added[b++];
        if (!scratch.empty() && scratch.back().second >= next.first)
            scratch.back().second = std::max(scratch.back().second, next.second);
        else
            scratch.push_back(next);
    }
    covered.swap(scratch);
}

// A laid layer clipped to the target rows being laid.
struct Placed {
    const Insv* layer;
    compositing::Clip clip;
    compositing::ConstRows source;
    bool opaqueOnly;
    const MaskRuns* runs; // the mask's, when it keeps them
};


// The band of rows [y0, y1) (a few rows: they stay in the cache while every
// layer is laid over them), `placed` from the top down.
void drawBand(const std::vector<Placed>& placed, const compositing::Rows& rows, Imfd& target, Ground ground,
              int y0, int y1)
{
    std::vector<std::vector<Run>> runs(placed.size()); // each layer's, row after row
    std::vector<Intervals> covered(std::size_t(y1 - y0)); // each row's
    Intervals added, scratch;
    // From the top down, a layer at a time: the runs of each layer outside the
    // places covered above, and what its opaque runs cover for the layers below
    // (the lowest covers none: it is drawn as it is walked, below).
    for (std::size_t k = 0; k + 1 < placed.size(); ++k) {
        const Placed& p = placed[k];
        const int dx = p.layer->X;
        std::vector<Run>& layerRuns = runs[k];
        const compositing::Clip band = p.clip.withinRows(p.layer->Y, y0, y1);
        for (int r = band.row0; r < band.row1; ++r) {
            const int y = r + p.layer->Y;
            Intervals& rowCovered = covered[std::size_t(y - y0)];
            added.clear();
            const auto walkGap = [&](int g0, int g1) {
                compositing::forEachSpanOf(
                    p.runs, r, p.layer->Masque.row(r), g0 - dx, g1 - dx,
                    [&](int s, int e) {
                        layerRuns.push_back({y, s + dx, e + dx, true});
                        added.emplace_back(s + dx, e + dx);
                    },
                    [&](int s, int e) {
                        if (!p.opaqueOnly)
                            layerRuns.push_back({y, s + dx, e + dx, false});
                    });
            };
            forEachGap(rowCovered, p.clip.col0 + dx, p.clip.col1 + dx, walkGap);
            mergeInto(rowCovered, added, scratch);
        }
    }
    // The lowest layer, outside the places covered above. Over a clear ground
    // its partly opaque pixels are laid as they are (CombinerPixel over a place
    // of opacity 0 gives the pixel and its opacity).
    {
        const Placed& p = placed.back();
        const int dx = p.layer->X;
        const compositing::Clip band = p.clip.withinRows(p.layer->Y, y0, y1);
        for (int r = band.row0; r < band.row1; ++r) {
            const int y = r + p.layer->Y;
            const PixelRGB* from = p.source[r];
            const std::uint8_t* mask = p.layer->Masque.row(r);
            PixelRGB* to = rows[y];
            std::uint8_t* toMask = target.Masque.row(y);
            // The layer's columns [s, e) land on the target's [s + dx, e + dx).
            const auto drawGap = [&](int g0, int g1) {
                compositing::forEachSpanOf(
                    p.runs, r, mask, g0 - dx, g1 - dx,
                    [&](int s, int e) {
                        std::memcpy(to + (s + dx), from + s, std::size_t(e - s) * sizeof(PixelRGB));
                        std::memset(toMask + (s + dx), 100, std::size_t(e - s));
                    },
                    [&](int s, int e) {
                        if (p.opaqueOnly)
                            return;
                        if (ground == Ground::Drawn) {
                            combineRun(to + (s + dx), toMask + (s + dx), from + s, mask + s, e - s);
                            return;
                        }
                        std::memcpy(to + (s + dx), from + s, std::size_t(e - s) * sizeof(PixelRGB));
                        for (int c = s; c < e; ++c)
                            toMask[c + dx] = std::min<std::uint8_t>(mask[c], 100);
                    });
            };
            forEachGap(covered[std::size_t(y - y0)], p.clip.col0 + dx, p.clip.col1 + dx, drawGap);
        }
    }
    // From the bottom up, a layer at a time (its rows follow in memory): the runs
    // of the others.
    for (std::size_t k = placed.size() - 1; k-- > 0;) {
        const Placed& p = placed[k];
        for (const Run& run : runs[k]) {
            const int r = run.row - p.layer->Y;
            const int column = run.start - p.layer->X; // in the layer
            const int n = run.end - run.start;
            PixelRGB* to = rows[run.row] + run.start;
            std::uint8_t* toMask = target.Masque.row(run.row) + run.start;
            if (run.whole) {
                std::memcpy(to, p.source[r] + column, std::size_t(n) * sizeof(PixelRGB));
                std::memset(toMask, 100, std::size_t(n));
            } else {
                combineRun(to, toMask, p.source[r] + column, p.layer->Masque.row(r) + column, n);
            }
        }
    }
}

} // namespace

void drawLayersOnto(const std::vector<LaidLayer>& layers, Imfd& target, Ground ground, int rowFrom, int rowTo)
{
    if (target.Image.isNull() || target.Masque.width() != target.width()
        || target.Masque.height() != target.height())
        return;
    const int y0 = std::max(rowFrom, 0);
    const int y1 = std::min(rowTo, target.height());
    std::vector<Placed> placed; // top to bottom
    for (auto laid = layers.rbegin(); laid != layers.rend(); ++laid) {
        const Insv& layer = *laid->layer;
        const QImage& pixels = laid->pixels ? *laid->pixels : layer.Image;
        if (pixels.isNull() || pixels.format() != QImage::Format_RGB32)
            continue;
        const int w = std::min(pixels.width(), layer.Masque.width());
        const int h = std::min(pixels.height(), layer.Masque.height());
        const compositing::Clip clip =
            compositing::clipTo(layer.X, layer.Y, w, h, target.width(), target.height()).withinRows(layer.Y, y0, y1);
        if (!clip.isEmpty())
            placed.push_back({&layer, clip, compositing::ConstRows(pixels), laid->opaqueOnly, laid->runs.get()});
    }
    if (placed.empty())
        return;
    const compositing::Rows rows = compositing::Rows::forBand(target.Image, rowFrom, rowTo);
    constexpr int kBandRows = 32;
    for (int b0 = y0; b0 < y1; b0 += kBandRows)
        drawBand(placed, rows, target, ground, b0, std::min(y1, b0 + kBandRows));
}

void keepRuns(std::vector<LaidLayer>& layers)
{
    for (LaidLayer& laid : layers)
        if (laid.layer)
            laid.runs = laid.layer->Masque.runs();
}

std::vector<LaidLayer> visibleLayers(const std::vector<Insv>& layers, int first, int last)
{
    std::vector<LaidLayer> laid;
    for (int i = std::max(first, 0); i <= std::min(last, int(layers.size()) - 1); ++i)
        if (layers[std::size_t(i)].Visible)
            laid.push_back({&layers[std::size_t(i)]});
    keepRuns(laid);
    return laid;
}

void DessinerImageDans(const Insv& layer, Imfd& part, QPoint origin, const RowSpans& spans, int rowFrom, int rowTo,
                       const MaskRuns* runs)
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
                                  rows[y - origin.y()], part.Masque.row(y - origin.y()), layer.X - origin.x(), 100,
                                  nullptr, runs, row);
    }
}

void layRowOverGround(const PixelRGB* composed, const std::uint8_t* mask, const PixelRGB* ground, PixelRGB* onto,
                      int width)
{
    int c = 0;
    while (c < width) {
        const std::uint8_t m = mask[c];
        if (m == 0 || m == 100) {
            const int end = compositing::firstDifferent(mask, c + 1, width, m);
            std::memcpy(onto + c, (m == 0 ? ground : composed) + c, std::size_t(end - c) * sizeof(PixelRGB));
            c = end;
            continue;
        }
        const int end = compositing::firstClearOrOpaque(mask, c + 1, width);
        std::memcpy(onto + c, ground + c, std::size_t(end - c) * sizeof(PixelRGB));
        mixRun(onto + c, composed + c, mask + c, end - c);
        c = end;
    }
}

void layOverGround(const Imfd& composed, const QImage& ground, QImage& onto, int rowFrom, int rowTo)
{
    if (onto.isNull() || ground.isNull() || ground.width() != onto.width()
        || ground.format() != QImage::Format_RGB32 || onto.format() != QImage::Format_RGB32)
        return;
    const bool laid = composed.Image.size() == onto.size() && composed.Image.format() == QImage::Format_RGB32
                      && composed.Masque.width() == composed.width() && composed.Masque.height() == composed.height();
    const int width = onto.width();
    const compositing::ConstRows groundRows(ground);
    const compositing::ConstRows source(composed.Image);
    const compositing::Rows rows = compositing::Rows::forBand(onto, rowFrom, rowTo);
    for (int y = std::max(0, rowFrom); y < std::min(onto.height(), rowTo); ++y) {
        const PixelRGB* groundRow = groundRows[y % ground.height()];
        if (laid)
            layRowOverGround(source[y], composed.Masque.row(y), groundRow, rows[y], width);
        else
            std::memcpy(rows[y], groundRow, std::size_t(width) * sizeof(PixelRGB));
    }
}
