/*
 * Tests floodfill::fill on pictures drawn as ASCII art, with walls in black, free pixels in white
 * and paint in the zone marker. filled() draws the art, fills from a point and reads the result
 * back as art. Hand-drawn pictures check that only the connected zone is painted, that a diagonal
 * stroke one pixel wide holds the fill, and that bad starts change nothing. A random test compares
 * every pixel with a plain breadth-first search.
 */
#include "PictureArt.h"

#include "pictures/FloodFill.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <deque>

namespace {

const PixelRGB kWall = CouleursCles::black;
const PixelRGB kFree = CouleursCles::white;
const PixelRGB kPaint = CouleursCles::zoneMarker;
const pictureart::Palette kPalette = {{'#', kWall}, {'.', kFree}, {'o', kPaint}};

using Rows = std::vector<std::string>;

// The result is copied out only when asked for, so most cases compare just the art.
Rows filled(const Rows& rows, int x, int y, floodfill::Result* result = nullptr)
{
    QImage picture = pictureart::draw(rows, kPalette);
    const floodfill::Result r = floodfill::fill(picture, x, y, kFree, kPaint);
    if (result)
        *result = r;
    return pictureart::read(picture, kPalette);
}

TEST(FloodFill, FillsTheConnectedZoneOnly)
{
    // The fill climbs out of the pocket it starts in, runs over the top and comes
    // down the far side; the closed box on the right stays as it is.
    const Rows before = {
        "..........#...",
        ".#######..#.##",
        ".#.....#..#.#.",
        ".#.###.#..#.##",
        ".#.#.#.#......",
        "...#.#...#####",
    };
    const Rows after = {
        "oooooooooo#ooo",
        "o#######oo#o##",
        "o#ooooo#oo#o#.",
        "o#o###o#oo#o##",
        "o#o#.#o#oooooo",
        "ooo#.#ooo#####",
    };
    floodfill::Result r;
    EXPECT_EQ(filled(before, 4, 2, &r), after);
    // The fill reaches every edge, so its bounds are the whole 14 × 6 picture.
    EXPECT_EQ(r.bounds, QRect(0, 0, 14, 6));
    // 47 pixels turned to 'o'; the free pixel inside the closed box, at the right end of the third
    // row, and the two-pixel pocket at the bottom are not among them.
    EXPECT_EQ(r.filled, 47);
}

// The fill moves only left, right, up and down, so the diagonal steps between wall pixels leave no
// way through and the lower-left triangle stays free.
TEST(FloodFill, ADiagonalStrokeOfOnePixelHoldsTheFill)
{
    const Rows before = {
        "#.....",
        ".#....",
        "..#...",
        "...#..",
        "....#.",
        ".....#",
    };
    const Rows after = {
        "#ooooo",
        ".#oooo",
        "..#ooo",
        "...#oo",
        "....#o",
        ".....#",
    };
    EXPECT_EQ(filled(before, 5, 0), after);
}

TEST(FloodFill, DoesNothingWhenItCannotStart)
{
    const Rows rows = {"..#", "..#"};
    floodfill::Result r;
    // Starting on a wall, and starting at x = −1 or at y = 2 in a picture 2 rows high, leaves the
    // art unchanged.
    EXPECT_EQ(filled(rows, 2, 0, &r), rows) << "the start pixel is not the target colour";
    EXPECT_EQ(r.filled, 0);
    EXPECT_TRUE(r.bounds.isEmpty());
    EXPECT_EQ(filled(rows, -1, 0), rows) << "outside the picture";
    EXPECT_EQ(filled(rows, 0, 2), rows) << "outside the picture";

    QImage picture = pictureart::draw(rows, kPalette);
    // Target and fill the same colour paints nothing and reports 0 filled.
    EXPECT_EQ(floodfill::fill(picture, 0, 0, kFree, kFree).filled, 0) << "target and fill the same";
    EXPECT_EQ(pictureart::read(picture, kPalette), rows);
}

// The pixels 4-connected to the start through the target colour, found the slow
// obvious way.
std::vector<bool> reachable(const QImage& picture, int x0, int y0, PixelRGB target)
{
    // Bounds and colour are checked when a point is taken off the queue, so all four neighbours
    // can be pushed unchecked. Marking a pixel as seen before pushing its neighbours keeps each
    // pixel from being expanded twice.
    const int w = picture.width(), h = picture.height();
    std::vector<bool> seen(std::size_t(w * h), false);
    std::deque<QPoint> queue{QPoint(x0, y0)};
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        const std::size_t i = std::size_t(p.y() * w + p.x());
        if (seen[i] || !CouleursEgales(pictureart::pixelAt(picture, p.x(), p.y()), target))
            continue;
        seen[i] = true;
        queue.insert(queue.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return seen;
}

TEST(FloodFill, AgreesWithAPlainSearchOnRandomPictures)
{
    // A fixed seed gives the same 60 pictures on every run. Sides are 1 to 40 pixels and walls
    // take 20 to 59 percent of the pixels.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 60; ++round) {
        const int w = 1 + int(random.bounded(40)), h = 1 + int(random.bounded(40));
        const int wallPercent = 20 + int(random.bounded(40));
        QImage picture = pixels::newPicture(w, h, kFree);
        const TRGB rows = rowTable(picture);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (int(random.bounded(100)) < wallPercent)
                    rows[std::size_t(y)][x] = kWall;
        const int x0 = int(random.bounded(w)), y0 = int(random.bounded(h));
        // A start on a wall must paint nothing, so the expectation is all false.
        const std::vector<bool> expected = CouleursEgales(pictureart::pixelAt(picture, x0, y0), kFree)
                                             ? reachable(picture, x0, y0, kFree)
                                             : std::vector<bool>(std::size_t(w * h), false);
        // A copy taken before the fill lets every unpainted pixel be checked as unchanged.
        const QImage before = picture.copy();
        const floodfill::Result r = floodfill::fill(picture, x0, y0, kFree, kPaint);
        std::int64_t count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool painted = CouleursEgales(pictureart::pixelAt(picture, x, y), kPaint);
                // ASSERT stops the round at the first mismatch, so one wrong zone does not flood
                // the report with pixel messages.
                ASSERT_EQ(painted, bool(expected[std::size_t(y * w + x)]))
                    << "round " << round << " at " << x << "," << y;
                if (painted) {
                    ++count;
                    EXPECT_TRUE(r.bounds.contains(x, y));
                } else {
                    EXPECT_TRUE(CouleursEgales(pictureart::pixelAt(picture, x, y),
                                               pictureart::pixelAt(before, x, y)));
                }
            }
        // The reported count must equal the painted pixels found by the scan.
        EXPECT_EQ(r.filled, count);
    }
}

} // namespace
