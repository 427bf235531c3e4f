#include "PictureDecoders.h"

#include "Pixels.h"

#include <array>
#include <cstdint>

// Autodesk Animator CEL and PIC pictures: a 32-byte little-endian header (magic
// 0x9119, width, height, x and y offsets, bits a pixel, compression, data size),
// a 768-byte palette of 6-bit red, green, blue values, then one byte a pixel,
// rows from the top.
namespace pictures {
namespace {

constexpr int kHeaderSize = 32;
constexpr int kPaletteSize = 768;
constexpr std::uint32_t kMagic = 0x9119;

std::uint32_t le16(const uchar* p) { return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8); }

} // namespace

LoadResult decodeAnimatorCel(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    if (data.size() < kHeaderSize + kPaletteSize || le16(p) != kMagic)
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("not an Animator CEL/PIC picture"));
    const int width = int(le16(p + 2));
    const int height = int(le16(p + 4));
    const int bitsPerPixel = p[10];
    const int compression = p[11];
    if (bitsPerPixel != 8 || compression != 0)
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("Animator picture of %1 bits, compression %2 is not read")
                                       .arg(bitsPerPixel)
                                       .arg(compression));
    if (width == 0 || height == 0)
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("Animator picture without pixels"));
    const qint64 pixelBytes = qint64(width) * height;
    if (data.size() - kHeaderSize - kPaletteSize < pixelBytes)
        return LoadResult::failure(LoadError::Corrupt,
                                   QStringLiteral("Animator picture shorter than its sizes"));

    // Palette entries are 6-bit (0..63); a palette with larger values is taken
    // as already 8-bit.
    const uchar* pal = p + kHeaderSize;
    bool sixBit = true;
    for (int i = 0; i < kPaletteSize; ++i)
        sixBit = sixBit && pal[i] <= 63;
    const auto level = [sixBit](uchar v) { return sixBit ? uchar((v * 255 + 31) / 63) : v; };
    std::array<PixelRGB, 256> palette{};
    for (int i = 0; i < 256; ++i)
        palette[std::size_t(i)] = FaireRGB(level(pal[3 * i]), level(pal[3 * i + 1]), level(pal[3 * i + 2]));

    QImage picture = pixels::newPicture(width, height);
    if (picture.isNull())
        return LoadResult::failure(LoadError::TooLarge, QStringLiteral("out of memory"));
    const uchar* src = pal + kPaletteSize;
    for (int y = 0; y < height; ++y, src += width) {
        auto* out = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = palette[src[x]];
    }
    return LoadResult::success(std::move(picture));
}

} // namespace pictures
