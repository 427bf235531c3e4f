/*
 * Reads the uncompressed 24-bit bitmaps the system writes. systemBitmapRows validates the header
 * and locates the rows without copying them, and decodeSystemBitmap converts those rows into an
 * RGB32 picture; systemBitmapBytes bounds the size of such a file. Header fields are read
 * little-endian at fixed offsets only after the byte count has been checked to cover them.
 */
#include "SystemBitmap.h"

#include "Pixels.h"

#include <cstdint>

namespace pictures {
namespace {

constexpr qint64 kFileHeader = 14;
constexpr qint64 kSmallestInfoHeader = 40;  // BITMAPINFOHEADER
constexpr qint64 kLargestInfoHeader = 124;  // BITMAPV5HEADER
// Room for what a writer may put between the headers and the rows.
constexpr qint64 kHeaderRoom = 1024;

// Little-endian, with no bounds check of its own: the caller must already know that at + 4 is
// within b.
std::uint32_t u32(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t u16(const QByteArray& b, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return std::uint16_t(p[0] | p[1] << 8);
}

LoadResult damaged(const QString& why) { return LoadResult::failure(LoadError::Corrupt, why); }

} // namespace

// Example: 5 x 2 pixels gives rows of 16 bytes (15 rounded up to a multiple of 4), so 14 + 1024 +
// 32 = 1070 bytes; a refused size gives 0.
qint64 systemBitmapBytes(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || !pixels::isAcceptableSize(width, height))
        return 0;
    return kFileHeader + kHeaderRoom + ((width * 3 + 3) & ~qint64(3)) * height;
}

LoadResult systemBitmapRows(const QByteArray& data, SystemBitmapRows& rows)
{
    // Reset first, so a failed call leaves no pointer from an earlier bitmap.
    rows = SystemBitmapRows{};
    const qint64 size = data.size();
    // These 54 bytes cover every fixed offset read below, the last at 30 to 33.
    if (size < kFileHeader + kSmallestInfoHeader || !data.startsWith("BM"))
        return damaged(QStringLiteral("not a 24-bit bitmap"));
    const qint64 offset = u32(data, 10);
    const qint64 infoSize = u32(data, 14);
    if (infoSize < kSmallestInfoHeader || infoSize > kLargestInfoHeader || kFileHeader + infoSize > size)
        return damaged(QStringLiteral("a bitmap header of %1 bytes").arg(infoSize));
    const qint64 width = std::int32_t(u32(data, 18));
    const qint64 signedHeight = std::int32_t(u32(data, 22));
    const bool topDown = signedHeight < 0;
    const qint64 height = topDown ? -signedHeight : signedHeight;
    // Offset 26 is the plane count and 28 the bits per pixel; offset 30, checked next, is the
    // compression, which must be 0.
    if (u16(data, 26) != 1 || u16(data, 28) != 24)
        return damaged(QStringLiteral("not a 24-bit bitmap (%1 bits a pixel)").arg(u16(data, 28)));
    if (u32(data, 30) != 0)
        return damaged(QStringLiteral("a compressed bitmap"));
    if (!pixels::isAcceptableSize(width, height))
        return LoadResult::failure(LoadError::TooLarge,
                                   QStringLiteral("%1 x %2 pixels is beyond the limits").arg(width).arg(height));
    const qint64 rowBytes = (width * 3 + 3) & ~qint64(3);
    if (offset < kFileHeader + infoSize || offset > size)
        return damaged(QStringLiteral("the bitmap's rows start outside it"));
    // Every row whole; the padding of the last one may be missing.
    if (offset + rowBytes * (height - 1) + width * 3 > size)
        return damaged(QStringLiteral("the bitmap is truncated"));
    // The checks above keep row(y) inside data for every y from 0 to height - 1. Example: 5 x 2 at
    // offset 54 needs 54 + 16 + 15 = 85 bytes, the last row's padding not required.
    rows.bytes = reinterpret_cast<const unsigned char*>(data.constData());
    rows.width = width;
    rows.height = height;
    rows.offset = offset;
    rows.rowBytes = rowBytes;
    rows.topDown = topDown;
    // A default result; callers such as decodeSystemBitmap take it as success by its error being
    // None.
    return {};
}

LoadResult decodeSystemBitmap(const QByteArray& data)
{
    SystemBitmapRows rows;
    LoadResult checked = systemBitmapRows(data, rows);
    if (checked.error != LoadError::None)
        return checked;
    const qint64 width = rows.width;
    const qint64 height = rows.height;
    QImage picture = pixels::newPicture(int(width), int(height), CouleursCles::white);
    // A null picture is taken as a failed allocation and reported as TooLarge.
    if (picture.isNull())
        return LoadResult::failure(LoadError::TooLarge, QStringLiteral("no memory for %1 x %2 pixels").arg(width).arg(height));
    for (qint64 y = 0; y < height; ++y) {
        const unsigned char* in = rows.row(y);
        auto* out = reinterpret_cast<std::uint32_t*>(picture.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x, in += 3)
            out[x] = 0xFF000000u | std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | std::uint32_t(in[0]);
    }
    return LoadResult::success(std::move(picture));
}

} // namespace pictures
