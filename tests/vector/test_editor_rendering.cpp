// Painting and measuring of the drawing being edited: Bernstein tables, zoom
// controls, traces and markers, lengths, drawn extent and grid.
#include "EditorFixtures.h"

#include "vector/model/BezierTables.h"
#include "vector/model/EditorGrid.h"
#include "vector/look/EditorRendering.h"
#include "vector/model/EditorZoom.h"
#include "vector/model/InkExtent.h"
#include "vector/look/MarkerStamps.h"
#include "vector/model/TracePath.h"
#include "vector/model/BitmapBounds.h"

#include "pictures/Pixels.h"
#include "pictures/QtColours.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace editorfixtures;

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kRed = 0xFF0000;

// The tests below treat kWhite as unpainted and count any other pixel as ink; the default 130 by
// 90 size holds every drawing they paint.
QImage white(int w = 130, int h = 90) { return pixels::newPicture(w, h); }

// Paints the traces by a redraw mode over a white picture.
QImage painted(const Tracet& traces, int mode, editorpaint::PaintContext ctx = {})
{
    QImage picture = white();
    // ctx is taken by value, so pointing it at these traces leaves the caller's context unchanged,
    // and one context can serve several calls.
    ctx.traces = &traces;
    ctx.traceColour = ctx.traceColour ? ctx.traceColour : 0;
    QPainter painter(&picture);
    editorpaint::paintByRedrawMode(painter, ctx, mode);
    return picture;
}

TEST(BezierTables, StartAtTheFirstPointAndStopShortOfTheLast)
{
    // The tables hold 1000 samples, and entry j sits at j steps of 1/1000. CoefBez0 is (1-t)^3 and
    // CoefBez3 is t^3, so entry 0 gives all of the weight to the first point.
    const BezierTables& t = coefBez();
    ASSERT_EQ(t.NbPasBez, 1000);
    EXPECT_EQ(t.CoefBez0[0], 1.0f);
    EXPECT_EQ(t.CoefBez3[0], 0.0f);
    // Entry 999 lies at the single-precision sum of 999 steps, about 0.999.
    float sum = 0.0f;
    for (int j = 0; j < 999; ++j)
        sum += 1.0f / 1000.0f;
    const float u = 1.0f - sum;
    // The last entry is step 999, not 1000, so t^3 stays near 0.997 and the sampled curve ends
    // just before point 4.
    EXPECT_EQ(t.CoefBez3[999], sum * sum * sum);
    EXPECT_EQ(t.CoefBez0[999], u * u * u);
    EXPECT_NEAR(t.CoefBez3[999], 0.997f, 0.0005f);
    EXPECT_LT(t.CoefBez3[999], 1.0f);
}

