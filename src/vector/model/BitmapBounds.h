#pragma once

#include "records/DrawingRecords.h"

#include <QImage>

// Where the drawn content of a 24-bit picture lies, and the picture cut down to
// it. A pixel is background when its red, green and blue equal the colour's
// exactly; every other pixel is content (no tolerance).

// The rows and columns of the first and last content pixels. A picture without
// content keeps the start values 10000, 0, 10000, 0.
struct ContentBounds {
    int top = 10000;
    int bottom = 0;
    int left = 10000;
    int right = 0;

    bool found = false; // false: the picture holds no content
    friend bool operator==(const ContentBounds&, const ContentBounds&) = default;
};

// Cost: the top and bottom scans read whole rows inwards and stop at the first
// row that holds content; the left and right scans then read, between those
// rows, each row only up to the nearest content found so far. A picture whose
// content reaches near its edges costs a few rows and columns; one without
// content costs one full read. Every row is reached through its row pointer,
// whatever the size (no band is left out at the edges). A picture of another
// format than Format_RGB32 is converted first.
ContentBounds BornesContenuBitmap(const QImage& picture, ColorRef colour);

// A new Format_RGB32 picture holding the content with `margin` pixels of free
// space around it: width right - left + 2 * margin and height bottom - top +
// 2 * margin (at least 1), the source copied at (margin - left, margin - top)
// onto white. A picture without content gives a 1 x 1 white picture. A null
// picture is returned when the size cannot be allocated.
QImage RognerBitmap(const QImage& picture, ColorRef colour, int margin);
