#include "PictureLoader.h"

#include "LibraryPicture.h"
#include "Pixels.h"

#include <QFile>
#include <QFileInfo>

namespace pictures {
namespace {

LoadResult decode(const QByteArray& data, const QString& name, const SizeFit& fit)
{
    if (data.isEmpty())
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("the file is empty"));
    const PictureFormat format = detectFormat(name, data.left(0x810));
    LoadResult result;
    switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Jpeg:
    case PictureFormat::Gif:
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
    case PictureFormat::Photoshop:
        result = decodePhotoshop(data);
        break;
    case PictureFormat::AnimatorCel:
        result = decodeAnimatorCel(data);
        break;
    case PictureFormat::Emf:
    case PictureFormat::Wmf:
        return LoadResult::failure(LoadError::VectorFormat,
                                   QStringLiteral("%1 is a vector format with no reader")
                                       .arg(formatName(format)));
    case PictureFormat::Unknown:
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("unknown picture format: %1").arg(name));
    }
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

pictures::LoadResult ChargerImage(const QString& path, bool libraryPicture)
{
    if (!QFileInfo::exists(path))
        return pictures::LoadResult::failure(pictures::LoadError::Missing,
                                             QStringLiteral("no such file: %1").arg(path));
    return libraryPicture ? ChargerGif(path) : pictures::loadPicture(path);
}
