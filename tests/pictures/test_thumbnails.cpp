/*
 * Tests of thumbnail sizing and making. Previews and archive thumbnails fit into a 140-wide,
 * 180-high cell, by rules that differ near square ratios. BitmapVersJpeg gives a preview-sized
 * JPEG. AjouterMiniatureZip stores a BMP thumbnail as an archive entry. loadPreview decodes a
 * large JPEG straight to preview size.
 */
#include "PictureArt.h"

#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "archive/SafeZip.h"
#include "pictures/Thumbnails.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(Thumbnails, PreviewAndArchiveSizes)
{
    struct Case {
        QSize full;
        QSize preview;
        QSize archive;
    };
    // A tall picture is held to 180 high, so 100x200 gives 180 / 2 = 90 wide. Wide or square
    // pictures are held to 140 wide, so 400x300 gives 140 * 0.75 = 105 high.
    const Case cases[] = {
        {{100, 200}, {90, 180}, {90, 180}},   // q = 2
        {{200, 200}, {140, 140}, {140, 140}}, // square
        {{800, 1000}, {144, 180}, {144, 180}}, // q = 1.25: overhangs the cell by 4
        {{400, 300}, {140, 105}, {140, 105}},
        {{300, 600}, {90, 180}, {90, 180}},
        {{1000, 1100}, {140, 154}, {163, 180}}, // q = 1.1: the two rules differ
        {{10000, 1}, {140, 1}, {140, 1}},       // never below one pixel
        {{0, 10}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(thumbnails::previewSize(c.full), c.preview) << c.full.width() << "x" << c.full.height();
        EXPECT_EQ(thumbnails::archiveThumbnailSize(c.full), c.archive)
            << c.full.width() << "x" << c.full.height();
    }
    // 1.2273 is the last ratio that stays 140 wide.
    EXPECT_EQ(thumbnails::previewSize({10000, 12273}), QSize(140, 171));
    // Past that ratio the height rule takes over: 180 / 1.2274 = 146.6, cut to 146.
    EXPECT_EQ(thumbnails::previewSize({10000, 12274}), QSize(146, 180));
}

TEST(Thumbnails, BitmapVersJpegGivesAPreviewJpeg)
{
    struct Case {
        QSize picture;
        QSize jpeg;
    };
    for (const Case& c : {Case{{100, 200}, {90, 180}}, Case{{200, 200}, {140, 140}}, Case{{800, 1000}, {144, 180}}}) {
        // The JPEG is decoded back to check that its size follows the preview rule and that its
        // colour survives within one step.
        const QByteArray jpeg = BitmapVersJpeg(pixels::newPicture(c.picture, FaireRGB(30, 60, 90)));
        const pictures::LoadResult r = pictures::loadPictureData(jpeg, "ap.jpg");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.image.size(), c.jpeg);
        EXPECT_TRUE(CouleursProches(1, pictureart::pixelAt(r.image, 5, 5), FaireRGB(30, 60, 90)));
    }
    // A null picture gives no bytes rather than an empty JPEG.
    EXPECT_TRUE(BitmapVersJpeg(QImage()).isEmpty());
}

TEST(Thumbnails, ThumbnailAddedToAnArchiveUnderItsEntryName)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("lion.jpg");
    ASSERT_TRUE(pictures::writeJpeg(picture, pixels::newPicture(300, 600, FaireRGB(200, 10, 10)), 90));
    const QString archivePath = dir.filePath("lib.ptb");

    SafeZip zip;
    ASSERT_TRUE(zip.open(archivePath, SafeZip::OpenMode::Update));
    QString error;
    // The entry name is the file name with its dot removed, plus .bmp: lion.jpg gives lionjpg.bmp.
    EXPECT_EQ(AjouterMiniatureZip(picture, zip, &error), QStringLiteral("lionjpg.bmp")) << error.toStdString();
    // A missing picture gives an empty name and sets the error text.
    EXPECT_TRUE(AjouterMiniatureZip(dir.filePath("missing.jpg"), zip, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(zip.commit()) << zip.errorString().toStdString();

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"lib.ptb", "lion.jpg"}))
        << "no thumbnail file is left behind";
    ASSERT_TRUE(zip.open(archivePath, SafeZip::OpenMode::ReadOnly));
    QByteArray bmp;
    ASSERT_TRUE(zip.read(QStringLiteral("lionjpg.bmp"), bmp));
    EXPECT_TRUE(bmp.startsWith("BM"));
    const pictures::LoadResult thumb = pictures::loadPictureData(bmp, "lionjpg.bmp");
    ASSERT_TRUE(thumb.ok());
    // 300x600 has ratio 2, so the stored thumbnail is 90x180.
    EXPECT_EQ(thumb.image.size(), QSize(90, 180));
}

TEST(Thumbnails, PreviewOfALargeJpegIsDecodedSmall)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.jpg");
    ASSERT_TRUE(pictures::writeJpeg(path, pixels::newPicture(1600, 1200, FaireRGB(10, 120, 30)), 85));
    const pictures::LoadResult r = thumbnails::loadPreview(path);
    ASSERT_TRUE(r.ok());
    // 1600x1200 has the same ratio as 400x300, so the preview is 140x105.
    EXPECT_EQ(r.image.size(), QSize(140, 105));
    EXPECT_TRUE(CouleursProches(1, pictureart::pixelAt(r.image, 70, 50), FaireRGB(10, 120, 30)));
}

} // namespace
