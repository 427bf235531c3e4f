// Zoning of a drawing: layout of the zone image, clicks, replay, lines that
// bound zones whatever their colour.
#include "EditorFixtures.h"

#include "support/TestSupport.h"
#include "vector/model/Zoning.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace editorfixtures;
using namespace zoning;

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRed = 0xFF0000;

// A closed polygon of sharp anchors, drawing points only.
Segm polygon(std::initializer_list<QPoint> corners)
{
    std::vector<Anchor> anchors;
    for (QPoint p : corners)
        anchors.push_back(sharp(p.x(), p.y()));
    anchors.push_back(sharp(corners.begin()->x(), corners.begin()->y()));
    Segm s;
    for (const Anchor& a : anchors)
        for (const QPoint& p : a)
            s.Points.push_back(PointS{float(p.x()), float(p.y())});
    s.NbPoints = std::int32_t(s.Points.size());
    s.NbSegments = std::int32_t(anchors.size()) - 1;
    s.Ferme = 1;
    return s;
}

// Two nested squares and a triangle of 1-pixel diagonal sides, about (0, 0).
Tracet drawing()
{
    return {polygon({{-100, -80}, {100, -80}, {100, 80}, {-100, 80}}),
            polygon({{-60, -40}, {-10, -40}, {-10, 40}, {-60, 40}}),
            polygon({{20, 40}, {60, -40}, {90, 40}})};
}

const CadreZonage kFrame{PointS{0, 0}, 200, 160};

Zonage zones(ColorRef lineColour = 0, const Tracet& traces = drawing(), CadreZonage frame = kFrame)
{
    return preparer(traces, frame, QSize(220, 180), 1.0f, lineColour);
}

TEST(Zoning, LayoutKeepsProportionsAndFlatDrawingsHaveAScale)
{
    struct Case { QSize panel; CadreZonage frame; QRect image; };
    const Case cases[] = {
        {QSize(600, 500), {PointS{}, 200, 200}, QRect(100, 50, 400, 400)},  // height fills, centred across
        {QSize(600, 500), {PointS{}, 400, 100}, QRect(50, 183, 500, 134)},  // width fills, centred down
        {QSize(600, 500), {PointS{}, 300, 0}, QRect(50, 241, 500, 18)},     // flat: one line
    };
    for (const Case& c : cases) {
        const Disposition d = disposer(c.panel, c.frame);
        EXPECT_EQ(d.image, c.image);
        EXPECT_TRUE(std::isfinite(d.echelle));
        EXPECT_GT(d.echelle, 0.0f);
    }
}

TEST(Zoning, ClicksMakeZonesAndTheReplayMakesTheSamePicture)
{
    Zonage z = zones();
    LesClics clicks{clicInitial(z)};
    // The ring between the squares, the inner square, then the inner square opaque again.
    struct Step { QPoint at; int mode; bool recorded; };
    const Step steps[] = {
        {{20, 20}, kModeTransparence, true},    // the ring
        {{75, 90}, kModeTransparence, true},    // the inner square
        {{75, 90}, kModeTransparence, true},    // again: no white there, still recorded
        {{75, 90}, kModeOpacite, true},         // opaque again
        {{150, 100}, kModeTransparence, true},  // inside the triangle
        {{10, 10}, 0, false},                   // no zoning tool chosen
        {{-1, 10}, kModeTransparence, false},   // outside
        {{10, 500}, kModeTransparence, false},  // outside
    };
    for (const Step& s : steps)
        EXPECT_EQ(cliquer(z, clicks, s.at, s.mode), s.recorded) << s.at.x() << "," << s.at.y();
    // A line pixel: the left side of the outer square.
    EXPECT_FALSE(cliquer(z, clicks, QPoint(10, 90), kModeTransparence));
    EXPECT_EQ(clicks.size(), 6u);

    EXPECT_EQ(at(z.remplissage, 20, 20), kRed);
    EXPECT_EQ(at(z.remplissage, 75, 90), kWhite);
    EXPECT_EQ(at(z.remplissage, 150, 100), kRed);
    EXPECT_EQ(at(z.remplissage, 3, 3), kWhite);       // outside the drawing
    EXPECT_EQ(at(z.remplissage, 150, 60), kRed);      // the ring beside the triangle
    EXPECT_EQ(at(z.remplissage, 128, 122), kRed);     // the ring below the diagonal side…
    EXPECT_EQ(at(z.remplissage, 150, 118), kRed);     // …and the triangle above it

    Zonage again = zones();
    V_RejouerZonage(again, clicks);
    EXPECT_EQ(again.remplissage, z.remplissage);
    EXPECT_EQ(again.masque, z.masque);
    z.remplissage.save(QDir(testsupport::outputDir()).filePath(QStringLiteral("zoning_clicks.png")));
}

