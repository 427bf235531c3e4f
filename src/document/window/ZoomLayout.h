#pragma once

#include <QRect>
#include <QSize>

// The arithmetic of the document zoom: the percent the zoom controls show, the
// size of the display picture at a scale, and where the picture lies in the
// scroll box that shows it. Scales are singles, as the document keeps them, so
// that a percent computed from a scale is the one the user expects (1.95 gives
// 195, where a double would give 194).
namespace zoom {

constexpr int kMinimum = 20;  // percent
constexpr int kMaximum = 500;
// The part of the scroll box's height a horizontal scroll bar takes.
constexpr int kScrollBarAllowance = 22;
// The margin kept around a document fitted into the scroll box.
constexpr int kFitMargin = 10;

// The percent as the zoom controls hold it: clamped to 20..500.
int clampPercent(int percent);

// The percent of a scale, truncated (the percent a fit gives the controls).
int truncatedPercent(float scale);
// The percent of a scale, rounded halves to even (a new document's zoom).
int roundedPercent(float scale);

// The zoom by whole hundreds from `position`: up (1) to the next hundred, down
// (-1) to the hundred below (from a multiple of 100, the one before it). Without
// a direction (0) `newValue` is taken: 0 gives 100, above 500 gives 500. The
// result is clamped as the zoom controls clamp it.
int byHundreds(int position, int direction, int newValue = 0);

// The scale that fits the whole document into the box, less 10 pixels each way.
float fitDocumentScale(QSize document, QSize box);
// The scale that fits a layer's picture into the box, less the margin percent
// (taken from the tighter of the two directions). 0 for an empty picture.
float fitLayerScale(QSize layer, QSize box, int marginPercent);

// The size of the display picture: Trunc(document size x scale), at least 1 x 1.
QSize displaySize(QSize document, float scale);

// Where the display picture lies in the scroll box, for one direction.
struct AxisPlacement {
    bool centred = false; // the box is larger: the picture is centred, no scrolling
    int offset = 0;       // centred: the picture's offset in the box
    int scroll = 0;       // not centred: the scroll position wanted (the scroll bar clamps it)
};

struct Placement {
    QSize picture; // the display picture's size
    AxisPlacement horizontal;
    AxisPlacement vertical;
};

// Lays the document out at `scale` in a box of `box` (its outer size). A picture
// the box holds is centred; a larger one is scrolled so that the centre of
// `currentLayer` (its place and size in document pixels) lies in the middle of
// the visible part, a scroll bar's height being kept out of the box's height.
// Vertically the picture counts as held when it is no higher than the box,
// horizontally only when it is narrower.
Placement place(QSize document, float scale, QSize box, QRect currentLayer);

} // namespace zoom
