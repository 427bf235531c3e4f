/*
 * Exercises the semé editor's helpers in the order the editor uses them. A click sets a colour
 * class (ClassBounds), that class is painted with one colour or with a fill picture, and a zone
 * mask shows the class. Other cases map window clicks onto the work picture and save or delete
 * user semés as a full picture plus a 120×120 display copy. A brute-force test compares every
 * painted pixel with the one-pixel rule, checking all 32 bits of each pixel.
 */
#include "colouring/SemeEditing.h"

#include "pictures/ColourMixes.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <gtest/gtest.h>

#include <bit>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace semeedit;

TEST(SemeEditing, BoundsOfAClick)
{
    const struct {
        PixelRGB clicked;
        // The six bounds are inclusive, per channel, in the order shown; a pixel belongs to the
        // class only when all three channels fall inside them.
        std::array<int, 6> bounds; // MinR MaxR MinG MaxG MinB MaxB
    } cases[] = {
        {FaireRGB(255, 0, 0), {100, 255, 0, 40, 0, 40}},
        {FaireRGB(255, 255, 0), {100, 255, 100, 255, 0, 40}},
        {FaireRGB(255, 255, 255), {100, 255, 100, 255, 0, 40}},
        {FaireRGB(0, 30, 200), {0, 40, 100, 255, 100, 255}},
        {FaireRGB(0, 0, 9), {0, 40, 0, 40, 100, 255}},
    };
    // The bounds follow the class of the clicked colour, not its exact channel values. White gets
    // the same bounds as yellow, a green of 30 in (0,30,200) still gets the high green band, and a
    // blue of only 9 gets the high blue band.
    for (const auto& c : cases) {
        ClassBounds b;
        MasquerPlageCouleur(b, c.clicked);
        EXPECT_TRUE(b.enabled);
        EXPECT_EQ((std::array<int, 6>{b.MinR, b.MaxR, b.MinG, b.MaxG, b.MinB, b.MaxB}), c.bounds)
            << int(c.clicked.r) << "," << int(c.clicked.g) << "," << int(c.clicked.b);
    }
    // Black leaves the bounds as they were, switched off included.
    ClassBounds off;
    MasquerPlageCouleur(off, FaireRGB(0, 0, 0));
    EXPECT_FALSE(off.enabled);
    EXPECT_FALSE(CouleurDansPlage(off, FaireRGB(0, 0, 0)));
    ClassBounds red;
    MasquerPlageCouleur(red, FaireRGB(255, 0, 0));
    // A black click after the red one keeps the red bounds. The upper bound is inclusive: green 40
    // is inside and green 41 is outside.
    MasquerPlageCouleur(red, FaireRGB(0, 0, 0));
    EXPECT_TRUE(CouleurDansPlage(red, FaireRGB(180, 40, 0)));
    EXPECT_FALSE(CouleurDansPlage(red, FaireRGB(180, 41, 0)));
}

// A motif row: white background, pure red, shaded red, blue.
QImage motif()
{
    // The picture starts as background everywhere, so column 0 stays background and must come
    // through untouched.
    QImage m = pixels::newPicture(4, 1);
    auto row = rowTable(m)[0];
    row[1] = FaireRGB(255, 0, 0);
    row[2] = FaireRGB(200, 30, 20);
    row[3] = FaireRGB(0, 0, 255);
    return m;
}

TEST(SemeEditing, PaintingAClassMultipliesShadesAndReplacesPureColours)
{
    ClassBounds red;
    MasquerPlageCouleur(red, FaireRGB(255, 0, 0));
    const PixelRGB tincture = FaireRGB(100, 200, 50);
    QImage fill = pixels::newPicture(4, 1, tincture);

    QImage byColour = motif();
    // Columns 1 and 2 fall in the red class. Column 1 is pure red, so it is replaced by the
    // tincture. Column 2 is shaded, so it is multiplied by the tincture. The blue column and the
    // background are outside the class, which gives a count of 2.
    EXPECT_EQ(paintClass(byColour, red, tincture), 2);
    QImage byFill = motif();
    EXPECT_EQ(paintClass(byFill, red, fill), 2);
    for (const QImage& painted : {byColour, byFill}) {
        const auto row = rowTable(painted)[0];
        EXPECT_TRUE(CouleursEgales(row[0], kBackground));
        EXPECT_TRUE(CouleursEgales(row[1], tincture));
        EXPECT_TRUE(CouleursEgales(row[2], MultiplierCouleurs(FaireRGB(200, 30, 20), tincture)));
        EXPECT_TRUE(CouleursEgales(row[3], FaireRGB(0, 0, 255)));
    }
    // The zone mask marks the same class; nothing while the bounds are off.
    const QImage mask = zoneMask(motif(), red);
    const auto marks = rowTable(mask)[0];
    EXPECT_TRUE(CouleursEgales(marks[1], kZone) && CouleursEgales(marks[2], kZone));
    EXPECT_TRUE(CouleursEgales(marks[3], kBackground));
    QImage untouched = motif();
    // Default bounds are switched off, so nothing matches and the count is zero.
    EXPECT_EQ(paintClass(untouched, ClassBounds{}, tincture), 0);
}

