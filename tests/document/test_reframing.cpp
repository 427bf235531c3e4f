/*
 * Tests the reframing helpers. DetecterFrange counts the key-coloured lines around the content,
 * keeping one. bordsDepuisFrange turns that count and a margin into signed edge offsets.
 * RecadrerCalque, RecadrerCalquesDocument and RecadrerCalqueAuto apply such offsets to one layer
 * or to a whole document, or crop automatically. Pictures come from withContent, a key-coloured
 * square with a solid blue block, and layers from layerOf, which sets all three pictures to the
 * same one under a uniform mask.
 */
#include "document/model/Reframing.h"

#include <gtest/gtest.h>

namespace {

// A 100 x 100 picture on the key colour with content over rows r0..r1, columns c0..c1.
QImage withContent(PixelRGB key, int r0, int r1, int c0, int c1, int size = 100)
{
    // The rows from rowTable point into p's pixels, which is why writing through them changes p,
    // as the later content checks rely on.
    QImage p = pixels::newPicture(size, size, key);
    const TRGB rows = rowTable(p);
    for (int y = r0; y <= r1; ++y)
        for (int x = c0; x <= c1; ++x)
            rows[y][x] = FaireRGB(0, 0, 200);
    return p;
}

Insv layerOf(const QImage& picture, int x, int y, std::uint8_t opacity)
{
    Insv layer;
    layer.Image = picture;
    layer.ImageAt = picture;
    layer.ImageSv = picture;
    // Every mask cell gets the same opacity; in these tests 100 is opaque and 0 transparent.
    layer.Masque = Trans(picture.width(), picture.height(), opacity);
    layer.X = x;
    layer.Y = y;
    return layer;
}

} // namespace

TEST(Reframing, FringeDetection)
{
    struct Case {
        const char* what;
        QImage picture;
        PixelRGB key;
        Frange expected;
    };
    // Each side is the number of blank lines minus one. In the middle case, rows 20 to 79 leave 20
    // blank rows above and below, giving 19 and 19, and columns 10 to 89 leave 10 on each side,
    // giving 9 and 9. With the white key, rows 5 to 9 leave 5 above and 90 below, giving 4 and 89.
    const Case cases[] = {
        {"content in the middle", withContent(kCleImage, 20, 79, 10, 89), kCleImage, {19, 19, 9, 9}},
        {"content on the top row", withContent(kCleImage, 0, 79, 10, 89), kCleImage, {0, 19, 9, 9}},
        {"content on one background line", withContent(kCleImage, 1, 98, 1, 98), kCleImage, {0, 0, 0, 0}},
        {"blank picture", pixels::newPicture(50, 40, kCleImage), kCleImage, {0, 0, 0, 0}},
        {"white document key", withContent(kCleDocument, 5, 9, 30, 39), kCleDocument, {4, 89, 29, 59}},
    };
    for (const Case& c : cases) {
        const Frange f = DetecterFrange(c.picture, c.key);
        EXPECT_EQ(f, c.expected) << c.what << ": " << f.top << " " << f.bottom << " " << f.left << " " << f.right;
    }
}

