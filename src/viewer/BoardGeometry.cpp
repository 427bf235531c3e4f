/*
 * Works out where a board's thumbnails and the big shield picture sit in a panel of a given size.
 * CalculerGrille sets the columns, thumbnail size and margins from the panel and row count, and
 * PositionVignette turns a cell index into a rectangle on that grid.
 */
#include "BoardGeometry.h"

#include "text/Numbers.h"

#include <algorithm>

namespace pellimar {

QRect BoardGrid::PositionVignette(int k) const
{
    // A default grid has no columns, so it yields an empty rectangle.
    if (columns <= 0)
        return {};
    // Each cell is a thumbnail plus a margin on each side; with 7 columns, cell 8 is column 1 of
    // row 1.
    const int left = (k % columns) * (thumbWidth + 2 * marginX) + marginX;
    const int top = (k / columns) * (thumbHeight + 2 * marginY) + marginY;
    return QRect(left, top, thumbWidth, thumbHeight);
}

BoardGrid CalculerGrille(QSize panel, int rows)
{
    BoardGrid g;
    g.rows = std::max(rows, 1);
    g.columns = 2 * g.rows - 1;
    const int n = g.rows;
    const int c = g.columns;
    const int cellWidth = (panel.width() - 4) / c;
    const int cellHeight = (panel.height() - 3) / n;
    int tw = 0;
    int th = 0;
    // Cells taller than the shield ratio are width-bound: a 600×400 panel with 4 rows gives 85×99
    // cells (ratio 1.16), so height-bound, th = 97 and tw = 74.
    if (double(cellHeight) / double(cellWidth) >= RapportEcu) {
        tw = cellWidth - 2;
        th = numbers::roundToInt(tw * RapportEcu) - 2;
    } else {
        th = cellHeight - 2;
        tw = numbers::roundToInt(th / RapportEcu) - 2;
    }
    // A panel too small for the board gives empty cells, never negative ones.
    g.thumbWidth = std::max(tw, 0);
    g.thumbHeight = std::max(th, 0);
    // Margins split the leftover space evenly, so in that example marginX = round(82 / 14) = 6.
    g.marginX = numbers::roundToInt(double(panel.width() - c * g.thumbWidth) / (2.0 * c));
    g.marginY = numbers::roundToInt(double(panel.height() - n * g.thumbHeight) / (2.0 * n));
    return g;
}

QRect bigImageRect(QSize panel, int top)
{
    const int w = panel.width() - 2;
    const int h = panel.height() - 2;
    int width = 0;
    int height = 0;
    // Same choice as the grid: width-bound when the space is taller than the shield ratio.
    if (double(h) / double(w) >= RapportEcu) {
        width = w;
        height = numbers::roundToInt(w * RapportEcu);
    } else {
        height = h;
        width = numbers::roundToInt(h / RapportEcu);
    }
    width = std::max(width, 0);
    height = std::max(height, 0);
    return QRect((panel.width() - width) / 2, top, width, height);
}

} // namespace pellimar
