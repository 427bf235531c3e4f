#pragma once

#include <QRect>
#include <QSize>

namespace pellimar {

// Height-to-width ratio of a shield picture.
inline constexpr double RapportEcu = 1.284153;

// The grid of a board of thumbnails: n rows of 2n - 1 columns, the thumbnails
// centred in equal cells that fill the panel.
struct BoardGrid {
    int rows = 0;
    int columns = 0;
    int thumbWidth = 0;
    int thumbHeight = 0;
    int marginX = 0;
    int marginY = 0;

    int capacity() const { return rows * columns; }
    // PositionVignette: cell k of the board, k from 0.
    QRect PositionVignette(int k) const;
};

// CalculerGrille: the grid of a board of the given rows in a panel of that size.
BoardGrid CalculerGrille(QSize panel, int rows);

// Thumbnails a board holds for its row count: 2 × 3, 3 × 5, 4 × 7, 5 × 9.
constexpr int boardCapacity(int rows) { return rows * (2 * rows - 1); }

// Where the big shield picture lies in its panel: as large as the shield ratio
// allows within a one-pixel border, centred across, its top at `top`.
QRect bigImageRect(QSize panel, int top);

} // namespace pellimar
