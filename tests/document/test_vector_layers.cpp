/*
 * Tests vector drawings from rendering to layers. renderDrawing and DessinerTracesCalque turn
 * traces and clicks into a colour picture and a mask picture. vectorgeometry resizes and flips
 * points, frame text and clicks. VectorLayers renders, turns, resizes and replaces a document
 * layer's drawing. A W × H drawing centred on the origin renders 20 larger on each axis, so the
 * origin falls on pixel (W / 2 + 10, H / 2 + 10). Masks use white for opaque and the red key for
 * transparent, which become Masque values 100 and 0 on a layer.
 */
#include "DocumentFixture.h"
#include "VectorFixtures.h"

#include "pictures/FillFixtures.h"
#include "pictures/LightContrast.h"
#include "pictures/PictureArt.h"

#include "document/model/VectorGeometry.h"
#include "document/model/VectorLayers.h"
#include "document/model/VectorRendering.h"

#include "vector/model/VectorEditorState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using pictureart::pixelAt;

using namespace vectorfixtures;

// A document with one vector layer, rendered by the operations under test.
struct VectorLayerFixture : DocumentFixture {
    // Members are built in the order written; layers takes editor, so editor must come first.
    FillFixture fills;
    VectorEditorState editor;
    VectorLayers layers{editor};
    std::unique_ptr<Document> doc;

    VectorLayerFixture()
    {
        // The fill folders are set before anything renders, so fill pictures are looked up there.
        layers.dossiers = fills.folders;
        doc = make(QStringLiteral("Arms"), 300, 300);
    }

    // Adds the drawing as a new vector layer and renders it.
    Insv& addLayer(const EqVTG& d)
    {
        // Adds d as a vector layer on a 10 × 10 placeholder, renders it and returns the current
        // layer. The function returns a reference, so failures use EXPECT and the test goes on.
        QString error;
        const int slot = doc->AjouterImage(pixels::newPicture(10, 10), QImage(), &d, QStringLiteral("in"),
                                           QStringLiteral("vec"), &error);
        EXPECT_GT(slot, 0) << error.toStdString();
        EXPECT_TRUE(layers.RendreImageVtg(doc.get(), &error)) << error.toStdString();
        return *doc->currentLayer();
    }
};

// --- Rendering ---------------------------------------------------------------------

TEST(VectorRendering, ADrawingWithoutTracesIsWhiteWithItsClicksAlone)
{
    // A 30 × 20 drawing renders to 50 × 40. With no traces, one transparent click reaches the
    // whole mask.
    FillFixture f;
    FillSource source(f.folders, nullptr);
    const RenduVtg empty = renderDrawing(drawing(30, 20, {}), {}, &source);
    ASSERT_EQ(empty.couleur.size(), QSize(50, 40));
    ASSERT_EQ(empty.masque.size(), QSize(50, 40));
    const QImage white = pixels::newPicture(50, 40, CouleursCles::white);
    EXPECT_EQ(empty.couleur, white);
    EXPECT_EQ(empty.masque, white);

    const RenduVtg cleared = renderDrawing(drawing(30, 20, {}), {at(clickkinds::kTransparent, 0, 0)}, &source);
    EXPECT_EQ(cleared.masque, pixels::newPicture(50, 40, CouleursCles::red));
}

