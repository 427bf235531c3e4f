/*
 * Lays the drawing grid out on the displayed picture from four margins and a division count, and
 * turns a dragged handle back into margins. frameOf scales the margins into frame edges and
 * shapesOf builds the side, corner and line rectangles from that frame. handleOf and moved apply a
 * drag of a named shape to the frame, and marginsOf converts the new frame back to document
 * pixels. recordsOf copies the shapes into grid records.
 */
#include "document/window/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace gridlayout {

namespace {
// Both truncate, so a round trip can lose a pixel: 7 at scale 0.5 gives 3, and back gives 6.
int scaled(int value, double scale) { return int(std::trunc(value * scale)); }
// A non-positive scale returns the value unchanged.
int unscaled(int value, double scale) { return scale > 0 ? int(std::trunc(value / scale)) : value; }
} // namespace

int boundedDivisions(int divisions) { return std::clamp(divisions, kMinDivisions, kMaxDivisions); }

Frame frameOf(int left, int right, int top, int bottom, double scale, QSize picture)
{
    Frame f;
    // Left 10 and right 20 at scale 0.5 on a 400-wide picture give x0 5 and x1 390.
    f.y0 = scaled(top, scale);
    f.x1 = picture.width() - scaled(right, scale);
    f.y1 = picture.height() - scaled(bottom, scale);
    f.x0 = scaled(left, scale);
    return f;
}

std::vector<Shape> shapesOf(const Frame& f, int divisions)
{
    const int n = boundedDivisions(divisions);
    std::vector<Shape> out;
    out.reserve(8 + 2 * (n - 1));
    // The arguments run left, width, height, top, not in QRect's order.
    const auto add = [&out](const char* name, int left, int width, int height, int top) {
        out.push_back({QLatin1String(name), QRect(left, top, width, height)});
    };
    // Sides are 3 pixels thick and stop 3 short of each corner, which the corner squares cover.
    add("dgT", f.x0 + 3, f.x1 - f.x0 - 6, 3, f.y0);
    add("dgR", f.x1 - 3, 3, f.y1 - f.y0 - 6, f.y0 + 3);
    add("dgB", f.x0 + 3, f.x1 - f.x0 - 6, 3, f.y1 - 3);
    add("dgL", f.x0, 3, f.y1 - f.y0 - 6, f.y0 + 3);
    // 5×5 squares overlapping each corner of the frame.
    add("c12", f.x1 - 4, 5, 5, f.y0 - 1);
    add("c23", f.x1 - 4, 5, 5, f.y1 - 4);
    add("c34", f.x0 - 1, 5, 5, f.y1 - 4);
    add("c41", f.x0 - 1, 5, 5, f.y0 - 1);
    // Four divisions of a 100-high frame put gh2, gh3 and gh4 at y0 + 25, 50 and 75; names start
    // at 2.
    const double stepY = double(f.y1 - f.y0) / n;
    const double stepX = double(f.x1 - f.x0) / n;
    for (int i = 1; i < n; ++i)
        out.push_back({QStringLiteral("gh") + QString::number(i + 1),
                       QRect(f.x0, f.y0 + int(std::trunc(i * stepY)), f.x1 - f.x0, 1)});
    for (int i = 1; i < n; ++i)
        out.push_back({QStringLiteral("gv") + QString::number(i + 1),
                       QRect(f.x0 + int(std::trunc(i * stepX)), f.y0, 1, f.y1 - f.y0)});
    return out;
}

int handleOf(const QString& name)
{
    static const char* const names[] = {"dgT", "dgR", "dgB", "dgL", "c12", "c23", "c34", "c41"};
    for (int i = 0; i < 8; ++i)
        if (name == QLatin1String(names[i]))
            return i + 1;
    // An unknown name moves the top side.
    return 1;
}

Frame moved(Frame f, int handle, QPoint drop)
{
    // A corner moves two edges: 5 top and right, 6 right and bottom, 7 bottom and left, 8 left and
    // top.
    const bool top = handle == 1 || handle == 5 || handle == 8;
    const bool right = handle == 2 || handle == 5 || handle == 6;
    const bool bottom = handle == 3 || handle == 6 || handle == 7;
    const bool left = handle == 4 || handle == 7 || handle == 8;
    if (top)
        f.y0 = drop.y();
    if (right)
        f.x1 = drop.x();
    if (bottom)
        f.y1 = drop.y();
    if (left)
        f.x0 = drop.x();
    return f;
}

std::array<int, 4> marginsOf(const Frame& f, double scale, QSize picture)
{
    // Margins are measured from the picture's edges, then taken back to document pixels.
    return {unscaled(f.x0, scale), unscaled(picture.width() - f.x1, scale), unscaled(f.y0, scale),
            unscaled(picture.height() - f.y1, scale)};
}

EnsREP recordsOf(const std::vector<Shape>& shapes)
{
    EnsREP out;
    out.reserve(shapes.size());
    for (const Shape& s : shapes) {
        ElemREP r;
        r.Nom = s.name;
        r.X = s.box.left();
        r.Largeur = s.box.width();
        r.Y = s.box.top();
        r.Hauteur = s.box.height();
        out.push_back(r);
    }
    return out;
}

} // namespace gridlayout
