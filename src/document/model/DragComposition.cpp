/*
 * Speeds up the display while layers are dragged by composing once what does not move. prepare
 * records the visible layers below the lowest moving one and those above the highest, then layer 0
 * when visible. It also keeps a cover byte per place (0 untouched, 100 fully covered, kPartly
 * otherwise), each row's partly covered runs and a stamp of every layer. fits tells whether only
 * the moving layers' places changed since, which compose relies on. compose picks the spans to
 * redraw and, band by band on the engine's threads, copies the record below, draws the moving
 * range, lays the layers above and lays the result over the kept background.
 */
#include "document/model/DragComposition.h"

#include "document/model/Compositing.h"
#include "document/model/CompositingKernels.h"
#include "document/model/Document.h"
#include "document/filters/FilterEngine.h"
#include "document/model/MemoryBudget.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// What the kept records take for each pixel of the document: two pictures and
// masks, the cover, the background, and the document's display record that
// the drag keeps for its end.
constexpr int kKeptBytesPerPixel = 20;

// The cover byte of a place that layers above cover only partly.
constexpr std::uint8_t kPartly = 2;

// The rows a step works on at a time: the kept rows, the display rows and the
// background rows stay in the cache from one pass to the next.
constexpr int kChunkRows = 8;

// What replaying one layer over one run costs besides its pixels, in pixels
// combined: finding the layer's part of the run and starting the kernels.
constexpr qint64 kRunCost = 48;

// A picture fits only at the document's exact size in RGB32 format, the layout the row copies
// below read as PixelRGB.
bool matches(const QImage& picture, int width, int height)
{
    return picture.width() == width && picture.height() == height && picture.format() == QImage::Format_RGB32;
}

// A white picture with a zero mask, so a place no layer draws on stays marked as empty.
Imfd emptyRecord(int width, int height)
{
    Imfd record;
    record.Image = pixels::newPicture(width, height, FaireRGB(255, 255, 255));
    record.Masque = Trans(width, height, 0);
    return record;
}

} // namespace

