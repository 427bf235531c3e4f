#pragma once

#include <QPoint>

#include <vector>

// The program's own cursors. The number a drawing surface shows is its tool mode,
// so the numbers never change; the pictures are resources named after the cursor
// (":/cursors/<name>.png"), drawn by tools/drawpictures.
enum class CursorShape {
    Pen,        // trace tools: a pen nib, hot spot at its tip
    Arrow,      // selection states: an arrow, hot spot at its tip
    Hand,       // move the view
    Cross,      // precise placing: a cross, hot spot at its centre
    Move,       // move a layer: four arrows
    Rotate,     // rotation handles
    ResizeNwse, // resize along the "\" diagonal
    ResizeNs,   // resize vertically
    ResizeWe,   // resize horizontally
    Pot,        // paint pot, hot spot at the drop
    Pipette,    // colour picker, hot spot at the tip
    Scissors,
    Weld,
    Eraser,
};

struct CursorEntry {
    int number;
    const char* name;
    CursorShape shape;
    char badge;      // a small sign drawn beside the shape ('\0' for none): + - x i j > * o # t
    bool active;     // the "something under the pointer" variant, drawn in the active colour
};

// The 55 cursors, by number.
const std::vector<CursorEntry>& cursorCatalogue();
const CursorEntry* findCursor(int number);

// Hot spot of a shape on the 32 x 32 picture.
QPoint cursorHotSpot(CursorShape shape);
