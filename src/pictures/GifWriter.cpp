/*
 * Encodes a picture as a single-frame GIF in memory with giflib and saves it to a file. encodeGif
 * first converts to the system picture format. It tries an exact palette of the picture's own
 * colours, and when there are more than 256 it falls back to a fitted palette with dithering. The
 * palette is padded to a power of two, and the index rows are streamed through appendBytes into
 * the output byte array. writeGif saves those bytes only when encoding succeeded.
 */
#include "PictureWriters.h"

#include "ColourQuantizer.h"
#include "Pixels.h"
#include "text/TextFile.h"

#include <gif_lib.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace pictures {
namespace {

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// A palette and one index a pixel, rows from the top.
struct Indexed {
    std::vector<GifColorType> palette;
    std::vector<GifByteType> indices;
};

// Packs the pixel into 24 bits, so no key ever equals 0xFFFFFFFF.
std::uint32_t key(PixelRGB p) { return (std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b; }

// The picture's own colours when there are at most 256 of them.
bool exactPalette(const QImage& picture, Indexed& out)
{
    const int width = picture.width();
    const int height = picture.height();
    std::unordered_map<std::uint32_t, GifByteType> index;
    index.reserve(512);
    out.indices.resize(std::size_t(width) * std::size_t(height));
    GifByteType* o = out.indices.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
        // Because of this sentinel, the first pixel of each row always looks the map up, and a run
        // of one colour along a row skips the map after its first pixel.
        std::uint32_t lastKey = 0xFFFFFFFF;
        GifByteType last = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t k = key(row[x]);
            if (k != lastKey) {
                auto it = index.find(k);
                if (it == index.end()) {
                    // A 257th distinct colour stops the search with a partly filled palette and
                    // index list, which the caller discards.
                    if (index.size() == 256)
                        return false;
                    // The new index is the map size before insertion, so palette entries follow
                    // first appearance and each index matches its position in out.palette.
                    it = index.emplace(k, GifByteType(index.size())).first;
                    out.palette.push_back(GifColorType{row[x].r, row[x].g, row[x].b});
                }
                lastKey = k;
                last = it->second;
            }
            *o++ = last;
        }
    }
    return true;
}

// A palette fitted to the picture, the pixels mapped onto it with their error
// diffused.
void quantised(const QImage& picture, Indexed& out)
{
    const std::vector<PixelRGB> palette = quantizer::fitPalette(picture, 256);
    out.palette.clear();
    for (const PixelRGB& p : palette)
        out.palette.push_back(GifColorType{p.r, p.g, p.b});
    out.indices = quantizer::ditherToPalette(picture, palette);
}

int appendBytes(GifFileType* gif, const GifByteType* bytes, int length)
{
    // UserData is the QByteArray given to EGifOpen. Returning the full length tells giflib that
    // every byte was written.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

} // namespace

bool encodeGif(const QImage& picture, QByteArray& out, QString* error)
{
    out.clear();
    if (picture.isNull())
        return fail(error, QStringLiteral("no picture to write"));
    // GIF descriptors store width and height in 16 bits.
    if (picture.width() > 65535 || picture.height() > 65535)
        return fail(error, QStringLiteral("picture too large for a GIF file"));
    const QImage src = pixels::toSystemPicture(picture);

    Indexed indexed;
    if (!exactPalette(src, indexed)) {
        // Clears what the failed exact pass left behind before quantising.
        indexed = {};
        quantised(src, indexed);
    }
    // The colour table of a GIF has 2^n entries (n >= 1).
    int tableSize = 2;
    while (tableSize < int(indexed.palette.size()))
        tableSize *= 2;
    indexed.palette.resize(std::size_t(tableSize), GifColorType{0, 0, 0});

    ColorMapObject* map = GifMakeMapObject(tableSize, indexed.palette.data());
    if (!map)
        return fail(error, QStringLiteral("GIF: out of memory"));
    // Frees the map on every return path below.
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> mapOwner(map, GifFreeMapObject);

    int status = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &status);
    if (!gif)
        return fail(error, QStringLiteral("GIF: %1").arg(QString::fromLatin1(GifErrorString(status))));
    EGifSetGifVersion(gif, true);
    // The global colour table is the only map used, because the image descriptor is non-interlaced
    // and gives no local map.
    bool ok = EGifPutScreenDesc(gif, src.width(), src.height(), 8, 0, map) == GIF_OK
           && EGifPutImageDesc(gif, 0, 0, src.width(), src.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < src.height(); ++y)
        ok = EGifPutLine(gif, indexed.indices.data() + std::size_t(y) * std::size_t(src.width()),
                         src.width())
          == GIF_OK;
    // The error is read before closing because EGifCloseFile frees the gif structure.
    const int writeError = gif->Error;
    int closeStatus = 0;
    const bool closed = EGifCloseFile(gif, &closeStatus) == GIF_OK;
    if (!ok || !closed) {
        // The output is cleared so that no partial file bytes are returned.
        out.clear();
        return fail(error, QStringLiteral("GIF: %1")
                               .arg(QString::fromLatin1(GifErrorString(ok ? closeStatus : writeError))));
    }
    return true;
}

bool writeGif(const QString& path, const QImage& picture, QString* error)
{
    QByteArray bytes;
    return encodeGif(picture, bytes, error) && textfile::writeBytes(path, bytes, error);
}

} // namespace pictures
