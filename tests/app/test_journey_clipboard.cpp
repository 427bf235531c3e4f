// Pictures through the system clipboard as a user moves them between this
// program and another: a shield's picture copied out through Edit > Copy
// (external) is read as the other program reads it, and a picture with
// transparency that the other program left is pasted through Edit > Paste
// (external).
#include "JourneyFixture.h"

#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "widgets/PreviewBoard.h"

#include <QBuffer>
#include <QDataStream>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>

namespace {

QByteArray pngOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The clipboard as another program leaves it: the picture as a PNG, and beside
// it as the picture the system decodes (when the system could decode it).
void offer(const QImage& picture, bool decoded)
{
    auto* offer = new QMimeData;
    offer->setData(QStringLiteral("image/png"), pngOf(picture));
    if (decoded)
        offer->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(offer);
}

// A BMP file of width x height pixels of one colour, run-length coded at 8 bits
// a pixel: a whole picture in a few megabytes whatever its size.
QByteArray runLengthBmp(int width, int height)
{
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255)
            pixels.append(char(std::min(left, 255))).append(char(1)); // a run of colour 1
        pixels.append(char(0)).append(char(0)); // end of line
    }
    pixels.append(char(0)).append(char(1)); // end of bitmap
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 offset = 14 + 40 + 256 * 4;
    out.writeRawData("BM", 2);
    out << quint32(offset + pixels.size()) << quint32(0) << offset;
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(8) << quint32(1)
        << quint32(pixels.size()) << qint32(2835) << qint32(2835) << quint32(256) << quint32(0);
    for (int i = 0; i < 256; ++i)
        out << quint32(i == 1 ? 0x3050C0 : 0);
    out.writeRawData(pixels.constData(), int(pixels.size()));
    return bytes;
}

struct ClipboardJourney : Journey {
    // File > New Shield, its name accepted, the first shape of the shapes board
    // clicked: the shape is the shield's picture, keyed red outside its outline.
    TFD* newShieldWithShape()
    {
        if (!choose({"File", "New Shield"}) || !click(window().findChild<QPushButton*>(QStringLiteral("btCop"))))
            return nullptr;
        auto* shapes = window().findChild<PreviewBoard*>(QStringLiteral("scbIMG"));
        if (!shapes || !shapes->isVisible())
            return nullptr;
        if (!QTest::qWaitFor([shapes] { return shapes->isComplete(); }) || shapes->cellCount() == 0)
            return nullptr;
        QTest::mouseClick(shapes->viewport(), Qt::LeftButton, {}, shapes->cellPictureRect(0).center());
        settle();
        return window().documents().DocumentActif();
    }
};

TEST_F(ClipboardJourney, AShieldCopiedOutHasItsBorderTransparentAndNoKeyRed)
{
    start(2);
    TFD* shield = newShieldWithShape();
    ASSERT_TRUE(shield);
    const Document& doc = shield->document();
    ASSERT_EQ(doc.Images.size(), 2u);
    const Insv& shape = doc.Images[1];
    const QPoint corner(1, shape.Image.height() - 2);
    ASSERT_EQ(shape.Masque.at(corner.y(), corner.x()), 0) << "the fixture: the shape's corner is transparent";

    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(choose({"Edit", "Copy (external)"}));

    // What another program finds there: a PNG and a bitmap of the shape.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(offered && offered->hasFormat(QStringLiteral("image/png"))) << "a PNG is offered";
    const QImage png = QImage::fromData(offered->data(QStringLiteral("image/png")), "PNG");
    const QImage bitmap = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(png.size(), shape.Image.size());
    ASSERT_EQ(bitmap.size(), shape.Image.size());
    int transparent = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const bool shown = shape.Masque.at(y, x) != 0;
            if (!shown) {
                ++transparent;
                EXPECT_EQ(qAlpha(png.pixel(x, y)), 0) << "PNG at " << x << "," << y;
                ASSERT_NE(bitmap.pixel(x, y), qRgb(255, 0, 0)) << "key red in the bitmap at " << x << "," << y;
            } else if (shape.Masque.at(y, x) == 100) {
                ASSERT_EQ(qAlpha(png.pixel(x, y)), 255) << "PNG at " << x << "," << y;
                ASSERT_EQ(png.pixel(x, y) & 0xFFFFFFu, shape.Image.pixel(x, y) & 0xFFFFFFu) << x << "," << y;
            }
        }
    EXPECT_GT(transparent, 0);
    EXPECT_EQ(qAlpha(png.pixel(corner)), 0);
    EXPECT_EQ(bitmap.pixel(corner), qRgb(255, 255, 255)) << "the bitmap's border is white";

    // Pasted back, the copy is the shape again: the same picture, the same
    // transparent border.
    const QImage shapePicture = shape.Image;
    const Trans shapeMask = shape.Masque;
    ASSERT_TRUE(choose({"Edit", "Paste (external)"}));
    ASSERT_EQ(doc.Images.size(), 3u);
    EXPECT_EQ(doc.Images[2].Image, shapePicture);
    EXPECT_TRUE(doc.Images[2].Masque == shapeMask);
}

