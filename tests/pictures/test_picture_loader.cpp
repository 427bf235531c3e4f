/*
 * Checks pictures::loadPicture and its variants over many picture formats. Fixtures come from the
 * project's own encoders, from Magick++, or from bytes built by hand here for formats without a
 * writer. Each is saved under a chosen file name and loaded back. Lossless formats must come back
 * pixel-exact as Format_RGB32, lossy ones only near their colours, and damaged or foreign files
 * must be refused with a LoadError, a reason and no message numbers. A stress test loads truncated
 * and overwritten copies of every fixture from several threads at once; each load must return.
 */
#include "PictureArt.h"

#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

using pictures::LoadError;
using pictures::LoadResult;

// The fixture every lossless format must give back exactly.
const pictureart::Palette kPalette = {
    {'r', FaireRGB(200, 30, 40)}, {'g', FaireRGB(20, 180, 60)}, {'b', FaireRGB(10, 40, 220)},
    {'y', FaireRGB(250, 220, 0)}, {'k', FaireRGB(0, 0, 0)},     {'w', FaireRGB(255, 255, 255)},
};
// Five pixels wide and three high, using all six palette colours; the hand-built PSD packing below
// relies on this width of five.
const std::vector<std::string> kArt = {
    "rgbyk",
    "wkrrg",
    "bbwyk",
};

QImage fixture() { return pictureart::draw(kArt, kPalette); }

// Lays the picture out as row-major RGB bytes, or RGBA when withAlpha is set, and has Magick++
// write them to an in-memory blob in the named format. With alpha, column 0 is fully transparent
// and every other column opaque.
QByteArray writeWithMagick(const QImage& picture, const char* format, bool withAlpha = false)
{
    // InitializeMagick must run before any Magick object is made; a function-local static is
    // initialised once, even when several threads call at once.
    static const bool initialised = [] {
        Magick::InitializeMagick(nullptr);
        return true;
    }();
    (void)initialised;
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const PixelRGB p = pictureart::pixelAt(picture, x, y);
            bytes.insert(bytes.end(), {p.r, p.g, p.b});
            if (withAlpha)
                bytes.push_back(x == 0 ? 0 : 255);
        }
    Magick::Image image(unsigned(picture.width()), unsigned(picture.height()), withAlpha ? "RGBA" : "RGB",
                        Magick::CharPixel, bytes.data());
    image.magick(format);
    Magick::Blob blob;
    image.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
}

