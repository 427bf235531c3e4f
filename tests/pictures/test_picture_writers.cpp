/*
 * Checks the BMP, JPEG and GIF encoders and the file writers. BMP bytes are checked field by field
 * and read back by Qt's own reader at many row widths. JPEG must shrink as quality drops, and GIF
 * must keep up to 256 colours exactly and reduce more colours to close ones. A failed write must
 * leave the existing file as it was.
 */
#include "PictureArt.h"

#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <set>

namespace {

quint32 le32(const QByteArray& b, int at)
{
    // Each byte is cast to quint8 before widening, so bytes above 0x7F do not sign-extend into the
    // higher bits.
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8) | (quint32(quint8(b[at + 2])) << 16)
         | (quint32(quint8(b[at + 3])) << 24);
}

// Many colours: every pixel different.
QImage gradient(int width, int height)
{
    QImage picture = pixels::newPicture(width, height);
    const TRGB rows = rowTable(picture);
    // Red follows x and green follows y, each scaled to 0..255. Width and height must be at least
    // 2, or the scaling divides by zero.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(x * 255 / (width - 1)),
                                               std::uint8_t(y * 255 / (height - 1)),
                                               std::uint8_t((x + y) % 256));
    return picture;
}

TEST(PictureWriters, BmpHasTheClassicHeaderAndPaddedBottomUpRows)
{
    const pictureart::Palette pal = {{'r', FaireRGB(255, 0, 0)}, {'b', FaireRGB(0, 0, 255)}};
    const QImage picture = pictureart::draw({"rr", "bb", "rb"}, pal); // 2 x 3
    QByteArray bmp;
    ASSERT_TRUE(pictures::encodeBmp(picture, bmp));
    // 2 pixels of 3 bytes padded to 8 bytes a row.
    ASSERT_EQ(bmp.size(), 14 + 40 + 3 * 8);
    // The 54 bytes are the 14-byte file header and the 40-byte info header; each of the 3 rows
    // holds 2 pixels of 3 bytes, 6 bytes padded to 8.
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(le32(bmp, 2), quint32(bmp.size()));
    EXPECT_EQ(le32(bmp, 10), 54u);
    EXPECT_EQ(le32(bmp, 14), 40u) << "a 40-byte info header";
    EXPECT_EQ(le32(bmp, 18), 2u);
    EXPECT_EQ(le32(bmp, 22), 3u) << "positive height: rows stored bottom-up";
    EXPECT_EQ(quint8(bmp[28]), 24) << "24 bits a pixel";
    EXPECT_EQ(le32(bmp, 30), 0u) << "no compression";
    // First stored row is the bottom one ("rb"): blue, green, red bytes, then padding.
    EXPECT_EQ(bmp.mid(54, 8), QByteArray("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8));

    QTemporaryDir dir;
    ASSERT_TRUE(pictures::writeBmp(dir.filePath("a.bmp"), picture));
    const pictures::LoadResult back = pictures::loadPicture(dir.filePath("a.bmp"));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(pictureart::read(back.image, pal), (std::vector<std::string>{"rr", "bb", "rb"}));
}

// Rows of every width (whole groups of four pixels and the pixels left over,
// every padding) hold each pixel's own bytes: Qt's reader gives the picture back.
TEST(PictureWriters, BmpRowsOfEveryWidthReadBackAsThePicture)
{
    // Rows of 3 * width bytes need each padding from 0 to 3 across these widths.
    for (const int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 64}) {
        QImage picture = pixels::newPicture(width, 3);
        const TRGB rows = rowTable(picture);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(x * 7 + y), std::uint8_t(200 - x * 3),
                                                   std::uint8_t(x * 13 + y * 50));
        QByteArray bmp;
        ASSERT_TRUE(pictures::encodeBmp(picture, bmp));
        // Qt's own reader, not the project's loader, checks that the bytes follow the standard
        // layout.
        const QImage back = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), picture.size()) << width;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(back.pixel(x, y), picture.pixel(x, y)) << width << " at " << x << "," << y;
    }
}

