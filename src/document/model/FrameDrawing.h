#pragma once

#include "document/model/Layer.h"

#include "pictures/Colours.h"

#include <QImage>

// The colour of the frames of the layers associated with the current one.
inline constexpr ColorRef kAssociatedFrameColour = 0x008000; // dark green

// Draws a layer's frame onto the display picture, inverting what lies below
// (the colour is combined with "not xor", so drawing the same frame twice
// restores the picture): the four sides P1-P3, P1-P6, P3-P8 and P6-P8 in the pen
// width, and a blue square of 8 x 8 pixels centred on each of P1..P8.
void DessinerCadre(QImage& picture, const FramePoints& frame, ColorRef colour, int penWidth);