// QFile closes when f goes out of scope, so the bytes are on disk before the caller loads the
// path. EXPECT is used because ASSERT cannot appear in a function that returns a value.
QString save(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// One picture in the formats our own writers make.
struct Encoded {
    QByteArray bmp;
    QByteArray jpeg;
    QByteArray gif;
};
Encoded encodeAll(const QImage& picture)
{
    // JPEG uses quality 90. Encoder failures are only expected, so a test keeps going with
    // whatever bytes were made.
    Encoded e;
    EXPECT_TRUE(pictures::encodeBmp(picture, e.bmp));
    EXPECT_TRUE(pictures::encodeJpeg(picture, 90, e.jpeg));
    EXPECT_TRUE(pictures::encodeGif(picture, e.gif));
    return e;
}

void appendBe16(QByteArray& b, int v)
{
    // Big-endian: high byte first, so 0x1234 appends 0x12 then 0x34.
    b.append(char(v >> 8));
    b.append(char(v));
}
void appendBe32(QByteArray& b, quint32 v)
{
    // High 16 bits first, then the low 16, so the whole value is big-endian.
    appendBe16(b, int(v >> 16));
    appendBe16(b, int(v & 0xFFFF));
}
void appendLe16(QByteArray& b, int v)
{
    // Little-endian: low byte first, so 0x1234 appends 0x34 then 0x12.
    b.append(char(v));
    b.append(char(v >> 8));
}

// A Photoshop file of the fixture: RGB, 8 bits, raw or PackBits rows.
QByteArray photoshopFixture(bool packBits)
{
    const QImage picture = fixture();
    // The header holds the signature, version 1, six reserved zero bytes, four channels, height
    // and width as 32-bit values, depth 8 and colour mode 3, all big-endian.
    QByteArray b("8BPS");
    appendBe16(b, 1);
    b.append(QByteArray(6, '\0'));
    appendBe16(b, 4); // R, G, B and an extra (alpha) channel, ignored
    appendBe32(b, quint32(picture.height()));
    appendBe32(b, quint32(picture.width()));
    appendBe16(b, 8);
    appendBe16(b, 3); // RGB
    appendBe32(b, 0); // colour mode data
    // The declared length of 6 covers exactly the six bytes appended next, so the reader must skip
    // this section by its length.
    appendBe32(b, 6); // image resources
    b.append("8BIM\0\0", 6);
    appendBe32(b, 0); // layers
    // The compression word is 1 for PackBits rows and 0 for raw rows.
    appendBe16(b, packBits ? 1 : 0);
    QList<QByteArray> rows;
    // Rows are stored channel by channel: every red row, then green, then blue, then the fourth
    // channel filled with 255.
    for (int c = 0; c < 4; ++c)
        for (int y = 0; y < picture.height(); ++y) {
            QByteArray row;
            for (int x = 0; x < picture.width(); ++x) {
                const PixelRGB p = pictureart::pixelAt(picture, x, y);
                row.append(char(c == 0 ? p.r : c == 1 ? p.g : c == 2 ? p.b : 255));
            }
            if (packBits) {
                // One literal run of the first three bytes, then a repeat run of the
                // last two when they are equal, else a second literal run.
                QByteArray packed;
                // A header byte n from 0 up means n + 1 literal bytes follow, so 2 announces
                // three. A header of -1 repeats the next byte twice. For example, the red row of
                // "rgbyk" is 200, 20, 10, 250, 0, which packs as 2, 200, 20, 10, then 1, 250, 0.
                packed.append(char(2));
                packed.append(row.left(3));
                if (row[3] == row[4]) {
                    packed.append(char(-1));
                    packed.append(row[3]);
                } else {
                    packed.append(char(1));
                    packed.append(row.mid(3));
                }
                row = packed;
            }
            rows.append(row);
        }
    // With PackBits, the byte length of every row of every channel comes first, as 16-bit values,
    // before the row data.
    if (packBits)
        for (const QByteArray& row : rows)
            appendBe16(b, int(row.size()));
    for (const QByteArray& row : rows)
        b.append(row);
    return b;
}

// An Animator CEL of the fixture: palette of 6-bit levels.
QByteArray animatorFixture()
{
    const QImage picture = fixture();
    QByteArray b;
    // Header fields are little-endian: a leading signature, width, height, two zero words, 8, a
    // zero byte, the pixel byte count, a zero word and 16 zero bytes.
    appendLe16(b, 0x9119);
    appendLe16(b, picture.width());
    appendLe16(b, picture.height());
    appendLe16(b, 0);
    appendLe16(b, 0);
    b.append(char(8));
    b.append(char(0));
    // One byte per pixel: 15 for the 5 x 3 fixture.
    const int count = picture.width() * picture.height();
    appendLe16(b, count);
    appendLe16(b, 0);
    b.append(QByteArray(16, '\0'));
    // Palette entry i: i-th colour of the palette map, as 6-bit levels 0..63 that
    // scale back exactly (multiples of 21 map to multiples of 85).
    const PixelRGB levels[] = {FaireRGB(0, 21, 42), FaireRGB(63, 0, 0), FaireRGB(21, 63, 42)};
    // 256 entries of three bytes; only the first three entries are set.
    QByteArray pal(768, '\0');
    for (int i = 0; i < 3; ++i) {
        pal[3 * i] = char(levels[i].r);
        pal[3 * i + 1] = char(levels[i].g);
        pal[3 * i + 2] = char(levels[i].b);
    }
    b.append(pal);
    // Row-major indexes cycling 0, 1, 2: pixels 5 to 9 give 2, 0, 1, 2, 0, the second row.
    for (int i = 0; i < count; ++i)
        b.append(char(i % 3));
    return b;
}

// Dr Halo CUT, 3 x 2, without palette file: rows of literal 0, 1, 2 and of a run
// of three 5.
QByteArray cutFixture()
{
    QByteArray cut;
    // Width 3, height 2 and a zero word, each little-endian.
    appendLe16(cut, 3);
    appendLe16(cut, 2);
    appendLe16(cut, 0);
    // Each row starts with its byte length (5 here). A count byte with the high bit clear
    // announces that many literal bytes, and a zero byte ends the row.
    cut.append(QByteArray("\x05\x00\x03\x00\x01\x02\x00", 7)); // literal 0, 1, 2
    // The row length is 3. 0x83 has the high bit set, so its low bits, 3, give the repeat count
    // for the next byte, 5.
    cut.append(QByteArray("\x03\x00\x83\x05\x00", 5));         // run of three 5
    return cut;
}

// Wavefront RLA, 4 x 2, RGB: a 740-byte header, the scan line offsets (bottom row
// first), then per row and channel a length and run-length bytes. Top row all 200;
// bottom row red 10, 20, 30, 40, green 7, blue 9.
QByteArray rlaFixture()
{
    QByteArray rla;
    // Window and active window as left, right, bottom and top: 0 to 3 across and 0 to 1 up give 4
    // x 2.
    for (int v : {0, 3, 0, 1, 0, 3, 0, 1}) // window, active window
        appendBe16(rla, v);
    for (int v : {0, 0, 3, 0, 0, 0}) // frame, storage, channels, matte, aux, revision
        appendBe16(rla, v);
    rla.append(QByteArray(740 - rla.size(), '\0'));
    rla.replace(580, 3, "rgb"); // the colour space ("chan") field
    // Pixel data starts after the header and the two 32-bit row offsets: 740 + 8 = 748.
    const int dataStart = 740 + 2 * 4;
    // Bottom row: red 10 20 30 40 literal, green all 7, blue all 9.
    QByteArray bottom;
    appendBe16(bottom, 5);
    // 0xFC is -4 as a signed byte, meaning four literal bytes: 10, 20, 30 and 40.
    bottom.append(QByteArray("\xFC\x0A\x14\x1E\x28", 5));
    appendBe16(bottom, 2);
    // A count of 3 repeats the next byte 3 + 1 = 4 times, filling the row with 7.
    bottom.append(QByteArray("\x03\x07", 2));
    appendBe16(bottom, 2);
    bottom.append(QByteArray("\x03\x09", 2));
    QByteArray top;
    for (int channel = 0; channel < 3; ++channel) {
        appendBe16(top, 2);
        top.append(QByteArray("\x03\xC8", 2)); // all 200
    }
    // The first offset points at the bottom row and the second just past it at the top row, so the
    // table is bottom row first.
    appendBe32(rla, quint32(dataStart));
    appendBe32(rla, quint32(dataStart + bottom.size()));
    rla.append(bottom);
    rla.append(top);
    return rla;
}

TEST(PictureLoader, EveryLosslessFormatReadsTheFixtureExactly)
{
    QTemporaryDir dir;
    const Encoded ours = encodeAll(fixture());
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a.bmp", ours.bmp},
        {"a.gif", ours.gif},
        {"a.tif", writeWithMagick(fixture(), "TIFF")},
        {"a.tga", writeWithMagick(fixture(), "TGA")},
        {"a.pcx", writeWithMagick(fixture(), "PCX")},
        {"a.sgi", writeWithMagick(fixture(), "SGI")},
        {"a.ppm", writeWithMagick(fixture(), "PPM")},
        {"a.psd", photoshopFixture(false)},
        {"packed.psd", photoshopFixture(true)},
    };
    for (const Case& c : cases) {
        // The extension is the one given in the case, so each reader is reached through its usual
        // file name.
        const LoadResult r = pictures::loadPicture(save(dir, QString::fromLatin1(c.name), c.bytes));
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.reason.toStdString();
        // Every reader must hand back the same 32-bit format, whatever the file stored.
        EXPECT_EQ(r.image.format(), QImage::Format_RGB32) << c.name;
        EXPECT_EQ(pictureart::read(r.image, kPalette), kArt) << c.name;
    }
}

