#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// The file panel's board of drawing files: each file is read once, on a board
// worker, for both its thumbnail and whether it reads as a drawing. Reading a
// drawing holds memory in proportion to its file (its bytes, its text, its
// points, the paths painted): each reading holds its share of the decode budget
// the picture boards share (pictures/DecodeBudget.h) while it lasts, so the
// workers together stay within that one budget. Nothing read is kept.

// What one reading of a drawing file gives.
struct DrawingFileLook {
    // The first record fitted into the cell; null when the file cannot be read
    // or the drawing is too large to draw within the budget (the board then
    // shows its stock picture, as for any thumbnail it cannot make).
    QImage thumbnail;
    // The first record holds a whole trace.
    bool valid = false;
    // Not read: drawing it would hold more than the whole budget.
    bool tooLarge = false;
};

// The most memory reading and drawing a file of `fileBytes` bytes holds at once.
qint64 drawingFileMemory(qint64 fileBytes);

// The file read once, its first record drawn into a width x height thumbnail.
// A drawing that would need more than the whole budget is not read (tooLarge).
DrawingFileLook lookAtDrawingFile(const QString& path, int width, int height);

// Whether the file reads as a drawing with a trace, read once within the
// budget; a drawing larger than the whole budget waits to be read alone, as a
// picture a user opens does.
bool drawingFileIsValid(const QString& path);
