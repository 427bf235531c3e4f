/*
 * Computes the two thumbnail sizes and passes them as the fit that pictures::loadPictureFitted
 * decodes to. The result is then encoded either as preview JPEG bytes or as a BMP member added to
 * an open archive.
 */
#include "Thumbnails.h"

#include "text/Names.h"
#include "PictureLoader.h"
#include "PictureWriters.h"
#include "Pixels.h"
#include "archive/SafeZip.h"

#include <algorithm>

namespace thumbnails {

// Sizes in exact integer arithmetic: Trunc(140 x H / W) is (140 H) div W, and
// q <= 1.2273 is 10000 H <= 12273 W.
QSize previewSize(QSize full)
{
    const qint64 w = full.width();
    const qint64 h = full.height();
    if (w <= 0 || h <= 0)
        return {};
    // Example: 1000 x 800 passes (8,000,000 <= 12,273,000) and gives 140 x 112. 1000 x 1250 fails
    // (12,500,000 > 12,273,000) and gives 144 x 180, four pixels wider than the cell.
    if (h * 10000 <= w * 12273)
        return QSize(kCellWidth, int(std::max<qint64>(1, kCellWidth * h / w)));
    return QSize(int(std::max<qint64>(1, kCellHeight * w / h)), kCellHeight);
}

QSize archiveThumbnailSize(QSize full)
{
    const qint64 w = full.width();
    const qint64 h = full.height();
    if (w <= 0 || h <= 0)
        return {};
    // Example: 1000 x 1200 has h > w and gives 150 x 180, where previewSize would give 140 x 168;
    // a square picture gives 140 x 140.
    if (h > w)
        return QSize(int(std::max<qint64>(1, kCellHeight * w / h)), kCellHeight);
    return QSize(kCellWidth, int(std::max<qint64>(1, kCellWidth * h / w)));
}

pictures::LoadResult loadPreview(const QString& path)
{
    return pictures::loadPictureFitted(path, previewSize);
}

} // namespace thumbnails

QByteArray BitmapVersJpeg(const QImage& picture)
{
    // A null or empty picture gets an empty size here, so no encoding is attempted.
    const QSize size = thumbnails::previewSize(picture.size());
    if (size.isEmpty())
        return {};
    QByteArray jpeg;
    if (!pictures::encodeJpeg(pixels::scaledSmooth(picture, size), 100, jpeg))
        return {};
    return jpeg;
}

QString AjouterMiniatureZip(const QString& picturePath, SafeZip& archive, QString* error)
{
    const pictures::LoadResult loaded =
        pictures::loadPictureFitted(picturePath, thumbnails::archiveThumbnailSize);
    if (!loaded.ok()) {
        if (error)
            *error = loaded.reason;
        return {};
    }
    QByteArray bmp;
    if (!pictures::encodeBmp(loaded.image, bmp, error))
        return {};
    // The member name is built from the file name part only, so the picture's folder never appears
    // in the archive.
    const QString member = NomMiniature(QString(), fileNamePart(picturePath), true);
    if (!archive.addData(member, bmp)) {
        if (error)
            *error = archive.errorString();
        return {};
    }
    return member;
}
