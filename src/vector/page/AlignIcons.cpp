/*
 * Builds the pictures of the alignment buttons. iconeAlignement paints a transparent 20-pixel
 * pixmap, scaled so the shapes are laid out on a 24-unit grid. The code picks a guide line, the
 * dots already on it, and rings joined by lines that show where a point moves to. The helpers dot,
 * guide and move each set their own pen and brush on every call, so their order only decides what
 * overlaps. A code outside the cases gives a blank transparent icon.
 */
#include "vector/page/AlignIcons.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Side of the pixmap in pixels; the scale of 20/24, about 0.83, maps the 24-unit grid onto it.
constexpr int kSize = 20;

void dot(QPainter& p, QPointF c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(c, 2.5, 2.5);
}

void guide(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(QColor(160, 0, 0), 1.5));
    p.drawLine(a, b);
}

// A move from `from` (a ring where the point was) to its dot on the guide.
void move(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(from, 2.0, 2.0);
    p.drawLine(from, to);
    dot(p, to);
}

} // namespace

QIcon iconeAlignement(int code)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Drawn on a 24-unit grid.
    p.scale(kSize / 24.0, kSize / 24.0);
    // The slanted guide runs from the lower left to the upper right.
    const QPointF low(3, 20), high(21, 4);
    // Linear point along the slant: t = 0.5 gives (12, 12), t = 0.1 gives (4.8, 18.4) and t = 0.9
    // gives (19.2, 5.6).
    const auto onSlant = [&](double t) { return low + (high - low) * t; };
    switch (code) {
    case 1:
        guide(p, {2, 12}, {22, 12});
        dot(p, {5, 12});
        move(p, {12, 5}, {12, 12});
        move(p, {19, 19}, {19, 12});
        break;
    case 2:
        guide(p, {12, 2}, {12, 22});
        dot(p, {12, 5});
        move(p, {5, 12}, {12, 12});
        move(p, {19, 19}, {12, 19});
        break;
    case 3:
    case 4:
    case 5: {
        guide(p, low, high);
        dot(p, onSlant(0.1));
        dot(p, onSlant(0.9));
        const QPointF target = onSlant(0.5);
        // The ring starts 10 units left of the slant's middle for code 3, at (2, 12), and 10 units
        // below for code 5, at (12, 22). Code 4 starts it diagonally up-left, at (5, 5).
        const QPointF from = code == 3 ? target - QPointF(10, 0)
                             : code == 5 ? target + QPointF(0, 10)
                                         : target + QPointF(-7, -7);
        move(p, from, target);
        break;
    }
    case 11:
        guide(p, {2, 16}, {22, 16});
        for (int x : {4, 12, 20})
            dot(p, {double(x), 16});
        // dot() left the painter with no pen, so the ticks need a pen set again before they are
        // drawn.
        p.setPen(QPen(QColor(90, 90, 90), 1));
        for (int x : {4, 12, 20})
            p.drawLine(QPointF(x, 5), QPointF(x, 10));
        break;
    case 12:
        guide(p, low, high);
        for (double t : {0.05, 0.5, 0.95})
            dot(p, onSlant(t));
        break;
    case 13:
        guide(p, {8, 2}, {8, 22});
        for (int y : {4, 12, 20})
            dot(p, {8, double(y)});
        p.setPen(QPen(QColor(90, 90, 90), 1));
        for (int y : {4, 12, 20})
            p.drawLine(QPointF(14, y), QPointF(19, y));
        break;
    default:
        break;
    }
    // Painting is ended before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}