TEST(PictureLoader, HandMadeCutRlaAndAnimatorPictures)
{
    QTemporaryDir dir;

    // Dr Halo CUT without palette file: the indexes read as greys.
    const LoadResult c = pictures::loadPicture(save(dir, "a.cut", cutFixture()));
    ASSERT_TRUE(c.ok()) << c.reason.toStdString();
    const pictureart::Palette greys = {{'0', FaireRGB(0, 0, 0)}, {'1', FaireRGB(1, 1, 1)},
                                       {'2', FaireRGB(2, 2, 2)}, {'5', FaireRGB(5, 5, 5)}};
    // With no palette, each index becomes a grey of the same value, so index 5 reads as (5, 5, 5).
    EXPECT_EQ(pictureart::read(c.image, greys), (std::vector<std::string>{"012", "555"}));

    const LoadResult r = pictures::loadPicture(save(dir, "a.rla", rlaFixture()));
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    ASSERT_EQ(r.image.size(), QSize(4, 2));
    // Row 0 is the top row even though the file stores the bottom row first, so the loader must
    // reorder the rows.
    EXPECT_TRUE(CouleursEgales(pictureart::pixelAt(r.image, 1, 0), FaireRGB(200, 200, 200)));
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(CouleursEgales(pictureart::pixelAt(r.image, x, 1), FaireRGB(std::uint8_t(10 * (x + 1)), 7, 9)))
            << "bottom pixel " << x;

    // Animator CEL: palette indexes 0, 1, 2 repeated; 6-bit levels scaled to 8 bits.
    const LoadResult a = pictures::loadPicture(save(dir, "a.cel", animatorFixture()));
    ASSERT_TRUE(a.ok()) << a.reason.toStdString();
    const pictureart::Palette cel = {{'0', FaireRGB(0, 85, 170)}, {'1', FaireRGB(255, 0, 0)},
                                     {'2', FaireRGB(85, 255, 170)}};
    // Levels scale 21 to 85, 42 to 170 and 63 to 255, so index 0 reads as (0, 85, 170) and index 1
    // as pure red.
    EXPECT_EQ(pictureart::read(a.image, cel), (std::vector<std::string>{"01201", "20120", "12012"}));
}

