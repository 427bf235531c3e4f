/*
 * Keeps the editor's picture between repaints as two layers: a curves layer over the base with its
 * decor, and a transparent markers layer. On each repaint, follow measures what changed against
 * per-trace state kept in parallel vectors: prints, places and curve shapes indexed by trace, plus
 * sorted lists of moving, active and named traces. When the layers still hold, followCurves and
 * repaintMarkers update them only in the touched rectangles. The picture then gets the curves
 * layer copied back there, and paintDynamic draws the moving curves, highlight, markers layer,
 * active markers and frame over it. Otherwise rebuild remakes both layers from the shapes follow
 * just stored, so follow must run first.
 */
#include "vector/look/KeptPicture.h"

#include "vector/model/TraceChanges.h"
#include "vector/model/TracePath.h"

#include <QPainter>

#include <algorithm>
#include <iterator>
#include <cstring>

namespace {

// How far a trace's paint may reach past its points: the pen, the markers
// (the weld mode's circles of radius 5) and one pixel of rounding.
int reachOf(const editorpaint::PaintContext& ctx)
{
    // Example: penWidth 3 and markerRadius 4 give max(3, 9, 11) + 2 = 13 pixels.
    return std::max({ctx.penWidth, 2 * ctx.markerRadius + 1, 11}) + 2;
}

QRect extentOf(const Segm& trace, int reach)
{
    // Reads only points that both exist in the vector and are counted by NbPoints; a negative
    // count is clamped to zero, which gives an empty extent.
    const std::size_t n = std::min(trace.PointsEcran.size(), std::size_t(std::max(trace.NbPoints, 0)));
    if (n == 0)
        return {};
    int minX = trace.PointsEcran[0].x(), maxX = minX, minY = trace.PointsEcran[0].y(), maxY = minY;
    for (std::size_t i = 1; i < n; ++i) {
        const QPoint p = trace.PointsEcran[i];
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // The two corners are inclusive; a lone point at (10, 20) with reach 13 gives (-3, 7) to (23,
    // 33), a 27 by 27 box.
    return QRect(QPoint(minX - reach, minY - reach), QPoint(maxX + reach, maxY + reach));
}

QRect frameExtent(const CadreTransf& frame)
{
    QRect r;
    // Reads the frame's points 1 through 9 and unites a box about each of them.
    for (int k = 1; k <= 9; ++k) {
        const PointS s = frame.at(k).ecran;
        // Floor rather than truncation keeps negative coordinates rounding down, so -0.5 becomes
        // -1. Each box then runs inclusively from p - 12 to p + 13.
        const QPoint p(int(std::floor(s.x)), int(std::floor(s.y)));
        r |= QRect(p - QPoint(12, 12), p + QPoint(13, 13));
    }
    return r;
}

// The curves of the listed traces, in the trace colour.
void paintCurvesOf(QPainter& painter, const editorpaint::PaintContext& ctx, const std::vector<int>& listed)
{
    // The pen is set once for all listed traces. Traces with no curve are skipped, and the indices
    // are not bounds-checked here.
    painter.setPen(tracePen(ctx.traceColour, ctx.penWidth));
    painter.setBrush(Qt::NoBrush);
    for (const int t : listed) {
        const Segm& trace = (*ctx.traces)[std::size_t(t)];
        if (trace.aUneCourbe())
            painter.drawPath(tracePath(trace.PointsEcran, trace.NbPoints));
    }
}

// The region of the rectangles: exact while they are few, else the tiles
// they meet (more than they cover, never less), so that the region stays a
// few rectangles a row.
QRegion cover(const std::vector<QRect>& rects)
{
    // Up to 48 rectangles are united exactly; beyond that each rectangle marks the 32-pixel tiles
    // it meets.
    constexpr std::size_t kExact = 48;
    constexpr int kTile = 32;
    QRegion region;
    if (rects.size() <= kExact) {
        for (const QRect& r : rects)
            region += r;
        return region;
    }
    QRect bounds;
    for (const QRect& r : rects)
        bounds |= r;
    // Division that rounds toward minus infinity: -1 and -32 fall in tile -1, while -33 falls in
    // tile -2.
    const auto floorTile = [](int v) { return v >= 0 ? v / kTile : -((-v + kTile - 1) / kTile); };
    const auto tileOf = [&](int v, int origin) { return floorTile(v) - origin; };
    const int x0 = floorTile(bounds.left()), y0 = floorTile(bounds.top());
    // right() and bottom() are inclusive, so a rectangle ending exactly at pixel 31 stays in tile
    // 0.
    const int columns = floorTile(bounds.right()) - x0 + 1, rows = floorTile(bounds.bottom()) - y0 + 1;
    // More than 1,048,576 tiles would make the tile array too large, so the bounding rectangle is
    // returned instead, which still covers every input.
    if (std::int64_t(columns) * rows > 1 << 20)
        return QRegion(bounds);
    std::vector<char> tiles(std::size_t(columns) * std::size_t(rows), 0);
    // For each tile row the rectangle meets, marks its run of columns in one memset. With x0 = 0,
    // a rectangle spanning x 10..40 marks tiles 0 and 1.
    for (const QRect& r : rects)
        for (int y = tileOf(r.top(), y0); y <= tileOf(r.bottom(), y0); ++y)
            std::memset(&tiles[std::size_t(y) * std::size_t(columns) + std::size_t(tileOf(r.left(), x0))], 1,
                        std::size_t(tileOf(r.right(), x0) - tileOf(r.left(), x0) + 1));
    // Row by row, the runs of tiles; rows apart, so each union only appends.
    for (int y = 0; y < rows; ++y) {
        QRegion row;
        const char* line = &tiles[std::size_t(y) * std::size_t(columns)];
        for (int x = 0; x < columns;) {
            if (!line[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < columns && line[end])
                ++end;
            // Converts tile indices back to pixels by adding the origin tile and scaling by 32, so
            // the result lines up with the tile grid.
            row += QRect((x0 + x) * kTile, (y0 + y) * kTile, (end - x) * kTile, kTile);
            x = end;
        }
        region += row;
    }
    return region;
}

} // namespace

void copyRect(QImage& target, const QImage& source, QRect rect)
{
    // Clipped to both images. If the formats differ or nothing is left, nothing is copied.
    rect &= target.rect() & source.rect();
    if (rect.isEmpty() || target.format() != source.format())
        return;
    const int bytes = rect.width() * (source.depth() / 8);
    const int offset = rect.x() * (source.depth() / 8);
    // Copies one scanline at a time, because each row starts at its own scanLine address rather
    // than right after the previous row.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(target.scanLine(y) + offset, source.constScanLine(y) + offset, std::size_t(bytes));
}

namespace {

// 64-bit so that width times height cannot overflow for large rectangles.
std::int64_t areaOf(const QRect& r) { return std::int64_t(r.width()) * r.height(); }

// Adds r to the parts, joined with those a rectangle holding both would cover
// at little more cost than the two apart; far parts stay apart, up to a few
// (many traces moving or selected make one rectangle).
void addJoined(std::vector<QRect>& parts, QRect r)
{
    constexpr std::size_t kMostParts = 8;
    // An empty rectangle, such as a trace lying wholly outside the bounds, adds no part.
    if (r.isEmpty())
        return;
    // Once eight parts exist, everything collapses into one bounding rectangle.
    if (parts.size() >= kMostParts) {
        for (const QRect& p : parts)
            r |= p;
        parts.assign(1, r);
        return;
    }
    // Restarts the scan after each join, since the grown rectangle may now be worth joining with
    // parts already passed.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = parts.begin(); it != parts.end(); ++it) {
            const QRect both = *it | r;
            // Two adjacent 10 by 10 squares give a 200-pixel union against 100 + 100 + 50, so they
            // join. The same squares 90 pixels apart give 1100 against 475, so they stay apart.
            if (areaOf(both) <= areaOf(*it) + areaOf(r) + areaOf(both) / 4) {
                r = both;
                parts.erase(it);
                joined = true;
                break;
            }
        }
    }
    parts.push_back(r);
}

} // namespace