// Every pixel follows the one-pixel rule, whatever its place in a row (rows of
// odd widths), with a fill and with one colour: every product of two channel
// values, pure colours and shades, pixels on the bounds, the background.
TEST(SemeEditing, EveryPixelOfAClassIsPaintedByTheRule)
{
    constexpr int kWidth = 259, kHeight = 256; // not a multiple of four
    QImage picture = pixels::newPicture(kWidth, kHeight);
    QImage fill = pixels::newPicture(kWidth, kHeight);
    std::uint32_t seed = 7;
    // A fixed-seed linear congruential generator makes every run draw the same pixels; the
    // returned byte is the generator's top eight bits.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, std::uint8_t(seed >> 24); };
    const std::uint8_t edges[] = {0, 1, 39, 40, 41, 99, 100, 101, 254, 255};
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        auto* colours = reinterpret_cast<PixelRGB*>(fill.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // Red channel x against the fill's y: every product; the others
            // drawn from the bounds' edges or at random; the fourth byte too.
            const std::uint8_t g = (x + y) % 3 == 0 ? edges[next() % 10] : next();
            // Blue is held under 48 so that most pixels sit near the low blue band of 0 to 40 and
            // both sides of its edge get tried.
            const std::uint8_t b = (x + y) % 5 == 0 ? edges[next() % 10] : next() % 48;
            // x goes up to 258, so as a byte the red channel wraps to 0, 1 and 2 in the last three
            // columns. Meeting the fill's red of y (0 to 255), every pair of red values is
            // multiplied. One pixel in 97 along the diagonals is the background, which must never
            // be painted.
            row[x] = (x + y) % 97 == 0 ? kBackground : FaireRGB(std::uint8_t(x), g, b);
            // The fourth byte is random too. Because the comparison below covers all 32 bits,
            // painting must give that byte exactly as the rule does.
            row[x].x = next();
            colours[x] = FaireRGB(std::uint8_t(y), next(), next());
            colours[x].x = next();
        }
    }
    for (const PixelRGB clicked : {FaireRGB(255, 0, 0), FaireRGB(200, 150, 0), FaireRGB(0, 0, 255)}) {
        ClassBounds bounds;
        MasquerPlageCouleur(bounds, clicked);
        for (const bool byFill : {true, false}) {
            const PixelRGB colour = FaireRGB(100, 200, 50);
            QImage painted = picture.copy();
            const qint64 count = byFill ? paintClass(painted, bounds, fill) : paintClass(painted, bounds, colour);
            qint64 expectedCount = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const PixelRGB p = reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
                    const PixelRGB c = byFill ? reinterpret_cast<const PixelRGB*>(fill.constScanLine(y))[x] : colour;
                    const PixelRGB got = reinterpret_cast<const PixelRGB*>(painted.constScanLine(y))[x];
                    PixelRGB expected = p;
                    if (CouleurDansPlage(bounds, p) && !CouleursEgales(p, kBackground)) {
                        // The reference rule: a pixel in the class that is not background is
                        // multiplied when it is shaded and replaced when it is pure. Every other
                        // pixel is kept.
                        expected = EstCouleurNuancee(p) ? MultiplierCouleurs(p, c) : c;
                        ++expectedCount;
                    }
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
                        << "at " << x << ", " << y << (byFill ? " with the fill" : " with one colour");
                }
            EXPECT_EQ(count, expectedCount);
        }
    }
}

TEST(SemeEditing, PlaceOfTheWorkPictureAndClicks)
{
    // With a 10-pixel margin, the 400-pixel-wide area leaves a width of 380. Keeping 1200:1650
    // gives 380×1650/1200 = 522.5, cut to 522. The picture is centred vertically at (700−522)/2 =
    // 89.
    EXPECT_EQ(DimensionnerSeme(QSize(400, 700), 1200, 1650), QRect(10, 89, 380, 522));
    // When the area is too short for the width, height sets the size: 300 less the two 10-pixel
    // margins is 280.
    EXPECT_EQ(DimensionnerSeme(QSize(400, 300), 1200, 1650).height(), 280);
    // A click maps through the picture's own size; outside does nothing.
    EXPECT_EQ(picturePoint(QPoint(190, 261), QSize(380, 522), QSize(1200, 1650)), QPoint(600, 825));
    // 379×10/380 = 9.97 is cut to 9, so the last shown pixel maps to the last picture pixel rather
    // than past it.
    EXPECT_EQ(picturePoint(QPoint(379, 521), QSize(380, 522), QSize(10, 10)), QPoint(9, 9));
    // The shown rectangle is half-open: x = 380 equals its width and is outside, so no point is
    // returned.
    EXPECT_FALSE(picturePoint(QPoint(380, 0), QSize(380, 522), QSize(1200, 1650)));
    EXPECT_FALSE(picturePoint(QPoint(-1, 3), QSize(380, 522), QSize(1200, 1650)));
    // Empty text, zero and a zero with a leading space all become the smallest size, 1.
    for (const char* typed : {"", "0", " 0"})
        EXPECT_EQ(sizeText(QString::fromLatin1(typed)), QStringLiteral("1"));
    EXPECT_EQ(sizeText(QStringLiteral("120")), QStringLiteral("120"));
}