TEST(PictureLoader, LossyFormatsKeepTheirFlatColours)
{
    QTemporaryDir dir;
    QImage picture = pixels::newPicture(64, 64, FaireRGB(200, 30, 40));
    // rowTable gives row pointers into the picture, so writing through them edits the picture
    // itself.
    const TRGB rows = rowTable(picture);
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            rows[std::size_t(y)][x] = FaireRGB(10, 40, 220);
    QByteArray jpeg;
    ASSERT_TRUE(pictures::encodeJpeg(picture, 95, jpeg));
    // Both samples sit far from the edge between the two flat halves, where compression keeps
    // colours within tolerance 1.
    const auto near = [](PixelRGB a, PixelRGB b) { return CouleursProches(1, a, b); };

    const LoadResult j = pictures::loadPicture(save(dir, "a.jpg", jpeg));
    ASSERT_TRUE(j.ok()) << j.reason.toStdString();
    EXPECT_TRUE(near(pictureart::pixelAt(j.image, 10, 10), FaireRGB(200, 30, 40)));
    EXPECT_TRUE(near(pictureart::pixelAt(j.image, 50, 50), FaireRGB(10, 40, 220)));

    // PhotoCD holds its base picture at 768 x 512, in a colour space of its own
    // (colours come back only roughly).
    QImage base = pixels::newPicture(768, 512, FaireRGB(200, 30, 40));
    const TRGB baseRows = rowTable(base);
    for (int y = 256; y < 512; ++y)
        for (int x = 0; x < 768; ++x)
            baseRows[std::size_t(y)][x] = FaireRGB(10, 40, 220);
    const LoadResult p = pictures::loadPicture(save(dir, "a.pcd", writeWithMagick(base, "PCD")));
    ASSERT_TRUE(p.ok()) << p.reason.toStdString();
    ASSERT_EQ(p.image.size(), QSize(768, 512));
    const auto approx = [](PixelRGB a, PixelRGB b) { return CouleursProches(3, a, b); };
    EXPECT_TRUE(approx(pictureart::pixelAt(p.image, 384, 100), FaireRGB(200, 30, 40)));
    EXPECT_TRUE(approx(pictureart::pixelAt(p.image, 384, 400), FaireRGB(10, 40, 220)));
    // A sample near the top-left corner checks that the edges of the picture are decoded too, not
    // only its centre.
    EXPECT_TRUE(approx(pictureart::pixelAt(p.image, 20, 2), FaireRGB(200, 30, 40)));
}

