/*
 * Checks that cellstore::keep hands back a separate copy equal to the given picture in pixels,
 * format, colour table and resolution, and that once every copy of a kept picture is dropped its
 * buffer counts in waitingBytes until the next kept picture of that size takes it. patterned
 * builds the inputs with values that change from pixel to pixel, so a copy that lost or moved data
 * compares unequal. The second test reads waitingBytes only relative to a starting count.
 */
#include "widgets/CellPictureStore.h"

#include <gtest/gtest.h>

#include <QThreadPool>

namespace {

// Every pixel comes from its coordinates. For Indexed8 the index is (x*7+y)%3 into a three-entry
// table, so x=1, y=0 gives 7%3=1, the red entry; other formats get a QRgb whose alpha varies with
// x only for ARGB32 and is 255 otherwise.
QImage patterned(QSize size, QImage::Format format)
{
    QImage image(size, format);
    if (format == QImage::Format_Indexed8) {
        image.setColorTable({qRgb(255, 255, 255), qRgb(200, 30, 40), qRgb(10, 20, 230)});
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.scanLine(y)[x] = uchar((x * 7 + y) % 3);
    } else {
        for (int y = 0; y < size.height(); ++y) {
            // Reading a row as QRgb fits the 32-bit formats the tests pass here, RGB32 and ARGB32.
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                row[x] = qRgba(x * 3, y * 2, (x ^ y) & 0xFF, format == QImage::Format_ARGB32 ? (x * 5) & 0xFF : 255);
        }
    }
    // X and Y differ, so a copy that swapped or dropped one of them fails the checks below.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(3780);
    return image;
}

// A kept picture is the picture: pixels, format, colour table and resolution.
TEST(CellPictureStore, AKeptPictureIsThePicture)
{
    struct Case {
        const char* what;
        QImage picture;
    };
    const Case cases[] = {
        {"a catalogue cell", patterned(QSize(83, 107), QImage::Format_RGB32)},
        {"a picture with a colour table", patterned(QSize(41, 9), QImage::Format_Indexed8)},
        {"a picture with opacity", patterned(QSize(5, 60), QImage::Format_ARGB32)},
        {"no picture", QImage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage kept = cellstore::keep(c.picture);
        // QImage equality compares the pixels; the lines after it check format, table and
        // resolution on their own.
        EXPECT_EQ(kept, c.picture);
        EXPECT_EQ(kept.format(), c.picture.format());
        EXPECT_EQ(kept.colorTable(), c.picture.colorTable());
        EXPECT_EQ(kept.dotsPerMeterX(), c.picture.dotsPerMeterX());
        EXPECT_EQ(kept.dotsPerMeterY(), c.picture.dotsPerMeterY());
        // A null picture has no pixels, so it has no buffer to compare.
        if (!c.picture.isNull()) {
            EXPECT_NE(kept.constBits(), c.picture.constBits()) << "a copy, not the picture's own pixels";
        }
    }
}

// Once the last copy of a kept picture is dropped, its buffer waits for the
// next picture of its size, which takes it with no new memory.
TEST(CellPictureStore, ADroppedPictureGivesItsBufferToTheNext)
{
    // Without this, pictures freed later by pool work could change waitingBytes after before is
    // read.
    QThreadPool::globalInstance()->waitForDone(); // pictures other boards free
    const QImage first = patterned(QSize(37, 3), QImage::Format_RGB32);
    const qint64 before = cellstore::waitingBytes();
    QImage kept = cellstore::keep(first);
    const uchar* buffer = kept.constBits();
    // The copy shares the kept buffer, so dropping kept alone must not free it.
    QImage copy = kept;
    kept = QImage();
    EXPECT_EQ(cellstore::waitingBytes(), before) << "a copy still holds it";
    copy = QImage();
    // 37 by 3 in RGB32 is 148 bytes a row, 444 bytes in all, now waiting.
    EXPECT_EQ(cellstore::waitingBytes(), before + first.sizeInBytes());

    // Same size and bytes a pixel as first but another format, so the buffer is taken across
    // formats.
    const QImage second = patterned(QSize(37, 3), QImage::Format_ARGB32);
    const QImage next = cellstore::keep(second);
    EXPECT_EQ(next.constBits(), buffer);
    EXPECT_EQ(next, second);
    // Taking the buffer removes it from the waiting bytes.
    EXPECT_EQ(cellstore::waitingBytes(), before);
}

} // namespace
