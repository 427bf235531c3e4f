// The replay of an element list gives, byte for byte, what replaying each click
// in turn over the whole picture gives, and stops at its budget.
#include "VectorFixtures.h"

#include "pictures/FillFixtures.h"
#include "pictures/PictureArt.h"

#include "document/model/ElementReplay.h"
#include "document/model/VectorRendering.h"

#include "pictures/FloodFill.h"
#include "text/Names.h"
#include "text/Numbers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace vectorfixtures;

void set(QImage& picture, int x, int y, PixelRGB colour)
{
    reinterpret_cast<PixelRGB*>(picture.scanLine(y))[x] = colour;
}

// Each click replayed in turn over the whole picture: the marker copy taken
// again for each zone, every fill of all zones over the whole picture.
void replayEachClick(QImage& picture, bool maskPass, const LesClics& clicks, FillSource& fills)
{
    using namespace CouleursCles;
    picture = pixels::toSystemPicture(picture);
    const int w = picture.width();
    const int h = picture.height();
    const QImage clean = picture.copy();
    QImage marks = picture.copy();
    const auto markedFill = [&](const QRect& area, const QImage& fill, PixelRGB colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (CouleursEgales(pictureart::pixelAt(marks, x, y), zoneMarker))
                    set(picture, x, y, fill.isNull() ? colour : pictureart::pixelAt(fill, x, y));
    };
    for (const UnClic& click : clicks) {
        const float px = float(w) / 2 + click.x;
        const float py = float(h) / 2 + click.y;
        if (!(px >= 0 && px < float(w) && py >= 0 && py < float(h)))
            continue;
        const int x = std::min(numbers::roundToInt(px), w - 1);
        const int y = std::min(numbers::roundToInt(py), h - 1);
        if (maskPass) {
            if (click.kind == clickkinds::kTransparent && click.allZones == 1) {
                picture = clean.copy();
                for (int j = 0; j < h; ++j)
                    for (int i = 0; i < w; ++i)
                        if (CouleursEgales(pictureart::pixelAt(picture, i, j), white))
                            set(picture, i, j, red);
            } else if (click.kind == clickkinds::kTransparent) {
                floodfill::fill(picture, x, y, white, red);
            } else if (click.kind == clickkinds::kOpaque) {
                floodfill::fill(picture, x, y, red, white);
            }
            continue;
        }
        if (!click.isFill())
            continue;
        QImage fill;
        if (click.kind != clickkinds::kColour) {
            fill = fills.pictureFor(click, w, h);
            if (fill.isNull())
                continue;
        }
        QRect area = picture.rect();
        if (click.allZones == 1) {
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i)
                    if (CouleursEgales(pictureart::pixelAt(picture, i, j), white))
                        set(marks, i, j, zoneMarker);
        } else {
            marks = clean.copy();
            area = floodfill::fill(marks, x, y, white, zoneMarker).bounds;
        }
        if (!area.isEmpty())
            markedFill(area, fill, CouleurVersRGB(ColorRef(click.value)));
    }
}

// Zones of every shape a replay meets: zones beside and inside others, a
// transparent (red) zone, and pixels of the marker colour ("M") in zones and
// alone.
const std::vector<std::string> kTraces = {
    "########################",
    "#......#.......#.......#",
    "#......#.......#..RRR..#",
    "#..##..#...M...#..RRR..#",
    "#..#.#.#.......#.......#",
    "#..##..#########.......#",
    "#......#.......#...M...#",
    "########.......#.......#",
    "#......#.......#########",
    "#..M...#.......#.......#",
    "#......#...##..#.RR....#",
    "#......#...#.#.#.RR..M.#",
    "#......#...##..#.......#",
    "#......#.......#...#...#",
    "#......#.......#..#.#..#",
    "########################",
};

const pictureart::Palette kKeys = {
    {'.', CouleursCles::white}, {'#', CouleursCles::black}, {'R', CouleursCles::red}, {'M', CouleursCles::zoneMarker}};
// The same with the colours the fills paint.
const pictureart::Palette kPainted = {{'.', CouleursCles::white},    {'#', CouleursCles::black},
                                      {'R', CouleursCles::red},      {'M', CouleursCles::zoneMarker},
                                      {'G', FaireRGB(0, 255, 0)},    {'B', FaireRGB(0, 0, 200)},
                                      {'Y', FaireRGB(200, 200, 0)},  {'A', FillFixture::azur()}};

// Points the clicks are made at, as offsets from the picture's centre: inside
// each zone, on a trace, on red, on a marker pixel, and off the picture.
const std::vector<QPointF> kPoints = {{-9, -5}, {-8, -4}, {-7, 3},   {-2, -6}, {2, 2},  {3, 5},   {7, -4}, {8, 4},
                                      {-6, -4}, {-12, -8}, {7, -5}, {7, 5},   {9, 3}, {-1, -5}, {40, 0}, {0, -30}};

