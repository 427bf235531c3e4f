/*
 * Tests of how a layer's mask meets its picture. They cover painting the fully transparent pixels
 * a chosen colour, exporting the mask as an ARGB alpha channel, and turning an offered alpha back
 * into a key colour. Masks are Trans objects indexed by row then column, where 0 is transparent.
 */
#include "PictureArt.h"

#include "pictures/TransparentPart.h"

#include <gtest/gtest.h>

namespace {

using pictureart::pixelAt;

constexpr PixelRGB kBlue = FaireRGB(0, 0, 255);
constexpr PixelRGB kGold = FaireRGB(250, 210, 0);

TEST(TransparentPart, TransparentPixelsTakeTheChosenColour)
{
    QImage picture = pixels::newPicture(4, 2, kBlue);
    Trans mask(4, 2, 100);
    // at() takes the row first, so these zeros are the pixels (1, 0) and (3, 1) checked below.
    mask.at(0, 1) = 0;
    mask.at(1, 3) = 0;
    mask.at(1, 0) = 50; // partly opaque pixels keep their colour
    const QImage red = pixels::paintTransparentPart(picture, mask, CouleursCles::red);
    EXPECT_EQ(red.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(red.pixel(3, 1), qRgb(255, 0, 0));
    // The mask byte of 50 leaves pixel (0, 1) blue: only bytes of 0 are painted.
    EXPECT_EQ(red.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(red.pixel(0, 0), qRgb(0, 0, 255));
    // The colour is chosen on each call, and the result is a new picture.
    EXPECT_EQ(pixels::paintTransparentPart(picture, mask, FaireRGB(0, 200, 0)).pixel(1, 0), qRgb(0, 200, 0));
    EXPECT_EQ(picture.pixel(1, 0), qRgb(0, 0, 255)); // the source stays
}

// A layer's picture keyed red outside, its mask 0 there: what leaves the
// program holds no red, its alpha is the mask, and alpha read back as the
// program holds transparency gives the key where the mask was 0 and the
// picture's own colours elsewhere.
TEST(TransparentPart, MaskAsAlphaAndBackToTheKey)
{
    const pictureart::Palette palette = {{'r', CouleursCles::red}, {'b', kBlue}, {'g', kGold},
                                         {'w', CouleursCles::white}};
    const QImage picture = pictureart::draw({"rrrr", "rbgr", "rrrr"}, palette);
    Trans mask(4, 3, 0);
    mask.at(1, 1) = 100;
    mask.at(1, 2) = 100;

    // The mask becomes the alpha of an ARGB32 copy. The key red under a zero mask must be
    // replaced, not exported.
    const QImage out = pixels::withMaskAsAlpha(picture, mask);
    ASSERT_EQ(out.format(), QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb p = out.pixel(x, y);
            // This mask holds only 0 and 100, which map to alpha 0 and 255.
            EXPECT_EQ(qAlpha(p), mask.at(y, x) == 0 ? 0 : 255) << x << "," << y;
            // The alpha is masked off with 0xFFFFFF so only the colour is compared with pure red.
            EXPECT_NE(p & 0xFFFFFFu, 0xFF0000u) << "no key red leaves, at " << x << "," << y;
        }
    EXPECT_EQ(pictureart::read(out.convertToFormat(QImage::Format_RGB32), palette),
              (std::vector<std::string>{"wwww", "wbgw", "wwww"}))
        << "a reader dropping the alpha sees white";

    // keyedOnAlpha turns alpha 0 back into the key red, which gives the layer's picture again.
    const QImage back = pixels::keyedOnAlpha(out, CouleursCles::red);
    EXPECT_EQ(pictureart::read(back, palette), pictureart::read(picture, palette)) << "the layer's picture again";
}

TEST(TransparentPart, AlphaBecomesTheKeyBelowHalfAndIsLaidOnWhiteAbove)
{
    const struct {
        int alpha;
        PixelRGB expected;
    } cases[] = {
        {0, CouleursCles::red},   {1, CouleursCles::red},       {127, CouleursCles::red},
        {128, FaireRGB(127, 127, 255)}, {255, kBlue},
    };
    for (const auto& c : cases) {
        QImage offered(1, 1, QImage::Format_ARGB32);
        offered.setPixel(0, 0, qRgba(0, 0, 255, c.alpha));
        const QImage keyed = pixels::keyedOnAlpha(offered, CouleursCles::red);
        ASSERT_EQ(keyed.format(), QImage::Format_RGB32);
        EXPECT_TRUE(CouleursEgales(pixelAt(keyed, 0, 0), c.expected)) << "alpha " << c.alpha;
    }
    // Premultiplied pictures are read by their straight alpha too.
    QImage premultiplied(1, 1, QImage::Format_ARGB32_Premultiplied);
    // A fully transparent premultiplied pixel has straight alpha 0, so it takes the key gold.
    premultiplied.fill(Qt::transparent);
    EXPECT_TRUE(CouleursEgales(pixelAt(pixels::keyedOnAlpha(premultiplied, kGold), 0, 0), kGold));
    // Without alpha nothing is keyed.
    const QImage opaque = pixels::newPicture(2, 2, kBlue);
    // A picture without an alpha channel comes back equal to the input.
    EXPECT_EQ(pixels::keyedOnAlpha(opaque, CouleursCles::red), opaque);
}

TEST(TransparentPart, AMismatchedMaskLeavesThePictureOpaque)
{
    const QImage picture = pixels::newPicture(3, 2, kBlue);
    const Trans wrong(2, 2, 0);
    // A mask of a different size is ignored. Painting returns the picture unchanged and the
    // exported alpha is full.
    EXPECT_EQ(pixels::paintTransparentPart(picture, wrong, CouleursCles::white), picture);
    const QImage out = pixels::withMaskAsAlpha(picture, wrong);
    ASSERT_EQ(out.size(), picture.size());
    EXPECT_EQ(out.pixel(0, 0), qRgba(0, 0, 255, 255));
}

} // namespace
