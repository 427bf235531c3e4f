#include "MagickReader.h"

#include <magick/api.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace magickreader {
namespace {

using decodeprotocol::Outcome;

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
    std::string text() const
    {
        std::string t = m_info.reason ? m_info.reason : "unknown failure";
        if (m_info.description)
            t += std::string(" (") + m_info.description + ")";
        return t;
    }

private:
    ExceptionInfo m_info;
};

std::uint64_t g_maxSide = 0;
std::uint64_t g_maxPixels = 0;

Answer failure(Outcome outcome, std::string reason)
{
    Answer a;
    a.outcome = outcome;
    a.reason = std::move(reason);
    return a;
}

// A PhotoCD file holds one picture at several resolutions, and there the
// first-picture setting would choose the resolution: left alone, its base
// picture (768 x 512) is read.
bool firstOnly(const std::string& format) { return format != "PCD"; }

// The reading settings of the format imposed ("TGA:" affirms it): a file is never
// handed to a reader that its contents would pick.
std::unique_ptr<ImageInfo, ImageInfoDeleter> imposedFormat(const std::string& format)
{
    std::unique_ptr<ImageInfo, ImageInfoDeleter> info(CloneImageInfo(nullptr));
    if (!info)
        return info;
    std::snprintf(info->filename, sizeof(info->filename), "%s:", format.c_str());
    std::snprintf(info->magick, sizeof(info->magick), "%s", format.c_str());
    info->affirm = MagickTrue;
    if (firstOnly(format)) {
        info->subimage = 0;
        info->subrange = 1;
    }
    return info;
}

bool withinLimits(std::uint64_t width, std::uint64_t height)
{
    return width > 0 && height > 0 && width <= g_maxSide && height <= g_maxSide && width * height <= g_maxPixels;
}

} // namespace

void initialise(const decodeprotocol::Request& request)
{
    g_maxSide = request.maxSide;
    g_maxPixels = request.maxPixels;
    InitializeMagick(nullptr);
    // Oversized pictures are refused before their pixels are allocated.
    SetMagickResourceLimit(WidthResource, magick_int64_t(request.maxSide));
    SetMagickResourceLimit(HeightResource, magick_int64_t(request.maxSide));
    SetMagickResourceLimit(PixelsResource, magick_int64_t(request.maxPixels));
    // One thread: some readers (PhotoCD among them) gave uneven results with
    // several, and pictures here are small enough.
    SetMagickResourceLimit(ThreadsResource, 1);
    // Pixels in memory only: a helper that is ended leaves no cache file behind.
    SetMagickResourceLimit(DiskResource, 0);
    SetMagickResourceLimit(MapResource, 0);
}

void finish() { DestroyMagick(); }

Answer measure(const unsigned char* data, std::size_t size, const std::string& format)
{
    Answer a;
    a.outcome = Outcome::Measured;
    const std::unique_ptr<ImageInfo, ImageInfoDeleter> info = imposedFormat(format);
    if (!info)
        return failure(Outcome::TooLarge, "out of memory");
    Exception exception;
    const std::unique_ptr<Image, ImageDeleter> image(PingBlob(info.get(), data, size, exception.get()));
    if (image && image->columns > 0 && image->rows > 0) {
        a.width = image->columns;
        a.height = image->rows;
    }
    return a;
}

Answer decode(const unsigned char* data, std::size_t size, const std::string& format,
              const std::function<void(const Answer&)>& begin, const RowSink& sink)
{
    const std::unique_ptr<ImageInfo, ImageInfoDeleter> info = imposedFormat(format);
    if (!info)
        return failure(Outcome::TooLarge, "out of memory");

    Exception exception;
    const std::unique_ptr<Image, ImageDeleter> image(BlobToImage(info.get(), data, size, exception.get()));
    const ExceptionType severity = exception.severity();
    if (severity == ResourceLimitError)
        return failure(Outcome::TooLarge, exception.text());
    // Other warnings (unknown tags and the like) leave a usable picture; damage
    // does not.
    if (!image || severity >= ErrorException || severity == CorruptImageWarning)
        return failure(Outcome::Corrupt, format + ": " + exception.text());

    const std::uint64_t width = image->columns;
    const std::uint64_t height = image->rows;
    if (!withinLimits(width, height))
        return failure(Outcome::TooLarge,
                       std::to_string(width) + " x " + std::to_string(height) + " pixels is beyond the limits");

    // Row by row as red, green, blue (and alpha) bytes, laid onto white. The alpha
    // of a picture without matte is not read: some readers leave it unset.
    const bool matte = image->matte != MagickFalse;
    const int step = matte ? 4 : 3;
    std::vector<unsigned char> bytes(std::size_t(width) * std::size_t(step));
    std::vector<unsigned char> row(std::size_t(width) * decodeprotocol::kBytesPerPixel);
    Answer a;
    a.outcome = Outcome::Decoded;
    a.width = width;
    a.height = height;
    for (std::uint64_t y = 0; y < height; ++y) {
        Exception rowException;
        if (DispatchImage(image.get(), 0, long(y), (unsigned long)width, 1, matte ? "RGBA" : "RGB", CharPixel,
                          bytes.data(), rowException.get())
            != MagickPass) {
            if (y == 0)
                return failure(Outcome::Corrupt, rowException.text());
            // The header is out: the rows end short, and the loader says so.
            return a;
        }
        if (y == 0)
            begin(a);
        const unsigned char* s = bytes.data();
        unsigned char* d = row.data();
        for (std::uint64_t x = 0; x < width; ++x, s += step, d += decodeprotocol::kBytesPerPixel) {
            const int alpha = matte ? s[3] : 255;
            const auto onWhite = [alpha](int c) {
                return static_cast<unsigned char>((c * alpha + 255 * (255 - alpha) + 127) / 255);
            };
            d[0] = onWhite(s[2]);
            d[1] = onWhite(s[1]);
            d[2] = onWhite(s[0]);
            d[3] = 255;
        }
        sink(row.data(), row.size());
    }
    return a;
}

} // namespace magickreader