// Returns null when nothing is kept, and the caller then composes in full. That happens with no
// moving layer, no layer past index 0, an index outside 1..last, a background of the wrong size or
// format, a document too large for the budget, or memory that cannot be had.
std::unique_ptr<DragComposition> DragComposition::prepare(const Document& document, const std::vector<int>& moving,
                                                          const QImage& background, FilterEngine& engine)
{
    const int width = document.Largeur;
    const int height = document.Hauteur;
    const int last = document.DerniereImage();
    if (moving.empty() || last < 1 || !matches(background, width, height))
        return nullptr;
    for (const int index : moving)
        if (index < 1 || index > last)
            return nullptr;

    auto drag = std::unique_ptr<DragComposition>(new DragComposition);
    DragComposition& d = *drag;
    d.m_width = width;
    d.m_height = height;
    d.m_low = *std::min_element(moving.begin(), moving.end());
    d.m_high = *std::max_element(moving.begin(), moving.end());
    // Indexed by layer number, so fits and compose test each layer directly.
    d.m_moving.assign(std::size_t(last) + 1, false);
    for (const int index : moving)
        d.m_moving[std::size_t(index)] = true;
    // Every layer's stamp, layer 0 included, lets fits tell whether anything but the moving
    // layers' places changed.
    for (int i = 0; i <= last; ++i)
        d.m_stamps.push_back(LayerStamp::of(document.Images[std::size_t(i)]));
    // The layers above keep rising index order, the order they are drawn in, and layer 0 is drawn
    // last of all.
    for (int i = d.m_high + 1; i <= last; ++i)
        if (document.Images[std::size_t(i)].Visible)
            d.m_above.push_back(i);
    if (document.Images.front().Visible)
        d.m_above.push_back(0);

    // Past a quarter of the documents' budget, or when the memory cannot be had,
    // the drag is composed in full at each step as before.
    if (qint64(kKeptBytesPerPixel) * width * height > memorybudget::budget(document.environment()) / 4)
        return nullptr;
    try {
        d.m_below = emptyRecord(width, height);
        d.m_aboveComposed = emptyRecord(width, height);
        d.m_aboveCover = Trans(width, height, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // A copy of its own, so the kept rows do not follow later changes to the caller's picture.
    d.m_background = background.copy();
    if (d.m_below.Image.isNull() || d.m_aboveComposed.Image.isNull() || d.m_background.isNull())
        return nullptr;

    // Each band fills its own rows of the three records, so the threads never write the same row.
    engine.runBands(height, [&](int y0, int y1) {
        // Layer 0 is left out of the record below; it only ever joins the layers above.
        for (int i = 1; i < d.m_low; ++i)
            if (document.Images[std::size_t(i)].Visible)
                DessinerImageSur(document.Images[std::size_t(i)], d.m_below, y0, y1);
        for (const int i : d.m_above) {
            const Insv& layer = document.Images[std::size_t(i)];
            DessinerImageSur(layer, d.m_aboveComposed, y0, y1);
            // The places this layer covers fully no longer depend on what lies below.
            const int w = std::min(layer.width(), layer.Masque.width());
            const int h = std::min(layer.height(), layer.Masque.height());
            const compositing::Clip clip =
                compositing::clipTo(layer.X, layer.Y, w, h, width, height).withinRows(layer.Y, y0, y1);
            // Marks 100 over the runs where this layer's mask is opaque, shifting its rows and
            // columns to document places.
            for (int r = clip.row0; r < clip.row1; ++r) {
                std::uint8_t* cover = d.m_aboveCover.row(r + layer.Y);
                compositing::forEachOpaqueRun(layer.Masque.row(r), clip.col0, clip.col1, [&](int start, int end) {
                    std::memset(cover + (start + layer.X), 100, std::size_t(end - start));
                });
            }
        }
        // A place some layer above touched but none covered fully becomes kPartly. Untouched
        // places stay 0 and later show the lower layers as they are.
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* cover = d.m_aboveCover.row(y);
            const std::uint8_t* touched = d.m_aboveComposed.Masque.row(y);
            for (int x = 0; x < width; ++x)
                if (touched[x] != 0 && cover[x] != 100)
                    cover[x] = kPartly;
        }
    });
    // The partly covered runs of each row, and whether replaying them costs
    // more than drawing the layers above over the whole row: the pixels each
    // layer above lays there, against the runs' pixels and a start per run,
    // for each layer above that reaches the row.
    d.m_partlyStart.reserve(std::size_t(height) + 1);
    d.m_aboveInFull.assign(std::size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        // Row y's runs sit from m_partlyStart[y] up to m_partlyStart[y + 1]. The push after the
        // loop closes the last row, so the vector holds height + 1 entries.
        d.m_partlyStart.push_back(d.m_partlyRuns.size());
        const std::uint8_t* cover = d.m_aboveCover.row(y);
        qint64 partly = 0, runs = 0;
        for (int x = 0; x < width;) {
            const std::uint8_t value = cover[x];
            // The end of the stretch of equal cover values starting at x, so each stretch is
            // looked at once.
            const int end = compositing::firstDifferent(cover, x + 1, width, value);
            if (value == kPartly) {
                d.m_partlyRuns.push_back({x, end});
                partly += end - x;
                ++runs;
            }
            x = end;
        }
        if (runs == 0)
            continue;
        qint64 drawn = 0, reaching = 0;
        for (const int i : d.m_above) {
            const Insv& layer = document.Images[std::size_t(i)];
            const int w = std::min(layer.width(), layer.Masque.width());
            const int h = std::min(layer.height(), layer.Masque.height());
            const compositing::Clip clip = compositing::clipTo(layer.X, layer.Y, w, h, width, height);
            const qint64 r = qint64(y) - layer.Y;
            if (r < clip.row0 || r >= clip.row1 || clip.col0 >= clip.col1)
                continue;
            drawn += clip.col1 - clip.col0;
            ++reaching;
        }
        // For example, a row with 2 partly runs of 10 pixels and 3 layers above reaching it weighs
        // (20 + 2 x 48) x 3 = 348. If those layers lay 300 pixels there, 348 > 300 and the row is
        // drawn in full.
        d.m_aboveInFull[std::size_t(y)] = (partly + runs * kRunCost) * reaching > drawn ? 1 : 0;
    }
    d.m_partlyStart.push_back(d.m_partlyRuns.size());
    return drag;
}

// True only while the size, the layer count and every layer's stamp are as prepare saw them, the
// moving layers' places excepted. Any other difference means prepare has to be run again.
bool DragComposition::fits(const Document& document) const
{
    if (document.Largeur != m_width || document.Hauteur != m_height
        || document.DerniereImage() + 1 != int(m_stamps.size()))
        return false;
    for (int i = 0; i < int(m_stamps.size()); ++i) {
        LayerStamp now = LayerStamp::of(document.Images[std::size_t(i)]);
        const LayerStamp& then = m_stamps[std::size_t(i)];
        // A moving layer's place is set to the kept one, so its move alone never breaks the match.
        if (m_moving[std::size_t(i)]) {
            now.x = then.x;
            now.y = then.y;
        }
        if (!(now == then))
            return false;
    }
    return true;
}

// Lays each layer above, in order, over row y's partly covered runs within x0..x1, on top of what
// the display already holds there.
void DragComposition::replayAbove(const Document& document, const LayerRuns& runs, Imfd& display, int y, int x0,
                                  int x1) const
{
    std::size_t from = m_partlyStart[std::size_t(y)];
    std::size_t until = m_partlyStart[std::size_t(y) + 1];
    // The row's runs were recorded left to right, so the runs wholly left of x0 and wholly right
    // of x1 are trimmed off both ends.
    while (from < until && m_partlyRuns[from].end <= x0)
        ++from;
    while (until > from && m_partlyRuns[until - 1].start >= x1)
        --until;
    if (from == until)
        return;
    // Const access does not detach the picture; composePlaces already gave the display pixels of
    // its own before the bands started.
    auto* to = reinterpret_cast<PixelRGB*>(const_cast<uchar*>(std::as_const(display.Image).constScanLine(y)));
    std::uint8_t* toMask = display.Masque.row(y);
    for (const int i : m_above) {
        const Insv& layer = document.Images[std::size_t(i)];
        const int w = std::min(layer.width(), layer.Masque.width());
        const int h = std::min(layer.height(), layer.Masque.height());
        const int r = y - layer.Y;
        if (r < 0 || r >= h)
            continue;
        const std::uint8_t* mask = layer.Masque.row(r);
        const auto* pixels = reinterpret_cast<const PixelRGB*>(layer.Image.constScanLine(r));
        const int dx = layer.X;
        // The layers are laid one after the other over each run, as in a full
        // composition (no layer above is fully opaque there).
        for (std::size_t k = from; k < until; ++k) {
            // The run is clipped to x0..x1, then shifted into layer columns and clamped to 0..w. A
            // run 50..80 with x0 = 60, dx = 40 and w = 30 gives columns 20..30.
            const qint64 c0 = std::max<qint64>(0, qint64(std::max(m_partlyRuns[k].start, x0)) - dx);
            const qint64 c1 = std::min<qint64>(w, qint64(std::min(m_partlyRuns[k].end, x1)) - dx);
            if (c0 >= c1)
                continue;
            compositing::drawLayerRow(pixels, mask, int(c0), int(c1), to, toMask, dx, 100, nullptr,
                                      runs[std::size_t(i)].get(), r);
        }
    }
}

// Used for rows where prepare found drawing the layers above over the spans cheaper than replaying
// their partly covered runs.
void DragComposition::drawAbove(const Document& document, const LayerRuns& runs, Imfd& display,
                                const RowSpans& spans, int y0, int y1) const
{
    for (const int i : m_above)
        DessinerImageDans(document.Images[std::size_t(i)], display, QPoint(0, 0), spans, y0, y1,
                          runs[std::size_t(i)].get());
}

// A display or target of the wrong size or format draws nothing and clears the record of places,
// so the next step redraws every row.
void DragComposition::compose(const Document& document, Imfd& display, QImage& onto, FilterEngine& engine,
                              bool sinceLast)
{
    if (!matches(display.Image, m_width, m_height) || display.Masque.width() != m_width
        || display.Masque.height() != m_height || !matches(onto, m_width, m_height)) {
        m_lastPlaces.clear();
        return;
    }
    std::vector<QPoint> places;
    for (int i = m_low; i <= m_high; ++i)
        if (m_moving[std::size_t(i)])
            places.emplace_back(document.Images[std::size_t(i)].X, document.Images[std::size_t(i)].Y);
    RowSpans spans(m_width, m_height);
    // After a clear the record is empty, so the sizes differ and the whole picture is redrawn, as
    // on a first step.
    if (sinceLast && m_lastPlaces.size() == places.size()) {
        // The places the moving layers left and those they took.
        for (int i = m_low, k = 0; i <= m_high; ++i) {
            if (!m_moving[std::size_t(i)])
                continue;
            const Insv& layer = document.Images[std::size_t(i)];
            const QPoint then = m_lastPlaces[std::size_t(k)], now = places[std::size_t(k)];
            ++k;
            // A hidden layer or one that did not move leaves the screen unchanged, so it adds no
            // span.
            if (!layer.Visible || then == now)
                continue;
            addLayerPlaces(layer, then.x(), then.y(), spans);
            addLayerPlaces(layer, now.x(), now.y(), spans);
        }
    } else {
        for (int y = 0; y < m_height; ++y)
            spans.add(y, 0, m_width);
    }
    // Whatever happens below, the record holds this step from here on.
    m_lastPlaces = std::move(places);
    composePlaces(document, display, onto, engine, spans);
}

// Redraws only the spans, in chunks of kChunkRows rows within each band, so every step of a chunk
// finds its rows still cached.
void DragComposition::composePlaces(const Document& document, Imfd& display, QImage& onto, FilterEngine& engine,
                                    const RowSpans& spans) const
{
    const QRect bounds = spans.bounds();
    if (bounds.isEmpty())
        return;
    // The masks' runs, asked for once here: the threads share them.
    LayerRuns runs(document.Images.size());
    for (int i = m_low; i <= m_high; ++i)
        if (document.Images[std::size_t(i)].Visible)
            runs[std::size_t(i)] = document.Images[std::size_t(i)].Masque.runs();
    for (const int i : m_above)
        runs[std::size_t(i)] = document.Images[std::size_t(i)].Masque.runs();
    // Pixels of their own, asked for once here, before the threads write bands.
    display.Image.bits();
    onto.bits();
    engine.runBands(bounds.height(), [&](int band0, int band1) {
        const int y0 = band0 + bounds.top(), y1 = band1 + bounds.top();
        const compositing::Rows rows = compositing::Rows::forBand(display.Image, y0, y1);
        const compositing::Rows ontoRows = compositing::Rows::forBand(onto, y0, y1);
        const compositing::ConstRows below(m_below.Image);
        const compositing::ConstRows above(m_aboveComposed.Image);
        const compositing::ConstRows background(m_background);
        for (int c0 = y0; c0 < y1; c0 += kChunkRows) {
            const int c1 = std::min(y1, c0 + kChunkRows);
            for (int y = c0; y < c1; ++y) {
                const int a = spans.from(y), b = spans.to(y);
                if (a >= b)
                    continue;
                // Restores the kept composition below, picture and mask, over the span, which
                // wipes what the moving layers drew there last step.
                std::memcpy(rows[y] + a, below[y] + a, std::size_t(b - a) * sizeof(PixelRGB));
                std::memcpy(display.Masque.row(y) + a, m_below.Masque.row(y) + a, std::size_t(b - a));
            }
            // Every visible layer from m_low to m_high is drawn, the unmoving ones between as
            // well, since no record holds them.
            for (int i = m_low; i <= m_high; ++i)
                if (document.Images[std::size_t(i)].Visible)
                    DessinerImageDans(document.Images[std::size_t(i)], display, QPoint(0, 0), spans, c0, c1,
                                      runs[std::size_t(i)].get());
            // Rows flagged in prepare are drawn with the full layers above, consecutive flagged
            // rows taken together.
            for (int y = c0; y < c1;) {
                if (m_aboveInFull[std::size_t(y)]) {
                    int end = y + 1;
                    while (end < c1 && m_aboveInFull[std::size_t(end)])
                        ++end;
                    drawAbove(document, runs, display, spans, y, end);
                    y = end;
                    continue;
                }
                const int a = spans.from(y), b = spans.to(y);
                if (a < b) {
                    PixelRGB* to = rows[y];
                    const PixelRGB* from = above[y];
                    std::uint8_t* toMask = display.Masque.row(y);
                    // Fully covered places take the kept composition above with a full mask.
                    // Partly covered places get the layers above replayed, and uncovered places
                    // keep what the lower layers left.
                    compositing::forEachOpaqueRun(m_aboveCover.row(y), a, b, [&](int start, int end) {
                        std::memcpy(to + start, from + start, std::size_t(end - start) * sizeof(PixelRGB));
                        std::memset(toMask + start, 100, std::size_t(end - start));
                    });
                    replayAbove(document, runs, display, y, a, b);
                }
                ++y;
            }
            // The composed spans are laid over the kept background into onto, one row at a time.
            for (int y = c0; y < c1; ++y) {
                const int a = spans.from(y), b = spans.to(y);
                if (a < b)
                    layRowOverGround(rows[y] + a, display.Masque.row(y) + a, background[y] + a, ontoRows[y] + a,
                                     b - a);
            }
        }
    });
}
