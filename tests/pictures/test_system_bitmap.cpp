// The reader of the system's own bitmaps (layer pictures of documents) and the
// reading of picture files at their own size.
#include "pictures/FileBytes.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "pictures/SystemBitmap.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <cstring>

namespace {

// ASSERT cannot be used in a function that returns a value, so a failed encoding is only recorded
// with EXPECT and the bytes are still returned.
QByteArray bitmapOf(const QImage& picture)
{
    QByteArray bytes;
    EXPECT_TRUE(pictures::encodeBmp(picture, bytes));
    return bytes;
}

// Overwrites four bytes at a byte offset with a native-order 32-bit value. The tests use it to
// change single fields of the BMP header.
void put32(QByteArray& bytes, int at, qint32 value) { std::memcpy(bytes.data() + at, &value, 4); }

QImage stripes()
{
    // White 5x3 with two marked opposite corners, so a flipped or shifted row order shows as a
    // mismatch.
    QImage picture = pixels::newPicture(5, 3, FaireRGB(255, 255, 255));
    picture.setPixel(0, 0, qRgb(200, 10, 20));
    picture.setPixel(4, 2, qRgb(1, 2, 3));
    return picture;
}

} // namespace

TEST(SystemBitmap, ReadsWhatTheSystemWritesBothRowOrders)
{
    const QImage picture = stripes();
    const pictures::LoadResult read = pictures::decodeSystemBitmap(bitmapOf(picture));
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(read.image, picture);
    EXPECT_EQ(read.image.format(), QImage::Format_RGB32);

    // Rows top-down (a negative height): the same picture.
    QByteArray topDown = bitmapOf(picture.mirrored(false, true));
    put32(topDown, 22, -3);
    const pictures::LoadResult flipped = pictures::decodeSystemBitmap(topDown);
    ASSERT_TRUE(flipped.ok()) << flipped.reason.toStdString();
    EXPECT_EQ(flipped.image, picture);
}

TEST(SystemBitmap, EverythingElseIsRefusedBeforeAnyAllocation)
{
    const QByteArray good = bitmapOf(stripes());
    const auto with = [&](int at, qint32 value) {
        QByteArray b = good;
        put32(b, at, value);
        return b;
    };
    QBuffer indexed;
    indexed.open(QIODevice::WriteOnly);
    stripes().convertToFormat(QImage::Format_Indexed8).save(&indexed, "BMP");
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    stripes().save(&png, "PNG");
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each case swaps in another format or breaks one header field of a good bitmap. Offset 30 is
    // compression, 18 width, 22 height, 10 the start of the rows and 14 the header size. Every
    // case must fail with a non-empty reason.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"a PNG", png.data()},
        {"an 8-bit bitmap", indexed.data()},
        {"a compressed bitmap", with(30, 1)},
        {"a width of 2147483647", with(18, 2147483647)},
        {"a height of -2147483648", with(22, std::numeric_limits<qint32>::min())},
        {"a zero width", with(18, 0)},
        {"rows that start past the end", with(10, 1 << 30)},
        {"a header of absurd size", with(14, 1 << 30)},
        {"a truncated bitmap", good.left(good.size() - 8)},
        {"a size beyond the limits", with(18, 40000)},
    };
    for (const Case& c : cases) {
        const pictures::LoadResult read = pictures::decodeSystemBitmap(c.bytes);
        EXPECT_FALSE(read.ok()) << c.what;
        EXPECT_FALSE(read.reason.isEmpty()) << c.what;
    }
    // systemBitmapBytes gives 0 for a size that cannot be represented, and for 5x3 gives at least
    // the size of the encoded file.
    EXPECT_EQ(pictures::systemBitmapBytes(2147483647, 2147483647), 0);
    EXPECT_GE(pictures::systemBitmapBytes(5, 3), good.size());
}

// A picture file is read at its own size: the cap of the reading is never
// allocated (every layer of a small document would otherwise cost 512 MB).
TEST(FileBytes, ReadsTheFilesOwnSizeNeverTheCap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("small.bmp");
    const QByteArray bytes = bitmapOf(stripes());
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
    QByteArray read;
    ASSERT_EQ(pictures::readWholeFile(path, read, nullptr), pictures::LoadError::None);
    EXPECT_EQ(read, bytes);
    // A capacity well under the cap shows the buffer was sized from the file rather than reserved
    // to the limit.
    EXPECT_LT(read.capacity(), 64 * 1024) << "no reservation of the cap";

    QString reason;
    // A cap of 10 bytes is below the file's size, so the read fails as TooLarge and leaves the
    // buffer empty.
    EXPECT_EQ(pictures::readWholeFile(path, read, &reason, 10), pictures::LoadError::TooLarge);
    EXPECT_TRUE(read.isEmpty());
}
