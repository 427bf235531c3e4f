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
    // The first record fitted into the cell; the marked placeholder when the
    // drawing is too large for a board; null when the file cannot be read (the
    // board then shows its stock picture, as for any thumbnail it cannot make).
    QImage thumbnail;
    // The first record holds a whole trace.
    bool valid = false;
    // Not read: too large for a board (tooLargeForBoard).
    bool tooLarge = false;
};

// The largest drawing file a board reads for its thumbnail. Reading and
// drawing a file costs time in proportion to its bytes: one of this size takes
// about a second, one of 50 MB most of a minute, which no board waits for.
inline constexpr qint64 kBoardDrawingBytes = qint64(4) * 1024 * 1024;

// The most memory reading and drawing a file of `fileBytes` bytes holds at once.
qint64 drawingFileMemory(qint64 fileBytes);

// Whether a drawing file of `fileBytes` bytes is too large for a board: beyond
// kBoardDrawingBytes, or needing more than the whole decode budget. Such a
// file is not read for the board: it shows the marked placeholder at once,
// and still opens when chosen.
bool tooLargeForBoard(qint64 fileBytes);

// The marked placeholder of a drawing too large for a board: a width x height
// picture, hatched in grey within a grey frame, that no thumbnail looks like.
QImage tooLargePlaceholder(int width, int height);

// The file read once, its first record drawn into a width x height thumbnail.
// A drawing too large for a board is not read (tooLarge): the thumbnail is the
// marked placeholder.
DrawingFileLook lookAtDrawingFile(const QString& path, int width, int height);

// Whether the file reads as a drawing with a trace, read once within the
// budget; a drawing larger than the whole budget waits to be read alone, as a
// picture a user opens does.
bool drawingFileIsValid(const QString& path);
