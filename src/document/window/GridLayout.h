#pragma once

#include "pictures/Colours.h"
#include "records/MarkRecords.h"

#include <QRect>
#include <QString>

#include <array>
#include <vector>

// The drawing grid laid over a document's picture: a frame inset by four
// margins, corner handles, and the inner lines dividing it into equal rows and
// columns. Positions are pixels of the displayed picture (the scale applied and
// truncated); margins are document pixels.
namespace gridlayout {

// The grid values in the order a document keeps them.
enum Value { kDivisions = 0, kLeft, kRight, kTop, kBottom, kColour };
using Values = std::array<int, 6>;

constexpr int kMinDivisions = 2;
constexpr int kMaxDivisions = 99;

// The divisions actually drawn: within 2 to 99 whatever the box holds.
int boundedDivisions(int divisions);

struct Shape {
    QString name; // "dgT", "dgR", "dgB", "dgL", "c12", "c23", "c34", "c41", "gh2"…, "gv2"…
    QRect box;    // on the picture
};

// The frame's edges on the picture.
struct Frame {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The frame of margins given in document pixels at that scale on a picture of
// that size.
Frame frameOf(int left, int right, int top, int bottom, double scale, QSize picture);

// The shapes of a frame divided n ways, in the order they are made: the four
// sides, the four corners, the horizontal lines, the vertical lines.
std::vector<Shape> shapesOf(const Frame& frame, int divisions);

// The handle number of a frame shape: 1 "dgT", 2 "dgR", 3 "dgB", 4 "dgL",
// 5 "c12", 6 "c23", 7 "c34", 8 "c41"; any other name counts as 1.
int handleOf(const QString& name);

// The frame with the edges of that handle moved to the drop point (picture
// pixels): x sets left or right, y sets top or bottom.
Frame moved(Frame frame, int handle, QPoint drop);

// The margins (left, right, top, bottom, document pixels) of a frame on a
// picture of that size at that scale.
std::array<int, 4> marginsOf(const Frame& frame, double scale, QSize picture);

// The grid records of the shapes (name, left, width, top, height).
EnsREP recordsOf(const std::vector<Shape>& shapes);

} // namespace gridlayout