TEST(VectorRendering, OnlyTracesOfTwoAnchorsOrMoreAreDrawn)
{
    // Rows are read as text: '.' is white and 'x' is the trace colour.
    const pictureart::Palette pal = {{'.', CouleursCles::white}, {'x', kTrace}};
    Segm oneAnchor = polyline({{-2, 0}}, false);
    oneAnchor.Points.push_back({2, 0}); // four points: still one anchor's worth
    oneAnchor.NbPoints = 4;
    const EqVTG four = drawing(4, 0, {oneAnchor});
    // A 4 × 0 drawing renders to 24 × 20. The four-point trace still counts as one anchor, so
    // nothing is drawn.
    EXPECT_EQ(DessinerTracesCalque(LireCadreVtg(four), four.front(), nullptr, 1, kTraceColour),
              pixels::newPicture(24, 20, CouleursCles::white));

    const EqVTG six = drawing(4, 0, {polyline({{-2, 0}, {2, 0}}, false)});
    const QImage drawn = DessinerTracesCalque(LireCadreVtg(six), six.front(), nullptr, 1, kTraceColour);
    // Row 10 is y = 0. The stroke from x = −2 to 2 covers columns 10 to 14, about the centre
    // column 12.
    EXPECT_EQ(pictureart::read(drawn, pal)[10], std::string(10, '.') + "xxxxx" + std::string(9, '.'));
}

TEST(VectorRendering, ATransparentClickWinsOverAFillWhateverTheOrder)
{
    FillFixture f;
    FillSource source(f.folders, nullptr);
    const UnClic fill = plainColour(0, 0, 0x00FF00);
    const UnClic azur = tincture(0, 0, 2, kAzurA);
    const UnClic clear = at(clickkinds::kTransparent, 0, 0);
    for (const LesClics& clicks :
         {LesClics{fill, clear}, LesClics{clear, fill}, LesClics{azur, clear}, LesClics{clear, azur}}) {
        // outline(40, 20) runs from pixel (10, 10) to (50, 30). A click at (0, 0) lands on (30,
        // 20), inside it, while (2, 2) is outside.
        const RenduVtg r = renderDrawing(drawing(40, 20, {outline(40, 20)}), clicks, &source);
        EXPECT_TRUE(CouleursEgales(pixelAt(r.masque, 30, 20), CouleursCles::red));
        EXPECT_TRUE(CouleursEgales(pixelAt(r.couleur, 30, 20), CouleursCles::red)) << "never filled";
        EXPECT_TRUE(CouleursEgales(pixelAt(r.masque, 2, 2), CouleursCles::white)) << "outside stays";
        EXPECT_TRUE(CouleursEgales(pixelAt(r.couleur, 10, 10), kTrace));
    }
}

TEST(VectorRendering, ClicksOffThePictureAreSkipped)
{
    FillFixture f;
    FillSource source(f.folders, nullptr);
    const EqVTG d = drawing(40, 20, {outline(40, 20)});
    const RenduVtg plain = renderDrawing(d, {}, &source);
    // Off the picture, or on a trace (the outline's left side runs down column
    // 10): no zone to fill.
    for (const UnClic& c : {plainColour(31, 0, 0x00FF00), plainColour(0, -21, 0x00FF00), plainColour(-1000, 3, 0),
                            plainColour(-20, 0, 0x00FF00), tincture(-20, 0, 2, kAzurA),
                            at(clickkinds::kTransparent, -20, 0)}) {
        // The picture is 60 × 40. (31, 0) lands on column 61, (0, −21) on row −1 and (−1000, 3)
        // far to the left. The clicks at (−20, 0) land on (10, 20), on the outline.
        const RenduVtg r = renderDrawing(d, {c}, &source);
        EXPECT_EQ(r.couleur, plain.couleur) << c.x << "," << c.y;
        EXPECT_EQ(r.masque, plain.masque);
    }
}

