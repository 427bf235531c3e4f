/*
 * Draws a vector drawing's traces into pictures with margins, replays its element list over them,
 * and estimates what a drawing would take as a layer. renderDrawing builds the mask first (black
 * traces on white) and runs the mask pass on it. That mask then becomes the base of the colour
 * picture, so the colour pass starts from the zones the mask pass filled. One ReplayWork budget
 * spans both replays. addDrawingLayer derives the same margin-padded size from the first record
 * without rendering.
 */
#include "document/model/VectorRendering.h"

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

} // namespace

QImage DessinerTracesCalque(const CadreVtg& box, const icVTG& record, const QImage* base, int penWidth,
                            ColorRef colour)
{
    // An invalid size gives a null picture, which callers test with isNull.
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
    // Traces without a curve are skipped; the pen is shared by all traces.
    for (const Segm& trace : record.Traces)
        if (trace.aUneCourbe())
            DessinerTraceCalque(painter, trace, box);
    return picture;
}

void DessinerTraceCalque(QPainter& painter, const Segm& trace, const CadreVtg& box)
{
    // With box.x = -50 the offset is 60, so screen x = -50 lands on pixel 10, the inner edge of
    // the left margin.
    const QPainterPath path = tracePath(trace.PointsEcran, trace.NbPoints, QPoint(kMargin - box.x, kMargin - box.y));
    if (!path.isEmpty())
        painter.drawPath(path);
}

void addDrawingLayer(memorybudget::Footprint& footprint, const EqVTG& drawing)
{
    // A drawing with no record or an unacceptable box adds nothing to the footprint.
    const QSize size = drawing.empty() ? QSize() : pictureSize(LireCadreVtg(drawing.front()));
    if (size.isEmpty())
        return;
    footprint.addLayer(size.width(), size.height());
    // A fill is prepared once for its kind, picture, light, contrast and
    // whether it is a fur.
    QSet<QString> fills;
    // Only tincture and semé clicks need fill pictures; clicks with the same key share one
    // picture.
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
    // A size failure returns with tooCostly false, which lets renderFailure tell it apart from the
    // budget case.
    if (out.masque.isNull())
        return {};
    ReplayWork work;
    // The budget grows with the picture's pixel count, for example 120 × 80 = 9600 pixels.
    work.budget = replayBudget(qint64(out.masque.width()) * out.masque.height());
    RenduVtg tooCostly;
    tooCostly.tooCostly = true;
    // Both passes draw on the same `work`, so the colour pass only has what the mask pass left of
    // the budget.
    if (fills && !AppliquerElements(out.masque, true, clicks, *fills, &work))
        return tooCostly;
    out.couleur = DessinerTracesCalque(box, record, &out.masque, record.Epaisseur, record.CoulVue);
    if (fills && !AppliquerElements(out.couleur, false, clicks, *fills, &work))
        return tooCostly;
    return out;
}
