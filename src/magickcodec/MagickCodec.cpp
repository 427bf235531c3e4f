#include "MagickCodec.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Magick++ first: it sets up the namespace the C interface is declared in.
#include <Magick++.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace MagickLib;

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

qint64 g_maxSide = 32768;
qint64 g_maxPixels = qint64(256) * 1024 * 1024;

int fail(QString* reason, int outcome, const QString& why)
{
    if (reason)
        *reason = why;
    return outcome;
}

} // namespace

void vornMagickInitialise(qint64 maxSide, qint64 maxPixels)
{
    static std::once_flag once;
    std::call_once(once, [maxSide, maxPixels] {
        g_maxSide = maxSide;
        g_maxPixels = maxPixels;
        InitializeMagick(nullptr);
        // Refuse oversized pictures before their pixels are allocated.
        SetMagickResourceLimit(WidthResource, maxSide);
        SetMagickResourceLimit(HeightResource, maxSide);
        SetMagickResourceLimit(PixelsResource, maxPixels);
        // One thread: some coders (PhotoCD among them) gave uneven results with
        // several, and pictures here are small enough.
        SetMagickResourceLimit(ThreadsResource, 1);
    });
}

namespace {

// The reading settings of a format imposed ("TGA:" affirms it): a file is never
// handed to a coder that its contents would pick.
std::unique_ptr<ImageInfo, ImageInfoDeleter> imposedFormat(const char* magick, bool firstOnly)
{
    std::unique_ptr<ImageInfo, ImageInfoDeleter> info(CloneImageInfo(nullptr));
    if (!info)
        return info;
    std::snprintf(info->filename, sizeof(info->filename), "%s:", magick);
    std::snprintf(info->magick, sizeof(info->magick), "%s", magick);
    info->affirm = MagickTrue;
    if (firstOnly) {
        info->subimage = 0;
        info->subrange = 1;
    }
    return info;
}

} // namespace

bool vornMagickPing(const QByteArray* data, const char* magick, bool firstOnly, qint64* width, qint64* height)
{
    const std::unique_ptr<ImageInfo, ImageInfoDeleter> info = imposedFormat(magick, firstOnly);
    if (!info)
        return false;
    Exception exception;
    const std::unique_ptr<Image, ImageDeleter> image(
        PingBlob(info.get(), data->constData(), std::size_t(data->size()), exception.get()));
    if (!image)
        return false;
    *width = qint64(image->columns);
    *height = qint64(image->rows);
    return *width > 0 && *height > 0 && *width <= g_maxSide && *height <= g_maxSide
        && *width * *height <= g_maxPixels;
}

int vornMagickDecode(const QByteArray* data, const char* magick, bool firstOnly, QImage* picture,
                     QString* reason)
{
    const std::unique_ptr<ImageInfo, ImageInfoDeleter> info = imposedFormat(magick, firstOnly);
    if (!info)
        return fail(reason, VornMagickTooLarge, QStringLiteral("out of memory"));

    Exception exception;
    const std::unique_ptr<Image, ImageDeleter> image(
        BlobToImage(info.get(), data->constData(), std::size_t(data->size()), exception.get()));
    const ExceptionType severity = exception.severity();
    if (severity == ResourceLimitError)
        return fail(reason, VornMagickTooLarge, exception.text());
    // Other warnings (unknown tags and the like) leave a usable picture; damage
    // does not.
    if (!image || severity >= ErrorException || severity == CorruptImageWarning)
        return fail(reason, VornMagickCorrupt, QStringLiteral("%1: %2").arg(QLatin1String(magick), exception.text()));

    const qint64 width = qint64(image->columns);
    const qint64 height = qint64(image->rows);
    if (width <= 0 || height <= 0 || width > g_maxSide || height > g_maxSide || width * height > g_maxPixels)
        return fail(reason, VornMagickTooLarge,
                    QStringLiteral("%1 x %2 pixels is beyond the limits").arg(width).arg(height));
    QImage result(int(width), int(height), QImage::Format_RGB32);
    if (result.isNull())
        return fail(reason, VornMagickTooLarge, QStringLiteral("out of memory"));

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
            return fail(reason, VornMagickCorrupt, rowException.text());
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        const std::uint8_t* s = bytes.data();
        for (int x = 0; x < int(width); ++x, s += step) {
            const int a = matte ? s[3] : 255;
            const auto onWhite = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            row[x] = qRgb(onWhite(s[0]), onWhite(s[1]), onWhite(s[2]));
        }
    }
    *picture = std::move(result);
    return VornMagickDecoded;
}