TEST(VectorRendering, AllZonesAndOpaqueClicks)
{
    FillFixture f;
    FillSource source(f.folders, nullptr);
    // Two zones side by side inside the outline, and the outside.
    const EqVTG d = drawing(40, 20, {outline(40, 20), polyline({{0, -10}, {0, 10}}, false)});

    // The trailing 1 makes a click made in the left half reach every zone: both halves and the
    // outside.
    const RenduVtg everything = renderDrawing(d, {plainColour(-10, 0, 0x00FF00, 1)}, &source);
    for (QPoint p : {QPoint(20, 20), QPoint(40, 20), QPoint(2, 2)})
        EXPECT_TRUE(CouleursEgales(pixelAt(everything.couleur, p.x(), p.y()), FaireRGB(0, 255, 0)));

    // Outside transparent, then every zone cleared and the right one made opaque.
    const RenduVtg reopened = renderDrawing(d,
                                            {at(clickkinds::kTransparent, -25, -15), at(clickkinds::kTransparent, 0, 0, 1),
                                             at(clickkinds::kOpaque, 10, 0)},
                                            &source);
    // The all-zones transparent click at (0, 0) lands on the divider at (30, 20) and still clears
    // every zone. The opaque click at (10, 0) then restores the right half around (40, 20), while
    // the outside stays transparent.
    EXPECT_TRUE(CouleursEgales(pixelAt(reopened.masque, 20, 20), CouleursCles::red));
    EXPECT_TRUE(CouleursEgales(pixelAt(reopened.masque, 40, 20), CouleursCles::white));
    EXPECT_TRUE(CouleursEgales(pixelAt(reopened.masque, 2, 2), CouleursCles::red));
}

TEST(VectorRendering, ADiagonalStrokeOfOnePixelHoldsAFill)
{
    FillFixture f;
    FillSource source(f.folders, nullptr);
    // The fill at (10, −5) lands on pixel (40, 15), above the diagonal.
    const EqVTG d = drawing(40, 20, {outline(40, 20), polyline({{-20, -10}, {20, 10}}, false)});
    const PixelRGB green = FaireRGB(0, 255, 0);
    const RenduVtg r = renderDrawing(d, {plainColour(10, -5, 0x00FF00)}, &source);
    // The diagonal runs from (10, 10) to (50, 30) in the picture.
    EXPECT_TRUE(CouleursEgales(pixelAt(r.couleur, 40, 15), green));
    EXPECT_TRUE(CouleursEgales(pixelAt(r.couleur, 15, 28), CouleursCles::white));
    // Every green pixel must satisfy 2(y − 10) ≤ x − 10, that is, lie on or above the line through
    // (10, 10) and (50, 30). A one-pixel diagonal must leave no gap for the fill to pass.
    for (int y = 0; y < r.couleur.height(); ++y)
        for (int x = 0; x < r.couleur.width(); ++x)
            if (CouleursEgales(pixelAt(r.couleur, x, y), green)) {
                ASSERT_LE(2 * (y - 10), x - 10) << "filled below the stroke at " << x << "," << y;
            }
}

TEST(VectorLayers, OneTinctureAtTwoLightsGivesTwoColours)
{
    VectorLayerFixture fx;
    // Both clicks use kAzurA, with light 0 on the left and 40 on the right. Two lights need two
    // prepared fill pictures in doc->Clics, each 80 × 60 for this 40 × 20 drawing.
    const EqVTG d = drawing(40, 20, {outline(40, 20), polyline({{0, -10}, {0, 10}}, false)},
                            {at(clickkinds::kTransparent, -25, -15), tincture(-10, 0, 2, kAzurA, 0),
                             tincture(10, 0, 2, kAzurA, 40)});
    const Insv& layer = fx.addLayer(d);
    ASSERT_EQ(layer.Image.size(), QSize(60, 40));
    ASSERT_EQ(fx.doc->Clics.size(), 2u) << "one prepared picture per light";
    EXPECT_EQ(fx.doc->Clics[0].width, 80);
    EXPECT_EQ(fx.doc->Clics[0].height, 60);

    // The expected right colour is azure passed through C_AppLumCst with 40.
    QImage lighter = pixels::newPicture(1, 1, FillFixture::azur());
    C_AppLumCst(lighter, 40, 0);
    EXPECT_TRUE(CouleursEgales(pixelAt(layer.Image, 20, 20), FillFixture::azur()));
    EXPECT_TRUE(CouleursEgales(pixelAt(layer.Image, 40, 20), pixelAt(lighter, 0, 0)));
    EXPECT_FALSE(CouleursEgales(pixelAt(layer.Image, 20, 20), pixelAt(layer.Image, 40, 20)));

    // The outside is transparent, the zones and the traces opaque.
    EXPECT_EQ(layer.Masque.at(2, 2), 0);
    // Masque.at takes (row, column), unlike pixelAt's (x, y).
    EXPECT_EQ(layer.Masque.at(20, 20), 100);
    // This cell is the outline's top-left corner.
    EXPECT_EQ(layer.Masque.at(10, 10), 100);
    EXPECT_EQ(fx.doc->Modifie, 1);

    ASSERT_EQ(fx.layers.ClicsMotifs.size(), 2u);
    EXPECT_EQ(fx.layers.ClicsMotifs[0].x, 80.0f) << "the render width in place of x";
}

