/*
 * Changes the geometry of a vector drawing's first record. Each change builds one point map
 * (scale, turn, shift or mirror), applies it to the trace points through mapPoints and to the
 * clicks parsed from header string 3 through mapClicks, then rewrites the box in header string 4
 * and writes the clicks back. writeCentredBox and placeOutsideClick keep a transparent-zone first
 * click 3 units inside the box's top-left corner. Only rotate measures its result, by drawing the
 * turned traces into a scratch picture, to find the new box.
 */
#include "document/model/VectorGeometry.h"

#include "document/model/VectorRendering.h"

#include "text/Numbers.h"
#include "pictures/Pixels.h"
#include "vector/model/BitmapBounds.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace vectorgeometry {

namespace {

using PointMap = std::function<PointS(PointS)>;

// Applies the map to every drawing point of the record.
void mapPoints(icVTG& record, const PointMap& map)
{
    for (Segm& trace : record.Traces)
        for (PointS& p : trace.Points)
            p = map(p);
}

void mapClicks(LesClics& clicks, const PointMap& map)
{
    for (UnClic& c : clicks) {
        // Each click's x and y are mapped as one point, so a click moves exactly as a drawing
        // point at the same place would.
        const PointS p = map(PointS{c.x, c.y});
        c.x = p.x;
        c.y = p.y;
    }
}

void writeBox(icVTG& record, int width, int height, int left, int top)
{
    // The fields are joined in w!h!x!y order: writeBox(record, 40, 30, -20, -15) writes
    // "40!30!-20!-15".
    record.Chaines[4] = QStringList{numbers::formatInt(width), numbers::formatInt(height),
                                    numbers::formatInt(left), numbers::formatInt(top)}
                            .join(u'!');
}

// A transparent-zone first click goes 3 units inside the box's top-left corner.
void placeOutsideClick(LesClics& clicks, int left, int top)
{
    if (!clicks.empty() && clicks.front().kind == clickkinds::kTransparent) {
        clicks.front().x = float(left + 3);
        clicks.front().y = float(top + 3);
    }
}

// The box of width x height centred on the origin, and the first click 3 units
// inside its top-left corner when it is a transparent-zone click.
void writeCentredBox(icVTG& record, LesClics& clicks, int width, int height)
{
    // Integer division truncates toward zero: a width of 41 gives a left of -20, so the box runs
    // from -20 to 21.
    const int left = -(width / 2);
    const int top = -(height / 2);
    placeOutsideClick(clicks, left, top);
    writeBox(record, width, height, left, top);
}

// Header string 3 takes the clicks; an empty list leaves it as it was.
void writeClicks(icVTG& record, const LesClics& clicks)
{
    if (!clicks.empty())
        record.Chaines[3] = ElementsVersTexte(clicks);
}

struct ContentRect {
    bool found = false;
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where the traces drawn from their rounded drawing points with a 1-pixel pen
// lie, in drawing units.
ContentRect measureTraces(const icVTG& record)
{
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    std::vector<std::vector<QPoint>> rounded;
    for (const Segm& trace : record.Traces) {
        // Traces without a curve are skipped here and in the drawing loop below, so rounded[k]
        // always matches the k-th trace that is drawn.
        if (!trace.aUneCourbe())
            continue;
        std::vector<QPoint>& points = rounded.emplace_back();
        for (const PointS& p : trace.Points) {
            const QPoint q(numbers::roundToInt(p.x), numbers::roundToInt(p.y));
            points.push_back(q);
            minX = std::min(minX, q.x());
            maxX = std::max(maxX, q.x());
            minY = std::min(minY, q.y());
            maxY = std::max(maxY, q.y());
        }
    }
    if (rounded.empty())
        return {};
    // A curve lies within its control points; 2 pixels of white around them.
    constexpr int kFrame = 2;
    // The sizes are computed in 64 bits so that extreme coordinates cannot overflow. Points from x
    // = -10 to 30 give a width of 30 + 10 + 1 + 4 = 45.
    const qint64 width = qint64(maxX) - minX + 1 + 2 * kFrame;
    const qint64 height = qint64(maxY) - minY + 1 + 2 * kFrame;
    // An unacceptable size reports no content, and rotate then only turns the drawing.
    if (!pixels::isAcceptableSize(width, height))
        return {};
    QImage scratch = pixels::newPicture(int(width), int(height), CouleursCles::white);
    if (scratch.isNull())
        return {};
    // The shift moves the smallest rounded point to (kFrame, kFrame) in the scratch picture.
    const QPoint shift(kFrame - minX, kFrame - minY);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        std::size_t k = 0;
        for (const Segm& trace : record.Traces)
            if (trace.aUneCourbe())
                painter.drawPath(tracePath(rounded[k++], trace.NbPoints, shift));
    }
    // Bounds are measured against the white fill; taking the shift back returns them to drawing
    // units.
    const ContentBounds b = BornesContenuBitmap(scratch, 0xFFFFFF);
    if (!b.found)
        return {};
    return {true, b.left - shift.x(), b.top - shift.y(), b.right - shift.x(), b.bottom - shift.y()};
}

} // namespace

