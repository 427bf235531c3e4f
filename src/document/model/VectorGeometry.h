#pragma once

#include "records/DrawingRecords.h"
#include "records/ElementList.h"

// Geometric changes of a vector layer's drawing that move its drawing points and
// its element list together. Each works on the first record of the drawing: its
// traces' drawing points, the clicks of header string 3 and the bounding box of
// header string 4 ("w!h!x!y"). Screen points are left to the caller. Clicks are
// offsets from the centre of the rendered picture, which is the centre of the
// bounding box.
//
// The first click of a list is the one that makes the outside of the outline
// transparent when it is a transparent-zone click (kind 0): whenever a change
// rewrites the box, such a first click moves to 3 units inside the new top-left
// corner. A first click of any other kind stays where the change put it, and an
// empty list stays empty.
namespace vectorgeometry {

// Scales to a rendered size of newWidth x newHeight (the box plus 20): drawing
// points and clicks are multiplied by (newWidth - 20) / w and (newHeight - 20) / h
// (an empty side keeps its scale 1); the box becomes |newWidth - 20| x
// |newHeight - 20| centred on the origin.
void resize(EqVTG& drawing, int newWidth, int newHeight);

// Turns points and clicks by the angle (radians) about the origin, then measures
// the turned traces (drawn with a 1-pixel pen) and shifts points and clicks so
// that the content is centred on the origin again; the box becomes the content's
// size centred on the origin. A drawing without content is only turned.
void rotate(EqVTG& drawing, float angle);

// Flips (mode 1 top to bottom, 2 left to right) or turns by a quarter (mode 3:
// (x, y) -> (cx - (y - cy), cy + (x - cx)); mode 4 the other way) about the box
// centre (cx, cy). The quarter turns swap the box's width and height about the
// same centre. Other modes change nothing.
void flip(EqVTG& drawing, int mode);

// The clicks of a drawing whose traces were moved by the offset (drawing
// units) and whose box header string 4 already holds: each click moves by the
// offset, so that it stays on the zone it was made on, and a transparent-zone
// first click goes 3 units inside the box's top-left corner.
void moveClicks(EqVTG& drawing, PointS offset);

} // namespace vectorgeometry