TEST(VectorLayers, ATinctureThenATransparentClickLeaveTheZoneTransparent)
{
    VectorLayerFixture fx;
    const Insv& layer = fx.addLayer(drawing(40, 20, {outline(40, 20)},
                                            {tincture(0, 0, 2, kAzurA), at(clickkinds::kTransparent, 0, 0)}));
    // Row 20, column 30 is the zone clicked at (0, 0); the later transparent click wins there.
    ASSERT_EQ(layer.Masque.width(), 60);
    EXPECT_EQ(layer.Masque.at(20, 30), 0) << "the zone";
    EXPECT_EQ(layer.Masque.at(20, 10), 100) << "the trace";
    EXPECT_EQ(layer.Masque.at(2, 2), 100) << "the outside, never clicked";
    EXPECT_FALSE(CouleursEgales(pixelAt(layer.Image, 30, 20), FillFixture::azur()));
}

TEST(VectorLayers, FillPicturesAreFoundByTheirFolder)
{
    VectorLayerFixture fx;
    // Only dots.bmp is written. gone.bmp is absent, which yields the single entry with
    // kMissingFillPath.
    FillFixture::write(fx.fills.folders.semes + QStringLiteral("dots.bmp"), pixels::newPicture(3, 3, FaireRGB(9, 8, 7)));
    UnClic seme = at(clickkinds::kSeme, -10, 0);
    seme.pictureName = QStringLiteral("dots.bmp");
    UnClic missing = at(clickkinds::kSeme, 10, 0);
    missing.pictureName = QStringLiteral("gone.bmp");
    const UnClic ermine = tincture(0, 7, 11, QStringLiteral("f01-hermine.bmp§Palette B"));
    // The traces split the inside into a top-left zone, a top-right zone and a bottom strip below
    // y = 5. The semé at (−10, 0) fills the top-left, the missing one the top-right, and the
    // tincture at (0, 7) the strip.
    const EqVTG d = drawing(40, 20,
                            {outline(40, 20), polyline({{0, -10}, {0, 5}}, false), polyline({{-20, 5}, {20, 5}}, false)},
                            {seme, missing, ermine});
    const Insv& layer = fx.addLayer(d);

    ASSERT_EQ(fx.doc->Clics.size(), 3u);
    int absent = 0;
    for (const Mapal& m : fx.doc->Clics)
        absent += m.path == kMissingFillPath ? 1 : 0;
    EXPECT_EQ(absent, 1);
    EXPECT_TRUE(CouleursEgales(pixelAt(layer.Image, 20, 17), FaireRGB(9, 8, 7)));
    EXPECT_TRUE(CouleursEgales(pixelAt(layer.Image, 40, 17), CouleursCles::white)) << "an absent semé paints white";
    // The ermine strip "field, spots, field" tiled across the bottom zone.
    const PixelRGB bottom[3] = {pixelAt(layer.Image, 30, 28), pixelAt(layer.Image, 31, 28), pixelAt(layer.Image, 32, 28)};
    int spots = 0;
    for (const PixelRGB& p : bottom) {
        EXPECT_TRUE(CouleursEgales(p, FillFixture::argent('B')) || CouleursEgales(p, FillFixture::sable('B')));
        spots += CouleursEgales(p, FillFixture::sable('B')) ? 1 : 0;
    }
    EXPECT_EQ(spots, 1);
}

