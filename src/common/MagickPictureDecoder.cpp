#include "PictureDecoders.h"

#include "Pixels.h"

#include <Magick++.h>


#include <mutex>
#include <vector>

namespace pictures {
namespace {

void initialiseMagickOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // Refuse oversized pictures before their pixels are allocated.
        MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, pixels::kMaxSide);
        MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, pixels::kMaxSide);
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, pixels::kMaxPixels);
    });
}

const char* magickName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Tiff: return "TIFF";
    case PictureFormat::Targa: return "TGA";
    case PictureFormat::Pcx: return "PCX";
    case PictureFormat::PhotoCd: return "PCD";
    case PictureFormat::Sgi: return "SGI";
    case PictureFormat::Pnm: return "PNM";
    case PictureFormat::DrHaloCut: return "CUT";
    case PictureFormat::WavefrontRla: return "RLA";
    default: return nullptr;
    }
}

// The pixels of the decoded picture, flattened onto white.
QImage toPicture(Magick::Image& image)
{
    const int width = int(image.columns());
    const int height = int(image.rows());
    QImage picture = pixels::newPicture(width, height);
    if (picture.isNull())
        return {};
    std::vector<std::uint8_t> rgba(std::size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        image.write(0, y, unsigned(width), 1, "RGBA", Magick::CharPixel, rgba.data());
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        const std::uint8_t* s = rgba.data();
        for (int x = 0; x < width; ++x, s += 4) {
            const int a = s[3];
            const auto blend = [a](int c) { return std::uint8_t((c * a + 255 * (255 - a) + 127) / 255); };
            row[x] = FaireRGB(blend(s[0]), blend(s[1]), blend(s[2]));
        }
    }
    return picture;
}

} // namespace

LoadResult decodeWithMagick(const QByteArray& data, PictureFormat format)
{
    const char* magick = magickName(format);
    if (!magick)
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("no GraphicsMagick reader for this format"));
    if (data.isEmpty())
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("the file is empty"));
    initialiseMagickOnce();

    Magick::Image image;
    try {
        // The format is imposed: a file is never read by a coder its contents pick.
        image.magick(magick);
        image.subImage(0);
        image.subRange(1);
        image.read(Magick::Blob(data.constData(), std::size_t(data.size())));
    } catch (const Magick::WarningCorruptImage& e) {
        return LoadResult::failure(LoadError::Corrupt, QString::fromLocal8Bit(e.what()));
    } catch (const Magick::Warning&) {
        // Other warnings (unknown tags and the like) leave a usable picture.
    } catch (const Magick::ErrorResourceLimit& e) {
        return LoadResult::failure(LoadError::TooLarge, QString::fromLocal8Bit(e.what()));
    } catch (const std::exception& e) {
        return LoadResult::failure(LoadError::Corrupt, QString::fromLocal8Bit(e.what()));
    }

    try {
        if (!image.isValid() || image.columns() == 0 || image.rows() == 0)
            return LoadResult::failure(LoadError::Corrupt, QStringLiteral("no picture decoded"));
        if (!pixels::isAcceptableSize(image.columns(), image.rows()))
            return LoadResult::failure(LoadError::TooLarge,
                                       QStringLiteral("%1 x %2 pixels is beyond the limits")
                                           .arg(image.columns())
                                           .arg(image.rows()));
        QImage picture = toPicture(image);
        if (picture.isNull())
            return LoadResult::failure(LoadError::TooLarge, QStringLiteral("out of memory"));
        return LoadResult::success(std::move(picture));
    } catch (const std::exception& e) {
        return LoadResult::failure(LoadError::Corrupt, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace pictures
