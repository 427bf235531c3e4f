#include "document/model/HandleGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace handles;

namespace {

FramePoints frameOf(int x, int y, int width, int height)
{
    Insv layer;
    layer.Image = QImage(width, height, QImage::Format_RGB32);
    layer.X = x;
    layer.Y = y;
    return FramePoints::of(layer);
}

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// A 200 x 100 layer at (100, 100): corners (100, 100), (300, 100), (100, 200),
// (300, 200); centre (200, 150).
const FramePoints kFrame = frameOf(100, 100, 200, 100);

} // namespace

TEST(HandleHitTest, CodesOfTheFrame)
{
    const HitRules both{false, true, true};
    const HitRules noRotation{false, false, true};
    const HitRules noResize{false, true, false};
    const HitRules vectorOnly{true, false, false};
    struct Case {
        QPoint p;
        HitRules rules;
        int zone;
        int code;
    } cases[] = {
        {{150, 120}, both, kInside, 40},
        {{300, 200}, both, 8, 50},
        {{200, 100}, both, 2, 51},
        {{100, 150}, both, 4, 53},
        {{300, 150}, both, 5, 53},
        {{200, 200}, both, 7, 51},
        {{95, 95}, both, 1, 50},
        {{94, 100}, both, kOutside, 41}, // 6 pixels off P1: out of reach, up-left
        {{350, 150}, both, kOutside, 45}, // exactly right of the centre
        {{350, 150}, noRotation, kOutside, 40},
        {{300, 200}, noResize, 8, 40},   // a picture layer's handle then moves
        {{300, 200}, vectorOnly, 8, 50}, // a vector layer's always resizes
        {{350, 150}, vectorOnly, kOutside, 45},
        {{200, 150}, both, kInside, 40},
    };
    for (const Case& c : cases) {
        const Hit hit = hitTest(kFrame, c.p, c.rules);
        EXPECT_EQ(hit.zone, c.zone) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(hit.code, c.code) << c.p.x() << "," << c.p.y();
    }
}

TEST(HandleHitTest, OverlappingHandlesGiveTheHigherOne)
{
    const FramePoints small = frameOf(100, 100, 8, 8);
    EXPECT_EQ(zoneAt(small, {102, 100}), 4); // P1, P2 and P4 in reach
    EXPECT_EQ(zoneAt(small, {103, 103}), 8); // all but P3, P6, P7 in reach
    EXPECT_EQ(hitTest(small, {103, 103}, {false, true, true}).code, 50);
}

TEST(HandleHitTest, RotationSectorsAtTheirBounds)
{
    // The angle in degrees (y downwards) and the code on each side of a bound.
    const std::pair<int, int> cases[] = {
        {0, 45},   {23, 45},  {24, 48},  {68, 48},  {69, 47},  {113, 47}, {114, 46}, {158, 46}, {159, 44},
        {203, 44}, {204, 41}, {248, 41}, {249, 42}, {293, 42}, {294, 43}, {338, 43}, {339, 45}, {90, 47},
        {270, 42}, {180, 44},
    };
    const QPoint centre(200, 150);
    for (const auto& [degrees, code] : cases) {
        const double a = degrees * kRadiansPerDegree;
        const QPoint p(centre.x() + int(std::lround(1000 * std::cos(a))),
                       centre.y() + int(std::lround(1000 * std::sin(a))));
        EXPECT_EQ(rotationCode(centre, p), code) << degrees;
        EXPECT_EQ(hitTest(kFrame, p, {false, true, false}).code, code) << degrees;
    }
    EXPECT_EQ(rotationCode(centre, centre), 40);
}

TEST(HandleResize, EachHandleMovesItsCornersOrSide)
{
    struct Case {
        int zone;
        QPoint pointer;
        bool keepRatio;
        QPoint p1, p3, p6, p8;
    } cases[] = {
        {1, {50, 80}, false, {50, 80}, {300, 80}, {50, 200}, {300, 200}},
        {2, {777, 60}, false, {100, 60}, {300, 60}, {100, 200}, {300, 200}},
        {3, {350, 90}, false, {100, 90}, {350, 90}, {100, 200}, {350, 200}},
        {4, {40, 999}, false, {40, 100}, {300, 100}, {40, 200}, {300, 200}},
        {5, {350, -5}, false, {100, 100}, {350, 100}, {100, 200}, {350, 200}},
        {6, {60, 260}, false, {60, 100}, {300, 100}, {60, 260}, {300, 260}},
        {7, {0, 230}, false, {100, 100}, {300, 100}, {100, 230}, {300, 230}},
        {8, {400, 250}, false, {100, 100}, {400, 100}, {100, 250}, {400, 250}},
        // Shift: the corner runs along the diagonal through the opposite corner.
        {8, {400, 170}, true, {100, 100}, {400, 100}, {100, 250}, {400, 250}},
        {1, {0, 0}, true, {0, 50}, {300, 50}, {0, 200}, {300, 200}},
        // A side handle ignores Shift.
        {5, {350, 0}, true, {100, 100}, {350, 100}, {100, 200}, {350, 200}},
    };
    for (const Case& c : cases) {
        ResizeDrag drag;
        ASSERT_TRUE(drag.begin(kFrame, c.zone));
        const FramePoints f = drag.frameFor(c.pointer, c.keepRatio);
        EXPECT_EQ(f.P[0], c.p1) << "zone " << c.zone;
        EXPECT_EQ(f.P[2], c.p3) << "zone " << c.zone;
        EXPECT_EQ(f.P[5], c.p6) << "zone " << c.zone;
        EXPECT_EQ(f.P[7], c.p8) << "zone " << c.zone;
        EXPECT_EQ(f, withMiddles(f)) << "zone " << c.zone;
    }
    ResizeDrag none;
    EXPECT_FALSE(none.begin(kFrame, 0));
    EXPECT_FALSE(none.begin(kFrame, kInside));
}

