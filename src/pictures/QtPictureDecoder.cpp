/*
 * Decodes BMP, JPEG, GIF and PNG bytes with Qt's image readers, but only after the stream's own
 * structure and declared size have been checked, so an absurd or truncated stream is refused
 * before Qt allocates anything. decodeWithQt goes through format selection, structural check, size
 * limits, stream-length plausibility, an optional fit to a smaller size and a memory reservation,
 * and only then calls reader.read(). decodeKeyedPng follows the same order for PNG, with the size
 * taken from declaredPngSize instead of the reader. Both set Qt's process-wide allocation limit
 * first.
 */
#include "PictureDecoders.h"

#include "DecodeBudget.h"
#include "Pixels.h"
#include "StreamIntegrity.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <mutex>

namespace pictures {
namespace {

// Qt's allocation limit is process-wide and counted in megabytes, so it is set through
// std::call_once on the first decode, whichever thread gets there first; later calls return at
// once.
void setAllocationLimitOnce()
{
    static std::once_flag once;
    // Enough for the largest picture the system accepts (4 bytes a pixel).
    std::call_once(once, [] {
        QImageReader::setAllocationLimit(int(pixels::kMaxPixels * 4 / (1024 * 1024)));
    });
}

} // namespace

// Failures come in a fixed order: unknown format, absurd declared BMP size, unreadable header, too
// large, structurally incomplete, then sizes the stream's length cannot hold. So a stream that is
// both huge and truncated reports TooLarge, not Corrupt. Only after all of these is memory
// reserved and the picture decoded, at fit's size when a fit is given.
LoadResult decodeWithQt(const QByteArray& data, PictureFormat format, const SizeFit& fit)
{
    setAllocationLimitOnce();
    const char* qtFormat = nullptr;
    // The structure is checked in the switch but its failure is reported only after the size
    // checks; damage carries the reason until then.
    bool complete = true;
    QString damage;
    switch (format) {
    case PictureFormat::Bmp:
        qtFormat = "bmp";
        complete = isCompleteBmp(data, &damage);
        break;
    case PictureFormat::Jpeg:
        qtFormat = "jpeg";
        complete = isCompleteJpeg(data, &damage);
        break;
    case PictureFormat::Gif:
        qtFormat = "gif";
        complete = isCompleteGif(data, &damage);
        break;
    default:
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("no Qt reader for this format"));
    }

    if (format == PictureFormat::Bmp) {
        // Qt's BMP reader gives no size for an absurd header: say why here.
        const DeclaredSize declared = declaredBmpSize(data);
        // Only a header declaring both sides positive is judged here; a zero or unreadable size
        // falls through to reader.size() and becomes Corrupt.
        if (declared.width > 0 && declared.height > 0
            && !pixels::isAcceptableSize(declared.width, declared.height))
            return LoadResult::failure(LoadError::TooLarge,
                                       QStringLiteral("%1 x %2 pixels is beyond the limits")
                                           .arg(declared.width)
                                           .arg(declared.height));
    }