TEST(VectorLayers, FirstElementListMakesTheOutsideTransparent)
{
    VectorLayerFixture fx;
    // The zoom is moved away from 1 so that its reset can be seen.
    fx.editor.ZoomVtg = 2.5f;
    fx.layers.DessinCalque = drawing(40, 20, {diamond(40, 20)});
    fx.layers.ClicsTravail.clear();
    // With an empty working list, initialisation writes a list into Chaines[3], switches on
    // element mode and renders into Rendu, transparent outside the diamond and opaque inside.
    fx.layers.InitialiserElementsVtg(fx.doc.get());
    EXPECT_EQ(fx.editor.ZoomVtg, 1.0f);
    EXPECT_TRUE(fx.layers.ModeElementsDocument);
    EXPECT_EQ(fx.layers.DessinCalque.front().Chaines[3],
              QStringLiteral("0!0!-15!-5!!0!0!0!0!0!0!0!0!0!0!0!!!!!!!!!!$"));
    const RenduVtg& r = fx.layers.Rendu;
    ASSERT_EQ(r.masque.size(), QSize(60, 40));
    EXPECT_TRUE(CouleursEgales(pixelAt(r.masque, 2, 2), CouleursCles::red));
    EXPECT_TRUE(CouleursEgales(pixelAt(r.masque, 30, 20), CouleursCles::white));
    EXPECT_TRUE(CouleursEgales(pixelAt(r.couleur, 10, 20), kTrace));

    // A list already there is kept as it is.
    fx.layers.ClicsTravail = {at(clickkinds::kOpaque, 1, 2)};
    fx.layers.InitialiserElementsVtg(fx.doc.get());
    EXPECT_EQ(TexteVersElements(fx.layers.DessinCalque.front().Chaines[3]), (LesClics{at(clickkinds::kOpaque, 1, 2)}));
}

// --- Geometry ----------------------------------------------------------------------

std::vector<PointS> pointsOf(const EqVTG& d)
{
    // Concatenates the points of every trace in order, so indices run across traces.
    std::vector<PointS> out;
    for (const Segm& t : d.front().Traces)
        out.insert(out.end(), t.Points.begin(), t.Points.end());
    return out;
}

TEST(VectorGeometry, ResizingToTheSameSizeMovesOnlyTheFirstTransparentClick)
{
    const Segm lopsided = polyline({{-20, -10}, {13.5f, 2.25f}, {20, 10}}, false);
    const LesClics clicks{at(clickkinds::kTransparent, 7, 4), tincture(-3.5f, 1, 2, kAzurA)};
    EqVTG d = drawing(40, 20, {lopsided}, clicks);
    // resize takes the render size: 60 × 40 is the same 40 × 20 drawing, so no point moves. The
    // first transparent click still goes to (−17, −7), three units inside the frame's corner (−20,
    // −10). Chaines[4] reads width, height, left, top.
    vectorgeometry::resize(d, 60, 40);
    EXPECT_EQ(pointsOf(d), lopsided.Points);
    EXPECT_EQ(TexteVersElements(d.front().Chaines[3]), (LesClics{at(clickkinds::kTransparent, -17, -7), clicks[1]}));
    EXPECT_EQ(d.front().Chaines[4], QStringLiteral("40!20!-20!-10"));

    // Twice as wide: points and clicks follow; a first click of another kind stays.
    EqVTG wide = drawing(40, 20, {lopsided}, {clicks[1]});
    // 100 × 40 gives an 80 × 20 drawing. The x values double, 13.5 to 27 and −3.5 to −7, while the
    // y values stay.
    vectorgeometry::resize(wide, 100, 40);
    EXPECT_EQ(pointsOf(wide)[4], (PointS{27, 2.25f}));
    EXPECT_EQ(TexteVersElements(wide.front().Chaines[3]).at(0).x, -7.0f);
    EXPECT_EQ(wide.front().Chaines[4], QStringLiteral("80!20!-40!-10"));

    // An empty list stays empty.
    EqVTG bare = drawing(40, 20, {lopsided});
    // 30 × 30 gives a 10 × 10 drawing with its corner at (−5, −5).
    vectorgeometry::resize(bare, 30, 30);
    EXPECT_TRUE(bare.front().Chaines[3].isEmpty());
    EXPECT_EQ(bare.front().Chaines[4], QStringLiteral("10!10!-5!-5"));
}

