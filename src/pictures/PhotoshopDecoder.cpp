/*
 * Decodes the merged image of a Photoshop file into a new picture. decodePhotoshop walks the file
 * with Reader, a big-endian cursor, through the header, the colour mode data (keeping the palette
 * of indexed pictures), two skipped length-prefixed sections and the compression word. It then
 * reads the rows of each needed channel in turn, laying samples into the picture. PackBits rows go
 * through unpackBits into one reused buffer; raw rows are read where they lie.
 */
#include "PictureDecoders.h"

#include "Pixels.h"

#include <array>
#include <cstdint>
#include <vector>

// A Photoshop file carries, after its headers, layers and resources, one merged
// image of the whole picture (already flattened against white where the picture
// has transparency). That merged image is what is read here: planar channels,
// raw or PackBits-compressed, 1, 8 or 16 bits a sample.
namespace pictures {
namespace {

enum ColourMode : int {
    kBitmap = 0,
    kGrayscale = 1,
    kIndexed = 2,
    kRgb = 3,
    kCmyk = 4,
    kDuotone = 8,
};

// u16 and u32 check no bounds themselves. Every read in decodePhotoshop comes after a has() that
// covers it, and raw rows come after one total check.
class Reader {
public:
    explicit Reader(const QByteArray& data)
        : m_p(reinterpret_cast<const uchar*>(data.constData())), m_n(data.size())
    {
    }
    // A negative count is refused, so has() on a bad size fails instead of letting the cursor move
    // backwards.
    bool has(qint64 count) const { return count >= 0 && m_at + count <= m_n; }
    qint64 position() const { return m_at; }
    qint64 remaining() const { return m_n - m_at; }
    const uchar* here() const { return m_p + m_at; }
    void skip(qint64 count) { m_at += count; }
    std::uint32_t u16()
    {
        const std::uint32_t v = (std::uint32_t(m_p[m_at]) << 8) | m_p[m_at + 1];
        m_at += 2;
        return v;
    }
    std::uint32_t u32()
    {
        const std::uint32_t hi = u16();
        return (hi << 16) | u16();
    }

private:
    const uchar* m_p;
    qint64 m_n;
    qint64 m_at = 0;
};

LoadResult corrupt(const char* why)
{
    return LoadResult::failure(LoadError::Corrupt, QStringLiteral("Photoshop: %1").arg(QLatin1String(why)));
}

// Unpacks one PackBits row into `out` (exactly out.size() bytes). False when the
// packed bytes run out or overflow the row.
bool unpackBits(const uchar* in, qint64 inSize, std::vector<uchar>& out)
{
    std::size_t o = 0;
    qint64 i = 0;
    // The row must come out exactly full; packed bytes left over after it are ignored.
    while (o < out.size()) {
        if (i >= inSize)
            return false;
        // In PackBits, a header of 0..127 copies the next n + 1 bytes, -1..-127 repeats the next
        // byte 1 - n times, and -128 is skipped. So FE AA gives AA AA AA.
        const int n = std::int8_t(in[i++]);
        if (n >= 0) {
            const std::size_t count = std::size_t(n) + 1;
            if (i + qint64(count) > inSize || o + count > out.size())
                return false;
            std::copy(in + i, in + i + count, out.begin() + qint64(o));
            i += qint64(count);
            o += count;
        } else if (n != -128) {
            const std::size_t count = std::size_t(1 - n);
            if (i >= inSize || o + count > out.size())
                return false;
            std::fill(out.begin() + qint64(o), out.begin() + qint64(o + count), in[i++]);
            o += count;
        }
    }
    return true;
}

} // namespace

LoadResult decodePhotoshop(const QByteArray& data)
{
    Reader r(data);
    // The 26 bytes hold the signature, version, six reserved bytes, channels, height, width, depth
    // and mode (4+2+6+2+4+4+2+2).
    if (!r.has(26) || data.left(4) != "8BPS")
        return corrupt("not a Photoshop file");
    r.skip(4);
    if (r.u16() != 1)
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("Photoshop: only version 1 files are read"));
    r.skip(6);
    const int channels = int(r.u16());
    const std::uint32_t height = r.u32();
    const std::uint32_t width = r.u32();
    const int depth = int(r.u16());
    const int mode = int(r.u16());
    if (channels < 1 || channels > 56)
        return corrupt("invalid channel count");
    if (!pixels::isAcceptableSize(width, height))
        return LoadResult::failure(LoadError::TooLarge,
                                   QStringLiteral("Photoshop: %1 x %2 pixels is beyond the limits")
                                       .arg(width)
                                       .arg(height));
    // needed is the number of channels the mode draws from at this depth; 0 marks a mode or depth
    // that is not read.
    int needed = 0;
    switch (mode) {
    case kBitmap: needed = depth == 1 ? 1 : 0; break;
    case kGrayscale:
    case kDuotone: needed = depth == 8 || depth == 16 ? 1 : 0; break;
    case kIndexed: needed = depth == 8 ? 1 : 0; break;
    case kRgb: needed = depth == 8 || depth == 16 ? 3 : 0; break;
    case kCmyk: needed = depth == 8 || depth == 16 ? 4 : 0; break;
    default: break;
    }
    if (needed == 0)
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("Photoshop: colour mode %1 at %2 bits is not read")
                                       .arg(mode)
                                       .arg(depth));
    if (channels < needed)
        return corrupt("too few channels for the colour mode");

    // Colour mode data (the palette of indexed pictures), resources, layers.
    if (!r.has(4))
        return corrupt("truncated");
    const std::uint32_t modeDataSize = r.u32();
    if (!r.has(modeDataSize))
        return corrupt("truncated colour data");
    std::array<PixelRGB, 256> palette{};
    if (mode == kIndexed) {
        if (modeDataSize < 768)
            return corrupt("indexed picture without palette");
        const uchar* p = r.here();
        // The palette is planar: 256 reds, then 256 greens, then 256 blues.
        for (int i = 0; i < 256; ++i)
            palette[std::size_t(i)] = FaireRGB(p[i], p[256 + i], p[512 + i]);
    }
    r.skip(modeDataSize);
    // Two length-prefixed sections, the image resources and the layers, are skipped whole.
    for (int section = 0; section < 2; ++section) {
        if (!r.has(4))
            return corrupt("truncated");
        const std::uint32_t size = r.u32();
        if (!r.has(size))
            return corrupt("truncated section");
        r.skip(size);
    }
    if (!r.has(2))
        return corrupt("no merged image");
    const std::uint32_t compression = r.u16();
    if (compression > 1)
        return LoadResult::failure(LoadError::UnknownFormat,
                                   QStringLiteral("Photoshop: compressed merged image is not read"));

    // This is the number of bytes in one row of one channel: width 10 gives 2 at 1 bit, 10 at 8
    // bits and 20 at 16 bits.
    const qint64 rowBytes = depth == 1 ? (qint64(width) + 7) / 8 : qint64(width) * (depth / 8);
    // Only the needed channels must fit; rows of extra channels past them are never read.
    if (compression == 0 && rowBytes * height * needed > r.remaining())
        return corrupt("pixel data shorter than the picture");
    std::vector<std::uint32_t> packedSizes;
    if (compression == 1) {
        // One 16-bit byte count per row of every channel, then the packed rows.
        if (!r.has(2 * qint64(height) * channels))
            return corrupt("truncated row table");
        // The table holds a count for every channel in the file, so the packed rows start after
        // all of its entries even when only some channels are decoded.
        packedSizes.resize(std::size_t(qint64(height) * channels));
        for (auto& size : packedSizes)
            size = r.u16();
    }

    QImage picture = pixels::newPicture(int(width), int(height));
    // A null picture means it could not be allocated.
    if (picture.isNull())
        return LoadResult::failure(LoadError::TooLarge, QStringLiteral("out of memory"));
    const TRGB rows = rowTable(picture);

    // The channels are planar: every row of channel 0, then of channel 1, and so
    // on. Each row is unpacked and laid into the picture at once.
    const int step = depth == 16 ? 2 : 1; // 16-bit samples: their high byte
    std::vector<uchar> unpacked(static_cast<std::size_t>(rowBytes));
    for (int c = 0; c < needed; ++c) {
        for (std::uint32_t y = 0; y < height; ++y) {
            const uchar* row = nullptr;
            if (compression == 0) {
                row = r.here();
                r.skip(rowBytes);
            } else {
                // Counts are indexed channel by channel: row y of channel c is entry c × height +
                // y.
                const qint64 packed = packedSizes[std::size_t(qint64(c) * height + y)];
                if (!r.has(packed) || !unpackBits(r.here(), packed, unpacked))
                    return corrupt("damaged packed row");
                r.skip(packed);
                row = unpacked.data();
            }
            PixelRGB* out = rows[y];
            if (mode == kBitmap) { // one bit a pixel, 1 is black
                // Bits run from the high bit down, so column 9 reads byte 1 under mask 0x40.
                for (std::uint32_t x = 0; x < width; ++x)
                    out[x] = (row[x / 8] & (0x80 >> (x % 8))) ? CouleursCles::black
                                                             : CouleursCles::white;
                continue;
            }
            for (std::uint32_t x = 0; x < width; ++x) {
                const uchar v = row[std::size_t(x) * std::size_t(step)];
                switch (mode) {
                case kGrayscale:
                case kDuotone: out[x] = FaireRGB(v, v, v); break;
                case kIndexed: out[x] = palette[v]; break;
                case kRgb:
                case kCmyk:
                    // Channels come one whole plane at a time, so r, g and b are all set before
                    // the fourth channel is met.
                    if (c == 0)
                        out[x].r = v;
                    else if (c == 1)
                        out[x].g = v;
                    else if (c == 2)
                        out[x].b = v;
                    else {
                        // CMYK is stored inverted (255 is no ink): each of C, M, Y
                        // darkened by K.
                        const auto ink = [v](int u) { return uchar((u * v + 127) / 255); };
                        // K scales each stored component: 200 under K 128 gives (25600 + 127) /
                        // 255 = 100.
                        out[x] = FaireRGB(ink(out[x].r), ink(out[x].g), ink(out[x].b));
                    }
                    break;
                default: break;
                }
            }
        }
    }
    return LoadResult::success(std::move(picture));
}

} // namespace pictures
