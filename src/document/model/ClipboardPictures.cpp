#include "document/model/ClipboardPictures.h"

#include "document/model/Layer.h"

#include "pictures/PictureDecoders.h"
#include "pictures/StreamIntegrity.h"
#include "pictures/TransparentPart.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace clipboardpictures {
namespace {

QByteArray pngOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

std::unique_ptr<QMimeData> layerOffer(const QImage& picture, const Trans& mask)
{
    auto offer = std::make_unique<QMimeData>();
    if (picture.isNull())
        return offer;
    offer->setImageData(pixels::paintTransparentPart(picture, mask, CouleursCles::white));
    const QByteArray png = pngOf(pixels::withMaskAsAlpha(picture, mask));
    if (!png.isEmpty())
        offer->setData(QLatin1String(kPngType), png);
    return offer;
}

bool putLayer(const Insv& layer)
{
    if (layer.Image.isNull() || !qGuiApp)
        return false;
    QGuiApplication::clipboard()->setMimeData(layerOffer(layer.Image, layer.Masque).release());
    return true;
}

namespace {

// The offer of bytes decoded here, the size their header declares known first.
Offer decodedOffer(const pictures::LoadResult& read, const pictures::DeclaredSize& declared)
{
    Offer offer;
    offer.width = declared.width;
    offer.height = declared.height;
    if (read.ok()) {
        // The budget is checked on the picture made, whatever its header said.
        offer.picture = read.image;
        offer.width = offer.picture.width();
        offer.height = offer.picture.height();
    }
    offer.status = read.ok()                                        ? Offer::Status::Taken
                   : read.error == pictures::LoadError::TooLarge ? Offer::Status::TooLarge
                                                                   : Offer::Status::Unreadable;
    return offer;
}

} // namespace

Offer readOffer(const QMimeData* data, PixelRGB key)
{
    Offer offer;
    if (!data)
        return offer;
    const QString png = QLatin1String(kPngType);
    if (data->hasFormat(png)) {
        const QByteArray bytes = data->data(png);
        return decodedOffer(pictures::decodeKeyedPng(bytes, key), pictures::declaredPngSize(bytes));
    }
    // A bitmap's bytes are read here too: the system would decode them before
    // any size is checked, and give nothing for a picture beyond its own limits.
    for (const char* type : kBmpTypes) {
        if (!data->hasFormat(QLatin1String(type)))
            continue;
        const QByteArray bytes = data->data(QLatin1String(type));
        return decodedOffer(pictures::decodeWithQt(bytes, pictures::PictureFormat::Bmp),
                            pictures::declaredBmpSize(bytes));
    }
    if (!data->hasImage())
        return offer;
    // The system has decoded the bitmap already, within its own limits.
    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    offer.width = bitmap.width();
    offer.height = bitmap.height();
    if (bitmap.isNull())
        offer.status = Offer::Status::Unreadable;
    else if (!pixels::isAcceptableSize(bitmap.width(), bitmap.height()))
        offer.status = Offer::Status::TooLarge;
    else {
        offer.picture = pixels::keyedOnAlpha(bitmap, key);
        offer.status = offer.picture.isNull() ? Offer::Status::Unreadable : Offer::Status::Taken;
    }
    return offer;
}

} // namespace clipboardpictures