TEST(VectorGeometry, FlippingTwiceGivesBackPointsAndClicks)
{
    const Segm lopsided = polyline({{-20, -10}, {13.5f, 2.25f}, {20, 10}}, false);
    const LesClics clicks{at(clickkinds::kTransparent, -17, -7), plainColour(3.5f, -2.25f, 0x123456)};
    // Each pair undoes itself: 1 twice, 2 twice, and 3 with 4 in either order.
    for (const auto& [first, second] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 4}, std::pair{4, 3}}) {
        EqVTG d = drawing(40, 20, {lopsided}, clicks);
        const EqVTG before = d;
        vectorgeometry::flip(d, first);
        EXPECT_NE(pointsOf(d), pointsOf(before)) << first;
        vectorgeometry::flip(d, second);
        EXPECT_EQ(pointsOf(d), pointsOf(before)) << first << " then " << second;
        EXPECT_EQ(TexteVersElements(d.front().Chaines[3]), clicks);
        EXPECT_EQ(d.front().Chaines[4], before.front().Chaines[4]);
    }
    EqVTG turned = drawing(40, 20, {lopsided}, clicks);
    // Mode 3 maps (x, y) to (−y, x) and swaps the frame's sides: (13.5, 2.25) becomes (−2.25,
    // 13.5), and the colour click at y = −2.25 gets x = 2.25.
    vectorgeometry::flip(turned, 3);
    EXPECT_EQ(turned.front().Chaines[4], QStringLiteral("20!40!-10!-20"));
    EXPECT_EQ(pointsOf(turned)[4], (PointS{-2.25f, 13.5f}));
    EXPECT_EQ(TexteVersElements(turned.front().Chaines[3]).at(1).x, 2.25f);
}

TEST(VectorLayers, AQuarterTurnKeepsTheLayerCentred)
{
    VectorLayerFixture fx;
    Insv& layer = fx.addLayer(drawing(80, 40, {diamond(80, 40)}, {at(clickkinds::kTransparent, -45, -25)}));
    ASSERT_EQ(layer.Image.size(), QSize(100, 60));
    layer.X = 5;
    layer.Y = 7;
    // The centre is kept at (5 + 50, 7 + 30) = (55, 37), so the 60 × 100 picture starts at (55 −
    // 30, 37 − 50) = (25, −13). Mode 4 restores position and size.
    fx.layers.RetournerImageVtg(fx.doc.get(), 3);
    const Insv& turned = *fx.doc->currentLayer();
    EXPECT_EQ(turned.X, 25);
    EXPECT_EQ(turned.Y, -13);
    EXPECT_EQ(turned.Image.size(), QSize(60, 100));
    EXPECT_EQ(turned.Masque.at(2, 2), 0) << "the outside click turned with the drawing";
    EXPECT_EQ(turned.Masque.at(50, 30), 100);

    fx.layers.RetournerImageVtg(fx.doc.get(), 4);
    EXPECT_EQ(fx.doc->currentLayer()->X, 5);
    EXPECT_EQ(fx.doc->currentLayer()->Y, 7);
    EXPECT_EQ(fx.doc->currentLayer()->Image.size(), QSize(100, 60));

    fx.layers.RetournerImageVtg(nullptr, 3); // no document: nothing
}

