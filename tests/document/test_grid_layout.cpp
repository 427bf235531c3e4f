/*
 * Tests the grid drawn over a frame and the frame's handles. The shapes come in a fixed order:
 * four sides (dgT, dgR, dgB, dgL), then four corners (c12 to c41), then inner lines named gh2…ghN
 * and gv2…gvN. A frame is built from margins at a display scale. Shapes turn into EnsREP records,
 * and dropping a handle moves the frame's edges, which read back as margins in document pixels.
 */
#include "document/window/GridLayout.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace gridlayout;

namespace {

// Keeps the shapes' own order, so the comparisons also check that order.
QStringList namesOf(const std::vector<Shape>& shapes, const QString& prefix)
{
    QStringList out;
    for (const Shape& s : shapes)
        if (s.name.startsWith(prefix))
            out << s.name;
    return out;
}

// Gives the first shape of that name, or nullptr.
const Shape* named(const std::vector<Shape>& shapes, const QString& name)
{
    for (const Shape& s : shapes)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace

TEST(GridLayout, InnerLinesAreNamedFromTwoToTheDivisions)
{
    const Frame frame{10, 20, 410, 220}; // x0, y0, x1, y1
    const auto shapes = shapesOf(frame, 8);
    const QStringList h{"gh2", "gh3", "gh4", "gh5", "gh6", "gh7", "gh8"};
    const QStringList v{"gv2", "gv3", "gv4", "gv5", "gv6", "gv7", "gv8"};
    EXPECT_EQ(namesOf(shapes, "gh"), h);
    EXPECT_EQ(namesOf(shapes, "gv"), v);
    // The frame first, in its order.
    EXPECT_EQ(shapes[0].name, "dgT");
    EXPECT_EQ(shapes[7].name, "c41");
    // Line k lies (k − 1)/8 of the way across: gh2 at 20 + 200/8 = 45, gv8 at 10 + 7·400/8 = 360.
    EXPECT_EQ(named(shapes, "gh2")->box, QRect(10, 45, 400, 1));
    EXPECT_EQ(named(shapes, "gv8")->box, QRect(360, 20, 1, 200));
}

TEST(GridLayout, TwoDivisionsCrossInTheMiddle)
{
    // The halves truncate: 101/2 puts gv2 at x = 50, and 51/2 puts gh2 at y = 25.
    const auto shapes = shapesOf(Frame{0, 0, 101, 51}, 2);
    EXPECT_EQ(namesOf(shapes, "g"), (QStringList{"gh2", "gv2"}));
    EXPECT_EQ(named(shapes, "gh2")->box, QRect(0, 25, 101, 1));
    EXPECT_EQ(named(shapes, "gv2")->box, QRect(50, 0, 1, 51));
}

TEST(GridLayout, DivisionsOutOfRangeAreBounded)
{
    struct Case {
        int asked, drawn;
    } cases[] = {{0, 2}, {-5, 2}, {1, 2}, {2, 2}, {99, 99}, {150, 99}};
    for (const Case& c : cases) {
        EXPECT_EQ(boundedDivisions(c.asked), c.drawn) << c.asked;
        EXPECT_EQ(namesOf(shapesOf(Frame{0, 0, 300, 300}, c.asked), "gh").size(), c.drawn - 1) << c.asked;
    }
}

TEST(GridLayout, FrameAndCornersAtAScale)
{
    // Margins 9, 9, 11, 129 at half scale on a 420 x 540 picture.
    const Frame f = frameOf(9, 9, 11, 129, 0.5, QSize(420, 540));
    // Margins are scaled and truncated (9 → 4, 11 → 5, 129 → 64). The right and bottom ones are
    // then taken off the picture size: 420 − 4 = 416, 540 − 64 = 476.
    EXPECT_EQ(f.x0, 4);
    EXPECT_EQ(f.y0, 5);
    EXPECT_EQ(f.x1, 416);
    EXPECT_EQ(f.y1, 476);
    const auto shapes = shapesOf(f, 8);
    struct Case {
        const char* name;
        QRect box;
    } cases[] = {
        {"dgT", QRect(7, 5, 406, 3)},   {"dgR", QRect(413, 8, 3, 465)}, {"dgB", QRect(7, 473, 406, 3)},
        {"dgL", QRect(4, 8, 3, 465)},   {"c12", QRect(412, 4, 5, 5)},   {"c23", QRect(412, 472, 5, 5)},
        {"c34", QRect(3, 472, 5, 5)},   {"c41", QRect(3, 4, 5, 5)},
    };
    for (const Case& c : cases) {
        const Shape* s = named(shapes, c.name);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->box, c.box) << c.name;
    }
    const EnsREP records = recordsOf(shapes);
    // Records follow the shape order, so index 4 is the first corner, c12.
    EXPECT_EQ(records[4].Nom, "c12");
    EXPECT_EQ(records[4].X, 412);
    EXPECT_EQ(records[4].Largeur, 5);
    EXPECT_EQ(records[4].Y, 4);
    EXPECT_EQ(records[4].Hauteur, 5);
}

TEST(GridLayout, DroppedHandlesMoveTheirEdges)
{
    const QSize picture(400, 300);
    const Frame start = frameOf(10, 20, 30, 40, 1.0, picture); // 10, 30, 380, 260
    struct Case {
        const char* shape;
        int handle;
        std::array<int, 4> margins; // left, right, top, bottom
    } cases[] = {
        {"dgT", 1, {10, 20, 50, 40}},  {"dgR", 2, {10, 100, 30, 40}}, {"dgB", 3, {10, 20, 30, 250}},
        {"dgL", 4, {300, 20, 30, 40}}, {"c12", 5, {10, 100, 50, 40}}, {"c23", 6, {10, 100, 30, 250}},
        {"c34", 7, {300, 20, 30, 250}}, {"c41", 8, {300, 20, 50, 40}}, {"gh3", 1, {10, 20, 50, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handleOf(c.shape), c.handle) << c.shape;
        // Each handle is dropped at (300, 50). Sides move one edge and corners two; gh3 behaves
        // like the top side.
        const Frame f = moved(start, handleOf(c.shape), QPoint(300, 50));
        EXPECT_EQ(marginsOf(f, 1.0, picture), c.margins) << c.shape;
    }
    // At a scale the margins are document pixels again.
    const Frame half = moved(frameOf(10, 20, 30, 40, 0.5, picture), 5, QPoint(350, 25));
    // On screen, (350, 25) puts the right edge 50 from the picture's edge and the top edge at 25.
    // At half scale these read as 100 and 50 document pixels.
    EXPECT_EQ(marginsOf(half, 0.5, picture), (std::array<int, 4>{10, 100, 50, 40}));
}