std::vector<QRect> KeptPicture::dynamicParts(const editorpaint::PaintContext& ctx, const QRect& bounds) const
{
    std::vector<QRect> parts;
    const int reach = reachOf(ctx);
    const Tracet& traces = *ctx.traces;
    const auto add = [&](int t) {
        // Negative or out-of-range indices, such as an unset highlight or inflexion trace, add
        // nothing.
        if (t >= 0 && std::size_t(t) < traces.size())
            addJoined(parts, extentOf(traces[std::size_t(t)], reach) & bounds);
    };
    // m_moving and m_active are the lists follow stored, so this must run after follow.
    for (const int t : m_moving)
        add(t);
    for (const int t : m_active)
        add(t);
    add(ctx.highlight.trace);
    add(ctx.inflexionTrace);
    if (ctx.frame)
        addJoined(parts, frameExtent(*ctx.frame) & bounds);
    return parts;
}

void KeptPicture::paintDynamic(QImage& picture, const QRegion& clip, const editorpaint::PaintContext& ctx,
                               const editorpaint::MarkerMode& markers) const
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Paints in layer order: moving curves, highlight, the kept markers layer, the active traces'
    // markers, then inflexion handles and frame on top.
    const auto paint = [&](const QRect& r) {
        paintCurvesOf(painter, ctx, m_moving);
        editorpaint::paintHighlight(painter, ctx);
        // Copies only the rectangle r of the markers layer, which has the base's size and so
        // shares the picture's coordinates.
        painter.drawImage(r.topLeft(), m_overlay, r);
        editorpaint::paintOverlay(painter, ctx, markers, m_active, false);
        if (markers.mode != 0 && markers.mode != 2)
            editorpaint::paintInflexionHandles(painter, ctx);
        if (ctx.frame)
            editorpaint::paintTransformFrame(painter, *ctx.frame, ctx.frameColour, ctx.frameHandles);
    };
    // The whole picture needs no clip at all.
    if (clip == QRegion(picture.rect())) {
        paint(picture.rect());
        return;
    }
    // Rectangle by rectangle while they are few: a clip of one rectangle costs
    // nothing to set up; many at once under the region's clip.
    if (clip.rectCount() > 4) {
        painter.setClipRegion(clip);
        paint(clip.boundingRect() & picture.rect());
        return;
    }
    // paint runs once per rectangle, so each rectangle also copies its own part of the markers
    // layer.
    for (const QRect& r : clip) {
        painter.setClipRect(r);
        paint(r);
    }
}