TEST(VectorLayers, TurningRecentresTheContentAndKeepsTheLayerCentre)
{
    VectorLayerFixture fx;
    Insv& layer = fx.addLayer(drawing(80, 40, {diamond(80, 40)}, {at(clickkinds::kTransparent, -45, -25)}));
    layer.X = 50;
    layer.Y = 60;
    // d is a copy; TournerDessin also writes the turned drawing into the current layer.
    EqVTG d = layer.Dessin;
    fx.layers.TournerDessin(fx.doc.get(), d, std::numbers::pi_v<float> / 2);
    // The frame swaps to 40 × 80, and the first transparent click goes to (−17, −37), three units
    // inside the corner (−20, −40). The 100 × 60 layer at (50, 60) has its centre at (100, 90), so
    // the turned layer sits at (70, 40).
    EXPECT_EQ(d.front().Chaines[4], QStringLiteral("40!80!-20!-40"));
    EXPECT_EQ(TexteVersElements(d.front().Chaines[3]).at(0), at(clickkinds::kTransparent, -17, -37));
    const Insv& turned = *fx.doc->currentLayer();
    EXPECT_EQ(turned.Dessin, d);
    EXPECT_EQ(turned.X, 50 + 20);
    EXPECT_EQ(turned.Y, 60 - 20);

    ASSERT_TRUE(fx.layers.RendreImageVtg(fx.doc.get()));
    EXPECT_EQ(fx.doc->currentLayer()->Image.size(), QSize(60, 100));
}

TEST(VectorLayers, ResizingALayerGivesItTheNewDrawing)
{
    VectorLayerFixture fx;
    const Insv& layer = fx.addLayer(drawing(80, 40, {diamond(80, 40)}, {at(clickkinds::kTransparent, -45, -25)}));
    EqVTG d = layer.Dessin;
    // RedimensionnerDessin takes the render size and replaces the layer's drawing at once; the
    // picture follows on rendering.
    fx.layers.RedimensionnerDessin(fx.doc.get(), d, 60, 80);
    EXPECT_EQ(fx.doc->currentLayer()->Dessin, d);
    ASSERT_TRUE(fx.layers.RendreImageVtg(fx.doc.get()));
    const Insv* current = fx.doc->currentLayer();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Image.size(), QSize(60, 80));
    EXPECT_EQ(current->Masque.at(2, 2), 0);
    EXPECT_EQ(current->Masque.at(40, 30), 100);
}

// A lozenge 20 units wide and high about (cx, cy), as a closed trace: the
// corners of its box lie outside it.
Segm lozenge(float cx, float cy)
{
    // The four points lie 10 from the centre, at the top, right, bottom and left.
    return polyline({{cx, cy - 10}, {cx + 10, cy}, {cx, cy + 10}, {cx - 10, cy}}, true);
}

// The traces as the editor gives them back: centred on the origin within
// half a unit, their box the extent of their points, and the point of the
// layer's drawing that origin stood at.
struct Returned {
    EqVTG drawing;
    PointS moved;
};
// Takes the box of all points, rounds its centre down, shifts every point by that centre, and
// returns a drawing sized to the box. For lozenges at −30 and (30, 17), the box is −40 to 40 by
// −10 to 27, so the centre is (0, 8) and the drawing is 80 × 37.
Returned asReturned(std::vector<Segm> traces, const LesClics& clicks)
{
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Segm& t : traces)
        for (const PointS& p : t.Points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    // Whole units, as the editor moves a drawing to centre it.
    const PointS centre{std::floor((left + right) / 2), std::floor((top + bottom) / 2)};
    for (Segm& t : traces)
        for (PointS& p : t.Points)
            p = PointS{p.x - centre.x, p.y - centre.y};
    return {drawing(int(right - left), int(bottom - top), std::move(traces), clicks), centre};
}

