#include "document/model/VectorRendering.h"

#include "pictures/FloodFill.h"
#include "text/Numbers.h"
#include "pictures/Pixels.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <QSet>

#include <algorithm>

namespace {

constexpr int kMargin = 10;

QSize pictureSize(const CadreVtg& box)
{
    // A box that gives no picture size gives an invalid size (no picture).
    const qint64 width = qint64(box.largeur) + 2 * kMargin;
    const qint64 height = qint64(box.hauteur) + 2 * kMargin;
    if (!pixels::isAcceptableSize(width, height))
        return QSize();
    return QSize(int(width), int(height));
}

QColor toColor(ColorRef c)
{
    const PixelRGB p = CouleurVersRGB(c);
    return QColor(p.r, p.g, p.b);
}

// Every pixel of the colour `from` takes the colour `to`.
void replaceColour(QImage& picture, PixelRGB from, PixelRGB to)
{
    const TRGB rows = rowTable(picture);
    for (PixelRGB* row : rows)
        for (int x = 0; x < picture.width(); ++x)
            if (CouleursEgales(row[x], from))
                row[x] = to;
}

// Every white pixel of the picture is marked in `marks`.
void markWhite(QImage& marks, const QImage& picture)
{
    const TRGB out = rowTable(marks);
    const ConstTRGB in = rowTable(picture);
    for (std::size_t y = 0; y < in.size(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (CouleursEgales(in[y][x], CouleursCles::white))
                out[y][x] = CouleursCles::zoneMarker;
}

// Within the rectangle, every marked pixel takes the fill's pixel at the same
// place, or the plain colour when there is no fill picture.
void fillMarked(QImage& picture, const QImage& marks, const QRect& area, const QImage& fill, PixelRGB colour)
{
    const TRGB out = rowTable(picture);
    const ConstTRGB in = rowTable(marks);
    const ConstTRGB source = fill.isNull() ? ConstTRGB{} : rowTable(fill);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const PixelRGB* mark = in[std::size_t(y)];
        PixelRGB* row = out[std::size_t(y)];
        const PixelRGB* src = source.empty() ? nullptr : source[std::size_t(y)];
        for (int x = area.left(); x <= area.right(); ++x)
            if (CouleursEgales(mark[x], CouleursCles::zoneMarker))
                row[x] = src ? src[x] : colour;
    }
}

void replayMask(QImage& picture, const QImage& clean, const UnClic& click, QPoint at)
{
    if (click.kind == clickkinds::kTransparent && click.allZones == 1) {
        picture = clean;
        replaceColour(picture, CouleursCles::white, CouleursCles::red);
    } else if (click.kind == clickkinds::kTransparent) {
        floodfill::fill(picture, at.x(), at.y(), CouleursCles::white, CouleursCles::red);
    } else if (click.kind == clickkinds::kOpaque) {
        floodfill::fill(picture, at.x(), at.y(), CouleursCles::red, CouleursCles::white);
    }
}

void replayColour(QImage& picture, QImage& marks, const QImage& clean, const UnClic& click, QPoint at,
                  FillSource& fills)
{
    QImage fill;
    const PixelRGB colour = CouleurVersRGB(ColorRef(click.value));
    if (click.kind != clickkinds::kColour) {
        fill = fills.pictureFor(click, picture.width(), picture.height());
        if (fill.isNull())
            return;
    }
    QRect area = picture.rect();
    if (click.allZones == 1) {
        markWhite(marks, picture);
    } else {
        marks = clean;
        area = floodfill::fill(marks, at.x(), at.y(), CouleursCles::white, CouleursCles::zoneMarker).bounds;
    }
    if (!area.isEmpty())
        fillMarked(picture, marks, area, fill, colour);
}

} // namespace

QImage DessinerTracesCalque(const CadreVtg& box, const icVTG& record, const QImage* base, int penWidth,
                            ColorRef colour)
{
    QImage picture = pixels::newPicture(pictureSize(box), CouleursCles::white);
    if (picture.isNull())
        return picture;
    if (base)
        pixels::drawOnto(picture, *base);
    if (record.Traces.empty())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(toColor(colour));
    pen.setWidth(std::max(1, penWidth));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const Segm& trace : record.Traces)
        if (trace.aUneCourbe())
            DessinerTraceCalque(painter, trace, box);
    return picture;
}

void DessinerTraceCalque(QPainter& painter, const Segm& trace, const CadreVtg& box)
{
    const QPainterPath path = tracePath(trace.PointsEcran, trace.NbPoints, QPoint(kMargin - box.x, kMargin - box.y));
    if (!path.isEmpty())
        painter.drawPath(path);
}

void AppliquerElements(QImage& picture, bool maskPass, const LesClics& clicks, FillSource& fills)
{
    if (picture.isNull() || clicks.empty())
        return;
    picture = pixels::toSystemPicture(picture);
    const int w = picture.width();
    const int h = picture.height();
    const QImage clean = picture.copy();
    QImage marks = picture.copy();
    for (const UnClic& click : clicks) {
        const float px = float(w) / 2 + click.x;
        const float py = float(h) / 2 + click.y;
        if (!(px >= 0 && px < float(w) && py >= 0 && py < float(h)))
            continue;
        // Rounded, kept on the picture (a point just short of the right edge
        // would round onto it).
        const QPoint at(std::min(numbers::roundToInt(px), w - 1), std::min(numbers::roundToInt(py), h - 1));
        if (maskPass)
            replayMask(picture, clean, click, at);
        else if (click.isFill())
            replayColour(picture, marks, clean, click, at, fills);
    }
}

void addDrawingLayer(memorybudget::Footprint& footprint, const EqVTG& drawing)
{
    const QSize size = drawing.empty() ? QSize() : pictureSize(LireCadreVtg(drawing.front()));
    if (size.isEmpty())
        return;
    footprint.addLayer(size.width(), size.height());
    // A fill is prepared once for its kind, picture, light, contrast and
    // whether it is a fur.
    QSet<QString> fills;
    for (const UnClic& click : TexteVersElements(drawing.front().Chaines[3]))
        if (click.kind == clickkinds::kTincture || click.kind == clickkinds::kSeme)
            fills.insert(QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(click.kind)
                             .arg(click.pictureName)
                             .arg(click.light)
                             .arg(click.contrast)
                             .arg(click.value > 10));
    footprint.addFills(fills.size(), size.width(), size.height());
}

RenduVtg renderDrawing(const EqVTG& drawing, const LesClics& clicks, FillSource* fills)
{
    RenduVtg out;
    if (drawing.empty())
        return out;
    const icVTG& record = drawing.front();
    const CadreVtg box = LireCadreVtg(drawing);
    out.masque = DessinerTracesCalque(box, record, nullptr, std::max(1, record.Epaisseur), 0x000000);
    if (out.masque.isNull())
        return {};
    if (fills)
        AppliquerElements(out.masque, true, clicks, *fills);
    out.couleur = DessinerTracesCalque(box, record, &out.masque, record.Epaisseur, record.CoulVue);
    if (fills)
        AppliquerElements(out.couleur, false, clicks, *fills);
    return out;
}
