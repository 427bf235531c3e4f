/*
 * Tests of the pixel helpers. They cover pictures of bounded size in RGB32, row tables that write
 * into one picture, byte masks whose cached spans every write drops, alpha flattened onto white,
 * tiling, the luminance mask and fur recolouring. Expected pictures are mostly drawn and read with
 * the character-art helpers: each palette character stands for one colour, so a picture is written
 * as rows of letters. Temporary directories hold the files that the readers and the recolouring
 * look for on disk.
 */
#include "PictureArt.h"

#include "pictures/FurRecolouring.h"
#include "pictures/LuminanceMask.h"
#include "pictures/MaskRuns.h"
#include "pictures/MaskScan.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

namespace {

using pictureart::pixelAt;

TEST(Pixels, RowTableWritesThroughToThePictureOnly)
{
    // newPicture fills every pixel with the given colour. The format is asserted first so that the
    // later comparisons with qRgb values are meaningful.
    QImage picture = pixels::newPicture(3, 2, FaireRGB(1, 2, 3));
    ASSERT_EQ(picture.format(), QImage::Format_RGB32);
    const QImage copy = picture; // shares the pixels until written
    // Taking the row table must detach the picture from the copy that shares its pixels. A write
    // through the table changes the picture but not the copy, as the last check shows.
    const TRGB rows = rowTable(picture);
    ASSERT_EQ(rows.size(), 2u);
    // Rows are indexed by y, then x, so rows[1][2] is the pixel at x 2, y 1.
    rows[1][2] = FaireRGB(200, 100, 50);
    EXPECT_EQ(picture.pixel(2, 1), qRgb(200, 100, 50));
    EXPECT_EQ(copy.pixel(2, 1), qRgb(1, 2, 3)) << "a copy made before keeps its pixels";
}

TEST(Pixels, SizesBeyondTheLimitsGiveNoPicture)
{
    // A zero side and a side one past kMaxSide are each refused with a null picture.
    EXPECT_TRUE(pixels::newPicture(0, 10).isNull());
    EXPECT_TRUE(pixels::newPicture(pixels::kMaxSide + 1, 1).isNull());
    // 30000 by 30000 is refused for its total pixel count, as its message says.
    EXPECT_TRUE(pixels::newPicture(30000, 30000).isNull()) << "more pixels than allowed";
    // kMaxSide itself is accepted, so the side limit is inclusive.
    EXPECT_FALSE(pixels::newPicture(pixels::kMaxSide, 2).isNull());
}

// A stock PNG is read as PNG only: bytes of another format under its name are
// no picture (no other reader is asked for them).
TEST(Pixels, StockPngsAreReadAsPngAlone)
{
    QTemporaryDir dir;
    const QImage picture = pixels::newPicture(5, 4, FaireRGB(10, 20, 30));
    struct Case {
        const char* file;
        const char* format;
        bool read;
    };
    // The same picture is saved once as PNG and once as BMP, both under a .png name. Only the real
    // PNG may come back as a picture.
    for (const Case& c : {Case{"png.png", "PNG", true}, Case{"bmp.png", "BMP", false}}) {
        const QString path = dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(picture.save(path, c.format)) << c.file;
        const QImage read = pixels::readStockPng(path);
        EXPECT_EQ(!read.isNull(), c.read) << c.file;
        if (c.read) {
            // One pixel is compared so that the check covers the colour surviving the round trip,
            // not just that something was read.
            EXPECT_EQ(read.pixel(2, 2), picture.pixel(2, 2));
        }
    }
}

TEST(Pixels, MaskIsIndexedByRowThenColumn)
{
    // A mask made without a fill value starts every byte at 100.
    Trans mask(3, 2);
    EXPECT_EQ(mask.at(1, 2), 100) << "opaque by default";
    mask.at(1, 2) = 40;
    // Bytes are row-major: row 1, column 2 of a 3-wide mask is byte 1 * 3 + 2 = 5.
    EXPECT_EQ(mask.bytes()[5], 40);
    EXPECT_EQ(mask.row(1)[2], 40);
}

// The runs a mask keeps, as "whole"/"partial" spans of each row read by
// MaskRuns and by a scan of the bytes.
std::vector<std::tuple<int, int, int, bool>> spansOf(const Trans& mask, const MaskRuns* runs, int from, int to)
{
    std::vector<std::tuple<int, int, int, bool>> spans;
    for (int y = 0; y < mask.height(); ++y) {
        // Each span is stored as (row, start, end, whole), so the two readers can be compared as
        // plain vectors. The flag is true for spans reported to the first callback.
        const auto whole = [&](int s, int e) { spans.emplace_back(y, s, e, true); };
        const auto partial = [&](int s, int e) { spans.emplace_back(y, s, e, false); };
        // A null runs pointer makes the helper scan the raw row bytes with maskscan. That scan is
        // the reference the cached runs are checked against.
        if (runs)
            runs->forEachSpan(y, from, to, whole, partial);
        else
            maskscan::forEachSpan(mask.row(y), from, to, whole, partial);
    }
    return spans;
}

TEST(Pixels, MaskRunsAreTheSpansOfItsBytesInAnyColumns)
{
    // Rows of long runs of each kind, one row empty, one byte beyond 100.
    Trans mask(200, 4, 0);
    // Row 0 holds 10..119 at 100 and 120..129 at 50. Row 1 stays all zero, row 2 is all 100, and
    // row 3 holds 60..149 at 37 plus one byte of 180 at column 199.
    std::fill(mask.row(0) + 10, mask.row(0) + 120, 100);
    std::fill(mask.row(0) + 120, mask.row(0) + 130, 50);
    std::fill(mask.row(2) + 0, mask.row(2) + 200, 100);
    std::fill(mask.row(3) + 60, mask.row(3) + 150, 37);
    mask.at(3, 199) = 180;
    // runs() builds a shared table from the bytes. It can also return null, as the scattered mask
    // of the next test shows, hence the assertion.
    const std::shared_ptr<const MaskRuns> runs = mask.runs();
    ASSERT_TRUE(runs);
    EXPECT_EQ(runs->height(), 4);
    // A row of zeros keeps no runs at all.
    EXPECT_TRUE(runs->row(1).empty());
    // The column windows are the full width, an empty window, one cutting both runs of row 0,
    // single columns at the start of the 50 run and inside row 3's run, and the tail that holds
    // the 180 byte.
    for (const auto& [from, to] : {std::pair{0, 200}, {0, 0}, {15, 125}, {120, 121}, {130, 200}, {61, 62}})
        EXPECT_EQ(spansOf(mask, runs.get(), from, to), spansOf(mask, nullptr, from, to))
            << from << ".." << to;
    // The same table object comes back, compared by pointer, while no write has happened.
    EXPECT_EQ(mask.runs(), runs) << "kept while nothing writes";
}

TEST(Pixels, EveryWriteOfAMaskDropsItsRuns)
{
    // runs() is called afresh each time, so this reads whatever table exists after a write.
    const auto spansNow = [](const Trans& mask) {
        const std::shared_ptr<const MaskRuns> runs = mask.runs();
        return spansOf(mask, runs.get(), 0, mask.width());
    };
    const auto scanned = [](const Trans& mask) { return spansOf(mask, nullptr, 0, mask.width()); };
    // Each writer reaches the bytes by a different path: row pointer, at(), bytes(), copy
    // assignment and move assignment. Each one must drop the cached runs.
    const std::vector<std::pair<const char*, std::function<void(Trans&)>>> writes = {
        {"row", [](Trans& m) { std::fill(m.row(1) + 5, m.row(1) + 90, 100); }},
        {"at", [](Trans& m) { m.at(0, 3) = 0; }},
        {"bytes", [](Trans& m) { std::fill(m.bytes().begin(), m.bytes().begin() + 64, 20); }},
        {"assigned", [](Trans& m) { m = Trans(m.width(), m.height(), 40); }},
        {"moved", [](Trans& m) {
             Trans other(m.width(), m.height(), 0);
             m = std::move(other);
         }},
    };
    for (const auto& [name, write] : writes) {
        Trans mask(128, 3, 100);
        // The runs are built before the write, so a stale table would show up as spans that differ
        // from a fresh scan.
        spansNow(mask);
        write(mask);
        EXPECT_EQ(spansNow(mask), scanned(mask)) << name;
    }
    // A copy keeps the runs of the same bytes; writing it leaves the first's.
    Trans first(128, 3, 100);
    const std::shared_ptr<const MaskRuns> runs = first.runs();
    // A copy shares the very same run table object as its source.
    Trans copy = first;
    EXPECT_EQ(copy.runs(), runs);
    copy.at(2, 7) = 0;
    EXPECT_EQ(spansNow(copy), scanned(copy));
    // Writing the copy must not drop the source's table, which is still the same object.
    EXPECT_EQ(first.runs(), runs);
    // Scattered bytes are walked as they are.
    Trans scattered(128, 3, 0);
    // Bytes alternate 100 and 0 across the whole mask. For such a mask runs() gives null and
    // callers fall back to scanning the bytes.
    for (int i = 0; i < 128 * 3; i += 2)
        scattered.bytes()[std::size_t(i)] = 100;
    EXPECT_FALSE(scattered.runs());
}

TEST(Pixels, AlphaIsFlattenedOntoWhite)
{
    QImage argb(3, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(255, 0, 0, 255));
    argb.setPixel(1, 0, qRgba(0, 0, 0, 0));
    argb.setPixel(2, 0, qRgba(0, 0, 255, 128));
    // Alpha is blended onto white. At alpha 128, red and green come out as 255 * 127 / 255 = 127
    // and blue stays 255, hence (127, 127, 255). A fully transparent pixel becomes white.
    const QImage flat = pixels::toSystemPicture(argb);
    ASSERT_EQ(flat.format(), QImage::Format_RGB32);
    EXPECT_TRUE(CouleursEgales(pixelAt(flat, 0, 0), FaireRGB(255, 0, 0)));
    EXPECT_TRUE(CouleursEgales(pixelAt(flat, 1, 0), CouleursCles::white));
    EXPECT_TRUE(CouleursEgales(pixelAt(flat, 2, 0), FaireRGB(127, 127, 255)));
}

TEST(Pixels, TilingRepeatsASmallerSourceFromTheCorner)
{
    const pictureart::Palette pal = {{'a', FaireRGB(10, 0, 0)}, {'b', FaireRGB(0, 10, 0)},
                                     {'.', CouleursCles::white}};
    const QImage tile = pictureart::draw({"ab", "ba"}, pal);
    QImage target = pixels::newPicture(5, 3);
    // The 2x2 checker is repeated from (0, 0) over the 5x3 target, so the last column and row show
    // cut tiles.
    pixels::tileOnto(target, tile);
    EXPECT_EQ(pictureart::read(target, pal),
              (std::vector<std::string>{"ababa", "babab", "ababa"}));

    // A larger source is drawn once.
    QImage small = pixels::newPicture(1, 1);
    // Only the tile's top-left pixel fits in the 1x1 target.
    pixels::tileOnto(small, tile);
    EXPECT_EQ(pictureart::read(small, pal), (std::vector<std::string>{"a"}));
}

TEST(Pixels, LuminanceMaskKeepsDarkGreysAndWhitensTheRest)
{
    // Luminance L = (130 R + 220 G + 70 B) div 420.
    QImage picture = pixels::newPicture(5, 1);
    const TRGB rows = rowTable(picture);
    rows[0][0] = FaireRGB(0, 0, 0);       // L 0 -> 0
    rows[0][1] = FaireRGB(1, 1, 1);       // L 1 -> 16
    rows[0][2] = FaireRGB(3, 1, 0);       // L (390 + 220) div 420 = 1 -> 16
    rows[0][3] = FaireRGB(4, 4, 4);       // L 4 -> 32 -> white
    rows[0][4] = FaireRGB(200, 10, 90);   // L (26000 + 2200 + 6300) div 420 = 82 -> white
    // MasqueLuminance takes the row table, then the height and the width. Per the case comments,
    // luminance 0 and 1 stay as greys, while luminance 4 already turns white.
    MasqueLuminance(rows, 1, 5);
    const int expected[] = {0, 16, 16, 255, 255};
    for (int x = 0; x < 5; ++x)
        EXPECT_TRUE(CouleursEgales(pixelAt(picture, x, 0), FaireRGB(expected[x], expected[x], expected[x])))
            << "pixel " << x << " is " << int(pixelAt(picture, x, 0).r);
}

TEST(Pixels, FurZonesTakeTheirTinctures)
{
    const PixelRGB argent = FaireRGB(240, 240, 240);
    const PixelRGB sable = FaireRGB(20, 20, 20);
    const pictureart::Palette pal = {{'F', CouleursCles::paleCyan}, {'S', CouleursCles::cyan},
                                     {'k', CouleursCles::black},   {'A', argent},
                                     {'s', sable}};
    // 'F' cells must take the first tincture and 'S' cells the second, while the black 'k' pixel
    // keeps its colour.
    QImage fur = pictureart::draw({"FFFF", "FSSF", "FFkF"}, pal);
    const QImage first = pictureart::draw({"A"}, pal);  // tiled over the fur
    const QImage second = pictureart::draw({"s"}, pal);
    // Each tincture picture is tiled over its zone, so a 1x1 picture colours the whole zone.
    recolourFur(fur, first, second);
    EXPECT_EQ(pictureart::read(fur, pal), (std::vector<std::string>{"AAAA", "AssA", "AAkA"}));
}

TEST(Pixels, ErmineAndCounterErmineSwapTheirTinctures)
{
    QTemporaryDir dir;
    const PixelRGB argent = FaireRGB(240, 240, 240);
    const PixelRGB azur = FaireRGB(0, 0, 200);
    const PixelRGB sable = FaireRGB(20, 20, 20);
    FurTinctureLists lists;
    // Eleven 2x2 bitmaps, A01-t.bmp to A11-t.bmp, are written. Indices 1, 2 and 9 hold argent,
    // azur and sable; the others get distinct colours that match no palette entry.
    for (int i = 0; i < 11; ++i) {
        // The number is padded to two digits with '0', so i = 0 gives A01.
        const QString name = QStringLiteral("A%1-t.bmp").arg(i + 1, 2, 10, QChar(u'0'));
        PixelRGB colour = FaireRGB(std::uint8_t(i), 99, 99);
        if (i == 1)
            colour = argent;
        if (i == 2)
            colour = azur;
        if (i == 9)
            colour = sable;
        ASSERT_TRUE(pictures::writeBmp(dir.filePath(name), pixels::newPicture(2, 2, colour)));
        lists.elements.append(name);
    }
    const pictureart::Palette pal = {{'F', CouleursCles::paleCyan}, {'S', CouleursCles::cyan},
                                     {'A', argent}, {'s', sable}, {'z', azur}};
    struct Case {
        const char* code;
        std::vector<std::string> expected;
    };
    // Per the expected rows, code "n" puts argent on 'F' and sable on 'S'. "z" swaps the two, and
    // "b" puts azur on 'S'.
    for (const Case& c : {Case{"n", {"AsA"}}, Case{"z", {"sAs"}}, Case{"b", {"AzA"}}}) {
        QImage fur = pictureart::draw({"FSF"}, pal);
        // Index 1 succeeds here, reading the files named in the elements list filled above from
        // the temporary directory.
        ASSERT_TRUE(RecolorerFourrure(fur, 1, QString::fromLatin1(c.code), dir.path(), lists));
        EXPECT_EQ(pictureart::read(fur, pal), c.expected) << c.code;
    }
    // Index 0 reads the display list, empty here: the fur is left alone.
    QImage fur = pictureart::draw({"FSF"}, pal);
    QString error;
    // On failure the call returns false, leaves the fur as drawn and fills the optional error
    // text.
    EXPECT_FALSE(RecolorerFourrure(fur, 0, QStringLiteral("n"), dir.path(), lists, &error));
    EXPECT_EQ(pictureart::read(fur, pal), (std::vector<std::string>{"FSF"}));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
