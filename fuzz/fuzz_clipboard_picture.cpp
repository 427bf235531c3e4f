// Hostile pictures another program leaves on the clipboard, read as Edit >
// Paste (external) reads them. The first byte of the input chooses what the
// clipboard offers: the rest of the input as a PNG, as a BMP file, or both (the
// PNG then comes first). Properties: every offer is taken or refused without a
// crash, a sanitizer report or an allocation beyond the limits; a picture
// taken is a system picture within the limits, of the size the memory budget
// is checked on; a picture refused as too large declares a size beyond them;
// a refused offer gives no picture.

#include "FuzzSupport.h"

#include "document/model/ClipboardPictures.h"
#include "pictures/Pixels.h"

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using clipboardpictures::Offer;
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QMimeData offered;
    switch (data[0] % 4) {
    case 0:
        offered.setData(QLatin1String(clipboardpictures::kPngType), bytes);
        break;
    case 1:
        offered.setData(QLatin1String(clipboardpictures::kBmpTypes[0]), bytes);
        break;
    case 2:
        offered.setData(QLatin1String(clipboardpictures::kBmpTypes[1]), bytes);
        break;
    default:
        offered.setData(QLatin1String(clipboardpictures::kPngType), bytes);
        offered.setData(QLatin1String(clipboardpictures::kBmpTypes[0]), bytes);
        break;
    }
    const Offer offer = clipboardpictures::readOffer(&offered, CouleursCles::red);
    switch (offer.status) {
    case Offer::Status::Taken:
        require(offer.picture.format() == QImage::Format_RGB32, "a picture taken is a system picture");
        require(offer.picture.width() == offer.width && offer.picture.height() == offer.height,
                "a picture taken is the size the budget is checked on");
        require(pixels::isAcceptableSize(offer.width, offer.height), "a picture taken is within the limits");
        break;
    case Offer::Status::TooLarge:
        require(offer.picture.isNull(), "a refused picture gives nothing");
        require(!pixels::isAcceptableSize(offer.width, offer.height), "a picture too large declares its size");
        break;
    case Offer::Status::Unreadable:
        require(offer.picture.isNull(), "a refused picture gives nothing");
        break;
    case Offer::Status::None:
        require(false, "an offer of bytes is never nothing");
        break;
    }
    return 0;
}
