#include "document/window/WindowPictures.h"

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

// A tile along the ruler of that orientation: a line on the edge next to the
// document, and the marks standing on it.
QImage rulerTile(Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    QImage tile = horizontal ? blankTile(kTileLength, kRulerWidth) : blankTile(kRulerWidth, kTileLength);
    QPainter painter(&tile);
    painter.setPen(kRulerInk);
    // A line given along the ruler and across it.
    const auto line = [&](int along1, int across1, int along2, int across2) {
        if (horizontal)
            painter.drawLine(along1, across1, along2, across2);
        else
            painter.drawLine(across1, along1, across2, along2);
    };
    const int edge = kRulerWidth - 1;
    line(0, edge, kTileLength - 1, edge);
    for (int at = 0; at < kTileLength; at += 5)
        line(at, edge - markLength(at), at, edge);
    return tile;
}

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

QImage rulerTopTile() { return rulerTile(Qt::Horizontal); }

QImage rulerLeftTile() { return rulerTile(Qt::Vertical); }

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
