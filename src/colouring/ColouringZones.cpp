/*
 * Finds and paints the zone of a colouring click on the layer's work pictures. MarquerZoneTraits
 * and MarquerZoneClic turn a click into row spans through floodfill::zoneSpans (connected to the
 * click) or floodfill::matchingSpans (the whole picture), with a pixel test chosen once per call.
 * paintZone and setZoneOpacity then walk the same spans row by row. Pixels are read by
 * reinterpreting scan lines as PixelRGB rows, so every picture passed must have the layout
 * PixelRGB assumes and cover every span.
 */
#include "ColouringZones.h"

#include "pictures/ColourMixes.h"

namespace {

const PixelRGB* rowOf(const QImage& picture, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
}

// The writable row uses scanLine, which detaches an image whose data is shared.
PixelRGB* rowOf(QImage& picture, int y) { return reinterpret_cast<PixelRGB*>(picture.scanLine(y)); }

bool inside(const QImage& picture, QPoint at)
{
    // A click outside the picture gives an empty zone in both finders.
    return at.x() >= 0 && at.y() >= 0 && at.x() < picture.width() && at.y() < picture.height();
}

// A line of the drawing when grisé is off: it bounds the zone.
bool isBoundingLine(PixelRGB p, PixelRGB clicked)
{
    using namespace CouleursCles;
    // EstNoir also stops the fill at near-black pixels, not only pure black.
    return CouleursEgales(p, clicked) || CouleursEgales(p, black) || CouleursEgales(p, red) || EstNoir(p);
}

// The colour a pixel counts as when grisé is on: light and grey pixels are white.
PixelRGB greyedOut(PixelRGB p) { return EstClair(p) || EstGris(p) ? CouleursCles::white : p; }

} // namespace

floodfill::Spans MarquerZoneTraits(const QImage& referenceLines, QPoint at, const LineZoneRule& rule)
{
    using namespace CouleursCles;
    const int width = referenceLines.width();
    const int height = referenceLines.height();
    if (!inside(referenceLines, at))
        return {};
    const ConstTRGB rows = rowTable(referenceLines);
    // Rows by y, then x, with no bounds check: the fill keeps x and y within width and height.
    const auto px = [&rows](int x, int y) { return rows[std::size_t(y)][x]; };

    // All-zones mode ignores where the click landed, apart from the bounds test above.
    if (rule.allZones) {
        if (rule.kindIn)
            return floodfill::matchingSpans(width, height,
                                            [&](int x, int y) { return !CouleursEgales(px(x, y), black); });
        if (!rule.greyOutline)
            return floodfill::matchingSpans(width, height, [&](int x, int y) {
                const PixelRGB p = px(x, y);
                return !CouleursEgales(p, black) && !CouleursEgales(p, red);
            });
        return floodfill::matchingSpans(width, height,
                                        [&](int x, int y) { return CouleursEgales(px(x, y), rule.clicked); });
    }

    if (!rule.greyOutline)
        return floodfill::zoneSpans(width, height, at.x(), at.y(), [&](int x, int y) {
            const PixelRGB p = px(x, y);
            // White is tested first because a white clicked colour would make isBoundingLine
            // reject every white pixel; this keeps the white region fillable.
            return CouleursEgales(p, white) || !isBoundingLine(p, rule.clicked);
        });
    // A light pink under the click counts as white, so the zone becomes the white region, as for
    // kind "in".
    const PixelRGB target = rule.kindIn ? white : greyedOut(px(at.x(), at.y()));
    return floodfill::zoneSpans(width, height, at.x(), at.y(),
                                [&](int x, int y) { return CouleursEgales(greyedOut(px(x, y)), target); });
}

