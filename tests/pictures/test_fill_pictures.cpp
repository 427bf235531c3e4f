/*
 * Tests of fill-picture preparation: the light and contrast adjustment, the letter code that
 * chooses how a fur is recoloured, and PreparerMotifEmail. That function loads a picture from the
 * fixture's folders, crops or tiles it to the requested size, recolours furs from a palette and
 * applies light and contrast. Each fill test builds its own FillFixture, so its pictures live in a
 * temporary folder that is deleted with the fixture. Results are checked pixel by pixel with
 * pixelAt and CouleursEgales.
 */
#include "FillFixtures.h"

#include "pictures/FillPictures.h"
#include "pictures/FurRecolouring.h"
#include "pictures/LightContrast.h"

#include <gtest/gtest.h>

namespace {

using pictureart::pixelAt;

// Runs C_AppLumCst on a one-pixel picture; LightAndContrastComeLast uses it as its reference
// value.
PixelRGB adjusted(PixelRGB p, int light, int contrast)
{
    QImage picture = pixels::newPicture(1, 1, p);
    C_AppLumCst(picture, light, contrast);
    return pixelAt(picture, 0, 0);
}

// Light is added to each channel and clamped, so 250 + 20 gives 255. Contrast then looks at the
// rounded mean: at 160 or above the channels go up by the contrast, below it they go down. So
// (150,170,158), mean 159.33, loses 100. In the last case 150 + 10 = 160 reaches the mean of 160,
// so the contrast of 20 raises it to 180.
TEST(LightContrast, LightThenContrastByTheMean)
{
    struct Case {
        const char* what;
        PixelRGB in;
        int light, contrast;
        PixelRGB out;
    };
    const PixelRGB white = CouleursCles::white;
    for (const Case& c : {
             Case{"light 100 keeps white white", white, 100, 0, white},
             Case{"light is added and clamped", FaireRGB(10, 200, 250), 20, 0, FaireRGB(30, 220, 255)},
             Case{"negative light darkens", FaireRGB(10, 200, 250), -20, 0, FaireRGB(0, 180, 230)},
             Case{"mean 160 or more goes up", FaireRGB(160, 160, 160), 0, 100, FaireRGB(255, 255, 255)},
             Case{"darker goes down", FaireRGB(150, 170, 158), 0, 100, FaireRGB(50, 70, 58)},
             Case{"mean 159.67 rounds to 160", FaireRGB(159, 160, 160), 0, 10, FaireRGB(169, 170, 170)},
             Case{"mean 159.33 rounds to 159", FaireRGB(159, 159, 160), 0, 10, FaireRGB(149, 149, 150)},
             Case{"contrast reads the lightened pixel", FaireRGB(150, 150, 150), 10, 20, FaireRGB(180, 180, 180)},
         })
        EXPECT_TRUE(CouleursEgales(adjusted(c.in, c.light, c.contrast), c.out)) << c.what;
}

TEST(FurRecolouring, LetterCodeFollowsTheTinctureName)
{
    EXPECT_EQ(furLetterCode(QStringLiteral("f01-hermine.bmp")), QStringLiteral("n"));
    // A leading folder is ignored; only the file name counts.
    EXPECT_EQ(furLetterCode(QStringLiteral("/x/f02-contre-hermine.bmp")), QStringLiteral("z"));
    EXPECT_EQ(furLetterCode(QStringLiteral("f03-vair.bmp")), QStringLiteral("b"));
    EXPECT_EQ(furLetterCode(QStringLiteral("F04-Hermine.jpg")), QStringLiteral("n")) << "case ignored";
    EXPECT_EQ(furLetterCode(QStringLiteral("hermine.bmp")), QStringLiteral("b"))
        << "the first four characters are the fur's number";
}

TEST(FillPictures, APictureLargerThanTheZoneIsDrawnOnce)
{
    FillFixture f;
    const pictureart::Palette pal = {{'r', CouleursCles::red}, {'b', CouleursCles::blue}, {'.', CouleursCles::white}};
    const QString path = f.folders.palettes + QStringLiteral("big.bmp");
    FillFixture::write(path, pictureart::draw({"rrbb", "bbrr", "rrrr"}, pal));
    // A 4 × 3 picture asked for at 3 × 2 keeps its top-left corner.
    const QImage motif = PreparerMotifEmail(f.folders, path, 3, 2, 0, 0, 0);
    EXPECT_EQ(pictureart::read(motif, pal), (std::vector<std::string>{"rrb", "bbr"}));
}

TEST(FillPictures, ASmallerPictureIsTiledFromTheCorner)
{
    FillFixture f;
    // Each pixel encodes its own coordinates as (x, y, 7), so a tile placed at the wrong offset
    // shows at once.
    QImage tile = pixels::newPicture(10, 10, CouleursCles::white);
    const TRGB rows = rowTable(tile);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(x), std::uint8_t(y), 7);
    const QString path = f.folders.palettes + QStringLiteral("tile.bmp");
    FillFixture::write(path, tile);

