#include "WindowPictures.h"

#include <QPainter>
#include <QPolygon>

namespace windowpictures {

namespace {

const QColor kRulerFace(226, 222, 214);
const QColor kRulerInk(96, 96, 96);
// The length of the top tile: one long mark, then a mark every 5 pixels with a
// middle one every 25.
constexpr int kTileLength = 50;

QImage blankTile(int width, int height)
{
    QImage tile(width, height, QImage::Format_RGB32);
    tile.fill(kRulerFace);
    return tile;
}

// The length of the mark at `at` pixels along a tile.
int markLength(int at) { return at == 0 ? 10 : (at % 25 == 0 ? 6 : 3); }

} // namespace

QImage rulerCorner()
{
    QImage tile = blankTile(kRulerWidth, kRulerWidth);
    QPainter painter(&tile);
    painter.setPen(kRulerInk);
    painter.drawLine(0, kRulerWidth - 1, kRulerWidth - 1, kRulerWidth - 1);
    painter.drawLine(kRulerWidth - 1, 0, kRulerWidth - 1, kRulerWidth - 1);
    return tile;
}

QImage rulerTopTile()
{
    // The marks stand on the bottom edge, next to the document.
    QImage tile = blankTile(kTileLength, kRulerWidth);
    QPainter painter(&tile);
    painter.setPen(kRulerInk);
    const int edge = kRulerWidth - 1;
    painter.drawLine(0, edge, kTileLength - 1, edge);
    for (int x = 0; x < kTileLength; x += 5)
        painter.drawLine(x, edge - markLength(x), x, edge);
    return tile;
}

QImage rulerLeftTile()
{
    // The marks stand on the right edge.
    QImage tile = blankTile(kRulerWidth, kTileLength);
    QPainter painter(&tile);
    painter.setPen(kRulerInk);
    const int edge = kRulerWidth - 1;
    painter.drawLine(edge, 0, edge, kTileLength - 1);
    for (int y = 0; y < kTileLength; y += 5)
        painter.drawLine(edge - markLength(y), y, edge, y);
    return tile;
}

QIcon imLST0(int index)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    switch (index) {
    case kCurrentLayerIcon: {
        // A pointer towards the layer's name.
        painter.setPen(QColor(0, 0, 128));
        painter.setBrush(QColor(40, 90, 220));
        painter.drawPolygon(QPolygon({QPoint(4, 2), QPoint(12, 8), QPoint(4, 14)}));
        break;
    }
    case kVisibleLayerIcon:
    case kHiddenLayerIcon: {
        // An eye, open for a visible layer, crossed out for a hidden one.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 40, 40), 1.2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(1.5, 4.5, 13, 7));
        painter.setBrush(index == kVisibleLayerIcon ? QColor(30, 110, 40) : QColor(150, 150, 150));
        painter.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        if (index == kHiddenLayerIcon) {
            painter.setPen(QPen(QColor(200, 0, 0), 1.6));
            painter.drawLine(QPointF(2, 14), QPointF(14, 2));
        }
        break;
    }
    default:
        return {};
    }
    painter.end();
    return QIcon(QPixmap::fromImage(picture));
}

} // namespace windowpictures