void KeptPicture::tracesChanged(const std::vector<int>& traces) { tracechanges::addChanged(m_named, traces); }

std::optional<KeptPicture::Changes> KeptPicture::follow(const editorpaint::PaintContext& ctx, bool compare)
{
    const Tracet& traces = *ctx.traces;
    const int count = int(traces.size());
    std::vector<int> moving;
    // Out-of-range moving indices are dropped. Sorting and removing duplicates lets isIn use
    // binary search on this list.
    if (ctx.moving)
        for (const int t : *ctx.moving)
            if (t >= 0 && t < count)
                moving.push_back(t);
    std::sort(moving.begin(), moving.end());
    moving.erase(std::unique(moving.begin(), moving.end()), moving.end());
    std::vector<int> active = editorpaint::activeTraces(ctx);
    const int reach = reachOf(ctx);
    const auto isIn = [](const std::vector<int>& sorted, int t) {
        return std::binary_search(sorted.begin(), sorted.end(), t);
    };
    const auto printOf = [&](int t) {
        // A moving trace is in neither layer: where it stands does not matter.
        if (isIn(moving, t))
            return std::uint64_t(0x6D6F76696E67ull);
        // The active flag is mixed into the print, so a trace that becomes or stops being active
        // no longer matches its old print.
        return tracechanges::mix(tracechanges::screenPrint(traces[std::size_t(t)]), isIn(active, t) ? 1 : 0);
    };
    const auto placeOf = [&](int t) {
        // A moving trace has an empty place, so it meets no region and adds no rectangle.
        return isIn(moving, t) ? QRect() : extentOf(traces[std::size_t(t)], reach);
    };
    const auto shapeOf = [&](int t) {
        const Segm& trace = traces[std::size_t(t)];
        if (isIn(moving, t) || !trace.aUneCourbe())
            return CurveCoverage::Shape();
        const std::size_t n = std::min(trace.PointsEcran.size(), std::size_t(trace.NbPoints));
        return CurveCoverage::Shape(trace.PointsEcran.begin(), trace.PointsEcran.begin() + std::ptrdiff_t(n));
    };
    // Beyond this many touched traces a whole repaint costs no more.
    const std::size_t most = std::size_t(count) / 4 + 64;
    Changes changes;
    bool tooMuch = false;
    const auto add = [&](const QRect& r) {
        if (r.isEmpty() || tooMuch)
            return;
        // Once tooMuch is set, further places are ignored, but the kept per-trace state is still
        // brought up to date.
        if (changes.places.size() >= most) {
            tooMuch = true;
            return;
        }
        changes.places.push_back(r);
    };
    // The old state of a trace leaves the layers: its place, its markers
    // unless it was active, its curve.
    const auto leave = [&](int t, bool wasActive) {
        // Active traces' markers are painted each time by paintDynamic, so only a formerly
        // inactive trace marks its old place in the markers layer.
        const QRect& place = m_places[std::size_t(t)];
        add(place);
        if (!wasActive && !place.isEmpty())
            changes.markers.push_back(place);
        if (!m_shapes[std::size_t(t)].empty()) {
            // The old shape is moved into removed so the coverage can count it out; removedPlaces
            // stays paired with it by index.
            changes.removed.push_back(std::move(m_shapes[std::size_t(t)]));
            changes.removedPlaces.push_back(place);
        }
        m_shapes[std::size_t(t)].clear();
    };
    // The new state of a trace comes into the layers.
    const auto come = [&](int t, const QRect& place, std::vector<CurveCoverage::Shape>& shapes) {
        add(place);
        if (!isIn(active, t) && !place.isEmpty())
            changes.markers.push_back(place);
        // shapes is m_shapes on the pointer-move path and the new vector on the compare path;
        // added holds only the index, and followCurves reads the shape back from m_shapes.
        shapes[std::size_t(t)] = shapeOf(t);
        if (!shapes[std::size_t(t)].empty())
            changes.added.push_back(t);
    };
    // Comparison is also forced when the trace array moved, when the trace count differs from the
    // kept prints, or when shapes and prints are out of step.
    compare = compare || traces.data() != m_traces || std::size_t(count) != m_prints.size() ||
              m_shapes.size() != m_prints.size();
    if (!compare) {
        // A pointer move: only the traces that start or stop moving or being
        // active change in the layers.
        // The traces said changed come with them.
        std::vector<int> changed;
        // Both inputs are sorted. The two differences and the named traces may repeat an index,
        // hence the sort and unique below.
        std::set_symmetric_difference(m_moving.begin(), m_moving.end(), moving.begin(), moving.end(),
                                      std::back_inserter(changed));
        std::set_symmetric_difference(m_active.begin(), m_active.end(), active.begin(), active.end(),
                                      std::back_inserter(changed));
        changed.insert(changed.end(), m_named.begin(), m_named.end());
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        for (const int t : changed) {
            // Named indices are not checked when they are added, so they are bounds-checked here.
            if (t < 0 || t >= count)
                continue;
            const bool wasMoving = isIn(m_moving, t);
            const QRect place = placeOf(t);
            // Same moving state and not named means only the active state changed. The shape is
            // taken out before leave, so it is not counted out, and is put back afterwards; the
            // lines below repeat come's place and marker steps without its curve step.
            if (wasMoving == isIn(moving, t) && !isIn(m_named, t)) {
                // Only its markers change: its curve stays as it is.
                CurveCoverage::Shape kept = std::move(m_shapes[std::size_t(t)]);
                m_shapes[std::size_t(t)].clear();
                leave(t, isIn(m_active, t));
                add(place);
                if (!isIn(active, t) && !place.isEmpty())
                    changes.markers.push_back(place);
                m_shapes[std::size_t(t)] = std::move(kept);
            } else {
                // Starting or stopping a move, or being named, changes the curve: it is counted
                // out and, unless the trace now moves, counted in again.
                leave(t, isIn(m_active, t));
                come(t, place, m_shapes);
            }
            m_prints[std::size_t(t)] = printOf(t);
            m_places[std::size_t(t)] = place;
        }
    } else {
        std::vector<std::uint64_t> prints(static_cast<std::size_t>(count), 0);
        std::vector<QRect> places(static_cast<std::size_t>(count));
        std::vector<CurveCoverage::Shape> shapes(static_cast<std::size_t>(count));
        for (int t = 0; t < count; ++t) {
            // Prefetches the screen points of the trace kPrefetchAhead positions ahead while
            // printing the current one.
            if (std::size_t(t) + tracechanges::kPrefetchAhead < std::size_t(count))
                tracechanges::prefetchScreenPoints(traces[std::size_t(t) + tracechanges::kPrefetchAhead]);
            prints[std::size_t(t)] = printOf(t);
        }
        const tracechanges::Matching m = tracechanges::match(m_prints, prints);
        // Keeps m_shapes as long as m_prints, so that leave can index it by old trace numbers.
        if (m_shapes.size() != m_prints.size())
            m_shapes.assign(m_prints.size(), {});
        // Old traces the match touched leave first, moving their shapes out before any carrying
        // over.
        for (const int t : m.touchedBefore)
            leave(t, isIn(m_active, t));
        for (int t = 0; t < count; ++t) {
            // A negative fromBefore means the trace has no old counterpart to carry over.
            const int from = m.fromBefore[std::size_t(t)];
            if (from < 0)
                continue;
            places[std::size_t(t)] = m_places[std::size_t(from)];
            // Carried-over traces keep their old place and shape under their new index.
            shapes[std::size_t(t)] = std::move(m_shapes[std::size_t(from)]);
        }
        for (const int t : m.touchedAfter) {
            places[std::size_t(t)] = placeOf(t);
            come(t, places[std::size_t(t)], shapes);
        }
        m_prints = std::move(prints);
        m_places = std::move(places);
        m_shapes = std::move(shapes);
    }
    m_moving = std::move(moving);
    m_active = std::move(active);
    m_named.clear();
    // Stores the array's address so that the next call can tell whether the array was replaced.
    m_traces = traces.data();
    if (tooMuch)
        return std::nullopt;
    return changes;
}