TEST(SemeEditing, SavingAndDeletingUserSemes)
{
    QTemporaryDir dir;
    const QString semes = dir.filePath(QStringLiteral("semes_pers"));
    const QString display = dir.filePath(QStringLiteral("semes_pers_aff"));
    ASSERT_TRUE(QDir().mkpath(semes) && QDir().mkpath(display));
    const QImage work = pixels::newPicture(1200, 1650, FaireRGB(200, 0, 0));

    EXPECT_EQ(saveUserSeme(work, semes, display, QString()), SaveResult::EmptyName);
    // A name holding a path separator or equal to ".." could write outside the semé folder, so it
    // is refused before anything is written.
    for (const char* bad : {"../x", "a/b", ".."})
        EXPECT_EQ(saveUserSeme(work, semes, display, QString::fromLatin1(bad)), SaveResult::UnsafeName) << bad;
    // A name whose file "<name>.bmp" would pass 255 bytes.
    EXPECT_EQ(saveUserSeme(work, semes, display, QString(126, QChar(0xE9))), SaveResult::UnsafeName);
    EXPECT_EQ(QDir(semes).entryList(QDir::Files).size(), 0);
    ASSERT_EQ(saveUserSeme(work, semes, display, QStringLiteral("Besants")), SaveResult::Saved);
    EXPECT_EQ(pictures::loadPicture(semes + QStringLiteral("/Besants.bmp")).image.size(), QSize(1200, 1650));
    EXPECT_EQ(pictures::loadPicture(display + QStringLiteral("/Besants.bmp")).image.size(), QSize(120, 120));
    // The parent folder holds only the two subfolders: saving leaves no stray file beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);

    // A taken name writes nothing.
    const QDateTime before = QFileInfo(semes + QStringLiteral("/Besants.bmp")).lastModified();
    // The taken name is refused even though the new picture differs. The check on the modification
    // time proves the old file was not rewritten with the same content.
    EXPECT_EQ(saveUserSeme(pixels::newPicture(10, 10), semes, display, QStringLiteral("Besants")), SaveResult::Taken);
    EXPECT_EQ(pictures::loadPicture(semes + QStringLiteral("/Besants.bmp")).image.size(), QSize(1200, 1650));
    EXPECT_EQ(QFileInfo(semes + QStringLiteral("/Besants.bmp")).lastModified(), before);

    // A display copy that cannot be written (its folder is a file) takes the
    // semé back out and says why.
    const QString notAFolder = dir.filePath(QStringLiteral("plain-file"));
    // A plain file stands where the display folder should be, so writing the display copy must
    // fail.
    ASSERT_TRUE(pictures::writeBmp(notAFolder, pixels::newPicture(2, 2)));
    QString error;
    EXPECT_EQ(saveUserSeme(work, semes, notAFolder, QStringLiteral("Macles"), &error), SaveResult::WriteFailed);
    // The full-size semé was written first; after the display copy fails it is removed, so no semé
    // is left half-saved.
    EXPECT_FALSE(QFileInfo::exists(semes + QStringLiteral("/Macles.bmp")));
    EXPECT_FALSE(error.isEmpty());
    // A semé that cannot be removed is reported.
    ASSERT_TRUE(QDir().mkpath(semes + QStringLiteral("/Stuck.bmp/inside")));
    error.clear();
    EXPECT_FALSE(deleteUserSeme(semes, display, QStringLiteral("Stuck.bmp"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Stuck.bmp")));

    // A name that climbs out of the semé folder is refused.
    EXPECT_FALSE(deleteUserSeme(semes, display, QStringLiteral("../Besants.bmp")));
    EXPECT_TRUE(deleteUserSeme(semes, display, QStringLiteral("Besants.bmp")));
    EXPECT_FALSE(QFileInfo::exists(semes + QStringLiteral("/Besants.bmp")));
    EXPECT_FALSE(QFileInfo::exists(display + QStringLiteral("/Besants.bmp")));
}

} // namespace