// A fill picture of the picture's size: stripes of a colour and of white (a
// pixel painted white stays white, and a later fill of all zones marks it).
QImage stripes(PixelRGB colour, int every)
{
    QImage out = pixels::newPicture(kTraces.front().size(), kTraces.size(), CouleursCles::white);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if ((x + y) % every != 0)
                set(out, x, y, colour);
    return out;
}

struct Replays {
    FillFixture fixture;
    TMapal prepared;

    Replays()
    {
        const int w = int(kTraces.front().size());
        const int h = int(kTraces.size());
        for (const auto& [name, colour, every] : {std::tuple{"bandes.bmp", FaireRGB(0, 0, 200), 2},
                                                  std::tuple{"points.bmp", FaireRGB(200, 200, 0), 5}}) {
            UnClic seme = at(clickkinds::kSeme, 0, 0);
            seme.pictureName = QString::fromLatin1(name);
            Mapal m = describedFill(seme, joinPath(fixture.folders.semes, seme.pictureName), w, h);
            m.picture = stripes(colour, every);
            prepared.push_back(m);
        }
    }

    // A click of the list drawn from the generator: every kind, one zone or all.
    UnClic randomClick(std::mt19937& random) const
    {
        const QPointF p = kPoints[random() % kPoints.size()];
        const int kind = int(random() % 5);
        UnClic c = at(kind, float(p.x()), float(p.y()), random() % 3 == 0 ? 1 : 0);
        if (kind == clickkinds::kColour) {
            const ColorRef colours[] = {0x0000FF, 0x00FF00, 0xFFFFFF, 0x01FF01, 0x000000};
            c.value = std::int32_t(colours[random() % 5]);
        } else if (kind == clickkinds::kTincture) {
            c.value = 2;
            c.pictureName = random() % 4 == 0 ? QStringLiteral("Palette A/A99-Absent.bmp") : kAzurA;
        } else if (kind == clickkinds::kSeme) {
            const char* names[] = {"bandes.bmp", "points.bmp", "absent.bmp"};
            c.pictureName = QString::fromLatin1(names[random() % 3]);
        }
        return c;
    }
};

} // namespace

TEST(ElementReplay, GivesWhatReplayingEachClickInTurnGives)
{
    Replays r;
    const QImage start = pictureart::draw(kTraces, kKeys);
    std::mt19937 random(84);
    for (int list = 0; list < 400; ++list) {
        LesClics clicks;
        const int count = int(random() % 24);
        for (int i = 0; i < count; ++i)
            clicks.push_back(r.randomClick(random));
        for (const bool maskPass : {true, false}) {
            SCOPED_TRACE(testing::Message() << "list " << list << (maskPass ? " mask" : " colour") << ": "
                                            << ElementsVersTexte(clicks).toStdString());
            QImage expected = start;
            FillSource expectedFills(r.fixture.folders, &r.prepared);
            replayEachClick(expected, maskPass, clicks, expectedFills);
            QImage replayed = start;
            FillSource fills(r.fixture.folders, &r.prepared);
            ASSERT_TRUE(AppliquerElements(replayed, maskPass, clicks, fills));
            ASSERT_EQ(pictureart::read(replayed, kPainted), pictureart::read(expected, kPainted));
            ASSERT_EQ(replayed, expected);
        }
    }
}

// A layer of a few megapixels whose list repaints its zones hundreds of times
// renders within its budget; a list that repaints the whole picture with each
// click past the budget is refused, named so by the render.
TEST(ElementReplay, ARenderStaysWithinItsBudget)
{
    FillFixture fixture;
    const EqVTG d = drawing(1800, 1200, {outline(1800, 1200), diamond(1800, 1200)});
    FillSource fills(fixture.folders, nullptr);

    // The same two zones painted again and again, a third made transparent
    // again and again, then a run of fills of all zones.
    LesClics repaints;
    for (int i = 0; i < 400; ++i) {
        repaints.push_back(plainColour(0, 0, ColorRef(0x000100 * (i % 200)), 0));
        repaints.push_back(plainColour(-850, -550, 0x00FF00, 0));
        repaints.push_back(at(clickkinds::kTransparent, 850, 550, 0));
    }
    for (int i = 0; i < 100; ++i)
        repaints.push_back(plainColour(0, 0, ColorRef(0x010000 * i), 1));
    const RenduVtg kept = renderDrawing(d, repaints, &fills);
    EXPECT_FALSE(kept.isNull());
    EXPECT_FALSE(kept.tooCostly);

    // Each fill of all zones follows a fill of one zone, and paints over
    // pixels the fill before it left: no step can be left out.
    LesClics alternating;
    for (int i = 0; i < 400; ++i) {
        alternating.push_back(plainColour(0, 0, ColorRef(0x010101 * (i % 200)), 0));
        alternating.push_back(plainColour(0, 0, 0xFFFFFF, 1));
    }
    const RenduVtg refused = renderDrawing(d, alternating, &fills);
    EXPECT_TRUE(refused.isNull());
    EXPECT_TRUE(refused.tooCostly);
}
