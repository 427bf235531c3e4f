/*
 * Paints 32 x 32 cursor pictures, one per CursorShape, from vector paths on a transparent,
 * antialiased image. paintCursor picks the fill, red when the entry is active and white otherwise,
 * and passes it to the shape's drawing helper. It then draws the optional letter badge in the
 * lower-right corner. The helpers share the outline and fill colours and two primitives:
 * strokeAndFill outlines a closed path in black, and haloLine puts a dark line over a wider white
 * one.
 */
#include "CursorPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kOutline(0, 0, 0);
const QColor kFill(255, 255, 255);
const QColor kActive(220, 30, 30);

void strokeAndFill(QPainter& p, const QPainterPath& path, const QColor& fill)
{
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(fill);
    p.drawPath(path);
}

// A line drawn twice: a wide white halo under a narrow dark line, so it shows on
// any background.
void haloLine(QPainter& p, QPointF a, QPointF b, const QColor& colour = kOutline)
{
    p.setPen(QPen(kFill, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// Puts a head at both ends. The line's angle runs from from to to, and the head at from uses angle
// + π so that it points outward. Each barb lies 6 pixels back from the tip at ±0.5 radians from
// the line. For (15, 2) to (15, 28) the angle is π/2, and the barbs at the lower tip are about
// (12.1, 22.7) and (17.9, 22.7).
void arrowHeads(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (QPointF tip : {to, from}) {
        const double a = tip == to ? angle : angle + M_PI;
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - QPointF(std::cos(a - 0.5) * 6, std::sin(a - 0.5) * 6));
        head.lineTo(tip - QPointF(std::cos(a + 0.5) * 6, std::sin(a + 0.5) * 6));
        head.closeSubpath();
        strokeAndFill(p, head, colour);
    }
}

void doubleArrow(QPainter& p, QPointF a, QPointF b, const QColor& colour)
{
    // The halo is drawn first so that the heads lie on top of the shaft.
    haloLine(p, a, b);
    arrowHeads(p, a, b, colour);
}

void drawPen(QPainter& p, const QColor& fill)
{
    QPainterPath nib;
    nib.moveTo(2, 29);
    nib.lineTo(5, 21);
    nib.lineTo(19, 7);
    nib.lineTo(24, 12);
    nib.lineTo(10, 26);
    nib.closeSubpath();
    strokeAndFill(p, nib, fill);
    haloLine(p, {5, 21}, {10, 26});
}

void drawArrow(QPainter& p, const QColor& fill)
{
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 21);
    arrow.lineTo(6, 16);
    arrow.lineTo(10, 25);
    arrow.lineTo(13, 24);
    arrow.lineTo(9, 15);
    arrow.lineTo(16, 15);
    arrow.closeSubpath();
    strokeAndFill(p, arrow, fill);
}

void drawHand(QPainter& p, const QColor& fill)
{
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8, 13, 16, 14), 5, 5);
    // Four fingers, 4 pixels apart, rise over the palm; the outer two start 3 pixels lower.
    // simplified() merges the overlapping rectangles into one outline, so only the hand's outer
    // edge is stroked.
    for (int k = 0; k < 4; ++k)
        hand.addRoundedRect(QRectF(8 + k * 4, 5 + (k == 0 || k == 3 ? 3 : 0), 4, 12), 2, 2);
    strokeAndFill(p, hand.simplified(), fill);
}

void drawCross(QPainter& p)
{
    haloLine(p, {15, 3}, {15, 27});
    haloLine(p, {3, 15}, {27, 15});
}

void drawPot(QPainter& p, const QColor& fill)
{
    QPainterPath pot;
    pot.moveTo(8, 14);
    pot.lineTo(18, 6);
    pot.lineTo(28, 16);
    pot.lineTo(18, 26);
    pot.closeSubpath();
    strokeAndFill(p, pot, fill);
    QPainterPath drop;
    drop.moveTo(8, 14);
    drop.cubicTo(3, 18, 3, 24, 4, 27);
    drop.cubicTo(7, 24, 8, 19, 8, 14);
    strokeAndFill(p, drop, QColor(40, 80, 200));
}

