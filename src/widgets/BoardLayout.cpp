#include "BoardLayout.h"

#include <algorithm>

BoardLayout BoardLayout::forBoard(QSize cell, int boardWidth, int count)
{
    BoardLayout layout;
    layout.cell = QSize(std::max(1, cell.width()), std::max(1, cell.height()));
    // A board narrower than one cell and its margins still shows one column.
    layout.columns = std::max(1, (boardWidth - 20) / (layout.cell.width() + kGap));
    layout.count = std::max(0, count);
    layout.rows = (layout.count + layout.columns - 1) / layout.columns;
    return layout;
}

QRect BoardLayout::cellRect(int n) const
{
    return QRect((cell.width() + kGap) * columnOf(n) + kOrigin, (cell.height() + kGap) * rowOf(n) + kOrigin,
                 cell.width(), cell.height());
}

QRect BoardLayout::pictureRect(int n, QSize shown) const
{
    const QRect c = cellRect(n);
    int dx = 0;
    int dy = 0;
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
    return int(qint64(contentHeight()) * rowOf(n) / rows);
}

int BoardLayout::cellAt(QPoint p) const
{
    if (p.x() < kOrigin || p.y() < kOrigin)
        return -1;
    const int column = (p.x() - kOrigin) / (cell.width() + kGap);
    const int row = (p.y() - kOrigin) / (cell.height() + kGap);
    if (column >= columns)
        return -1;
    const int n = row * columns + column;
    if (n >= count || !cellRect(n).contains(p))
        return -1;
    return n;
}

std::pair<int, int> BoardLayout::cellsBetween(int top, int height) const
{
    const int step = cell.height() + kGap;
    const int firstRow = std::max(0, (top - kOrigin - kFrameMargin) / step);
    const int lastRow = std::max(0, (top + height - kOrigin) / step);
    const int first = firstRow * columns;
    const int last = std::min(count - 1, (lastRow + 1) * columns - 1);
    return {first, last};
}
