/*
 * Reads a picture file whole into memory, hands its bytes to the decoder of its detected format,
 * and, when a fit is given, scales the result to the size the fit asks for. decode is the single
 * path for both files and data already in memory. It routes Qt formats straight out, since they
 * apply the fit themselves, and sends the Magick formats to the helper. The Photoshop and Animator
 * readers run under a DecodeReservation sized from their headers. Vector and unknown formats are
 * refused before any decoding starts.
 */
#include "PictureLoader.h"

#include "DecodeBudget.h"
#include "LibraryPicture.h"
#include "Pixels.h"
#include "StreamIntegrity.h"

#include <QFile>
#include <QFileInfo>

namespace pictures {
namespace {

// Reads `bytes` bytes starting at `at` as a big-endian unsigned number, so 00 00 01 00 gives 256.
// Callers must first make sure that at + bytes lies within data.
qint64 bigEndian(const QByteArray& data, int at, int bytes)
{
    qint64 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// What the decoders of our own allocate, from the sizes their headers declare:
// the picture, and for Photoshop the table of packed row sizes.
qint64 declaredPhotoshopBytes(const QByteArray& data)
{
    if (data.size() < 26)
        return 0;
    // Channel count at offset 12, height at 14 and width at 18, each big-endian.
    const qint64 channels = bigEndian(data, 12, 2);
    const qint64 height = bigEndian(data, 14, 4);
    const qint64 width = bigEndian(data, 18, 4);
    if (!pixels::isAcceptableSize(width, height))
        return 0; // refused by the decoder before it allocates
    // Four bytes per RGB32 pixel, plus four per row per channel for the table of packed row sizes.
    // For example, 1000 x 500 with 3 channels gives 2,000,000 + 6,000 bytes.
    return 4 * width * height + 4 * height * channels;
}

bool photoshopSizeFitsStream(const QByteArray& data)
{
    // A header too short to hold the sizes passes here and is left for decodePhotoshop to refuse.
    // Otherwise the declared width and height must fit a stream of this length at
    // kPackedPixelsPerByte.
    return data.size() < 26
        || sizeFitsStream(bigEndian(data, 18, 4), bigEndian(data, 14, 4), data.size(), kPackedPixelsPerByte);
}

qint64 declaredAnimatorCelBytes(const QByteArray& data)
{
    if (data.size() < 6)
        return 0;
    const auto le16 = [&data](int at) {
        return qint64(static_cast<unsigned char>(data[at])) | (qint64(static_cast<unsigned char>(data[at + 1])) << 8);
    };
    // Width at offset 2 and height at 4, little-endian, times 4 bytes per pixel; 320 x 200
    // reserves 256,000 bytes.
    return 4 * le16(2) * le16(4);
}

LoadResult decode(const QByteArray& data, const QString& name, const SizeFit& fit)
{
    if (data.isEmpty())
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("the file is empty"));
    // 0x810 bytes reach past offset 0x807, where the PhotoCD test ends.
    const PictureFormat format = detectFormat(name, data.left(0x810));
    LoadResult result;
    switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Jpeg:
    case PictureFormat::Gif:
        // Returned at once because decodeWithQt applies the fit itself, with DCT scaling for JPEG,
        // so the common scaling below must not run a second time.
        return decodeWithQt(data, format, fit);
    case PictureFormat::Tiff:
    case PictureFormat::Targa:
    case PictureFormat::Pcx:
    case PictureFormat::PhotoCd:
    case PictureFormat::Sgi:
    case PictureFormat::Pnm:
    case PictureFormat::DrHaloCut:
    case PictureFormat::WavefrontRla:
        result = decodeWithMagick(data, format);
        break;
    case PictureFormat::Photoshop: {
        if (!photoshopSizeFitsStream(data))
            return LoadResult::failure(LoadError::Corrupt,
                                       QStringLiteral("Photoshop: more pixels than a stream of %1 bytes holds")
                                           .arg(data.size()));
        // The reservation lives until the end of this block, so it is held while decodePhotoshop
        // runs. A size the header check refuses reserves 0.
        const DecodeReservation reservation(declaredPhotoshopBytes(data));
        result = decodePhotoshop(data);
        break;
    }
    case PictureFormat::AnimatorCel: {
        const DecodeReservation reservation(declaredAnimatorCelBytes(data));
        result = decodeAnimatorCel(data);
        break;
    }
    case PictureFormat::Emf:
    case PictureFormat::Wmf:
        return LoadResult::failure(LoadError::VectorFormat,
                                   QStringLiteral("%1 is a vector format with no reader")
                                       .arg(formatName(format)));
    case PictureFormat::Unknown:
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("unknown picture format: %1").arg(name));
    }
    // Only the helper's results and those of the readers of our own reach here. A fit that gives
    // an empty size refuses the picture, and an unchanged size skips scaling.
    if (result.ok() && fit) {
        const QSize target = fit(result.image.size());
        if (target.isEmpty())
            return LoadResult::failure(LoadError::Corrupt, QStringLiteral("no size to decode at"));
        if (target != result.image.size())
            result.image = pixels::scaledSmooth(result.image, target);
    }
    return result;
}

} // namespace

LoadResult loadPicture(const QString& path) { return loadPictureFitted(path, {}); }

LoadResult loadPictureData(const QByteArray& data, const QString& name)
{
    return decode(data, name, {});
}

LoadResult loadPictureFitted(const QString& path, const SizeFit& fit)
{
    QByteArray bytes;
    QString reason;
    const LoadError error = readWholeFile(path, bytes, &reason);
    if (error != LoadError::None)
        return LoadResult::failure(error, reason);
    return decode(bytes, path, fit);
}

} // namespace pictures

// Existence is tested first, so a missing file gives Missing whichever reader follows. Library
// pictures go to ChargerGif and skip format detection.
pictures::LoadResult ChargerImage(const QString& path, bool libraryPicture)
{
    if (!QFileInfo::exists(path))
        return pictures::LoadResult::failure(pictures::LoadError::Missing,
                                             QStringLiteral("no such file: %1").arg(path));
    return libraryPicture ? ChargerGif(path) : pictures::loadPicture(path);
}