TEST(HandleResize, AFlatFrameNeverDividesByZero)
{
    // Every side of a frame without width is vertical or a point: no slope meets
    // another, and no handle lies apart from its opposite on the x axis.
    FramePoints flat;
    flat.P = {QPoint(100, 100), QPoint(100, 100), QPoint(100, 100), QPoint(100, 150),
              QPoint(100, 150), QPoint(100, 200), QPoint(100, 200), QPoint(100, 200)};
    flat.centre = QPoint(100, 150);
    for (int zone = 1; zone <= 8; ++zone) {
        ResizeDrag drag;
        ASSERT_TRUE(drag.begin(flat, zone));
        const FramePoints f = drag.frameFor({150, 250}, true);
        for (const QPoint& p : f.P) {
            EXPECT_GE(p.x(), 0) << zone;
            EXPECT_LE(p.x(), 150) << zone;
            EXPECT_GE(p.y(), 100) << zone;
            EXPECT_LE(p.y(), 250) << zone;
        }
    }
}

TEST(HandleRotation, PointerAngleAndItsSnap)
{
    const QPoint c(200, 150);
    EXPECT_FLOAT_EQ(pointerAngle(c, {300, 150}, 9), 0.0f);
    EXPECT_NEAR(pointerAngle(c, {200, 250}, 9), std::numbers::pi / 2, 1e-6);  // below
    EXPECT_NEAR(pointerAngle(c, {200, 50}, 9), -std::numbers::pi / 2, 1e-6);  // above
    EXPECT_NEAR(pointerAngle(c, {100, 150}, 9), std::numbers::pi, 1e-6);
    // Crossing the centre keeps the last angle.
    EXPECT_FLOAT_EQ(pointerAngle(c, c, 0.75f), 0.75f);

    const std::pair<double, int> snaps[] = {
        {10, 360}, {22.4, 360}, {23, 22}, {44, 22}, {45, 45}, {50, 45}, {68, 67},  {90, 90},
        {112.6, 112}, {180, 180}, {-180, 180}, {300, 292}, {359, 337}, {-10, 337}, {-90, 270}, {360, 360},
    };
    for (const auto& [degrees, snapped] : snaps)
        EXPECT_NEAR(snappedAngle(float(degrees * kRadiansPerDegree)) / kRadiansPerDegree, snapped, 1e-3) << degrees;
}

TEST(HandleRotation, TurnedFrameKeepsRadiusAndCentre)
{
    const FramePoints f = turnedFrame(kFrame, kFrame.centre, float(std::numbers::pi / 2));
    // A quarter turn clockwise on screen: the top-left corner goes top-right.
    EXPECT_EQ(f.P[0], QPoint(250, 50));
    EXPECT_EQ(f.P[2], QPoint(250, 250));
    EXPECT_EQ(f.P[7], QPoint(150, 250));
    EXPECT_EQ(f.centre, kFrame.centre);
}

TEST(HandleKeys, StepAtAZoom)
{
    struct Case {
        int step;
        double ratio;
        int moved;
    } cases[] = {
        {1, 1, 1}, {5, 1, 5}, {10, 1, 10}, {50, 1, 50}, {-1, 1, -1},
        // Zoom 50: a step of 1 grows, any other one shrinks.
        {1, 2, 2}, {-1, 2, -2}, {10, 2, 5}, {5, 2, 2}, {50, 2, 25},
        // Zoom 200: every step is divided by the ratio.
        {1, 0.5, 2}, {10, 0.5, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyboardStep(c.step, c.ratio), c.moved) << c.step << " at " << c.ratio;
}

TEST(HandleMagnetism, EdgesCatchTheFirstLineMadeWithinReach)
{
    struct Case {
        int layerX;
        std::vector<int> vertical;
        int releaseX;
    } cases[] = {
        {106, {100}, 194},     // left edge 6 pixels off: caught
        {110, {100}, 190},     // 10 pixels: still caught
        {111, {100}, 200},     // 11: not
        {103, {100, 104}, 197}, // two in reach: the first made wins
        {103, {104, 100}, 201},
        {0, {55}, 205},        // the centre (50) when the left edge is far
        {0, {95}, 195},        // the right edge (100) last
        {0, {5, 95}, 205},     // the left edge before the right one
    };
    for (const Case& c : cases) {
        const LayerEdges edges = edgesOnScreen(c.layerX, 300, 100, 40, 1.0);
        const QPoint moved = magnetised({200, 200}, edges, SnapLines{c.vertical, {}});
        EXPECT_EQ(moved, QPoint(c.releaseX, 200)) << c.layerX;
    }
    // Horizontally the same: top, centre, bottom; at zoom 50 the edges are on screen.
    const LayerEdges half = edgesOnScreen(100, 212, 100, 40, 0.5);
    EXPECT_EQ(half.y, (std::array<int, 3>{106, 116, 126}));
    EXPECT_EQ(magnetised({10, 10}, half, SnapLines{{}, {100}}), QPoint(10, 4));
    EXPECT_EQ(magnetised({10, 10}, half, SnapLines{{}, {120}}), QPoint(10, 14));
}