    // Tiles at every multiple of 10: columns and rows 0..2 show, the last ones cut.
    const QImage motif = PreparerMotifEmail(f.folders, path, 25, 25, 0, 0, 3);
    ASSERT_EQ(motif.size(), QSize(25, 25));
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            ASSERT_TRUE(CouleursEgales(pixelAt(motif, x, y), FaireRGB(std::uint8_t(x % 10), std::uint8_t(y % 10), 7)))
                << x << "," << y;
}

TEST(FillPictures, FursAreRecolouredFromThePalette)
{
    FillFixture f;
    struct Case {
        const char* fur;
        PixelRGB field, spots;
    };
    for (const Case& c : {Case{"f01-hermine.bmp", FillFixture::argent(), FillFixture::sable()},
                          Case{"f02-contre-hermine.bmp", FillFixture::sable(), FillFixture::argent()},
                          Case{"f03-vair.bmp", FillFixture::argent(), FillFixture::azur()}}) {
        // A width of 4 for a 3-pixel strip means pixel 3 is the first field pixel of a second
        // tile. The expected colours are tinctures of palette A, the current palette.
        const QImage motif = PreparerMotifEmail(f.folders, f.folders.furs + QLatin1String(c.fur), 4, 1, 0, 0, 11);
        EXPECT_TRUE(CouleursEgales(pixelAt(motif, 0, 0), c.field)) << c.fur;
        EXPECT_TRUE(CouleursEgales(pixelAt(motif, 1, 0), c.spots)) << c.fur;
        EXPECT_TRUE(CouleursEgales(pixelAt(motif, 3, 0), c.field)) << c.fur << ": tiled";
    }

    // A palette named behind "§" is used instead of the current one.
    const QImage fromB = PreparerMotifEmail(
        f.folders, f.folders.furs + QStringLiteral("f01-hermine.bmp") + kPaletteSeparator + QStringLiteral("Palette B"),
        3, 1, 0, 0, 12);
    // Palette B has a darker green channel, so these matches show the named palette was used
    // instead of the current one.
    EXPECT_TRUE(CouleursEgales(pixelAt(fromB, 0, 0), FillFixture::argent('B')));
    EXPECT_TRUE(CouleursEgales(pixelAt(fromB, 1, 0), FillFixture::sable('B')));

    // A plain tincture index leaves the key colours alone.
    const QImage plain = PreparerMotifEmail(f.folders, f.folders.furs + QStringLiteral("f03-vair.bmp"), 3, 1, 0, 0, 10);
    EXPECT_TRUE(CouleursEgales(pixelAt(plain, 0, 0), CouleursCles::paleCyan));
}

TEST(FillPictures, LightAndContrastComeLast)
{
    FillFixture f;
    const QString azur = f.folders.palettes + QStringLiteral("Palette A/A03-Azur.bmp");
    // The tincture picture has azur on every pixel, so after a light of 20 any pixel must equal
    // azur lightened by 20.
    const QImage motif = PreparerMotifEmail(f.folders, azur, 2, 2, 20, 0, 2);
    EXPECT_TRUE(CouleursEgales(pixelAt(motif, 1, 1), adjusted(FillFixture::azur(), 20, 0)));
}

TEST(FillPictures, AMissingPictureGivesWhite)
{
    FillFixture f;
    QString error;
    const QImage motif = PreparerMotifEmail(f.folders, f.folders.semes + QStringLiteral("none.bmp"), 4, 3, -40, 50, 0,
                                            &error);
    // A missing picture still gives a picture of the requested size, filled with white, and an
    // error text.
    ASSERT_EQ(motif.size(), QSize(4, 3));
    EXPECT_TRUE(CouleursEgales(pixelAt(motif, 3, 2), CouleursCles::white));
    EXPECT_FALSE(error.isEmpty());
    // A width of 0 gives a null picture instead of an empty white one.
    EXPECT_TRUE(PreparerMotifEmail(f.folders, f.folders.semes + QStringLiteral("none.bmp"), 0, 3, 0, 0, 0).isNull());
}

} // namespace
