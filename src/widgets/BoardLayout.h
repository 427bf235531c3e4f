#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

// Where the cells of a board lie: the first cell's corner, the space between
// two cells across and down, and how many columns a width holds:
// Trunc((width - columnReserve) / columnStep), never fewer than one, the step
// being the cell's width plus the gap across when columnStep is 0.
struct BoardSpacing {
    QPoint origin{25, 25};
    QSize gap{10, 10};
    int columnReserve = 20;
    int columnStep = 0;
    // The fewest rows a board has, even without a cell.
    int minRows = 0;
    friend bool operator==(const BoardSpacing&, const BoardSpacing&) = default;
};

// The geometry of a board of thumbnails: cells of one size laid out in rows from
// (25, 25), 10 pixels apart, as many per row as the board's width holds (at least
// one), unless the spacing says otherwise. Each picture is fitted to a shown
// size and centred in its cell; a shown size may overhang its cell by a few
// pixels. No widget here.
struct BoardLayout {
    static constexpr int kOrigin = 25;
    static constexpr int kGap = 10;
    // The selection frame reaches 6 pixels beyond the cell on every side.
    static constexpr int kFrameMargin = 6;

    QSize cell{140, 180};
    int columns = 1;
    int rows = 0;
    int count = 0;
    BoardSpacing spacing;

    // ColonnesPlanche and LignesPlanche for a board of that width and file count.
    static BoardLayout forBoard(QSize cell, int boardWidth, int count, const BoardSpacing& spacing = {});
    // The room a board needs to show `columns` by `rows` whole cells.
    static QSize roomFor(QSize cell, int columns, int rows, const BoardSpacing& spacing = {});

    // The height of the board's content: (cell height + gap) x rows + origin.
    int contentHeight() const { return (cell.height() + spacing.gap.height()) * rows + spacing.origin.y(); }
    int rowStep() const { return cell.height() + spacing.gap.height(); }
    int rowOf(int n) const { return n / columns; }
    int columnOf(int n) const { return n - rowOf(n) * columns; }
    // Cell n in content coordinates.
    QRect cellRect(int n) const;
    // The picture of cell n shown at `shown`, centred: dx across when it is not as
    // wide as the cell, else dy down (each truncated toward zero).
    QRect pictureRect(int n, QSize shown) const;
    // The selection frame around cell n (cell + 12 each way).
    QRect frameRect(int n) const;
    // The vertical position that brings row `row` into view.
    int scrollPositionFor(int n) const;
    // The cell whose rectangle holds the content point, or -1.
    int cellAt(QPoint content) const;
    // Cells that meet the rows from top to top + height, first and last (empty
    // when last < first).
    std::pair<int, int> cellsBetween(int top, int height) const;
};

// How a picture of some size is shown in a cell.
using BoardFit = std::function<QSize(QSize picture)>;