floodfill::Spans MarquerZoneClic(const QImage& referenceLines, QPoint at, PixelRGB clicked, int tolerance,
                                 bool allZones)
{
    if (!inside(referenceLines, at))
        return {};
    const ConstTRGB rows = rowTable(referenceLines);
    const PixelRGB reference = rows[std::size_t(at.y())][at.x()];
    const auto near = [&](int x, int y) { return CouleursProches(tolerance, rows[std::size_t(y)][x], reference); };
    if (allZones)
        return floodfill::matchingSpans(referenceLines.width(), referenceLines.height(), near);
    return floodfill::zoneSpans(referenceLines.width(), referenceLines.height(), at.x(), at.y(), [&](int x, int y) {
        // The working-line colour joins only the connected zone; in all-zones mode only the
        // tolerance test counts.
        return near(x, y) || CouleursEgales(rows[std::size_t(y)][x], clicked);
    });
}

namespace {

// Paints every pixel of the zone through `paint`(D, L, c), the rule chosen once
// for the whole zone.
template <class Paint>
void paintEach(const floodfill::Spans& zone, QImage& coloured, const QImage& workingLines, PixelRGB plain,
               const QImage* motif, Paint paint)
{
    for (const floodfill::RowSpan& s : zone) {
        PixelRGB* d = rowOf(coloured, s.y);
        const PixelRGB* l = rowOf(workingLines, s.y);
        if (motif) {
            // The motif is read at the same x and y, so it must reach every span.
            const PixelRGB* m = rowOf(*motif, s.y);
            for (int x = s.x1; x <= s.x2; ++x)
                paint(d[x], l[x], m[x]);
        } else {
            for (int x = s.x1; x <= s.x2; ++x)
                paint(d[x], l[x], plain);
        }
    }
}

// Pure red, the green = blue tint and black keep their colour.
bool keepsItsColour(PixelRGB l) { return EstRougePur(l) || VertEgalBleu(l) || CouleursEgales(l, CouleursCles::black); }

} // namespace

void paintZone(const floodfill::Spans& zone, QImage& coloured, const QImage& workingLines, const PaintRule& rule,
               PixelRGB plain, const QImage* motif)
{
    using namespace CouleursCles;
    const PixelRGB clicked = rule.clicked;
    if (rule.vector || (rule.greyOutline && !rule.kindIn)) {
        // Vector layers paint only where the line picture is white; grisé on with another kind
        // paints only where it shows the clicked colour.
        const PixelRGB only = rule.vector ? white : clicked;
        paintEach(zone, coloured, workingLines, plain, motif, [only](PixelRGB& d, PixelRGB l, PixelRGB c) {
            if (CouleursEgales(l, only))
                d = c;
        });
    } else if (rule.greyOutline) {
        paintEach(zone, coloured, workingLines, plain, motif, [](PixelRGB& d, PixelRGB l, PixelRGB c) {
            // Grisé on, kind "in": white pixels take c flat, the other pixels that may change are
            // blended with c.
            if (CouleursEgales(l, white))
                d = c;
            else if (!keepsItsColour(l))
                d = MelangerCouleurs(l, c);
        });
    } else {
        paintEach(zone, coloured, workingLines, plain, motif, [clicked](PixelRGB& d, PixelRGB l, PixelRGB c) {
            // Grisé off: the clicked colour takes c flat, the other pixels that may change are
            // multiplied by c.
            if (CouleursEgales(l, clicked))
                d = c;
            else if (!keepsItsColour(l))
                d = MultiplierCouleurs(l, c);
        });
    }
}

void setZoneOpacity(const floodfill::Spans& zone, bool opaque, QImage& coloured, QImage& workingLines, Trans& mask)
{
    const PixelRGB colour = opaque ? CouleursCles::white : CouleursCles::red;
    const std::uint8_t opacity = opaque ? 100 : 0;
    for (const floodfill::RowSpan& s : zone) {
        PixelRGB* d = rowOf(coloured, s.y);
        PixelRGB* l = rowOf(workingLines, s.y);
        std::uint8_t* m = mask.row(s.y);
        // Every pixel of the zone is overwritten in both pictures, so colour painted there earlier
        // is lost.
        for (int x = s.x1; x <= s.x2; ++x) {
            d[x] = colour;
            l[x] = colour;
            m[x] = opacity;
        }
    }
}