TEST(PictureLoader, AlphaIsFlattenedOntoWhite)
{
    QTemporaryDir dir;
    // Column 0 fully transparent.
    const LoadResult r =
        pictures::loadPicture(save(dir, "alpha.tga", writeWithMagick(fixture(), "TGA", true)));
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    // "rgbyk" becomes "wgbyk", "wkrrg" already starts with white, and "bbwyk" becomes "wbwyk".
    EXPECT_EQ(pictureart::read(r.image, kPalette), (std::vector<std::string>{"wgbyk", "wkrrg", "wbwyk"}));
}

TEST(PictureLoader, ContentsDecideOverAWrongExtension)
{
    QTemporaryDir dir;
    const QByteArray bmp = encodeAll(fixture()).bmp;
    // BMP bytes under a .jpg name still load as the fixture, so the contents, not the name, choose
    // the reader.
    const LoadResult r = pictures::loadPicture(save(dir, "really-a-bmp.jpg", bmp));
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(pictureart::read(r.image, kPalette), kArt);

    // A BMP named .tga is not handed to the Targa reader either way.
    EXPECT_TRUE(pictures::loadPicture(save(dir, "bmp.tga", bmp)).ok());
}

TEST(PictureLoader, DamagedAndForeignFilesAreRefusedWithAReason)
{
    QTemporaryDir dir;
    QImage big = pixels::newPicture(300, 200, FaireRGB(90, 120, 200));
    const auto [bmp, jpeg, gif] = encodeAll(big);

    // Keeps the 54-byte header plus 30 bytes and rewrites width and height little-endian at
    // offsets 18 and 22. This case expects TooLarge, not Corrupt.
    QByteArray absurdBmp = bmp.left(54 + 30);
    absurdBmp[18] = char(0xA0); // width 100000
    absurdBmp[19] = char(0x86);
    absurdBmp[20] = char(0x01);
    absurdBmp[22] = char(0xA0); // height 100000
    absurdBmp[23] = char(0x86);
    absurdBmp[24] = char(0x01);

    // A whole GIF whose screen claims 16000 x 16000 pixels: its few bytes could
    // never fill such a canvas.
    QByteArray hugeScreenGif = gif;
    // The screen width and height of a GIF are little-endian 16-bit values at offsets 6 and 8.
    for (const int at : {6, 8}) {
        hugeScreenGif[at] = char(16000 & 0xFF);
        hugeScreenGif[at + 1] = char(16000 >> 8);
    }

    // Streams whose few bytes declare 16000 x 16000 pixels: a JPEG's frame, a
    // run-length BMP that ends at once, a Targa picture.
    QByteArray hugeJpeg = jpeg;
    // Finds the first baseline frame marker. Height and width follow it big-endian at 5 and 7
    // bytes in, and ASSERT_GT stops the test when no marker is found.
    const qsizetype frame = hugeJpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    for (const int at : {5, 7}) {
        hugeJpeg[frame + at] = char(16000 >> 8);
        hugeJpeg[frame + at + 1] = char(16000 & 0xFF);
    }
    // The 54-byte header is followed by two data bytes that end the bitmap at once. File size,
    // data offset, width and height are set to match, with height and width as 32-bit
    // little-endian 16000.
    QByteArray hugeRleBmp = bmp.left(54) + QByteArray("\x00\x01", 2);
    hugeRleBmp[2] = char(hugeRleBmp.size());
    hugeRleBmp[3] = hugeRleBmp[4] = hugeRleBmp[5] = 0;
    hugeRleBmp[10] = 54;
    for (const int at : {18, 22}) {
        hugeRleBmp[at] = char(16000 & 0xFF);
        hugeRleBmp[at + 1] = char(16000 >> 8);
        hugeRleBmp[at + 2] = hugeRleBmp[at + 3] = 0;
    }
    hugeRleBmp[28] = 8; // 8 bits a pixel, run-length coded
    hugeRleBmp[30] = 1;
    // Targa keeps width and height little-endian at offsets 12 and 14.
    QByteArray hugeTga = writeWithMagick(big, "TGA");
    for (const int at : {12, 14}) {
        hugeTga[at] = char(16000 & 0xFF);
        hugeTga[at + 1] = char(16000 >> 8);
    }

    QByteArray hugeCel = animatorFixture();
    // Bytes 2 and 3 are the fixture's width field, now 0xFFFF.
    hugeCel[2] = char(0xFF);
    hugeCel[3] = char(0xFF);

    // 88 bytes with a first record type of 1 and the " EMF" signature at offset 40, so the file is
    // recognised as a vector file rather than as unknown.
    QByteArray emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");

    struct Case {
        const char* name;
        QByteArray bytes;
        LoadError expected;
    };
    const Case cases[] = {
        {"empty.bmp", QByteArray(), LoadError::Corrupt},
        {"truncated.jpg", jpeg.left(jpeg.size() / 2), LoadError::Corrupt},
        {"no-end.jpg", jpeg.left(jpeg.size() - 2), LoadError::Corrupt},
        {"truncated.bmp", bmp.left(bmp.size() - 100), LoadError::Corrupt},
        {"absurd.bmp", absurdBmp, LoadError::TooLarge},
        {"truncated.gif", gif.left(gif.size() / 2), LoadError::Corrupt},
        {"huge-screen.gif", hugeScreenGif, LoadError::Corrupt},
        {"huge.jpg", hugeJpeg, LoadError::Corrupt},
        {"huge-rle.bmp", hugeRleBmp, LoadError::Corrupt},
        {"huge.tga", hugeTga, LoadError::Corrupt},
        {"truncated.tif", writeWithMagick(big, "TIFF").left(400), LoadError::Corrupt},
        {"garbage.tga", QByteArray(64, '\x7F'), LoadError::Corrupt},
        {"truncated.psd", photoshopFixture(true).left(photoshopFixture(true).size() / 2), LoadError::Corrupt},
        {"truncated.cel", animatorFixture().chopped(1), LoadError::Corrupt},
        {"huge.cel", hugeCel, LoadError::Corrupt},
        {"a.emf", emf, LoadError::VectorFormat},
        {"a.wmf", QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(40, '\0'), LoadError::VectorFormat},
        {"notes.txt", QByteArray("just some text"), LoadError::UnknownFormat},
    };
    // Every refusal must have a null image, the expected error, a non-empty reason and no message
    // numbers.
    for (const Case& c : cases) {
        const LoadResult r = pictures::loadPicture(save(dir, QString::fromLatin1(c.name), c.bytes));
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_TRUE(r.image.isNull()) << c.name;
        EXPECT_EQ(int(r.error), int(c.expected)) << c.name << ": " << r.reason.toStdString();
        EXPECT_FALSE(r.reason.isEmpty()) << c.name;
        EXPECT_TRUE(r.messageTexts.empty()) << c.name;
    }
    EXPECT_EQ(pictures::loadPicture(dir.filePath("missing.bmp")).error, LoadError::Missing);
    // ChargerImage with false also reports a missing file as Missing.
    EXPECT_EQ(ChargerImage(dir.filePath("missing.bmp"), false).error, LoadError::Missing);
}