// Where the layer's picture shows the trace colour inside the rectangle of
// the document (document pixels).
QRect inkOnShield(const Insv& layer, QRect within)
{
    // Unites single-pixel rectangles into the bounding box of trace-coloured pixels in document
    // coordinates. The result is empty when none are found.
    QRect ink;
    for (int y = 0; y < layer.Image.height(); ++y)
        for (int x = 0; x < layer.Image.width(); ++x)
            if (within.contains(layer.X + x, layer.Y + y) && CouleursEgales(pixelAt(layer.Image, x, y), kTrace))
                ink |= QRect(layer.X + x, layer.Y + y, 1, 1);
    return ink;
}

// A drawing of two lozenges taken into the editor and returned with one
// deleted, with one added beyond them, or with one moved: every lozenge keeps
// its size and place on the shield but the one moved, which moved by as much;
// the layer's frame follows the extent; a fill click stays in its lozenge and
// the outside stays transparent.
TEST(VectorLayers, ADrawingReturnedKeepsItsTracesInPlaceAndTheFrameFollows)
{
    // The fill sits at the left lozenge's centre; (−37, −7) lies outside both lozenges.
    const UnClic fill = plainColour(-30, 0, 0x00FF00);
    const struct {
        const char* name;
        std::vector<Segm> traces; // in the layer's drawing as it was
        QPoint shift;              // of the right lozenge on the shield
        // The expected width is the box width plus 20: 20 for one lozenge, 140 for three, 80 for
        // two.
        int width;                 // of the layer's picture
    } cases[] = {
        {"the right lozenge deleted", {lozenge(-30, 0)}, {}, 20 + 20},
        {"a lozenge added on the right", {lozenge(-30, 0), lozenge(30, 0), lozenge(90, 0)}, {}, 140 + 20},
        {"the right lozenge moved down", {lozenge(-30, 0), lozenge(30, 17)}, {0, 17}, 80 + 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VectorLayerFixture fx;
        // The picture is 100 × 40 at (100, 50), so the lozenges cover document columns 110 to 130
        // and 170 to 190, on either side of column 150.
        Insv& layer = fx.addLayer(drawing(80, 20, {lozenge(-30, 0), lozenge(30, 0)},
                                          {at(clickkinds::kTransparent, -37, -7), fill}));
        layer.X = 100;
        layer.Y = 50;
        ASSERT_EQ(layer.Image.size(), QSize(100, 40));
        const QRect leftHalf(100, 0, 50, 200);
        const QRect rightHalf(150, 0, 50, 200);
        const QRect leftLozenge = inkOnShield(layer, leftHalf);
        const QRect rightLozenge = inkOnShield(layer, rightHalf);
        ASSERT_EQ(leftLozenge.size(), QSize(21, 21));
        // plane is the index of the layer being replaced.
        const int plane = fx.doc->ImageCourante;

        const Returned back = asReturned(c.traces, {at(clickkinds::kTransparent, -37, -7), fill});
        QString error;
        ASSERT_TRUE(fx.layers.RemplacerDessinCalque(*fx.doc, plane, back.drawing, back.moved, &error))
            << error.toStdString();
        const Insv& after = fx.doc->Images.at(std::size_t(plane));
        EXPECT_EQ(after.width(), c.width);
        // The height is the box height plus 20: 20 unless the moved lozenge stretches it to 37.
        EXPECT_EQ(after.height(), 20 + (c.shift.y() ? 37 : 20));
        EXPECT_EQ(inkOnShield(after, leftHalf), leftLozenge) << "the lozenge kept moved on the shield";
        if (c.traces.size() > 1)
            EXPECT_EQ(inkOnShield(after, rightHalf.translated(c.shift)), rightLozenge.translated(c.shift));
        else
            EXPECT_TRUE(inkOnShield(after, rightHalf).isEmpty());
        // The fill stays in the left lozenge; the outside stays transparent.
        const QPoint inside = leftLozenge.center() - QPoint(after.X, after.Y);
        EXPECT_TRUE(CouleursEgales(pixelAt(after.Image, inside.x(), inside.y()), CouleurVersRGB(0x00FF00)));
        EXPECT_EQ(after.Masque.at(2, 2), 0);
    }
}

} // namespace
