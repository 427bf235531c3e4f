// The transformation engine on a 100 x 100 upright frame at (0, 0) holding one
// selected anchor at its centre: the handle drags with and without Shift and
// Alt, rotations, the numeric transformation, the refused steps, and where a
// press falls in the frame.
#include "EditorFixtures.h"

#include "vector/edits/SelectionOps.h"
#include "vector/edits/TransformEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace editorfixtures;

// Mutable access to the first drawing's traces, used both by framed and by the assertions.
Tracet& traces(VectorEditorState& s) { return s.DessinVtg.front().Traces; }

// The drawing and frame every case starts from: one anchor at (50, 50) with
// handles on it, framed by (left, top) - (right, bottom).
VectorEditorState framed(Tracet drawing, float left, float top, float right, float bottom,
                         std::vector<std::pair<std::int32_t, std::int32_t>> moved)
{
    VectorEditorState s;
    traces(s) = std::move(drawing);
    s.CadreTransfVtg = construireCadre(left, top, right, bottom, s.vue());
    s.PointsTransf = std::move(moved);
    // Runs last because it reads both the frame and PointsTransf; each (trace, point) pair stands
    // for that anchor's three points, as the flat-frame case shows pairs (0, 1) and (0, 4) giving
    // points 0 to 5.
    V_PositionsRelatives(s);
    return s;
}

// A frame from (0, 0) to (100, 100) round one anchor at its centre, selected by the pair (0, 1).
VectorEditorState square() { return framed({trace({sharp(50, 50)})}, 0, 0, 100, 100, {{0, 1}}); }

// A press on handle h at its place and a move to `to`.
void drag(VectorEditorState& s, int h, PointS to, TouchesTransf keys = {})
{
    // Handle numbers as used here: corners 1, 3, 6 and 8, side middles 2 (top), 7 (bottom), 4
    // (left) and 5 (right), and 9 for the centre, the only one that sets DeplacementCentre.
    s.PoigneeTransf = h;
    s.ModeRotation = false;
    s.DeplacementCentre = h == 9;
    // Phase 0 presses at the handle's own drawing position so the drag starts with no offset;
    // phase 1 moves to the target with the same keys.
    V_TransfLibreSouris(s, s.CadreTransfVtg.at(h).dessin, 0, keys);
    V_TransfLibreSouris(s, to, 1, keys);
}

// A rotation gesture from the right of the centre to the direction `degrees`.
void turn(VectorEditorState& s, double degrees, bool shift)
{
    const PointS c = s.CadreTransfVtg.at(9).dessin;
    // Handle 0 with ModeRotation set starts a turn; the press 100 to the right of the centre is
    // the zero direction.
    s.PoigneeTransf = 0;
    s.ModeRotation = true;
    s.DeplacementCentre = false;
    V_TransfLibreSouris(s, PointS{c.x + 100, c.y}, 0, {shift, false});
    const double a = degrees * M_PI / 180;
    // The move lies on the circle of radius 100 at the given angle, with y downwards; 90 degrees
    // lands 100 below the centre and carries corner 1 from (0, 0) to (100, 0).
    V_TransfLibreSouris(s, PointS{float(c.x + 100 * std::cos(a)), float(c.y + 100 * std::sin(a))}, 1, {shift, false});
}