TEST(PictureLoader, DamagedBytesOfEveryFormatNeverCrash)
{
    // Every fixture cut short at many lengths and with bytes overwritten at many
    // places: each load must return (a picture or a refusal), never crash or hang.
    const QImage picture = fixture();
    const Encoded ours = encodeAll(picture);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a.bmp", ours.bmp},          {"a.jpg", ours.jpeg},
        {"a.gif", ours.gif},          {"a.tif", writeWithMagick(picture, "TIFF")},
        {"a.tga", writeWithMagick(picture, "TGA")}, {"a.pcx", writeWithMagick(picture, "PCX")},
        {"a.sgi", writeWithMagick(picture, "SGI")}, {"a.ppm", writeWithMagick(picture, "PPM")},
        {"a.psd", photoshopFixture(true)},         {"a.cel", animatorFixture()},
        {"a.cut", cutFixture()},      {"a.rla", rlaFixture()},
    };
    struct Input {
        const char* name;
        QByteArray bytes;
        bool cutShort;
    };
    std::vector<Input> inputs;
    // A fixed seed gives the same damage on every run, and every rand call happens before any
    // thread starts.
    std::srand(1);
    for (const Case& c : cases) {
        // Prefix lengths step by a fortieth of the size, at least 1, from 0 up to just short of
        // the full file, so each fixture gives about 40 cut-short inputs.
        for (qsizetype length = 0; length < c.bytes.size(); length += std::max<qsizetype>(1, c.bytes.size() / 40))
            inputs.push_back({c.name, c.bytes.left(length), true});
        for (int n = 0; n < 150; ++n) {
            QByteArray damaged = c.bytes;
            // Copy n gets 1 + n % 4 overwritten bytes, so between one and four.
            for (int k = 0; k < 1 + n % 4; ++k)
                damaged[std::rand() % damaged.size()] = char(std::rand() % 256);
            inputs.push_back({c.name, damaged, false});
        }
    }
    // Loaded by several threads at once, as the boards load them (each picture of
    // the GraphicsMagick formats in a decoder helper of its own).
    std::vector<LoadResult> results(inputs.size());
    // Each worker claims the next unclaimed index with next++, so every input is loaded exactly
    // once. Results go to separate slots, so no lock is needed, and they are read only after join.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    // At least two workers, even when hardware_concurrency returns 0.
    for (unsigned t = 0; t < std::max(2u, std::thread::hardware_concurrency()); ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < inputs.size(); i = next++)
                results[i] = pictures::loadPictureData(inputs[i].bytes, QString::fromLatin1(inputs[i].name));
        });
    for (std::thread& worker : workers)
        worker.join();
    int refused = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // A cut-short input may still load, but at least one must be refused; length 0 is among
        // them. An overwritten input that does load must still be RGB32.
        if (inputs[i].cutShort) {
            refused += results[i].ok() ? 0 : 1;
        } else if (results[i].ok()) {
            EXPECT_EQ(results[i].image.format(), QImage::Format_RGB32) << inputs[i].name;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(PictureLoader, FittedLoadGivesTheAskedSize)
{
    QTemporaryDir dir;
    const Encoded encoded = encodeAll(pixels::newPicture(400, 300, FaireRGB(90, 120, 200)));
    const QByteArray& jpeg = encoded.jpeg;
    const QByteArray& bmp = encoded.bmp;
    // The callback gets the full size and returns the wanted one: 400 x 300 gives 100 x 75 plus
    // one, 101 x 76, which is not an exact quarter.
    const auto fit = [](QSize full) { return full / 4 + QSize(1, 1); };
    for (const auto& [name, bytes] : {std::pair{"a.jpg", jpeg}, std::pair{"a.bmp", bmp}}) {
        const LoadResult r = pictures::loadPictureFitted(save(dir, QString::fromLatin1(name), bytes), fit);
        ASSERT_TRUE(r.ok()) << name;
        EXPECT_EQ(r.image.size(), QSize(101, 76)) << name;
        EXPECT_EQ(r.image.format(), QImage::Format_RGB32) << name;
        // The centre of the flat picture must keep its colour after scaling.
        EXPECT_TRUE(CouleursProches(1, pictureart::pixelAt(r.image, 50, 40), FaireRGB(90, 120, 200))) << name;
    }
}

} // namespace