TEST(Reframing, MarginAroundTheFringe)
{
    const Frange f = DetecterFrange(withContent(kCleImage, 20, 79, 10, 89), kCleImage);
    const Bords b = bordsDepuisFrange(f, 30);
    // Top and left are fringe minus margin, bottom and right are margin minus fringe: 19 − 30 =
    // −11, 30 − 19 = 11, 9 − 30 = −21, 30 − 9 = 21. A negative top or left, or a positive bottom
    // or right, adds space.
    EXPECT_EQ(b, (Bords{-11, 11, -21, 21}));
    // The result is 100 + 21 + 21 = 142 wide and 100 + 11 + 11 = 122 high.
    EXPECT_EQ(tailleApresRecadrage(QSize(100, 100), b), QSize(142, 122));

    Frange cut;
    const QImage cropped = RognerFrange(withContent(kCleImage, 20, 79, 10, 89), kCleImage, &cut);
    // 100 − 9 − 9 = 82 wide and 100 − 19 − 19 = 62 high. (0, 0) is the key-coloured line that was
    // kept, and (1, 1) is the first content pixel.
    EXPECT_EQ(cropped.size(), QSize(82, 62));
    EXPECT_EQ(cropped.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(cropped.pixel(1, 1), qRgb(0, 0, 200));
}

TEST(Reframing, LayerKeepsItsOpacitiesAndItsPlace)
{
    const QImage picture = withContent(kCleImage, 20, 79, 10, 89);
    const Bords b = bordsDepuisFrange(DetecterFrange(picture, kCleImage), 30);
    // The flag picks the fill of the added area: white at opacity 100, or the key colour at 0.
    for (bool opaque : {false, true}) {
        Insv layer = layerOf(picture, 40, 50, 50);
        ASSERT_TRUE(RecadrerCalque(layer, b, opaque));
        EXPECT_EQ(layer.Image.size(), QSize(142, 122));
        EXPECT_EQ(layer.ImageSv.size(), QSize(142, 122));
        EXPECT_EQ(layer.Masque.width(), 142);
        // Content keeps its place on the document: old (0,0) is now at (21, 11).
        EXPECT_EQ(layer.X, 40 - 21);
        EXPECT_EQ(layer.Y, 50 - 11);
        // Content pixel (10, 20) of the old picture is now at (31, 31).
        EXPECT_EQ(layer.Image.pixel(21 + 10, 11 + 20), qRgb(0, 0, 200));
        EXPECT_EQ(layer.Masque.at(11 + 20, 21 + 10), 50); // a partial opacity survives
        EXPECT_EQ(layer.Masque.at(0, 0), opaque ? 100 : 0);
        EXPECT_EQ(layer.Image.pixel(0, 0), opaque ? qRgb(255, 255, 255) : qRgb(255, 0, 0));
        // The right part was cut: the added row at the bottom is the fill.
        EXPECT_EQ(layer.Masque.at(121, 21 + 5), opaque ? 100 : 0);
    }
}

TEST(Reframing, SizesThatCannotBeMadeChangeNothing)
{
    const QImage picture = withContent(kCleImage, 20, 79, 10, 89);
    // The four refused offsets are: a top cut of 105 rows from a 100-high picture, a right cut of
    // 105 columns, a left cut of all 100 columns, and 40000 added rows. Each must fail, fill in an
    // error and leave size and position as they were.
    const Bords refused[] = {{105, 0, 0, 0}, {0, 0, 0, -105}, {0, 0, 100, 0}, {0, 40000, 0, 0}};
    for (const Bords& b : refused) {
        Insv layer = layerOf(picture, 3, 4, 100);
        QString error;
        EXPECT_FALSE(RecadrerCalque(layer, b, true, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(layer.Image.size(), QSize(100, 100));
        EXPECT_EQ(layer.X, 3);

        // The document form must refuse the same offsets, leaving the document size and every
        // layer's position alone.
        TInsv layers{layerOf(picture, 0, 0, 100), layerOf(picture, 7, 8, 100)};
        QSize doc(100, 100);
        EXPECT_FALSE(RecadrerCalquesDocument(layers, doc, b));
        EXPECT_EQ(doc, QSize(100, 100));
        EXPECT_EQ(layers[1].X, 7);
    }
}

TEST(Reframing, DocumentMovesEveryLayerButTheBackground)
{
    const QImage picture = withContent(kCleImage, 20, 79, 10, 89);
    TInsv layers{layerOf(picture, 0, 0, 60), layerOf(picture, 7, 8, 100), layerOf(picture, -3, 2, 100)};
    QSize doc(100, 100);
    // Top −5 adds five rows and left 10 removes ten columns, so 100 × 100 becomes 90 wide by 105
    // high. Layer 0 is resized to the document and stays at (0, 0). Every other layer moves 10
    // left and 5 down.
    ASSERT_TRUE(RecadrerCalquesDocument(layers, doc, Bords{-5, 0, 10, 0}));
    EXPECT_EQ(doc, QSize(90, 105));
    EXPECT_EQ(layers[0].Image.size(), doc);
    EXPECT_EQ(layers[0].X, 0);
    EXPECT_EQ(layers[0].Masque.at(0, 0), 0);  // added on top: transparent
    EXPECT_EQ(layers[0].Masque.at(5, 0), 60); // kept: its opacity stays
    EXPECT_EQ(layers[1].X, 7 - 10);
    EXPECT_EQ(layers[1].Y, 8 + 5);
    EXPECT_EQ(layers[2].X, -3 - 10);
    EXPECT_EQ(layers[2].Y, 2 + 5);
}

TEST(Reframing, AutomaticCropMovesTheLayerByTheRemovedMargins)
{
    Insv layer = layerOf(withContent(kCleImage, 20, 79, 10, 89), 5, 6, 100);
    // This cell at row 20, column 10 is the first content cell, so it shows where the mask moved.
    layer.Masque.at(20, 10) = 40;
    Frange removed;
    // The detected fringe is cropped and reported. The layer moves by the removed top and left, to
    // 5 + 9 and 6 + 19, so the content keeps its place on the document.
    ASSERT_TRUE(RecadrerCalqueAuto(layer, &removed));
    EXPECT_EQ(removed, (Frange{19, 19, 9, 9}));
    EXPECT_EQ(layer.Image.size(), QSize(82, 62));
    EXPECT_EQ(layer.ImageAt.size(), QSize(82, 62));
    EXPECT_EQ(layer.X, 5 + 9);
    EXPECT_EQ(layer.Y, 6 + 19);
    EXPECT_EQ(layer.Masque.at(1, 1), 40); // mask[y][x] = old mask[y + top][x + left]
}