void drawPipette(QPainter& p, const QColor& fill)
{
    haloLine(p, {2, 29}, {12, 19});
    QPainterPath body;
    body.moveTo(10, 17);
    body.lineTo(21, 6);
    body.lineTo(26, 11);
    body.lineTo(15, 22);
    body.closeSubpath();
    strokeAndFill(p, body, fill);
    QPainterPath bulb;
    bulb.addEllipse(QRectF(21, 2, 9, 9));
    strokeAndFill(p, bulb, kOutline);
}

void drawScissors(QPainter& p, const QColor& fill)
{
    haloLine(p, {6, 6}, {22, 22});
    haloLine(p, {24, 6}, {8, 22});
    QPainterPath rings;
    rings.addEllipse(QRectF(2, 21, 8, 8));
    rings.addEllipse(QRectF(20, 21, 8, 8));
    strokeAndFill(p, rings, fill);
}

void drawWeld(QPainter& p, const QColor& fill)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(14, 4, 8, 16), 2, 2);
    strokeAndFill(p, body, fill);
    haloLine(p, {18, 20}, {18, 27});
    p.setPen(QPen(kActive, 1.5));
    p.drawLine(QPointF(11, 28), QPointF(25, 28));
}

void drawEraser(QPainter& p, const QColor& fill)
{
    QPainterPath block;
    block.moveTo(6, 26);
    block.lineTo(2, 22);
    block.lineTo(18, 6);
    block.lineTo(26, 14);
    block.lineTo(14, 26);
    block.closeSubpath();
    strokeAndFill(p, block, fill);
    haloLine(p, {8, 16}, {16, 24});
}

void drawRotate(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(kFill, 4));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc starts at 30° and runs 280°, leaving an
    // 80° gap. White at width 4 and then dark at 1.8 give the same halo as haloLine.
    p.drawArc(QRectF(5, 5, 20, 20), 30 * 16, 280 * 16);
    p.setPen(QPen(kOutline, 1.8));
    p.drawArc(QRectF(5, 5, 20, 20), 30 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(22, 2);
    head.lineTo(27, 10);
    head.lineTo(18, 11);
    head.closeSubpath();
    strokeAndFill(p, head, fill);
}

void drawBadge(QPainter& p, char badge, bool active)
{
    // A badge of 0 means no badge. The 12 x 12 box at (19, 19) reaches the image's last pixels.
    // When active it is red with a white letter, otherwise pale yellow with a dark letter.
    if (!badge)
        return;
    const QRectF box(19, 19, 12, 12);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(active ? kActive : QColor(255, 255, 210));
    p.drawRect(box);
    p.setPen(active ? kFill : kOutline);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, QString(QChar(badge)));
}

} // namespace

QImage paintCursor(const CursorEntry& entry)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Helpers that take a fill receive this colour. drawCross takes none, and the pot's blue drop
    // and the weld's red line look the same in both states.
    const QColor fill = entry.active ? kActive : kFill;
    switch (entry.shape) {
    case CursorShape::Pen: drawPen(p, fill); break;
    case CursorShape::Arrow: drawArrow(p, fill); break;
    case CursorShape::Hand: drawHand(p, fill); break;
    case CursorShape::Cross: drawCross(p); break;
    case CursorShape::Move:
        doubleArrow(p, {15, 2}, {15, 28}, fill);
        doubleArrow(p, {2, 15}, {28, 15}, fill);
        break;
    case CursorShape::Rotate: drawRotate(p, fill); break;
    case CursorShape::ResizeNwse: doubleArrow(p, {4, 4}, {26, 26}, fill); break;
    case CursorShape::ResizeNs: doubleArrow(p, {15, 2}, {15, 28}, fill); break;
    case CursorShape::ResizeWe: doubleArrow(p, {2, 15}, {28, 15}, fill); break;
    case CursorShape::Pot: drawPot(p, fill); break;
    case CursorShape::Pipette: drawPipette(p, fill); break;
    case CursorShape::Scissors: drawScissors(p, fill); break;
    case CursorShape::Weld: drawWeld(p, fill); break;
    case CursorShape::Eraser: drawEraser(p, fill); break;
    }
    // The badge is drawn after the shape so that it covers whatever part of the shape lies in the
    // lower-right corner.
    drawBadge(p, entry.badge, entry.active);
    return image;
}
