/*
 * Checks that saving one palette element writes a full-size file in each of the three formats and
 * a display copy. The test paints a 40×30 red mark into the top-left corner of a blue element,
 * saves it once per format, and reloads each full file at the element's size. It then reads the
 * JPEG display copy at its own smaller size.
 */
#include "colouring/PaletteElements.h"

#include "pictures/PictureLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace palettes;

TEST(PaletteElements, AnElementAndItsDisplayCorner)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("plus/Palette C"));
    const QString display = dir.filePath(QStringLiteral("aff/Palette C"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(display));
    // A plain element with a mark in its corner: the display copy shows the
    // corner unscaled.
    QImage element = plainElement(0x00FF0000); // blue, as a colour integer
    ASSERT_EQ(element.size(), QSize(kElementWidth, kElementHeight));
    {
        QPainter p(&element);
        p.fillRect(0, 0, 40, 30, QColor(200, 20, 20));
    }
    for (const ElementFormat format : {ElementFormat::Gif, ElementFormat::Bmp, ElementFormat::Jpeg}) {
        QString error;
        ASSERT_TRUE(EnregistrerImagePalette(element, folder, display, QStringLiteral("C03-Azur"), format, &error))
            << error.toStdString();
        const pictures::LoadResult full = ChargerImage(folder + QStringLiteral("/C03-Azur") + extension(format), false);
        ASSERT_FALSE(full.image.isNull()) << extension(format).toStdString();
        EXPECT_EQ(full.image.size(), QSize(kElementWidth, kElementHeight));
    }
    const QImage copy(display + QStringLiteral("/C03-Azur.jpg"));
    ASSERT_EQ(copy.size(), QSize(kDisplayWidth, kDisplayHeight));
    // The display copy is cut from the element rather than shrunk. Pixel (5,5) lies inside the
    // 40×30 mark and stays red. Pixel (75,55) lies outside the mark and shows the blue element.
    EXPECT_GT(qRed(copy.pixel(5, 5)), 150) << "the corner, not the whole element shrunk";
    EXPECT_GT(qBlue(copy.pixel(75, 55)), 150);
    // The reader is asked for the format of the content, so this checks that the bytes are JPEG
    // and not only that the file name ends in .jpg.
    EXPECT_EQ(QImageReader(display + QStringLiteral("/C03-Azur.jpg")).format(), "jpeg");
}

} // namespace