std::vector<int> KeptPicture::tracesMeeting(const QRegion& region, bool skipActive) const
{
    std::vector<int> out;
    const QRect bounds = region.boundingRect();
    const bool one = region.rectCount() == 1;
    std::size_t moving = 0, active = 0;
    // Walks traces in index order while advancing two cursors through the sorted m_moving and
    // m_active, so each membership test costs no search.
    for (int t = 0; t < int(m_places.size()); ++t) {
        const QRect& place = m_places[std::size_t(t)];
        // With a single-rectangle region the bounding rectangle is the region, so the finer test
        // is skipped.
        if (!place.intersects(bounds) || (!one && !region.intersects(place)))
            continue;
        while (moving < m_moving.size() && m_moving[moving] < t)
            ++moving;
        if (moving < m_moving.size() && m_moving[moving] == t)
            continue;
        while (active < m_active.size() && m_active[active] < t)
            ++active;
        if (skipActive && active < m_active.size() && m_active[active] == t)
            continue;
        out.push_back(t);
    }
    return out;
}

void KeptPicture::followCurves(const Changes& changes, const editorpaint::PaintContext& ctx)
{
    if (changes.removed.empty() && changes.added.empty())
        return;
    // removed points into changes; added points into m_shapes, which follow has already updated.
    std::vector<const CurveCoverage::Shape*> removed, added;
    for (const CurveCoverage::Shape& s : changes.removed)
        removed.push_back(&s);
    for (const int t : changes.added)
        added.push_back(&m_shapes[std::size_t(t)]);
    std::vector<QRect> rects = changes.removedPlaces;
    for (const int t : changes.added)
        rects.push_back(m_places[std::size_t(t)]);
    // When the counts hold, each place is remade from the counts alone.
    if (m_coverage.update(removed, added)) {
        for (const QRect& r : rects)
            m_coverage.paint(m_curves, m_background, m_ink, r);
        return;
    }
    // Counts that no longer hold: the curves that meet the places painted again.
    const QRegion inside = cover(rects) & m_curves.rect();
    if (inside.isEmpty())
        return;
    // Otherwise the background is copied back into the covered area, and the curves of the traces
    // meeting it are painted under its clip. Moving traces are left out, since paintDynamic draws
    // them.
    for (const QRect& r : inside)
        copyRect(m_curves, m_background, r);
    QPainter painter(&m_curves);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRegion(inside);
    paintCurvesOf(painter, ctx, tracesMeeting(inside, false));
}

