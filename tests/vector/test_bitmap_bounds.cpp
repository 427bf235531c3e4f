/*
 * Tests BornesContenuBitmap, which finds the top, bottom, left and right rows and columns of
 * pixels that differ from a background ColorRef, and RognerBitmap, which copies that box out with
 * a margin. The helpers build white RGB32 images, set single pixels, and read pixels with alpha
 * masked off. The cases cover one-unit colour differences, ColorRef byte order, pictures smaller
 * than a scan band, partial bands, empty and null images, and a crop's layout. A seeded random run
 * checks the bounds against a brute-force expectation.
 */
#include "vector/model/BitmapBounds.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <random>

namespace {

// White reads the same in either byte order, so it serves as a ColorRef without swapping.
constexpr ColorRef kWhite = 0xFFFFFF;

QImage blank(int width, int height, QRgb colour = qRgb(255, 255, 255))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void put(QImage& image, int x, int y, QRgb colour)
{
    // Writes straight into the 32-bit scanline, which relies on the RGB32 format that blank
    // creates.
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
}

QRgb at(const QImage& image, int x, int y)
{
    // Masks off alpha so comparisons see only 0xRRGGBB.
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xFFFFFF;
}

// A picture drawn as text: '.' is white, '#' black.
QImage drawn(const QStringList& rows)
{
    // The width comes from the first row, so every row is expected to be the same length.
    QImage image = blank(int(rows.first().size()), int(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == u'#')
                put(image, x, y, qRgb(0, 0, 0));
    return image;
}

ContentBounds bounds(int top, int bottom, int left, int right)
{
    // Argument order is top, bottom, left, right, and `found` is set because content exists.
    return ContentBounds{top, bottom, left, right, true};
}

TEST(BitmapBounds, OneBlackPixelGivesItsBoundsAndA20By20Crop)
{
    QImage image = blank(200, 200);
    put(image, 120, 80, qRgb(0, 0, 0));
    EXPECT_EQ(BornesContenuBitmap(image, kWhite), bounds(80, 80, 120, 120));

    // With margin 10 and a one-pixel box, the crop is 0 + 2 × 10 = 20 pixels each way, with the
    // pixel at (10, 10).
    const QImage crop = RognerBitmap(image, kWhite, 10);
    ASSERT_EQ(crop.size(), QSize(20, 20));
    EXPECT_EQ(crop.format(), QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(at(crop, x, y), (x == 10 && y == 10) ? 0x000000u : 0xFFFFFFu) << x << "," << y;
}

TEST(BitmapBounds, APixelOneUnitOffTheColourIsContent)
{
    for (QRgb offWhite : {qRgb(254, 255, 255), qRgb(255, 254, 255), qRgb(255, 255, 254)}) {
        QImage image = blank(120, 60);
        put(image, 3, 55, offWhite);
        EXPECT_EQ(BornesContenuBitmap(image, kWhite), bounds(55, 55, 3, 3));
    }
    // The colour is a Windows colour: red in its low byte.
    QImage red = blank(60, 60, qRgb(200, 10, 20));
    put(red, 7, 9, qRgb(0, 0, 0));
    // The ColorRef holds red in its low byte: 200 | 10 << 8 | 20 << 16 matches qRgb(200, 10, 20).
    EXPECT_EQ(BornesContenuBitmap(red, ColorRef(200 | (10 << 8) | (20 << 16))), bounds(9, 9, 7, 7));
}

TEST(BitmapBounds, PicturesSmallerThanABandAndPartialBandsAreScanned)
{
    const QImage small = drawn({
        "..........",
        "...#......",
        "......##..",
        "..........",
    });
    EXPECT_EQ(BornesContenuBitmap(small, kWhite), bounds(1, 2, 3, 7));

    QImage square = blank(40, 40);
    put(square, 5, 30, qRgb(0, 0, 0));
    put(square, 33, 2, qRgb(0, 0, 0));
    EXPECT_EQ(BornesContenuBitmap(square, kWhite), bounds(2, 30, 5, 33));

    // Content only in the last, partial band of each side.
    QImage wide = blank(130, 70);
    // On a 130 × 70 image, the pixel at (129, 69) lies only in the trailing partial band of both
    // axes.
    put(wide, 129, 69, qRgb(0, 0, 0));
    EXPECT_EQ(BornesContenuBitmap(wide, kWhite), bounds(69, 69, 129, 129));
}

TEST(BitmapBounds, NoContentKeepsTheStartValuesAndCropsToOnePixel)
{
    // The null QImage must give the same default bounds and one-pixel white crop as blank
    // pictures.
    for (const QImage& image : {blank(200, 200), blank(30, 10), QImage()}) {
        const ContentBounds b = BornesContenuBitmap(image, kWhite);
        EXPECT_EQ(b, ContentBounds{});
        EXPECT_EQ(b.top, 10000);
        EXPECT_EQ(b.bottom, 0);
        EXPECT_EQ(b.left, 10000);
        EXPECT_EQ(b.right, 0);
        const QImage crop = RognerBitmap(image, kWhite, 10);
        ASSERT_EQ(crop.size(), QSize(1, 1));
        EXPECT_EQ(at(crop, 0, 0), 0xFFFFFFu);
    }
}

TEST(BitmapBounds, MatchesAFullScanOnRandomPictures)
{
    // The fixed seed 7 makes the 200 pictures the same on every run.
    std::mt19937 random(7);
    for (int n = 0; n < 200; ++n) {
        const int width = 1 + int(random() % 180);
        const int height = 1 + int(random() % 180);
        QImage image = blank(width, height);
        const int dots = int(random() % 4);
        ContentBounds expected;
        for (int d = 0; d < dots; ++d) {
            const int x = int(random() % width);
            const int y = int(random() % height);
            // Red stays below 255 and green is 0, so every dot differs from white.
            put(image, x, y, qRgb(int(random() % 255), 0, 0));
            // The first dot sets each bound; later dots widen them with min and max.
            expected.top = expected.found ? std::min(expected.top, y) : y;
            expected.bottom = expected.found ? std::max(expected.bottom, y) : y;
            expected.left = expected.found ? std::min(expected.left, x) : x;
            expected.right = expected.found ? std::max(expected.right, x) : x;
            expected.found = true;
        }
        ASSERT_EQ(BornesContenuBitmap(image, kWhite), expected) << width << "x" << height;
    }
}

TEST(BitmapBounds, CropCopiesTheContentWithItsMargin)
{
    const QImage image = drawn({
        "........",
        "..#.....",
        "...##...",
        "........",
    });
    // Content spans columns 2..4 and rows 1..2. With margin 1 the crop is
    // (4 - 2) + 2 wide and (2 - 1) + 2 high, the content placed 1 pixel in: the
    // margin after the content is one pixel narrower than the one before.
    const QImage crop = RognerBitmap(image, kWhite, 1);
    ASSERT_EQ(crop.size(), QSize(4, 3));
    const char* expected[] = {
        "....",
        ".#..",
        "..##",
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(at(crop, x, y), expected[y][x] == '#' ? 0u : 0xFFFFFFu) << x << "," << y;
}

} // namespace