void resize(EqVTG& drawing, int newWidth, int newHeight)
{
    if (drawing.empty())
        return;
    icVTG& record = drawing.front();
    const CadreVtg box = LireCadreVtg(drawing);
    // Example: a 100-wide box and a newWidth of 220 give rx = 200 / 100 = 2. A zero side keeps the
    // scale at 1.
    const float rx = box.largeur != 0 ? float(newWidth - 20) / float(box.largeur) : 1.0f;
    const float ry = box.hauteur != 0 ? float(newHeight - 20) / float(box.hauteur) : 1.0f;
    const PointMap scale = [rx, ry](PointS p) { return PointS{p.x * rx, p.y * ry}; };
    mapPoints(record, scale);
    LesClics clicks = TexteVersElements(record.Chaines[3]);
    mapClicks(clicks, scale);
    // The absolute value keeps the box size non-negative, because a new size under 20 gives a
    // negative scale that mirrors the drawing.
    writeCentredBox(record, clicks, std::abs(newWidth - 20), std::abs(newHeight - 20));
    writeClicks(record, clicks);
}

void rotate(EqVTG& drawing, float angle)
{
    if (drawing.empty())
        return;
    icVTG& record = drawing.front();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // This is the usual rotation about the origin; with y growing downwards, a positive angle
    // turns clockwise on screen.
    const PointMap turn = [c, s](PointS p) { return PointS{c * p.x - s * p.y, s * p.x + c * p.y}; };
    mapPoints(record, turn);
    LesClics clicks = TexteVersElements(record.Chaines[3]);
    mapClicks(clicks, turn);

    const ContentRect content = measureTraces(record);
    if (content.found) {
        // Content spanning x from 10 to 50 gives dx = -30, so it then runs from -20 to 20 and the
        // box width is 40 (right minus left, with no +1).
        const float dx = -float(content.left + content.right) / 2;
        const float dy = -float(content.top + content.bottom) / 2;
        const PointMap centre = [dx, dy](PointS p) { return PointS{p.x + dx, p.y + dy}; };
        mapPoints(record, centre);
        mapClicks(clicks, centre);
        writeCentredBox(record, clicks, content.right - content.left, content.bottom - content.top);
    }
    writeClicks(record, clicks);
}

void flip(EqVTG& drawing, int mode)
{
    if (drawing.empty() || mode < 1 || mode > 4)
        return;
    icVTG& record = drawing.front();
    const CadreVtg box = LireCadreVtg(drawing);
    // The map about a centre; clicks, being offsets from the box centre, turn
    // about the origin.
    const auto about = [mode](PointS centre) -> PointMap {
        return [mode, centre](PointS p) {
            const float cx = centre.x, cy = centre.y;
            switch (mode) {
            case 1:
                return PointS{p.x, 2 * cy - p.y};
            case 2:
                return PointS{2 * cx - p.x, p.y};
            case 3:
                // Example about centre (0,0): the point (10,0) goes to (0,10).
                return PointS{cx - (p.y - cy), cy + (p.x - cx)};
            default:
                return PointS{cx + (p.y - cy), cy - (p.x - cx)};
            }
        };
    };
    mapPoints(record, about(PointS{float(box.x) + float(box.largeur) / 2, float(box.y) + float(box.hauteur) / 2}));
    LesClics clicks = TexteVersElements(record.Chaines[3]);
    mapClicks(clicks, about(PointS{0, 0}));
    writeClicks(record, clicks);
    // A quarter turn swaps the sides and keeps the centre: a 40x20 box at (0,0), centred on
    // (20,10), becomes a 20x40 box at (10,-10), still centred on (20,10). An odd difference shifts
    // the box by half a unit.
    if (mode >= 3)
        writeBox(record, box.hauteur, box.largeur, box.x + (box.largeur - box.hauteur) / 2,
                 box.y + (box.hauteur - box.largeur) / 2);
}

void moveClicks(EqVTG& drawing, PointS offset)
{
    if (drawing.empty())
        return;
    icVTG& record = drawing.front();
    LesClics clicks = TexteVersElements(record.Chaines[3]);
    mapClicks(clicks, [offset](PointS p) { return PointS{p.x + offset.x, p.y + offset.y}; });
    // The box is read after the traces have moved, so a transparent-zone first click goes inside
    // the new corner.
    const CadreVtg box = LireCadreVtg(drawing);
    placeOutsideClick(clicks, box.x, box.y);
    writeClicks(record, clicks);
}

} // namespace vectorgeometry