void expectNear(PointS actual, PointS expected, const std::string& what, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Corners 1, 3, 6, 8, the middles and centre they imply, every screen
// position, and the selected anchor with its handles.
void expectFrame(VectorEditorState& s, const std::array<PointS, 4>& corners, PointS point, const std::string& what)
{
    const CadreTransf& f = s.CadreTransfVtg;
    const int numbers[4] = {1, 3, 6, 8};
    for (int k = 0; k < 4; ++k)
        expectNear(f.at(numbers[k]).dessin, corners[std::size_t(k)], what + " corner " + std::to_string(numbers[k]));
    const auto mid = [](PointS a, PointS b) { return PointS{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    // Only middles 2 and 7 and the centre are checked, each as the midpoint of the corners it lies
    // between, so a frame that is turned or flipped still passes.
    expectNear(f.at(2).dessin, mid(corners[0], corners[1]), what + " middle 2");
    expectNear(f.at(7).dessin, mid(corners[2], corners[3]), what + " middle 7");
    expectNear(f.at(9).dessin, mid(corners[0], corners[3]), what + " centre");
    for (int k = 1; k <= 9; ++k)
        expectNear(f.at(k).ecran, s.ImageVersEcranReel(f.at(k).dessin), what + " screen");
    const Segm& t = traces(s)[0];
    // The anchor's handles sit on it, so all three points must match the expected position, with
    // integer screen points from ImageVersEcran.
    for (int q = 0; q < 3; ++q) {
        expectNear(t.Points[std::size_t(q)], point, what + " point");
        EXPECT_EQ(t.PointsEcran[std::size_t(q)], s.ImageVersEcran(t.Points[std::size_t(q)])) << what;
    }
}

TEST(TransformEngine, HandleDrags)
{
    struct Case {
        const char* what;
        int handle;
        PointS to;
        TouchesTransf keys;
        std::array<PointS, 4> corners; // 1, 3, 6, 8
        PointS point;
    };
    // Corner 1 to (20, 10) keeps corner 8 at (100, 100), so the anchor, halfway across, goes to
    // (60, 55); Shift keeps a square of side 80; Alt moves the opposite corner the mirror way
    // about the centre, which holds the anchor. Corner 6 dragged past the right side flips the
    // frame, leaving corner 1 at (150, 0). A side handle moves only its own side, so dragging the
    // top to (80, 10) ignores the 80.
    const Case cases[] = {
        {"corner 1", 1, {20, 10}, {}, {{{20, 10}, {100, 10}, {20, 100}, {100, 100}}}, {60, 55}},
        {"corner 1 with Shift", 1, {20, 10}, {true, false}, {{{20, 20}, {100, 20}, {20, 100}, {100, 100}}}, {60, 60}},
        {"corner 1 with Alt", 1, {20, 10}, {false, true}, {{{20, 10}, {80, 10}, {20, 90}, {80, 90}}}, {50, 50}},
        {"corner 8 outwards", 8, {150, 120}, {}, {{{0, 0}, {150, 0}, {0, 120}, {150, 120}}}, {75, 60}},
        {"corner 3 with Alt", 3, {110, -10}, {false, true}, {{{-10, -10}, {110, -10}, {-10, 110}, {110, 110}}}, {50, 50}},
        {"corner 6 past corner 8", 6, {150, 50}, {}, {{{150, 0}, {100, 0}, {150, 50}, {100, 50}}}, {125, 25}},
        {"top side up", 2, {50, -20}, {}, {{{0, -20}, {100, -20}, {0, 100}, {100, 100}}}, {50, 40}},
        {"top side dragged sideways", 2, {80, 10}, {}, {{{0, 10}, {100, 10}, {0, 100}, {100, 100}}}, {50, 55}},
        {"left side", 4, {30, 0}, {}, {{{30, 0}, {100, 0}, {30, 100}, {100, 100}}}, {65, 50}},
        {"right side with Alt", 5, {120, 50}, {false, true}, {{{-20, 0}, {120, 0}, {-20, 100}, {120, 100}}}, {50, 50}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh square.
        VectorEditorState s = square();
        drag(s, c.handle, c.to, c.keys);
        expectFrame(s, c.corners, c.point, c.what);
    }
}

TEST(TransformEngine, ShiftSnapsTurns)
{
    const struct {
        double degrees;
        int snapped;
    } cases[] = {{30, 22}, {50, 45}, {10, 360}, {-30, 315}, {100, 90}, {-100, 247}, {200, 180}, {203, 202}};
    for (const auto& c : cases) {
        VectorEditorState s = square();
        turn(s, c.degrees, true);
        // AngleRotation is in radians; the frame turns by the whole-degree value, 22 rather than
        // 22.5.
        const double turned = double(s.AngleRotation) * 180 / M_PI;
        // Adding 720 before fmod folds negative turns into 0..360, and fmod of 360 gives 0, so a
        // turn reported as 0 matches the expected 360.
        EXPECT_NEAR(std::fmod(turned + 720, 360), std::fmod(c.snapped, 360), 1e-3) << c.degrees;
        const double a = c.snapped * M_PI / 180;
        // Corner 1 turned about the centre: (-50, -50) from it.
        const PointS expected{float(50 - 50 * std::cos(a) + 50 * std::sin(a)),
                              float(50 - 50 * std::sin(a) - 50 * std::cos(a))};
        expectNear(s.CadreTransfVtg.at(1).dessin, expected, std::to_string(c.degrees), 1e-2f);
    }
    // The same rule applied directly: 22.4 is below the first step and gives 360, 23 gives 22 and
    // 359 gives 337.
    EXPECT_EQ(angleAccroche(22.4f), 360);
    EXPECT_EQ(angleAccroche(23.0f), 22);
    EXPECT_EQ(angleAccroche(359.0f), 337);
}

TEST(TransformEngine, TurnsTheFrameAndThePointsThenScalesOnTurnedLabels)
{
    // Two anchors away from the centre turn with the frame.
    VectorEditorState s = framed({trace({sharp(0, 50), sharp(100, 100)})}, 0, 0, 100, 100, {{0, 1}, {0, 4}});
    // A quarter turn about (50, 50): (0, 50), at (−50, 0) from the centre, goes to (50, 0), and
    // (100, 100), at (50, 50) from it, goes to (0, 100).
    turn(s, 90, false);
    expectNear(s.CadreTransfVtg.at(1).dessin, {100, 0}, "corner 1 turned");
    expectNear(s.CadreTransfVtg.at(8).dessin, {0, 100}, "corner 8 turned");
    expectNear(traces(s)[0].Points[1], {50, 0}, "first anchor");
    expectNear(traces(s)[0].Points[4], {0, 100}, "second anchor");
    EXPECT_EQ(traces(s)[0].PointsEcran[1], QPoint(50, 0));

    // Corner 1 now at the top right: dragging it in keeps corner 8 fixed; with
    // Alt the frame shrinks about its centre and stays a rectangle.
    const struct {
        const char* what;
        TouchesTransf keys;
        std::array<PointS, 4> corners;
    } cases[] = {
        {"plain", {}, {{{90, 10}, {90, 100}, {0, 10}, {0, 100}}}},
        {"Alt", {false, true}, {{{90, 10}, {90, 90}, {10, 10}, {10, 90}}}},
    };
    for (const auto& c : cases) {
        VectorEditorState t = square();
        turn(t, 90, false);
        // Corner labels turn with the frame, so after the quarter turn corner 1 sits at (100, 0)
        // and corner 8 at (0, 100); a plain drag of corner 1 to (90, 10) keeps corner 8 there.
        drag(t, 1, {90, 10}, c.keys);
        // The anchor starts at the frame's centre and stays at the centre of whatever frame
        // results, for example (45, 55) for the plain drag.
        const PointS centre{(c.corners[0].x + c.corners[3].x) / 2, (c.corners[0].y + c.corners[3].y) / 2};
        expectFrame(t, c.corners, centre, c.what);
    }

    // A turn after a scaling starts from the scaled points.
    VectorEditorState u = framed({trace({sharp(100, 50)})}, 0, 0, 100, 100, {{0, 1}});
    // The anchor at (100, 50) sits on the right side, so moving that side to 150 carries it to
    // (150, 50).
    drag(u, 5, {150, 50});
    expectNear(traces(u)[0].Points[1], {150, 50}, "scaled");
    turn(u, 180, false);
    // The half turn is about the scaled frame's centre, (75, 50), which sends (150, 50) to (0,
    // 50).
    expectNear(traces(u)[0].Points[1], {0, 50}, "scaled then turned", 1e-2f);
}

TEST(TransformEngine, MovingTheCentreMovesThePivot)
{
    VectorEditorState s = framed({trace({sharp(100, 50)})}, 0, 0, 100, 100, {{0, 1}});
    // Dragging handle 9 moves only the pivot: the corners stay and DecalagePivot holds the pivot's
    // offset from the frame's middle, (100, 100) − (50, 50).
    drag(s, 9, {100, 100});
    expectNear(s.CadreTransfVtg.at(9).dessin, {100, 100}, "centre");
    expectNear(s.DecalagePivot, {50, 50}, "pivot offset");
    expectNear(s.CadreTransfVtg.at(1).dessin, {0, 0}, "corner 1 stays");
    turn(s, 90, false);
    // (100, 50) is (0, -50) from the pivot: a quarter turn brings it to (50, 0) from it.
    expectNear(traces(s)[0].Points[1], {150, 100}, "turned about the pivot", 1e-2f);
}

TEST(TransformEngine, DragsInsideTheFrameFollowEarlierSteps)
{
    // The anchor selected alone (not its trace): each drag starts from where
    // the previous step left it.
    VectorEditorState s = square();
    // The anchor is entered in both the screen and the drawing selection lists, as trace 0, point
    // 1, at (50, 50).
    s.AncresSelect.push_back(SelectedAnchorScreen{0, 1, {}, {50, 50}, {}});
    s.AncresSelectF.push_back(SelectedAnchorDrawing{0, 1, {}, {50, 50}, {}});
    const auto inside = [&](PointS from, PointS to) {
        // Handle 12 is the one used for presses inside the frame here; the selection moves by the
        // pointer's offset, 10 to the right for the first drag.
        s.PoigneeTransf = 12;
        V_TransfLibreSouris(s, from, 0, {});
        V_TransfLibreSouris(s, to, 1, {});
    };
    inside({30, 30}, {40, 30});
    expectNear(traces(s)[0].Points[1], {60, 50}, "first drag");
    // The first drag left the frame at (10, 0)–(110, 100) with the anchor at its centre, (60, 50);
    // pulling corner 8 to (160, 150) makes the frame 150 square and sends the anchor to (85, 75).
    drag(s, 8, {160, 150});
    expectNear(traces(s)[0].Points[1], {85, 75}, "scaled");
    inside({30, 30}, {30, 40});
    // The second inside drag moves everything 10 down from the scaled state, giving the frame (10,
    // 10)–(160, 160) and the anchor (85, 85).
    expectFrame(s, {{{10, 10}, {160, 10}, {10, 160}, {160, 160}}}, {85, 85}, "second drag");
}

TEST(TransformEngine, AVerticalLineWithShiftStaysFinite)
{
    // A frame of zero width round a vertical line of two anchors.
    VectorEditorState s = framed({trace({sharp(50, 0), sharp(50, 100)})}, 50, 0, 50, 100, {{0, 1}, {0, 4}});
    // Shift on a frame of zero width has no ratio to keep; with and without Alt every frame and
    // point coordinate must stay finite and within 4000.
    for (const TouchesTransf keys : {TouchesTransf{true, false}, TouchesTransf{true, true}}) {
        // A copy, so each key set starts from the same line and s stays untouched for the last
        // drag.
        VectorEditorState t = s;
        drag(t, 1, {30, 10}, keys);
        for (const CadreTransfPoint& record : t.CadreTransfVtg.points) {
            EXPECT_TRUE(std::isfinite(record.dessin.x) && std::isfinite(record.dessin.y));
            EXPECT_LT(std::abs(record.dessin.x) + std::abs(record.dessin.y), 4000.0f);
        }
        for (const PointS p : traces(t)[0].Points)
            EXPECT_LT(std::abs(p.x) + std::abs(p.y), 4000.0f) << p.x << "," << p.y;
    }
    drag(s, 1, {30, 10}, {true, false});
    // With Shift alone corner 1 follows the pointer; the top anchor goes to (30, 10), while the
    // bottom one takes the same x and keeps its y of 100.
    expectNear(s.CadreTransfVtg.at(1).dessin, {30, 10}, "corner 1 follows the pointer");
    expectNear(traces(s)[0].Points[1], {30, 10}, "first anchor");
    expectNear(traces(s)[0].Points[4], {30, 100}, "second anchor");
}

TEST(TransformEngine, RefusedStepsLeaveFrameAndPoints)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        int handle;
        PointS to;
    } cases[] = {
        {"corner to infinity", 1, {inf, 0}},
        {"side to not a number", 2, {0, std::nanf("")}},
        {"corner beyond any page", 8, {3e9f, 3e9f}},
    };
    for (const auto& c : cases) {
        VectorEditorState s = square();
        // Snapshots of frame and drawing, so any change made by the refused drag shows.
        const CadreTransf before = s.CadreTransfVtg;
        const Tracet drawing = traces(s);
        // Infinite, not-a-number and far-out targets must each be refused as a whole, leaving
        // frame and drawing equal to the snapshots.
        drag(s, c.handle, c.to);
        EXPECT_EQ(s.CadreTransfVtg, before) << c.what;
        EXPECT_EQ(traces(s), drawing) << c.what;
    }
}

TEST(TransformEngine, NumericTransformation)
{
    struct Case {
        const char* what;
        TransfParam param;
        std::array<PointS, 4> corners;
        PointS point;
        // Whether V_AppliquerTransfParam is expected to report that it applied a change.
        bool runs = true;
    };
    // Starts from a default TransfParam and lets each row set only the fields it uses.
    const auto with = [](auto set) {
        TransfParam p;
        set(p);
        return p;
    };
    // Dimensions and scale keep the frame's centre, so the anchor stays at (50, 50): 200 x 100
    // spans −50 to 150 across, and 50 % by 200 % spans 25 to 75 across and −50 to 150 down.
    // Position puts corner 1 at (X, Y) and move shifts by (Dx, Dy). With position ticked after a
    // resize and X, Y at their defaults, corner 1 ends at (0, 0). A quarter turn relabels the
    // corners as in the turn above.
    const Case cases[] = {
        {"dimensions 200 x 100",
         with([](TransfParam& p) { p.dimensions = true, p.Largeur = 200, p.Hauteur = 100; }),
         {{{-50, 0}, {150, 0}, {-50, 100}, {150, 100}}}, {50, 50}},
        {"scale 50 % by 200 %", with([](TransfParam& p) { p.echelle = true, p.Sx = 50, p.Sy = 200; }),
         {{{25, -50}, {75, -50}, {25, 150}, {75, 150}}}, {50, 50}},
        {"scale 100 % changes nothing", with([](TransfParam& p) { p.echelle = true; }),
         {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, {50, 50}, false},
        {"position", with([](TransfParam& p) { p.position = true, p.X = 10, p.Y = 20; }),
         {{{10, 20}, {110, 20}, {10, 120}, {110, 120}}}, {60, 70}},
        {"move", with([](TransfParam& p) { p.deplacement = true, p.Dx = 5, p.Dy = -5; }),
         {{{5, -5}, {105, -5}, {5, 95}, {105, 95}}}, {55, 45}},
        {"dimensions then position",
         with([](TransfParam& p) { p.dimensions = true, p.Largeur = 50, p.Hauteur = 20, p.position = true; }),
         {{{0, 0}, {50, 0}, {0, 20}, {50, 20}}}, {25, 10}},
        {"rotation 90", with([](TransfParam& p) { p.rotation = true, p.Angle = 90; }),
         {{{100, 0}, {100, 100}, {0, 0}, {0, 100}}}, {50, 50}},
    };
    for (const Case& c : cases) {
        VectorEditorState s = square();
        // The returned flag must match, and the frame and anchor must land as listed even when
        // nothing runs.
        EXPECT_EQ(V_AppliquerTransfParam(s, c.param), c.runs) << c.what;
        expectFrame(s, c.corners, c.point, c.what);
    }
}

TEST(TransformEngine, RelativePositionsOfAFlatFrame)
{
    // Zero height: v stays 0; the three points of each anchor, in order.
    VectorEditorState s = framed({trace({flat(0, 40), flat(100, 40)})}, -10, 40, 110, 40, {{0, 1}, {0, 4}});
    // Two anchors of three points each give six relative positions.
    ASSERT_EQ(s.PositionsRelatives.size(), 6u);
    // The x of each point in order; flat anchors put their handles 10 on either side.
    const float us[] = {-10, 0, 10, 90, 100, 110};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(s.PositionsRelatives[k].trace, 0);
        EXPECT_EQ(s.PositionsRelatives[k].point, int(k));
        // u is the share of the frame's width from its left edge, (x + 10) / 120, so the anchor at
        // x 0 gives 10/120; v stays 0 rather than being divided by the zero height.
        EXPECT_NEAR(s.PositionsRelatives[k].u, (us[k] + 10) / 120, 1e-6);
        EXPECT_EQ(s.PositionsRelatives[k].v, 0.0f);
    }
    // The saved copy holds the same values.
    EXPECT_EQ(s.PositionsRelativesSauve, s.PositionsRelatives);
}

TEST(TransformEngine, WherePressesFallInTheFrame)
{
    VectorEditorState s = square();
    // The eight handles go through V_TournerPoint at a quarter of π; the centre, handle 9, is not
    // passed.
    CadreTransf turned = s.CadreTransfVtg;
    s.AngleRotation = float(M_PI / 4);
    for (int k = 1; k <= 8; ++k)
        V_TournerPoint(s, s.CadreTransfVtg.at(k), turned.at(k));
    const CadreTransf upright = s.CadreTransfVtg;
    // A frame of zero width along x 50.
    const CadreTransf flat = construireCadre(50, 0, 50, 100, s.vue());
    const struct {
        const CadreTransf* frame;
        PointS p;
        bool inside;
    } cases[] = {
        {&upright, {50, 30}, true},   {&upright, {3, 3}, true},     {&upright, {1.5f, 1.5f}, false},
        {&upright, {50, 1}, false},   {&upright, {51, 51}, false},  {&upright, {0, 30}, false},
        {&upright, {150, 30}, false}, {&turned, {50, 20}, true},    {&turned, {110, 50}, true},
        {&turned, {10, 10}, false},   {&turned, {50, 50}, false},   {&turned, {125, 50}, false},
        {&flat, {50, 30}, false},
    };
    // A press counts as inside only clear of the handles, the centre and the sides: in the upright
    // square (3, 3) is inside but (1.5, 1.5) by corner 1, (51, 51) by the centre and (0, 30) on
    // the left side are not; (110, 50) counts for the turned frame though it lies outside the
    // square, and (10, 10) the other way round; a frame of no width holds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(CurseurCadre(*c.frame, c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(TransformEngine, SideLines)
{
    // A 100 x 50 frame: corners 1 (0, 0), 3 (100, 0), 6 (0, 50) and 8 (100, 50).
    const CadreTransf f = construireCadre(0, 0, 100, 50, ZoomView{});
    // Each line comes as slope and intercept, y = slope·x + intercept, so the top side is y = 0.
    EXPECT_EQ(DroiteParDeuxPoints(1, 3, f), (DroiteCadre{0, 0}));
    // The right side is vertical, so both fields carry kPenteVerticale.
    EXPECT_EQ(DroiteParDeuxPoints(3, 8, f), (DroiteCadre{kPenteVerticale, kPenteVerticale}));
    // The diagonal from (0, 0) to (100, 50) gains 50 in y over 100 in x, slope 0.5; the one from
    // (0, 50) to (100, 0) has slope −0.5 and meets x 0 at 50.
    EXPECT_EQ(DroiteParDeuxPoints(1, 8, f), (DroiteCadre{0.5f, 0}));
    EXPECT_EQ(DroiteParDeuxPoints(6, 3, f), (DroiteCadre{-0.5f, 50}));
}

} // namespace
