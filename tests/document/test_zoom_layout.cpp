#include "document/window/ZoomLayout.h"
#include "pictures/StretchedPart.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomLayout, ByHundreds)
{
    struct Case {
        int position, direction, newValue, expected;
    };
    const Case cases[] = {
        {250, -1, 0, 200}, {200, -1, 0, 100}, {250, 1, 0, 300}, {500, 1, 0, 500},
        {100, -1, 0, 20},  {20, 1, 0, 100},   {130, 0, 0, 100}, {130, 0, 700, 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoom::byHundreds(c.position, c.direction, c.newValue), c.expected)
            << c.position << " " << c.direction << " " << c.newValue;
}

// The fits give the percent the controls show: the whole document less 10
// pixels, the layer less the margin; the scale is a single, so 1.95 gives 195.
TEST(ZoomLayout, FitsGiveTheExpectedPercent)
{
    EXPECT_EQ(zoom::truncatedPercent(zoom::fitDocumentScale(QSize(1000, 1200), QSize(1010, 610))), 50);
    EXPECT_EQ(zoom::truncatedPercent(zoom::fitLayerScale(QSize(400, 200), QSize(800, 600), 5)), 195);
    // The tighter direction decides: here the height.
    EXPECT_EQ(zoom::truncatedPercent(zoom::fitLayerScale(QSize(100, 300), QSize(800, 600), 0)), 200);
    EXPECT_EQ(zoom::fitLayerScale(QSize(), QSize(800, 600), 5), 0.0f);
    // A new document's percent is rounded, halves to even.
    EXPECT_EQ(zoom::roundedPercent(0.125f), 12);
    EXPECT_EQ(zoom::roundedPercent(0.375f), 38);
    EXPECT_EQ(zoom::roundedPercent(float(760) / 1080.0f), 70);
}

// The display picture keeps at least one pixel each way.
TEST(ZoomLayout, DisplaySizeIsTruncatedAndNeverEmpty)
{
    EXPECT_EQ(zoom::displaySize(QSize(840, 1080), 0.5f), QSize(420, 540));
    EXPECT_EQ(zoom::displaySize(QSize(3, 3), 0.2f), QSize(1, 1));
    EXPECT_EQ(zoom::displaySize(QSize(1081, 7), 1.1f), QSize(1189, 7));
}

// A document the box holds is centred in it; a larger one is scrolled so that
// the current layer's centre lies in the middle of the box less a scroll bar.
TEST(ZoomLayout, SmallerDocumentIsCentredAndALargerOneScrolledToTheLayer)
{
    const zoom::Placement small = zoom::place(QSize(400, 300), 1.0f, QSize(800, 600), QRect(10, 10, 50, 50));
    EXPECT_TRUE(small.horizontal.centred);
    EXPECT_TRUE(small.vertical.centred);
    EXPECT_EQ(small.horizontal.offset, 200);
    EXPECT_EQ(small.vertical.offset, 150);

    // 1000 x 800 at 2: 2000 x 1600. The layer at (600, 500), 200 x 100: its
    // centre (1400, 1100) on screen; 1400 - (800 - 22) / 2 = 1011,
    // 1100 - (600 - 22) / 2 = 811.
    const zoom::Placement large = zoom::place(QSize(1000, 800), 2.0f, QSize(800, 600), QRect(600, 500, 200, 100));
    EXPECT_EQ(large.picture, QSize(2000, 1600));
    EXPECT_FALSE(large.horizontal.centred);
    EXPECT_FALSE(large.vertical.centred);
    EXPECT_EQ(large.horizontal.scroll, 1011);
    EXPECT_EQ(large.vertical.scroll, 811);

    // As high as the box: centred; as wide: scrolled.
    const zoom::Placement equal = zoom::place(QSize(800, 600), 1.0f, QSize(800, 600), QRect(0, 0, 800, 600));
    EXPECT_TRUE(equal.vertical.centred);
    EXPECT_FALSE(equal.horizontal.centred);
}

// The exposed part of a stretched picture is the one the whole stretch would
// give at that place, written where asked.
TEST(StretchedPart, MatchesTheWholeStretchAtThePart)
{
    QImage source(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            source.setPixel(x, y, qRgb(x * 30, y * 50, 7));
    const QSize stretched(25, 13);
    QImage whole(stretched, QImage::Format_RGB32);
    pixels::drawStretchedPart(source, stretched, QRect(QPoint(0, 0), stretched), whole, QPoint(0, 0));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 25; ++x)
            ASSERT_EQ(whole.pixel(x, y), source.pixel(x * 7 / 25, y * 5 / 13)) << x << "," << y;

    QImage part(10, 10, QImage::Format_RGB32);
    part.fill(Qt::black);
    pixels::drawStretchedPart(source, stretched, QRect(20, 9, 8, 8), part, QPoint(1, 2));
    // Clipped to the stretched picture: columns 20..24 and rows 9..12.
    EXPECT_EQ(part.pixel(1, 2), whole.pixel(20, 9));
    EXPECT_EQ(part.pixel(5, 5), whole.pixel(24, 12));
    EXPECT_EQ(part.pixel(6, 2), qRgb(0, 0, 0));
    EXPECT_EQ(part.pixel(1, 6), qRgb(0, 0, 0));
}

} // namespace
