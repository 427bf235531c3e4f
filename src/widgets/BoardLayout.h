#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

<<<<<<< HEAD
// Where the cells of a board lie: the first cell's corner, the space between
// two cells across and down, and how many columns a width holds:
// Trunc((width - columnReserve) / columnStep), never fewer than one, the step
// being the cell's width plus the gap across when columnStep is 0.
struct BoardSpacing {
    QPoint origin{25, 25};
    QSize gap{10, 10};
    int columnReserve = 20;
    int columnStep = 0;
    friend bool operator==(const BoardSpacing&, const BoardSpacing&) = default;
};

// The geometry of a board of thumbnails: cells of one size laid out in rows from
// (25, 25), 10 pixels apart, as many per row as the board's width holds (at least
// one), unless the spacing says otherwise. Each picture is fitted to a shown
// size and centred in its cell; a shown size may overhang its cell by a few
// pixels. No widget here.
=======
// Where the cells of a board start and how far apart they are, and how the
// columns follow from the board's width: Trunc((width - widthMargin) /
// columnStep), columnStep 0 meaning cell width + gap; at least minRows rows. The
// defaults are the file panel's board.
struct BoardSpacing {
    QPoint origin{25, 25};
    QSize gap{10, 10};
    int widthMargin = 20;
    int columnStep = 0;
    int minRows = 0;
};

// The geometry of a board of thumbnails: cells of one size laid out in rows from
// an origin ((25, 25) by default), a gap apart (10 pixels), as many per row as the
// board's width holds (at least one). Each picture is fitted to a shown size and
// centred in its cell; a shown size may overhang its cell by a few pixels. No
// widget here.
>>>>>>> 8b89fee (Libraries panel and its picture board: catalogue, library and drawing cells, geometry of 83 x 107 cells, clicks that add to the active document)
struct BoardLayout {
    static constexpr int kOrigin = 25;
    static constexpr int kGap = 10;
    // The selection frame reaches 6 pixels beyond the cell on every side.
    static constexpr int kFrameMargin = 6;

    using Spacing = BoardSpacing;

    QSize cell{140, 180};
    Spacing spacing;
    int columns = 1;
    int rows = 0;
    int count = 0;
    BoardSpacing spacing;

    // ColonnesPlanche and LignesPlanche for a board of that width and file count.
<<<<<<< HEAD
    static BoardLayout forBoard(QSize cell, int boardWidth, int count, const BoardSpacing& spacing = {});

    // The height of the board's content: (cell height + gap) x rows + origin.
    int contentHeight() const { return (cell.height() + spacing.gap.height()) * rows + spacing.origin.y(); }
    int rowStep() const { return cell.height() + spacing.gap.height(); }
=======
    static BoardLayout forBoard(QSize cell, int boardWidth, int count, const Spacing& spacing = {});

    // The horizontal and vertical pitches of the cells.
    int pitchX() const { return cell.width() + spacing.gap.width(); }
    int pitchY() const { return cell.height() + spacing.gap.height(); }
    // The height of the board's content: pitch x rows + the origin's top
    // ((cell height + 10) x rows + 25 by default).
    int contentHeight() const { return pitchY() * rows + spacing.origin.y(); }
>>>>>>> 8b89fee (Libraries panel and its picture board: catalogue, library and drawing cells, geometry of 83 x 107 cells, clicks that add to the active document)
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
