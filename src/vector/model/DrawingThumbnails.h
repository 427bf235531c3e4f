#pragma once

#include "records/DrawingRecords.h"
#include "widgets/BoardLayout.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Thumbnails of drawings: a drawing text rendered into a small white picture.
// Safe to call from worker threads (boards make their thumbnails there).

// Where a drawing of box W x H is drawn in a w x h thumbnail: fitted to the
// height when it is relatively taller than the thumbnail, else to the width,
// centred (one pixel past the centre, as the boards place it) and drawn at
// `scale` = drawn height / H - 0.01. `empty` when the box has no size.
struct VignetteFit {
    QSize drawn;
    int left = 0;
    int top = 0;
    float scale = 0;
    bool empty = true;
};
VignetteFit ajusterVignette(int boxWidth, int boxHeight, int width, int height);

// V_PeindreVignette: `picture` (made `size` when it is not) filled white, framed
// in black unless `framed` is false; every drawing point p of each trace with a
// curve drawn at (p - the drawing's box origin) × scale + offset, black, one
// pixel wide.
void V_PeindreVignette(const icVTG& drawing, QImage& picture, QSize size, float scale, QPoint offset = QPoint(),
                       bool framed = false);

// The first record of a drawing text (plain .vtg text), as the thumbnails draw
// it; an empty record when the text holds none.
icVTG firstDrawingRecord(const QString& text);

// V_DessinerVignette: a new white w x h picture holding the drawing of the text
// (plain .vtg text) fitted and centred; white when the drawing has no box.
// `framed` frames the rendered drawing. Null when the size is not acceptable.
QImage V_DessinerVignette(const QString& text, int width, int height, bool framed = false);
// The same for a drawing record already read (the first record of its text).
QImage V_DessinerVignette(const icVTG& record, int width, int height, bool framed = false);

// V_DessinerVignetteEchelle: a new white w x h picture with the drawing drawn at
// `scale` from the top-left corner (moved by `offset`), its traces plain in the
// plain-view colour.
QImage V_DessinerVignetteEchelle(const QString& text, float scale, int width, int height, QPoint offset = QPoint());

// The thumbnail panel of the editor (scbVTG): cells of 83 x 107 pixels, 87 and
// 111 pixels apart, the first column 2 pixels from the left; Trunc(width / 91)
// columns, never fewer than one.
struct VignettePanel {
    static constexpr int kCellWidth = 83;
    static constexpr int kCellHeight = 107;
    static constexpr int kPitchX = 87;
    static constexpr int kPitchY = 111;
    static constexpr int kLeft = 2;
    static constexpr int kColumnStep = 91;
};
BoardSpacing vignettePanelSpacing();

// The board of .vtg files of the file panel: 170-pixel cells 10 apart from
// (25, 25), Trunc((width - 25) / 180) columns, never fewer than one.
inline constexpr int kDrawingFileCell = 170;
BoardSpacing drawingFileBoardSpacing();
