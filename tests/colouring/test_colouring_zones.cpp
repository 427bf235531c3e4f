// Zones and paint rules of the colouring tool, on pixel fixtures drawn as ASCII
// art: '#' black outline, 'g' anti-aliased grey edge, 'r' red line, 'k'
// near-black, 'b' grey-blue (green = blue), '.' white.
#include "pictures/PictureArt.h"

#include "colouring/ColouringClick.h"
#include "colouring/ColouringZones.h"
#include "pictures/ColourMixes.h"
#include "pictures/FloodFill.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

using Rows = std::vector<std::string>;

// The extra palette letters: 'c' is the paint colour, 'w' a pale white, 'M' the grey multiplied by
// the paint, 'X' the grey mixed with the paint, and 'm' the zone marker.
const PixelRGB kGrey = FaireRGB(160, 160, 160);
const PixelRGB kNearBlack = FaireRGB(5, 5, 5);
const PixelRGB kGreyBlue = FaireRGB(100, 150, 150);
const PixelRGB kPaint = FaireRGB(0, 0, 200);
const PixelRGB kPaleWhite = FaireRGB(250, 250, 250);

// The same palette draws the fixtures and reads the results back into letters, so every colour a
// click can produce needs a letter here.
pictureart::Palette palette()
{
    return {{'#', CouleursCles::black}, {'g', kGrey},       {'r', CouleursCles::red},
            {'k', kNearBlack},          {'b', kGreyBlue},   {'.', CouleursCles::white},
            {'c', kPaint},              {'w', kPaleWhite},  {'M', MultiplierCouleurs(kGrey, kPaint)},
            {'X', MelangerCouleurs(kGrey, kPaint)},         {'m', CouleursCles::zoneMarker}};
}

// The left box holds a grey edge and a grey-blue pixel above a red line; a
// near-black pixel closes the lower left pocket from the right box.
const Rows kShield = {
    "##########",
    "#..g#....#",
    "#.gb#....#",
    "#rrr#....#",
    "#...k....#",
    "##########",
};

// One layer under test: its work bitmaps and the facts the click reads about the layer.
struct Layer {
    WorkBitmaps work;
    ColouredLayerFacts facts;
};

// The coloured picture and both line pictures are copies of the drawn rows; the picture is blank
// and the mask is 100 everywhere. Each row table is taken from its picture after that picture is
// assigned, so each table indexes the picture it sits beside.
Layer layerOf(const Rows& rows, bool kindIn, bool vector)
{
    Layer layer;
    WorkLayerSource source;
    const QImage lines = pictureart::draw(rows, palette());
    layer.work.picture = pixels::newPicture(lines.width(), lines.height());
    layer.work.pictureRows = rowTable(layer.work.picture);
    layer.work.width = lines.width();
    layer.work.height = lines.height();
    layer.work.mask = Trans(lines.width(), lines.height(), 100);
    layer.work.coloured = lines.copy();
    layer.work.RangsTravailCl = rowTable(layer.work.coloured);
    layer.work.referenceLines = lines.copy();
    layer.work.RangsTravailSv = rowTable(layer.work.referenceLines);
    layer.work.workingLines = lines.copy();
    layer.work.workingLineRows = rowTable(layer.work.workingLines);
    layer.facts.kindIn = kindIn;
    layer.facts.vector = vector;
    return layer;
}

// Spans are inclusive at both ends. For example, a span with x1 = 1 and x2 = 2 on row 1 marks two
// pixels 'm'; every pixel outside the zone stays '.'.
Rows zoneArt(const floodfill::Spans& zone, int width, int height)
{
    Rows rows(std::size_t(height), std::string(std::size_t(width), '.'));
    for (const floodfill::RowSpan& s : zone)
        for (int x = s.x1; x <= s.x2; ++x)
            rows[std::size_t(s.y)][std::size_t(x)] = 'm';
    return rows;
}

// Clicks with the paint colour, empty fill folders, and a motif that is a flat picture of the
// paint colour, so every mode paints something the palette can read.
ColouringClickResult click(Layer& layer, ColouringState& state, QPointF at, bool left = true)
{
    const MotifMaker plainMotif = [](const QString&, int w, int h, int, int, int) {
        return pixels::newPicture(w, h, kPaint);
    };
    return colourClick(state, layer.work, layer.facts, at, left, kPaint, FillFolders{}, plainMotif);
}

// Builds a state with only the mode, the all-zones flag and the grey-outline flag set.
ColouringState stateFor(int mode, bool allZones, bool grey)
{
    ColouringState state;
    state.ModeCouleur = mode;
    state.ToutesZones = allZones;
    state.contourGrise = grey;
    return state;
}

} // namespace

