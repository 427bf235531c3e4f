/*
 * Computes where a thumbnail board's cells, pictures and selection frames lie. forBoard fixes the
 * cell size and the column and row counts from the board's width and its number of cells. The
 * other methods derive rectangles, hit tests, scroll positions and visible cell ranges from those
 * fields and the spacing.
 */
#include "BoardLayout.h"

#include <algorithm>

namespace {

int columnStepOf(QSize cell, const BoardSpacing& spacing)
{
    return spacing.columnStep > 0 ? spacing.columnStep : cell.width() + spacing.gap.width();
}

} // namespace

BoardLayout BoardLayout::forBoard(QSize cell, int boardWidth, int count, const BoardSpacing& spacing)
{
    BoardLayout layout;
    layout.spacing = spacing;
    layout.cell = QSize(std::max(1, cell.width()), std::max(1, cell.height()));
    // A board narrower than one cell and its margins still shows one column.
    const int step = columnStepOf(layout.cell, spacing);
    // Example with the defaults and a 140x180 cell: the step is 150, so a width of 800 gives (800
    // - 20) / 150 = 5 columns, and 12 cells then need 3 rows.
    layout.columns = std::max(1, (boardWidth - spacing.columnReserve) / std::max(1, step));
    layout.count = std::max(0, count);
    layout.rows = std::max(spacing.minRows, (layout.count + layout.columns - 1) / layout.columns);
    return layout;
}

QSize BoardLayout::roomFor(QSize cell, int columns, int rows, const BoardSpacing& spacing)
{
    // The gap below the last row is not counted: 3 rows of 180 need 25 + 3 x 190 - 10 = 585.
    return {spacing.columnReserve + columns * columnStepOf(cell, spacing),
            spacing.origin.y() + rows * (cell.height() + spacing.gap.height()) - spacing.gap.height()};
}

QRect BoardLayout::cellRect(int n) const
{
    // With 5 columns, cell 7 is in row 1, column 2, so with the defaults its corner is at (325,
    // 215).
    return QRect((cell.width() + spacing.gap.width()) * columnOf(n) + spacing.origin.x(),
                 rowStep() * rowOf(n) + spacing.origin.y(), cell.width(), cell.height());
}

QRect BoardLayout::pictureRect(int n, QSize shown) const
{
    const QRect c = cellRect(n);
    int dx = 0;
    int dy = 0;
    // A 140x100 picture in a 140x180 cell moves down by 40.
    if (shown.width() == cell.width())
        dy = (cell.height() - shown.height()) / 2;
    else
        dx = (cell.width() - shown.width()) / 2;
    return QRect(c.left() + dx, c.top() + dy, shown.width(), shown.height());
}

QRect BoardLayout::frameRect(int n) const
{
    const QRect c = cellRect(n);
    return c.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
}

int BoardLayout::scrollPositionFor(int n) const
{
    if (rows <= 0)
        return 0;
    // Widened to 64 bits so the product cannot overflow an int.
    return int(qint64(contentHeight()) * rowOf(n) / rows);
}

int BoardLayout::cellAt(QPoint p) const
{
    if (p.x() < spacing.origin.x() || p.y() < spacing.origin.y())
        return -1;
    const int column = (p.x() - spacing.origin.x()) / (cell.width() + spacing.gap.width());
    const int row = (p.y() - spacing.origin.y()) / rowStep();
    if (column >= columns)
        return -1;
    const int n = row * columns + column;
    // A point in the gap between cells falls in a cell's slot but not in its rectangle, and gives
    // -1.
    if (n >= count || !cellRect(n).contains(p))
        return -1;
    return n;
}

std::pair<int, int> BoardLayout::cellsBetween(int top, int height) const
{
    const int step = rowStep();
    // The first row is found for a top taken 6 pixels higher, so a row whose frame still reaches
    // into view is counted.
    const int firstRow = std::max(0, (top - spacing.origin.y() - kFrameMargin) / step);
    const int lastRow = std::max(0, (top + height - spacing.origin.y()) / step);
    const int first = firstRow * columns;
    // Example: top 0, height 400, 5 columns covers rows 0 to 1, so cells 0 to 9, fewer if the
    // board has fewer cells.
    const int last = std::min(count - 1, (lastRow + 1) * columns - 1);
    return {first, last};
}
