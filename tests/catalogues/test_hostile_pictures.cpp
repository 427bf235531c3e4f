// GIF streams of a few bytes whose canvas would be huge: a logical screen with
// a side of 0, which the decoder makes the first image's offset plus its size.
// Every reader of the program refuses them before any canvas is made.
#include "catalogues/RegisterIndex.h"
#include "catalogues/ThumbnailBoard.h"
#include "pictures/BoardThumbnails.h"
#include "pictures/DecodeBudget.h"
#include "pictures/LibraryPicture.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "archive/SafeZip.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

namespace {

// The GIF as the program's library picture container holds it: the container's
// own header (taken from a picture it wrote), then the stream without its
// signature.
QByteArray inLibraryContainer(const QByteArray& gif, const QString& name)
{
    const QImage dot = pixels::newPicture(1, 1);
    QByteArray container;
    QByteArray plain;
    EXPECT_TRUE(librarypicture::encode(dot, name, container));
    EXPECT_TRUE(pictures::encodeGif(dot, plain));
    return container.left(container.size() - (plain.size() - 6)) + gif.mid(6);
}

} // namespace

TEST(HostilePictures, TinyGifsWithHugeCanvasesAreRefusedByEveryReader)
{
    struct Gif {
        const char* what;
        QByteArray bytes;
    };
    const Gif gifs[] = {
        {"screen 0 x 0, image at 16000, 16000", testsupport::tinyGif(0, 0, 16000, 16000)},
        {"screen 16000 x 0, image at top 16000", testsupport::tinyGif(16000, 0, 0, 16000)},
        {"screen 0 x 16000, image at left 16000", testsupport::tinyGif(0, 16000, 16000, 0)},
        {"screen 0 x 1, image at left 40000", testsupport::tinyGif(0, 1, 40000, 0)},
    };
    QTemporaryDir dir;
    struct Reader {
        const char* name;
        std::function<bool(const QByteArray&)> refuses;
    };
    const Reader readers[] = {
        {"the loader",
         [&](const QByteArray& gif) {
             testsupport::writeFile(dir.filePath("a.gif"), gif);
             return !pictures::loadPicture(dir.filePath("a.gif")).ok();
         }},
        {"a thumbnail",
         [&](const QByteArray& gif) {
             testsupport::writeFile(dir.filePath("b.gif"), gif);
             return pictures::loadPictureFitted(dir.filePath("b.gif"), [](QSize) { return QSize(40, 40); })
                        .image.isNull();
         }},
        {"a board cell",
         [&](const QByteArray& gif) {
             testsupport::writeFile(dir.filePath("c.gif"), gif);
             return thumbnails::loadBoardThumbnail(dir.filePath("c.gif"), nullptr, {}).isNull();
         }},
        {"a document's preview",
         [&](const QByteArray& gif) {
             SafeZip zip;
             const QString path = dir.filePath("Lion.ptg");
             return zip.open(path, SafeZip::OpenMode::Replace) && zip.addData("Lionap.jpg", gif) && zip.commit()
                 && thumbnails::loadDocumentPreview(path).isNull();
         }},
        {"a library picture",
         [&](const QByteArray& gif) {
             testsupport::writeFile(dir.filePath("Lion.hqm"), inLibraryContainer(gif, "Lion.gif"));
             return !ChargerGif(dir.filePath("Lion.hqm")).ok();
         }},
        {"a catalogue cell",
         [&](const QByteArray& gif) {
             return thumbnailboard::catalogueCell(inLibraryContainer(gif, "manbo100-Lion.gif"), "manbo100-Lion.hqm")
                 .isNull();
         }},
        {"a register page", [&](const QByteArray& gif) { return registers::decodeRegisterPage(gif.mid(6)).isNull(); }},
    };
    pictures::resetDecodeBudgetHighWater();
    for (const Gif& gif : gifs) {
        ASSERT_EQ(gif.bytes.size(), 35);
        for (const Reader& reader : readers)
            EXPECT_TRUE(reader.refuses(gif.bytes)) << reader.name << ", " << gif.what;
    }
    EXPECT_EQ(pictures::decodeBudgetHighWater(), 0) << "nothing was decoded";

    // The same stream on a screen it can fill decodes.
    const QByteArray plain = testsupport::tinyGif(1, 1, 0, 0);
    testsupport::writeFile(dir.filePath("plain.gif"), plain);
    EXPECT_TRUE(pictures::loadPicture(dir.filePath("plain.gif")).ok());
}