// Each case clicks pixel (1, 1) in the left box. The zone holds the white pixels (1,1), (2,1) and
// (1,2) and the grey edge pixels (3,1) and (2,2). The red row bounds the zone from below, and the
// grey-blue pixel (3,2) never changes.
TEST(ColouringZones, ClicksPaintByTheLineRules)
{
    struct Case {
        const char* what;
        int mode;
        bool allZones, grey, kindIn, vector;
        Rows expected;
    };
    const std::vector<Case> cases = {
        {"one zone, grisé off: lines bound it, the grey edge is multiplied", colourmodes::kColour, false, false,
         false, false,
         {"##########", "#ccM#....#", "#cMb#....#", "#rrr#....#", "#...k....#", "##########"}},
        {"grisé on, kind in: white takes c, the grey edge is mixed", colourmodes::kColour, false, true, true, false,
         {"##########", "#ccX#....#", "#cXb#....#", "#rrr#....#", "#...k....#", "##########"}},
        {"a vector layer: only the zone's white pixels", colourmodes::kTincture, false, false, false, true,
         {"##########", "#ccg#....#", "#cgb#....#", "#rrr#....#", "#...k....#", "##########"}},
    };
    for (const Case& c : cases) {
        Layer layer = layerOf(kShield, c.kindIn, c.vector);
        ColouringState state = stateFor(c.mode, c.allZones, c.grey);
        const ColouringClickResult r = click(layer, state, QPointF(1.5, 1.5));
        EXPECT_TRUE(r.counted) << c.what;
        EXPECT_EQ(pictureart::read(layer.work.coloured, palette()), c.expected) << c.what;
    }
}

// The two boxes are detached by the black column, and each holds white and pale-white pixels.
TEST(ColouringZones, AllZonesAndToleranceReachDetachedRegions)
{
    const QImage lines = pictureart::draw(
        {
            "#######",
            "#..#ww#",
            "#.w#..#",
            "#######",
        },
        palette());
    const int w = lines.width();
    const int h = lines.height();
    // "Ensemble" on a layer of kind "in": every non-black pixel.
    LineZoneRule all;
    all.allZones = true;
    all.kindIn = true;
    // On a layer of kind "in" with all zones, every pixel that is not black is marked in both
    // boxes, the pale whites included.
    EXPECT_EQ(zoneArt(MarquerZoneTraits(lines, {1, 1}, all), w, h),
              (Rows{".......", ".mm.mm.", ".mm.mm.", "......."}));
    // Transparency by colour distance: tolerance 0 the exact colour, 2 within 20.
    EXPECT_EQ(zoneArt(MarquerZoneClic(lines, {1, 1}, CouleursCles::white, 0, true), w, h),
              (Rows{".......", ".mm....", ".m..mm.", "......."}));
    EXPECT_EQ(zoneArt(MarquerZoneClic(lines, {1, 1}, CouleursCles::white, 2, true), w, h),
              (Rows{".......", ".mm.mm.", ".mm.mm.", "......."}));
    EXPECT_EQ(zoneArt(MarquerZoneClic(lines, {1, 1}, CouleursCles::white, 2, false), w, h),
              (Rows{".......", ".mm....", ".mm....", "......."}));
}

// Without treating the clicked pale white as white, the fill would stop at (2,1); with it, the
// zone runs round the black pixel at (2,2).
TEST(ColouringZones, GreyOutlineOnAnotherKindFindsTheZoneOfALightClick)
{
    // The clicked colour is light: it counts as white like the rest of its zone.
    const QImage lines = pictureart::draw({"#####", "#ww.#", "#.#.#", "#####"}, palette());
    LineZoneRule rule;
    rule.greyOutline = true;
    rule.clicked = kPaleWhite;
    EXPECT_EQ(zoneArt(MarquerZoneTraits(lines, {1, 1}, rule), 5, 4),
              (Rows{".....", ".mmm.", ".m.m.", "....."}));
}