void KeptPicture::repaintMarkers(const QRegion& region, const editorpaint::PaintContext& ctx,
                                 const editorpaint::MarkerMode& markers)
{
    const QRegion inside = region & m_overlay.rect();
    if (inside.isEmpty())
        return;
    for (const QRect& r : inside) {
        // The markers layer is ARGB32 premultiplied, 4 bytes a pixel, and zero bytes are fully
        // transparent.
        const int bytes = r.width() * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memset(m_overlay.scanLine(y) + r.x() * 4, 0, std::size_t(bytes));
    }
    // The traces that meet the region, in order, but the active ones.
    QPainter painter(&m_overlay);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRegion(inside);
    // Active traces are skipped because paintDynamic paints their markers on every repaint.
    editorpaint::paintOverlay(painter, ctx, markers, tracesMeeting(inside, true), false);
}

void KeptPicture::rebuild(const QImage& base, const Decor& decor, const editorpaint::PaintContext& ctx,
                          const editorpaint::MarkerMode& markers)
{
    // A copy, so the decor never touches the caller's base.
    m_background = base.copy();
    if (decor)
        decor(m_background);
    m_curves = m_background.copy();
    // The coverage is built from the shapes follow stored, which holds every curve that does not
    // move.
    m_coverage.reset(m_curves.size(), m_curves.format(), ctx.penWidth, m_shapes);
    if (m_coverage.exact()) {
        m_ink = curveInk(ctx.traceColour, m_curves.format());
        m_coverage.paint(m_curves, m_background, m_ink, m_curves.rect());
    } else {
        // Counts that do not hold (a format of other than four bytes, a
        // pixel crossed by too many curves): the curves painted.
        m_coverage.clear();
        QPainter painter(&m_curves);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(tracePen(ctx.traceColour, ctx.penWidth));
        painter.setBrush(Qt::NoBrush);
        for (const CurveCoverage::Shape& s : m_shapes)
            if (!s.empty())
                painter.drawPath(tracePath(s, int(s.size())));
    }
    // The markers layer is always ARGB32 premultiplied whatever the base's format, so that it can
    // keep transparency.
    m_overlay = QImage(base.size(), QImage::Format_ARGB32_Premultiplied);
    m_overlay.fill(Qt::transparent);
    {
        QPainter painter(&m_overlay);
        painter.setRenderHint(QPainter::Antialiasing, false);
        editorpaint::paintOverlay(painter, ctx, markers, m_active, true);
    }
}