TEST(EditorZoom, BoxAndHundreds)
{
    // Empty or zero zoom text becomes "1"; other text, such as "150", passes through unchanged.
    EXPECT_EQ(editorzoom::normaliserTexteZoom(""), "1");
    EXPECT_EQ(editorzoom::normaliserTexteZoom("0"), "1");
    EXPECT_EQ(editorzoom::normaliserTexteZoom("150"), "150");
    // pasCentaine moves to the next hundred in the given direction: 250 goes up to 300 or down to
    // 200, and 200 goes down to 100. The cases show 500 as the highest result and 100 as the
    // lowest, where a further step keeps the value.
    const struct { int value, direction, expected; } cases[] = {
        {250, 1, 300}, {250, -1, 200}, {200, -1, 100}, {500, 1, 500}, {100, -1, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editorzoom::pasCentaine(c.value, c.direction), c.expected) << c.value << " " << c.direction;
}

TEST(EditorPainting, OneAnchorIsOneHollowCircle)
{
    // Every inked pixel must lie within 3 pixels of (40, 40), and more than 8 pixels must be
    // inked. So mode 99 draws a single ring marker and no curve for a trace of one anchor.
    const Tracet traces{trace({flat(40, 40)})};
    const QImage picture = painted(traces, 99);
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (at(picture, x, y) != kWhite) {
                ++inked;
                EXPECT_LE(std::abs(x - 40), 3) << x << "," << y;
                EXPECT_LE(std::abs(y - 40), 3) << x << "," << y;
            }
    EXPECT_GT(inked, 8);
    EXPECT_EQ(at(picture, 40, 40), kWhite); // hollow: no curve through it
}

TEST(EditorPainting, TwoAnchorsRunFromPointOneToPointFour)
{
    // The unused handles (the first in-handle, the last out-handle) lie far below.
    const Tracet traces{trace({Anchor{QPoint(5, 80), QPoint(20, 20), QPoint(20, 20)},
                               Anchor{QPoint(100, 20), QPoint(100, 20), QPoint(120, 80)}})};
    // Both used handles sit on their anchors, so the curve is the straight row y = 20. Any ink at
    // y 30 or below would mean that the unused handles at y 80 had shaped the curve or been drawn.
    const QImage picture = painted(traces, 99);
    for (const int x : {20, 60, 100})
        EXPECT_EQ(at(picture, x, 20), kBlack) << x;
    for (int y = 30; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(at(picture, x, y), kWhite) << x << "," << y;
}

TEST(EditorPainting, HighlightOfOneSegmentAndOfAGreenDrawing)
{
    // Four anchors on y = 20 give three segments: x 10 to 40, 40 to 70 and 70 to 100. The probes
    // at 25, 55 and 85 sit one in each segment.
    const Tracet traces{trace({sharp(10, 20), sharp(40, 20), sharp(70, 20), sharp(100, 20)})};
    editorpaint::PaintContext ctx;
    ctx.highlight = editorpaint::Highlight{0, 1, 2};
    // Highlight {0, 1, 2} lights only the middle segment green and leaves the first and third
    // segments black.
    const QImage segment = painted(traces, 99, ctx);
    EXPECT_EQ(at(segment, 25, 20), kBlack);
    EXPECT_EQ(at(segment, 55, 20), kGreen);
    EXPECT_EQ(at(segment, 85, 20), kBlack);

    // 65280 is 0x00FF00, so the drawing itself is green. Lighting the whole trace then paints it
    // red instead of the green used for the segment highlight.
    ctx.traceColour = 65280;
    ctx.highlight = editorpaint::Highlight{0, 0, 0};
    const QImage whole = painted(traces, 99, ctx);
    EXPECT_EQ(at(whole, 55, 20), kRed);
}

TEST(EditorPainting, RedrawModesShowTheirMarkers)
{
    // Trace 0 open (A at 20,20 and B at 60,20), trace 1 closed (C at 60,60 among
    // three). A is a selected anchor, trace 1 a selected trace, B is hovered.
    const Tracet traces{trace({flat(20, 20), flat(60, 20)}),
                        trace({flat(20, 60), flat(60, 60), flat(100, 60)}, true)};
    // Trace 1 is named by its index written as a string. anchors[0] selects point 1 of trace 0,
    // which is A, and the hover record names point 4 of trace 0 as an anchor, which is B.
    const QStringList selectedTraces{QStringLiteral("1")};
    yN3pts anchors(1);
    anchors[0].trace = 0;
    anchors[0].point = 1;
    editorpaint::PaintContext ctx;
    ctx.selectedTraces = &selectedTraces;
    ctx.selectedAnchors = &anchors;
    ctx.hover.Trace = 0;
    ctx.hover.Point = 4;
    ctx.hover.SurAncre = true;

    enum Look { None, Hollow, Filled };
    // A marker is a ring of radius about 3. Ink 3 or 4 pixels above the centre means a ring is
    // there, and ink 1 pixel above means the ring is filled rather than hollow.
    const auto look = [](const QImage& p, int x, int y) {
        const bool ring = at(p, x, y - 3) != kWhite || at(p, x, y - 4) != kWhite;
        if (!ring)
            return None;
        return at(p, x, y - 1) != kWhite ? Filled : Hollow;
    };
    // Each case lists the look of A, B and C, and whether anything is drawn at (70, 20), 10 pixels
    // right of B; only mode 3 draws there.
    const struct { int mode; Look a, b, c; bool handleOfB; } cases[] = {
        {0, None, None, Hollow, false},   {2, None, None, Filled, false},
        {3, None, None, None, true},      {6, Hollow, Filled, Hollow, false},
        // The selected points' display fills the selected anchor and the
        // anchors of the trace selected whole.
        {7, Filled, Hollow, Filled, false}, {10, Hollow, Hollow, Filled, false},
        {12, Hollow, Hollow, Hollow, false}, {99, None, None, None, false},
    };
    for (const auto& c : cases) {
        const QImage p = painted(traces, c.mode, ctx);
        EXPECT_EQ(look(p, 20, 20), c.a) << "mode " << c.mode;
        EXPECT_EQ(look(p, 60, 20), c.b) << "mode " << c.mode;
        EXPECT_EQ(look(p, 60, 60), c.c) << "mode " << c.mode;
        EXPECT_EQ(look(p, 70, 20) != None, c.handleOfB) << "mode " << c.mode;
    }
}

TEST(EditorPainting, StampedMarkersAreTheCirclesDrawnInPlace)
{
    // Over a striped picture (what lies beneath must show around and, without
    // a fill, inside), near and across the edges, with and without a clip.
    QImage striped = white(60, 40);
    // Every third row is striped with a colour that varies along x. A stamp that painted too much
    // or too little, or that filled a hollow ring, therefore changes pixels that drawEllipse
    // leaves alone.
    for (int y = 0; y < striped.height(); y += 3)
        for (int x = 0; x < striped.width(); ++x)
            striped.setPixel(x, y, qRgb(x * 4, 90, 200));
    const ColorRef background = 0xFFFFFF, ink = 0x2040C0;
    // The looks cover radii 0, 1, 3, 5 and 40 (larger than the picture), a pen of 0 or ink, and a
    // fill of the background, of ink or of nothing. The places include corners, edge points and
    // points outside the picture.
    const struct { int radius; ColorRef pen; const ColorRef* fill; } looks[] = {
        {3, 0, &background}, {3, ink, &ink}, {5, ink, nullptr}, {1, 0, &ink}, {0, 0, &ink}, {40, ink, &background},
    };
    const QPoint places[] = {{30, 20}, {0, 0}, {2, 38}, {59, 1}, {-3, 20}, {61, 41}};
    for (const bool clipped : {false, true})
        for (const auto& look : looks)
            for (const QPoint at : places) {
                // Each combination paints one copy with drawEllipse on the square of side 2r and
                // the other with stampCircle under the same clip. The two copies must match pixel
                // for pixel.
                QImage drawn = striped.copy();
                QImage stamped = striped.copy();
                {
                    QPainter painter(&drawn);
                    if (clipped)
                        painter.setClipRect(QRect(1, 2, 30, 20));
                    painter.setPen(QPen(toQColor(look.pen), 1));
                    if (look.fill)
                        painter.setBrush(toQColor(*look.fill));
                    painter.drawEllipse(QRect(at.x() - look.radius, at.y() - look.radius, 2 * look.radius,
                                              2 * look.radius));
                }
                {
                    QPainter painter(&stamped);
                    if (clipped)
                        painter.setClipRect(QRect(1, 2, 30, 20));
                    markerstamps::stampCircle(painter, at, look.radius, look.pen, look.fill);
                }
                ASSERT_EQ(stamped, drawn) << "radius " << look.radius << " at " << at.x() << "," << at.y()
                                          << (clipped ? " clipped" : "");
            }
}

TEST(EditorMeasuring, StraightSegmentLength)
{
    // The two anchors lie 100 pixels apart on y = 10 and the segment is straight, so both the
    // total length and the one segment's length are exactly 100.
    Segm straight = trace({sharp(10, 10), sharp(110, 10)});
    editorpaint::measureTrace(straight);
    EXPECT_EQ(straight.Longueur, 100);
    ASSERT_EQ(straight.LongueursSegments.size(), 1u);
    EXPECT_EQ(straight.LongueursSegments[0], 100);
}

TEST(EditorMeasuring, DrawnExtentFollowsTheCurve)
{
    // An arch whose handles pull it far above its anchors.
    const Segm arch = trace({Anchor{QPoint(20, 70), QPoint(20, 70), QPoint(20, 10)},
                             Anchor{QPoint(90, 10), QPoint(90, 70), QPoint(90, 70)}});
    // Both handles are at y 10 and both anchors at y 70, so the curve's top at t = 0.5 is 0.125*70
    // + 0.375*10 + 0.375*10 + 0.125*70 = 25. A box taken from the anchors alone would fail this
    // check.
    const QRect ink = inkBoxOnScreen(Tracet{arch});
    EXPECT_LT(ink.top(), 60);

    // The same path is rasterised without antialiasing. The bounds found against white must agree
    // with inkBoxOnScreen within one pixel on every side.
    QImage raster = white(120, 90);
    {
        QPainter painter(&raster);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPath(tracePath(arch.PointsEcran, arch.NbPoints));
    }
    const ContentBounds drawn = BornesContenuBitmap(raster, 0xFFFFFF);
    ASSERT_TRUE(drawn.found);
    EXPECT_NEAR(ink.left(), drawn.left, 1);
    EXPECT_NEAR(ink.right(), drawn.right, 1);
    EXPECT_NEAR(ink.top(), drawn.top, 1);
    EXPECT_NEAR(ink.bottom(), drawn.bottom, 1);

    // Single anchors alone give their box, not the "none" bounds.
    const InkBounds single = V_MesurerEncre(Tracet{trace({flat(5, 7)}), trace({flat(30, 40)})}, ZoomView{});
    // Two lone anchors have no segment to sample, yet they still give bounds built from their own
    // coordinates.
    EXPECT_EQ(single, (InkBounds{5, 7, 5, 7, 30, 40, 30, 40}));
    const InkBounds none = V_MesurerEncre(Tracet{}, ZoomView{});
    EXPECT_EQ(none[0], kNoInkBound);
}

TEST(EditorGrid, WithoutSubdivisionsEveryNthLineAndTheAxes)
{
    // The picture is 101 pixels wide. Red shows at 40, 60 and 70 but not at 45 or 55, and row and
    // column 50 take the axis colour instead of the grid colour.
    QImage picture = white(101, 101);
    EditorGridSettings grid;
    grid.step = 10;
    grid.subdivisions = 2; // lines every 5 pixels, whole steps every 10
    grid.colour = 0x0000FF; // red
    V_DessinerGrille(picture, grid);
    EXPECT_EQ(at(picture, 60, 5), kRed);
    EXPECT_EQ(at(picture, 40, 5), kRed);
    EXPECT_EQ(at(picture, 5, 70), kRed);
    EXPECT_EQ(at(picture, 55, 5), kWhite);
    EXPECT_EQ(at(picture, 5, 45), kWhite);
    const QRgb axis = 0x478D8D; // 9276743 as a Windows colour
    EXPECT_EQ(at(picture, 50, 5), axis);
    EXPECT_EQ(at(picture, 5, 50), axis);
}

} // namespace