TEST_F(ClipboardJourney, APictureWithTransparencyPastedShowsTheShieldThroughIt)
{
    start(2);
    TFD* shield = newShieldWithShape();
    ASSERT_TRUE(shield);
    const Document& doc = shield->document();
    const QImage before = doc.Fond;
    const QSize size(doc.Largeur, doc.Hauteur);
    ASSERT_FALSE(before.isNull());

    // Another program leaves a PNG as large as the shield: transparent but for
    // a blue square in its middle.
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QRect square(size.width() / 2 - 5, size.height() / 2 - 5, 10, 10);
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            picture.setPixel(x, y, qRgba(0, 0, 255, 255));
    offer(picture, true);

    dialogs().clear();
    ASSERT_TRUE(choose({"Edit", "Paste (external)"}));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    ASSERT_EQ(doc.Images.size(), 3u) << "the picture is a new layer";
    const QImage after = doc.Fond;
    ASSERT_EQ(after.size(), before.size());
    // The square shows; elsewhere (away from the new layer's frame) the shield
    // shows as it did.
    EXPECT_EQ(after.pixel(square.center()), qRgb(0, 0, 255));
    int changed = 0;
    for (int y = 4; y < after.height() - 4; ++y)
        for (int x = 4; x < after.width() - 4; ++x)
            if (!square.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                ++changed;
    EXPECT_EQ(changed, 0) << "pixels of the shield hidden by the picture's transparent part";
}

TEST_F(ClipboardJourney, APictureTooLargeToPasteIsRefusedWithTheReason)
{
    start(2);
    TFD* shield = newShieldWithShape();
    ASSERT_TRUE(shield);
    QImage wide(40000, 1, QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    offer(wide, false); // beyond what the system decodes
    dialogs().clear();
    ASSERT_TRUE(choose({"Edit", "Paste (external)"}));
    EXPECT_EQ(dialogs().lastText(), QStringLiteral("The clipboard picture (40000 x 1 pixels) is beyond the limits: "
                                                   "at most 32768 pixels a side and 268 million pixels."));
    EXPECT_EQ(shield->document().Images.size(), 2u) << "no layer was added";
    EXPECT_TRUE(menuItem({"Edit", "Paste (external)"})) << "the menus stay usable";
}

// Another program leaves a picture of 20000 x 20000 pixels as a BMP file:
// within the sides, beyond the pixels. Pasted, it is refused with its size and
// the limits, and no layer is added.
TEST_F(ClipboardJourney, ABitmapBeyondThePixelLimitIsRefusedWithItsSize)
{
    start(2);
    TFD* shield = newShieldWithShape();
    ASSERT_TRUE(shield);
    auto* offer = new QMimeData;
    offer->setData(QStringLiteral("image/bmp"), runLengthBmp(20000, 20000));
    QGuiApplication::clipboard()->setMimeData(offer);
    dialogs().clear();
    ASSERT_TRUE(choose({"Edit", "Paste (external)"}));
    EXPECT_EQ(dialogs().lastText(), QStringLiteral("The clipboard picture (20000 x 20000 pixels) is beyond the limits: "
                                                   "at most 32768 pixels a side and 268 million pixels."));
    EXPECT_EQ(shield->document().Images.size(), 2u) << "no layer was added";
    EXPECT_TRUE(menuItem({"Edit", "Paste (external)"})) << "the menus stay usable";

    // The same picture at 200 x 100 is pasted from its BMP file.
    offer = new QMimeData;
    offer->setData(QStringLiteral("image/bmp"), runLengthBmp(200, 100));
    QGuiApplication::clipboard()->setMimeData(offer);
    dialogs().clear();
    ASSERT_TRUE(choose({"Edit", "Paste (external)"}));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    ASSERT_EQ(shield->document().Images.size(), 3u);
    EXPECT_EQ(shield->document().Images[2].Image.size(), QSize(200, 100));
    EXPECT_EQ(shield->document().Images[2].Image.pixel(10, 10), qRgb(0x30, 0x50, 0xC0));
}

} // namespace
