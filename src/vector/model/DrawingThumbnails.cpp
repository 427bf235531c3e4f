/*
 * Renders the first record of a drawing text as a small white thumbnail, and gives the spacing of
 * the two thumbnail boards. firstDrawingRecord reads a single record. ajusterVignette works out
 * the drawn size, centring and scale from the record's box, and V_PeindreVignette paints the
 * traces relative to the box origin. V_DessinerVignette chains the three, while
 * V_DessinerVignetteEchelle paints at a scale the caller gives, in the record's own pen.
 */
#include "vector/model/DrawingThumbnails.h"

#include "vector/model/TracePath.h"
#include "vector/model/VtgText.h"

#include "pictures/Pixels.h"
#include "pictures/QtColours.h"
#include "text/Numbers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Each trace's drawing points placed at (p - origin) × scale + offset, rounded.
void paintScaled(QPainter& painter, const icVTG& record, PointS origin, float scale, QPoint offset)
{
    for (const Segm& trace : record.Traces) {
        if (!trace.aUneCourbe())
            continue;
        std::vector<QPoint> points;
        points.reserve(trace.Points.size());
        for (const PointS& p : trace.Points)
            points.emplace_back(
                numbers::roundToInt(double(p.x - origin.x) * double(scale)) + offset.x(),
                numbers::roundToInt(double(p.y - origin.y) * double(scale)) + offset.y());
        painter.drawPath(tracePath(points, trace.NbPoints));
    }
}

} // namespace

icVTG firstDrawingRecord(const QString& text)
{
    vtgtext::ReadSettings settings;
    // Reading stops after one record, since a thumbnail shows only the first.
    settings.maxRecords = 1;
    EqVTG drawing = vtgtext::readDrawing(text, settings);
    return drawing.empty() ? icVTG{} : std::move(drawing.front());
}

VignetteFit ajusterVignette(int boxWidth, int boxHeight, int width, int height)
{
    VignetteFit fit;
    if (boxWidth == 0 || boxHeight == 0 || width <= 0 || height <= 0)
        return fit;
    // Example: a box 100 wide and 200 high gives r = 2; in an 80 x 80 thumbnail 2 > 1, so drawn =
    // 40 x 80, left = round(40 / 2) + 1 = 21, top = 0, and scale = 80 / 200 - 0.01 = 0.39.
    const double r = double(boxHeight) / double(boxWidth);
    if (r > double(height) / double(width)) {
        fit.drawn = QSize(numbers::roundToInt(double(height) / r), height);
        fit.top = 0;
        fit.left = numbers::roundToInt(double(width - fit.drawn.width()) / 2) + 1;
    } else {
        fit.drawn = QSize(width, numbers::roundToInt(double(width) * r));
        fit.left = 0;
        fit.top = numbers::roundToInt(double(height - fit.drawn.height()) / 2) + 1;
    }
    // Taking 0.01 off keeps the box height times the scale just under the drawn height.
    fit.scale = float(double(fit.drawn.height()) / double(boxHeight) - 0.01);
    fit.empty = false;
    return fit;
}

void V_PeindreVignette(const icVTG& drawing, QImage& picture, QSize size, float scale, QPoint offset, bool framed)
{
    // A picture of the right size and format is reused and cleared to white; any other is replaced
    // by a new one.
    if (picture.size() != size || picture.format() != QImage::Format_RGB32)
        picture = pixels::newPicture(size);
    else
        picture.fill(Qt::white);
    // When no picture could be made, nothing is painted.
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    if (framed)
        painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    // Points are taken relative to the box origin, so the drawing's top-left lands at `offset`.
    const CadreVtg box = LireCadreVtg(drawing);
    paintScaled(painter, drawing, PointS{float(box.x), float(box.y)}, scale, offset);
}

QImage V_DessinerVignette(const QString& text, int width, int height, bool framed)
{
    return V_DessinerVignette(firstDrawingRecord(text), width, height, framed);
}

QImage V_DessinerVignette(const icVTG& record, int width, int height, bool framed)
{
    QImage picture = pixels::newPicture(width, height);
    if (picture.isNull())
        return picture;
    const CadreVtg box = LireCadreVtg(record);
    const VignetteFit fit = ajusterVignette(box.largeur, box.hauteur, width, height);
    if (fit.empty)
        return picture;
    QImage rendered;
    // The drawing is painted from the origin into its own full-size picture, which is then copied
    // at the fit's left and top, so the frame moves with the drawing.
    V_PeindreVignette(record, rendered, QSize(width, height), fit.scale, QPoint(), framed);
    QPainter painter(&picture);
    painter.drawImage(QPoint(fit.left, fit.top), rendered);
    return picture;
}

QImage V_DessinerVignetteEchelle(const QString& text, float scale, int width, int height, QPoint offset)
{
    QImage picture = pixels::newPicture(width, height);
    if (picture.isNull())
        return picture;
    const icVTG record = firstDrawingRecord(text);
    const CadreVtg box = LireCadreVtg(record);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Unlike V_PeindreVignette, the pen comes from the record's plain-view colour and width.
    painter.setPen(tracePen(record.CoulVue, record.Epaisseur));
    painter.setBrush(Qt::NoBrush);
    paintScaled(painter, record, PointS{float(box.x), float(box.y)}, scale, offset);
    return picture;
}

BoardSpacing vignettePanelSpacing()
{
    BoardSpacing spacing;
    spacing.origin = QPoint(VignettePanel::kLeft, 0);
    // The gap is pitch minus cell: 87 - 83 = 4 across and 111 - 107 = 4 down.
    spacing.gap = QSize(VignettePanel::kPitchX - VignettePanel::kCellWidth,
                        VignettePanel::kPitchY - VignettePanel::kCellHeight);
    spacing.columnReserve = 0;
    spacing.columnStep = VignettePanel::kColumnStep;
    return spacing;
}

BoardSpacing drawingFileBoardSpacing()
{
    BoardSpacing spacing;
    // Only the column reserve is set; the other fields keep BoardSpacing's defaults.
    spacing.columnReserve = 25;
    return spacing;
}
