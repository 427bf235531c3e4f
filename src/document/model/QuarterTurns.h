#pragma once

#include "pictures/Pixels.h"

#include <QImage>
#include <QString>

#include <functional>

class Document;

// The four exact turns of a layer. out(r, c) is the result at row r, column c of
// a source of H rows and W columns.
enum class QuarterTurn {
    Clockwise,        // W x H result, out(r, c) = src(H - 1 - c, r)
    CounterClockwise, // W x H result, out(r, c) = src(c, W - 1 - r)
    UpsideDown,       // mirror about the horizontal axis, out(r, c) = src(H - 1 - r, c)
    LeftRight,        // mirror about the vertical axis, out(r, c) = src(r, W - 1 - c)
};

// The picture (any 32-bit format) and the mask under the turn. A null picture or
// an empty mask when the source is one.
QImage quarterTurned(const QImage& picture, QuarterTurn turn);
Trans quarterTurned(const Trans& mask, QuarterTurn turn);

// The turn of the three arguments the turn and flip commands pass: kind "ROT"
// with angle 90 (clockwise) or -90, kind "RET" with axis 1 (horizontal axis) or
// 0 (vertical axis). False for any other combination.
bool quarterTurnOf(int axis, int angle, const QString& kind, QuarterTurn& turn);
// The code the vector layers take for that turn: 1 horizontal axis, 2 vertical
// axis, 3 clockwise, 4 counter-clockwise.
int vectorTurnCode(QuarterTurn turn);

// Turns or mirrors the current layer of the document. A vector layer goes to
// `vectorTurn` with its code and nothing else happens here. A picture layer has
// its picture, at picture, outline picture and mask mapped in memory first, then
// its four work files replaced together; a quarter turn keeps the layer's centre
// (X += (W' - H') div 2 ... see the position rule in the source). When a file
// cannot be written the layer and its files stay as they were, false with the
// reason. False without a current layer above the background.
bool PivoterRetourner(Document& doc, QuarterTurn turn, const std::function<void(int code)>& vectorTurn,
                      QString* error = nullptr);