    // QBuffer takes a non-const QByteArray pointer, hence this local; the buffer is opened
    // read-only and never written.
    QByteArray bytes = data; // shared, not copied
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format found from the bytes decodes them, no other reader.
    QImageReader reader(&buffer, qtFormat);
    reader.setAutoDetectImageFormat(false);
    // EXIF orientation is not applied, so the size read next is the stored one that the limits and
    // fit are judged on.
    reader.setAutoTransform(false);
    // Reads only the header; an invalid size means the reader could not parse it.
    const QSize full = reader.size();
    if (!full.isValid())
        return LoadResult::failure(LoadError::Corrupt,
                                   QStringLiteral("unreadable %1 header").arg(formatName(format)));
    if (!pixels::isAcceptableSize(full.width(), full.height()))
        return LoadResult::failure(LoadError::TooLarge,
                                   QStringLiteral("%1 x %2 pixels is beyond the limits")
                                       .arg(full.width())
                                       .arg(full.height()));
    if (!complete)
        return LoadResult::failure(LoadError::Corrupt, damage);
    // The pixels the decoder allocates before it fills any.
    qint64 decoderPixels = qint64(full.width()) * full.height();
    // JPEG and run-length BMP can declare a large picture in few bytes. Uncompressed BMP rows were
    // already measured by isCompleteBmp, and GIF is checked below at its own rate. Example: 20000
    // x 20000 = 400,000,000 pixels needs 400,000,000 / 1024 = 390,625 bytes, so a 10,000-byte JPEG
    // declaring that size is refused.
    if ((format == PictureFormat::Jpeg || (format == PictureFormat::Bmp && isRunLengthBmp(data)))
        && !sizeFitsStream(full.width(), full.height(), data.size(), kPackedPixelsPerByte))
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("%1 x %2 pixels from a %3 stream of %4 bytes")
                                                           .arg(full.width())
                                                           .arg(full.height())
                                                           .arg(formatName(format))
                                                           .arg(data.size()));
    if (format == PictureFormat::Gif) {
        // The decoder paints on a canvas that may be larger than the size it
        // reports (the first image's): the logical screen, or the image's offset
        // plus its size where the screen gives 0.
        const DeclaredSize canvas = declaredGifCanvas(data);
        // The larger of canvas and first image is taken on each side, so a canvas of 0 x 0 (a
        // stream ending before its descriptor) still leaves the reported size.
        const qint64 width = std::max<qint64>(canvas.width, full.width());
        const qint64 height = std::max<qint64>(canvas.height, full.height());
        if (!pixels::isAcceptableSize(width, height))
            return LoadResult::failure(LoadError::TooLarge,
                                       QStringLiteral("%1 x %2 pixels is beyond the limits").arg(width).arg(height));
        if (!sizeFitsStream(width, height, data.size(), kGifPixelsPerByte))
            return LoadResult::failure(LoadError::Corrupt,
                                       QStringLiteral("%1 x %2 pixels from a GIF stream of %3 bytes")
                                           .arg(width)
                                           .arg(height)
                                           .arg(data.size()));
        // The reservation below then covers the whole canvas, not only the size the reader
        // reports.
        decoderPixels = width * height;
    }

    QSize target = full;
    // fit maps the full size to the wanted one; an empty answer means there is nothing to decode
    // at.
    if (fit) {
        target = fit(full);
        if (target.isEmpty())
            return LoadResult::failure(LoadError::Corrupt, QStringLiteral("no size to decode at"));
        // The reader is asked to scale only when the fitted size differs from the full one.
        if (target != full)
            reader.setScaledSize(target);
        // A JPEG scaled by its decoder is made at the scaled size.
        if (format == PictureFormat::Jpeg)
            decoderPixels = std::min(decoderPixels, qint64(target.width()) * target.height());
    }
    // The decoder's picture and the system picture made from it, 4 bytes a pixel.
    const DecodeReservation reservation(4 * (decoderPixels + qint64(target.width()) * target.height()));
    // Example of the reservation made just above: a 4000 x 3000 JPEG fitted to 500 x 375 counts
    // min(12,000,000, 187,500) = 187,500 decoder pixels plus 187,500 target pixels, so 4 x 375,000
    // = 1,500,000 bytes.
    QImage image = reader.read();
    if (image.isNull())
        return LoadResult::failure(LoadError::Corrupt,
                                   QStringLiteral("%1: %2").arg(formatName(format), reader.errorString()));
    // When the reader returns a size other than target, the picture is smoothly resized here, so
    // the caller gets exactly the size fit chose.
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return LoadResult::success(pixels::toSystemPicture(image));
}

// Decodes a PNG and passes the picture and key to pixels::keyedOnAlpha. Its size comes from
// declaredPngSize rather than from the reader, so it is checked against the limits and the stream
// length before the reader touches the data. The reservation counts three full pictures of 4 bytes
// a pixel.
LoadResult decodeKeyedPng(const QByteArray& data, PixelRGB key)
{
    setAllocationLimitOnce();
    const DeclaredSize declared = declaredPngSize(data);
    if (declared.width <= 0 || declared.height <= 0)
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("unreadable PNG header"));
    if (!pixels::isAcceptableSize(declared.width, declared.height))
        return LoadResult::failure(LoadError::TooLarge, QStringLiteral("%1 x %2 pixels is beyond the limits")
                                                            .arg(declared.width)
                                                            .arg(declared.height));
    if (!sizeFitsStream(declared.width, declared.height, data.size(), kPackedPixelsPerByte))
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("%1 x %2 pixels from a PNG stream of %3 bytes")
                                                           .arg(declared.width)
                                                           .arg(declared.height)
                                                           .arg(data.size()));
    // The decoder's picture, its straight-alpha copy and the system picture.
    const DecodeReservation reservation(3 * 4 * declared.width * declared.height);
    QByteArray bytes = data; // shared, not copied
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A decoded size other than the declared one is refused, because the limits and the
    // reservation were computed for the declared size.
    if (image.isNull() || image.width() != declared.width || image.height() != declared.height)
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("PNG: %1").arg(reader.errorString()));
    return LoadResult::success(pixels::keyedOnAlpha(image, key));
}

} // namespace pictures