QRegion KeptPicture::repaint(QImage& picture, const QImage& base, const Decor& decor,
                           const editorpaint::PaintContext& ctx, const editorpaint::MarkerMode& markers)
{
    // Without a base or traces, the picture is the decorated base and nothing is kept.
    if (base.isNull() || !ctx.traces) {
        m_valid = false;
        picture = base.copy();
        if (!picture.isNull() && decor)
            decor(picture);
        return QRegion(picture.rect());
    }
    const Key key{base.cacheKey(), bool(decor), base.size(), markers.mode, markers.selection, markers.filled,
                  ctx.traceColour, ctx.backgroundColour, ctx.penWidth, ctx.markerRadius, ctx.joinPending};
    const bool sameSize = picture.size() == base.size() && picture.format() == base.format();
    // The layers hold only if they are valid, every look in the key is unchanged, and the picture
    // matches the base in size and format.
    const bool hold = m_valid && key == m_key && sameSize;
    // follow runs on every repaint, so the per-trace state stays current even when the layers are
    // rebuilt. A rebuild also forces a full comparison.
    const std::optional<Changes> changes = follow(ctx, m_compare || !hold);
    m_compare = false;
    const std::vector<QRect> dynamic = dynamicParts(ctx, QRect(QPoint(0, 0), base.size()));
    const int count = int(ctx.traces->size());
    if (hold && changes) {
        followCurves(*changes, ctx);
        repaintMarkers(cover(changes->markers), ctx, markers);
        const QRegion touched = cover(changes->places);
        // Far parts (the highlight leaving one trace for another, the
        // selection apart from it) are repainted apart, not as the rectangle
        // that holds them all.
        std::vector<QRect> parts = dynamic;
        for (const QRect& r : m_lastDynamic)
            addJoined(parts, r);
        m_lastDynamic = dynamic;
        QRegion changed;
        for (const QRect& r : parts)
            changed += r;
        changed += touched & picture.rect();
        if (m_replaced)
            changed = QRegion(picture.rect());
        m_replaced = false;
        if (changed.isEmpty())
            return {};
        // The kept curves layer goes back in each changed rectangle, then the dynamic things are
        // painted there.
        for (const QRect& r : changed)
            copyRect(picture, m_curves, r);
        paintDynamic(picture, changed, ctx, markers);
        // Example: with 10 traces, keeping stays valid while moving plus active traces number at
        // most 6.
        m_valid = 2 * (m_moving.size() + m_active.size()) <= std::size_t(count) + 2;
        return changed;
    }
    rebuild(base, decor, ctx, markers);
    m_replaced = false;
    m_key = key;
    // When most traces move or are active, nothing is gained by keeping.
    m_valid = 2 * (m_moving.size() + m_active.size()) <= std::size_t(count) + 2;
    m_lastDynamic = dynamic;
    // After a rebuild the picture starts from the curves layer, and the dynamic things are painted
    // over all of it.
    picture = m_curves.copy();
    paintDynamic(picture, QRegion(picture.rect()), ctx, markers);
    return QRegion(picture.rect());
}
