#include "PictureDecoders.h"

#include "Pixels.h"

// Magick++ first: it sets up the namespace the C interface is declared in.
#include <Magick++.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace pictures {
namespace {

using namespace MagickLib;

} // namespace

void initialiseGraphicsMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InitializeMagick(nullptr);
        // Refuse oversized pictures before their pixels are allocated.
        SetMagickResourceLimit(WidthResource, pixels::kMaxSide);
        SetMagickResourceLimit(HeightResource, pixels::kMaxSide);
        SetMagickResourceLimit(PixelsResource, pixels::kMaxPixels);
        // One thread: some coders (PhotoCD among them) gave uneven results with
        // several, and pictures here are small enough.
        SetMagickResourceLimit(ThreadsResource, 1);
    });
}

namespace {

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

struct ImageInfoDeleter {
    void operator()(ImageInfo* info) const { DestroyImageInfo(info); }
};
struct ImageDeleter {
    void operator()(Image* image) const { DestroyImageList(image); }
};

class Exception {
public:
    Exception() { GetExceptionInfo(&m_info); }
    ~Exception() { DestroyExceptionInfo(&m_info); }
    Exception(const Exception&) = delete;
    Exception& operator=(const Exception&) = delete;
    ExceptionInfo* get() { return &m_info; }
    ExceptionType severity() const { return m_info.severity; }
    QString text() const
    {
        QString t = QString::fromLocal8Bit(m_info.reason ? m_info.reason : "unknown failure");
        if (m_info.description)
            t += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(m_info.description));
        return t;
    }

private:
    ExceptionInfo m_info;
};

} // namespace

LoadResult decodeWithMagick(const QByteArray& data, PictureFormat format)
{
    const char* magick = magickName(format);
    if (!magick)
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("no GraphicsMagick reader for this format"));
    if (data.isEmpty())
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("the file is empty"));
    initialiseGraphicsMagick();

    const std::unique_ptr<ImageInfo, ImageInfoDeleter> info(CloneImageInfo(nullptr));
    if (!info)
        return LoadResult::failure(LoadError::TooLarge, QStringLiteral("out of memory"));
    // The format is imposed ("TGA:" affirms it): a file is never handed to a coder
    // that its contents would pick.
    std::snprintf(info->filename, sizeof(info->filename), "%s:", magick);
    std::snprintf(info->magick, sizeof(info->magick), "%s", magick);
    info->affirm = MagickTrue;
    if (format != PictureFormat::PhotoCd) {
        // The first picture of a multi-picture file only. (A PhotoCD file holds one
        // picture at several resolutions, and there the same fields choose the
        // resolution: left alone, they give its base picture, 768 x 512.)
        info->subimage = 0;
        info->subrange = 1;
    }

    Exception exception;
    const std::unique_ptr<Image, ImageDeleter> image(
        BlobToImage(info.get(), data.constData(), std::size_t(data.size()), exception.get()));
    const ExceptionType severity = exception.severity();
    if (severity == ResourceLimitError)
        return LoadResult::failure(LoadError::TooLarge, exception.text());
    // Other warnings (unknown tags and the like) leave a usable picture; damage
    // does not.
    if (!image || severity >= ErrorException || severity == CorruptImageWarning)
        return LoadResult::failure(LoadError::Corrupt,
                                   QStringLiteral("%1: %2").arg(formatName(format), exception.text()));

    const qint64 width = qint64(image->columns);
    const qint64 height = qint64(image->rows);
    if (!pixels::isAcceptableSize(width, height))
        return LoadResult::failure(LoadError::TooLarge,
                                   QStringLiteral("%1 x %2 pixels is beyond the limits").arg(width).arg(height));
    QImage picture = pixels::newPicture(int(width), int(height));
    if (picture.isNull())
        return LoadResult::failure(LoadError::TooLarge, QStringLiteral("out of memory"));

    // Row by row as red, green, blue (and alpha) bytes, laid onto white. The alpha
    // of a picture without matte is not read: some coders leave it unset.
    const bool matte = image->matte != MagickFalse;
    const int step = matte ? 4 : 3;
    std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(step));
    for (int y = 0; y < int(height); ++y) {
        Exception rowException;
        if (DispatchImage(image.get(), 0, y, unsigned(width), 1, matte ? "RGBA" : "RGB", CharPixel,
                          bytes.data(), rowException.get())
            != MagickPass)
            return LoadResult::failure(LoadError::Corrupt, rowException.text());
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        const std::uint8_t* s = bytes.data();
        for (int x = 0; x < int(width); ++x, s += step) {
            const int a = matte ? s[3] : 255;
            const auto onWhite = [a](int c) { return std::uint8_t((c * a + 255 * (255 - a) + 127) / 255); };
            row[x] = FaireRGB(onWhite(s[0]), onWhite(s[1]), onWhite(s[2]));
        }
    }
    return LoadResult::success(std::move(picture));
}

} // namespace pictures