TEST(PictureWriters, JpegQualityTradesSizeForFidelity)
{
    const QImage picture = gradient(120, 90);
    QByteArray low;
    QByteArray high;
    ASSERT_TRUE(pictures::encodeJpeg(picture, 20, low));
    ASSERT_TRUE(pictures::encodeJpeg(picture, 100, high));
    // The smaller file at quality 20 shows quality reaches the encoder; the quality-100 picture
    // must keep its centre pixel within tolerance 1.
    EXPECT_LT(low.size(), high.size());
    const QImage decoded = pictures::loadPictureData(high, "a.jpg").image;
    ASSERT_EQ(decoded.size(), picture.size());
    EXPECT_TRUE(CouleursProches(1, pictureart::pixelAt(decoded, 60, 45), pictureart::pixelAt(picture, 60, 45)));
}

TEST(PictureWriters, GifKeepsUpTo256ColoursExactly)
{
    // 256 different colours, some of them one apart: a quantiser would merge them.
    QImage picture = pixels::newPicture(16, 16);
    const TRGB rows = rowTable(picture);
    // Pixel i sits at row i / 16, column i % 16; neighbouring pixels differ by one unit in red and
    // in green, and the blue byte alternates between 0 and 1.
    for (int i = 0; i < 256; ++i)
        rows[std::size_t(i / 16)][i % 16] = FaireRGB(std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i % 2));
    QByteArray gif;
    ASSERT_TRUE(pictures::encodeGif(picture, gif));
    EXPECT_TRUE(gif.startsWith("GIF89a"));
    const pictures::LoadResult back = pictures::loadPictureData(gif, "a.gif");
    ASSERT_TRUE(back.ok()) << back.reason.toStdString();
    // Exact equality of the images shows no colour was merged or moved.
    EXPECT_EQ(back.image, picture);

    // Key colours two units apart stay apart.
    const pictureart::Palette pal = {{'m', CouleursCles::zoneMarker}, {'g', CouleursCles::green},
                                     {'o', CouleursCles::overlayEmpty}, {'w', CouleursCles::white}};
    const std::vector<std::string> art = {"mgow", "wgmo"};
    // Palette letters must come back unchanged after a GIF round trip.
    ASSERT_TRUE(pictures::encodeGif(pictureart::draw(art, pal), gif));
    EXPECT_EQ(pictureart::read(pictures::loadPictureData(gif, "a.gif").image, pal), art);
}

TEST(PictureWriters, GifReducesManyColoursTo256CloseOnes)
{
    const QImage picture = gradient(200, 150);
    QByteArray gif;
    ASSERT_TRUE(pictures::encodeGif(picture, gif));
    const pictures::LoadResult back = pictures::loadPictureData(gif, "a.gif");
    ASSERT_TRUE(back.ok()) << back.reason.toStdString();
    ASSERT_EQ(back.image.size(), picture.size());
    // Colours are counted as ColorRef keys, since the set needs an ordered key.
    std::set<ColorRef> colours;
    int far = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const PixelRGB got = pictureart::pixelAt(back.image, x, y);
            colours.insert(RGBVersCouleur(got));
            if (!CouleursProches(4, got, pictureart::pixelAt(picture, x, y)))
                ++far;
        }
    EXPECT_LE(colours.size(), 256u);
    EXPECT_GT(colours.size(), 64u) << "the palette is used, not collapsed";
    // Fewer than 1% of the 30000 pixels, so fewer than 300, may lie outside tolerance 4.
    EXPECT_LT(far, picture.width() * picture.height() / 100) << "pixels stay near their colour";
}

TEST(PictureWriters, FailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.bmp");
    ASSERT_TRUE(pictures::writeBmp(path, pixels::newPicture(2, 2)));
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QString error;
    // A null picture is refused with a reason.
    EXPECT_FALSE(pictures::writeBmp(path, QImage(), &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder that does not exist makes the GIF write fail too.
    EXPECT_FALSE(pictures::writeGif(dir.filePath("no/such/folder/a.gif"), pixels::newPicture(2, 2), &error));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Neither failed write changed the file written first.
    EXPECT_EQ(f.readAll(), before);
}

} // namespace