// The seed is fixed, so all 20 rounds are the same on every run. Each round colours a 23 x 17
// picture at random from seven colours and clicks a random pixel.
TEST(ColouringZones, ScanningZoneMatchesTheWhitenedZonePicture)
{
    // The zone found while scanning equals the zone picture made the long way:
    // a copy where every pixel that is no line turns white, filled from the click.
    QRandomGenerator random(35);
    const std::vector<PixelRGB> colours = {CouleursCles::black, CouleursCles::white, CouleursCles::red, kGrey,
                                           kNearBlack,          kGreyBlue,           kPaleWhite};
    for (int round = 0; round < 20; ++round) {
        QImage lines = pixels::newPicture(23, 17);
        const TRGB rows = rowTable(lines);
        for (int y = 0; y < lines.height(); ++y)
            for (int x = 0; x < lines.width(); ++x)
                rows[std::size_t(y)][x] = colours[random.bounded(int(colours.size()))];
        const QPoint at(random.bounded(23), random.bounded(17));
        const PixelRGB clicked = rows[std::size_t(at.y())][at.x()];

        // Pixels that match the clicked colour, black, red or a colour EstNoir accepts stay as
        // they are; every other pixel turns white. The white region around the click is then
        // filled with the zone marker.
        QImage zonePicture = lines.copy();
        const TRGB zoneRows = rowTable(zonePicture);
        for (int y = 0; y < lines.height(); ++y)
            for (int x = 0; x < lines.width(); ++x) {
                const PixelRGB p = zoneRows[std::size_t(y)][x];
                if (!CouleursEgales(p, clicked) && !CouleursEgales(p, CouleursCles::black)
                    && !CouleursEgales(p, CouleursCles::red) && !EstNoir(p))
                    zoneRows[std::size_t(y)][x] = CouleursCles::white;
            }
        floodfill::fill(zonePicture, at.x(), at.y(), CouleursCles::white, CouleursCles::zoneMarker);

        LineZoneRule rule;
        rule.clicked = clicked;
        const Rows scanned = zoneArt(MarquerZoneTraits(lines, at, rule), 23, 17);
        Rows literal(17, std::string(23, '.'));
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 23; ++x)
                if (CouleursEgales(zoneRows[std::size_t(y)][x], CouleursCles::zoneMarker))
                    literal[std::size_t(y)][std::size_t(x)] = 'm';
        // ASSERT stops at the first round that differs, and the message names that round.
        ASSERT_EQ(scanned, literal) << "round " << round;
    }
}

// A click on a pixel whose mask is 0 counts as a step but paints nothing.
TEST(ColouringClick, ClicksThatChangeNothing)
{
    // On a transparent pixel: a step, nothing painted.
    Layer masked = layerOf(kShield, false, false);
    masked.work.mask.at(1, 1) = 0;
    ColouringState state = stateFor(colourmodes::kColour, false, false);
    const QImage before = masked.work.coloured.copy();
    EXPECT_TRUE(click(masked, state, QPointF(1, 1)).counted);
    EXPECT_EQ(masked.work.coloured, before);
    // Outside the layer, or with the right button: no step.
    Layer layer = layerOf(kShield, false, false);
    // The shield is 10 pixels wide, so x = -1 and x = 10 both lie just outside it.
    EXPECT_FALSE(click(layer, state, QPointF(-1, 2)).counted);
    EXPECT_FALSE(click(layer, state, QPointF(10, 2)).counted);
    EXPECT_FALSE(click(layer, state, QPointF(2, 2), false).counted);
}

// A semé whose picture cannot be prepared: no step, nothing painted, and the
// picture asked for is told, for the message that names it.
TEST(ColouringClick, AMotifThatCannotBePreparedIsNoStep)
{
    // A motif maker that returns a null picture stands for a semé that cannot be prepared.
    Layer layer = layerOf(kShield, false, false);
    ColouringState state = stateFor(colourmodes::kSeme, false, false);
    state.CheminSeme = QStringLiteral("/semes/hermine.bmp");
    const QImage before = layer.work.coloured.copy();
    const MotifMaker none = [](const QString&, int, int, int, int, int) { return QImage(); };
    const ColouringClickResult r =
        colourClick(state, layer.work, layer.facts, QPointF(2, 2), true, kPaint, FillFolders{}, none);
    EXPECT_FALSE(r.counted);
    EXPECT_TRUE(r.motifMissing);
    EXPECT_EQ(r.motifFile, state.CheminSeme);
    EXPECT_EQ(layer.work.coloured, before);
}

// The layer is placed at (3, 2). Clicking at (4.5, 3.25) hits layer pixel (1, 1), since 1.5 and
// 1.25 both truncate to 1. The record stores the position from the layer's centre, (5, 3) for the
// 10 x 6 shield: x = -3.5 and y = -1.75.
TEST(ColouringClick, RecordsTheClickRelativeToTheCentre)
{
    Layer layer = layerOf(kShield, false, true);
    layer.work.x = 3;
    layer.work.y = 2;
    ColouringState state = stateFor(colourmodes::kTransparent, true, false);
    const ColouringClickResult r = click(layer, state, QPointF(4.5, 3.25));
    ASSERT_TRUE(r.counted);
    EXPECT_EQ(state.PointClic, QPoint(1, 1));
    EXPECT_EQ(r.record.kind, clickkinds::kTransparent);
    EXPECT_EQ(r.record.allZones, 1);
    EXPECT_FLOAT_EQ(r.record.x, 4.5f - 3 - 5);
    EXPECT_FLOAT_EQ(r.record.y, 3.25f - 2 - 3);
    // The transparency click clears the mask at the clicked pixel and leaves red in the working
    // lines there.
    EXPECT_EQ(layer.work.mask.at(1, 1), 0);
    EXPECT_TRUE(CouleursEgales(pictureart::pixelAt(layer.work.workingLines, 1, 1), CouleursCles::red));
}