TEST(Zoning, DiagonalLinesAreNeverCrossed)
{
    // A triangle alone: its 1-pixel diagonal sides hold the fill inside.
    Zonage z = zones(0, {polygon({{-60, 60}, {0, -60}, {60, 60}})});
    LesClics clicks;
    ASSERT_TRUE(cliquer(z, clicks, QPoint(110, 120), kModeTransparence));
    for (int y = 0; y < z.hauteur(); ++y)
        for (int x = 0; x < z.largeur(); ++x)
            if (at(z.remplissage, x, y) == kRed) {
                // Inside: between the sides at that row.
                const double half = (y - 30) / 2.0;
                ASSERT_GE(x, 110 - half - 1) << x << "," << y;
                ASSERT_LE(x, 110 + half + 1) << x << "," << y;
            }
    EXPECT_EQ(at(z.remplissage, 5, 5), kWhite);
}

TEST(Zoning, AnyPlainViewColourBoundsZones)
{
    for (ColorRef colour : {ColorRef(0xFFFFFF), ColorRef(255), ColorRef(0x01FF01), ColorRef(0x123456)}) {
        Zonage z = zones(colour);
        EXPECT_NE(z.couleurTrait, 0xFFFFFFu);
        EXPECT_NE(z.couleurTrait, 255u);
        EXPECT_NE(z.couleurTrait, 0x01FF01u);
        LesClics clicks;
        ASSERT_TRUE(cliquer(z, clicks, QPoint(75, 90), kModeTransparence)) << colour;
        EXPECT_EQ(at(z.remplissage, 75, 90), kRed) << colour;
        EXPECT_EQ(at(z.remplissage, 20, 20), kWhite) << colour;  // the ring stays
        // A line stays a line: no click lands on it.
        EXPECT_FALSE(cliquer(z, clicks, QPoint(10, 90), kModeTransparence)) << colour;
    }
}

TEST(Zoning, FlatDrawingZonesAsAWhole)
{
    Segm line;
    for (const Anchor& a : {sharp(-100, 0), sharp(100, 0)})
        for (const QPoint& p : a)
            line.Points.push_back(PointS{float(p.x()), float(p.y())});
    line.NbPoints = 6;
    line.NbSegments = 1;
    const CadreZonage flat{PointS{0, 0}, 200, 0};
    const Disposition d = disposer(QSize(400, 300), flat);
    Zonage z = preparer({line}, flat, d.image.size(), d.echelle, 0);
    ASSERT_FALSE(z.isNull());
    LesClics clicks{clicInitial(z)};
    ASSERT_TRUE(cliquer(z, clicks, QPoint(2, 2), kModeTransparence));
    EXPECT_EQ(at(z.remplissage, z.largeur() - 2, z.hauteur() - 2), kRed);  // one zone around the line
    Zonage again = preparer({line}, flat, d.image.size(), d.echelle, 0);
    V_RejouerZonage(again, clicks);
    EXPECT_EQ(again.remplissage, z.remplissage);
}

} // namespace
