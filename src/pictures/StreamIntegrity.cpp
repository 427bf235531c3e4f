/*
 * Walks the structure of JPEG, BMP and GIF streams without decoding them, and reads the sizes that
 * BMP, PNG and GIF headers declare, checking the byte count before each read at a fixed offset.
 * The completeness checks return false through fail, which also fills the optional reason.
 * sizeFitsStream and mostPixelsForStream share the floor kAlwaysAccepted: for a stream of up to
 * 2^40 bytes, the second returns the largest pixel count the first accepts.
 */
#include "StreamIntegrity.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pictures {
namespace {

// Returns false so that each check can end with a single return fail(...); the reason is written
// only when a pointer is given.
bool fail(QString* reason, const char* text)
{
    if (reason)
        *reason = QString::fromLatin1(text);
    return false;
}

// Little-endian readers with no bounds check: callers must have checked the length first. Example:
// bytes 0x34 0x12 give 0x1234; be32 is the big-endian reader that PNG needs.
std::uint32_t le16(const uchar* p) { return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8); }
std::uint32_t le32(const uchar* p) { return le16(p) | (le16(p + 2) << 16); }
std::uint32_t be32(const uchar* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

// Starts after the start-of-image marker and walks marker by marker. Each segment's length counts
// its own two bytes and begins right after the marker code, so i += length lands on the next
// marker. It succeeds only at an end-of-image marker reached through whole segments.
bool isCompleteJpeg(const QByteArray& data, QString* reason)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return fail(reason, "not a JPEG stream");
    qsizetype i = 2;
    while (true) {
        // Next marker: 0xFF (fill bytes allowed) then a marker code.
        if (i >= n)
            return fail(reason, "the JPEG stream ends before its end marker");
        if (p[i] != 0xFF)
            return fail(reason, "the JPEG stream is malformed");
        // Any run of 0xFF fill bytes before the marker code is skipped.
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return fail(reason, "the JPEG stream ends before its end marker");
        const uchar marker = p[i++];
        if (marker == 0xD9)
            return true; // end of image
        // 0x01 and the restart markers 0xD0 to 0xD7 carry no length field, so the walk goes
        // straight on to the next marker.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without length
        if (i + 2 > n)
            return fail(reason, "the JPEG stream ends inside a segment");
        const qsizetype length = (qsizetype(p[i]) << 8) | p[i + 1];
        // A length below 2 could not even cover its own field.
        if (length < 2 || i + length > n)
            return fail(reason, "the JPEG stream ends inside a segment");
        i += length;
        // After a start-of-scan header, the entropy-coded data has no length and must be scanned
        // for the next real marker.
        if (marker != 0xDA)
            continue;
        // Entropy-coded data after a start of scan: runs until a marker that is
        // neither a stuffed zero nor a restart marker.
        while (true) {
            const void* ff = std::memchr(p + i, 0xFF, std::size_t(n - i));
            if (!ff)
                return fail(reason, "the JPEG stream ends inside its picture data");
            i = static_cast<const uchar*>(ff) - p;
            if (i + 1 >= n)
                return fail(reason, "the JPEG stream ends inside its picture data");
            const uchar next = p[i + 1];
            // 0xFF 0x00 is a stuffed data byte and 0xFF 0xD0..0xD7 a restart, so both are skipped
            // by 2. 0xFF 0xFF advances by only 1, so the second 0xFF is tested again as a marker
            // prefix. Example: FF FF D9 skips one byte, then sees FF D9 and breaks with i on that
            // 0xFF.
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF) {
                i += next == 0xFF ? 1 : 2;
                continue;
            }
            // The outer loop resumes with i on this 0xFF, which its first test requires.
            break; // a real marker at i
        }
    }
}

// Reads the 14-byte file header and then either the 12-byte core header (16-bit sides at 18 and
// 20, bit count at 24) or an info header of 40 bytes or more (32-bit sides at 18 and 22, bit count
// at 28, compression at 30). Uncompressed and bit-field pictures are checked by row length;
// run-length pictures are walked to their end code.
bool isCompleteBmp(const QByteArray& data, QString* reason)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qint64 n = data.size();
    if (n < 26 || p[0] != 'B' || p[1] != 'M')
        return fail(reason, "not a BMP stream");
    const qint64 offBits = le32(p + 10);
    const qint64 infoSize = le32(p + 14);
    if (infoSize < 12 || 14 + infoSize > n)
        return fail(reason, "the BMP headers are incomplete");
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) {
        width = le16(p + 18);
        // The height is signed; a negative one means rows stored top-down, and only its magnitude
        // matters for the length checks.
        height = std::int16_t(le16(p + 20));
        bitCount = int(le16(p + 24));
    } else {
        if (infoSize < 40)
            return fail(reason, "the BMP header is malformed");
        width = std::int32_t(le32(p + 18));
        height = std::int32_t(le32(p + 22));
        bitCount = int(le16(p + 28));
        compression = le32(p + 30);
    }
    if (height < 0)
        height = -height;
    if (width <= 0 || height <= 0)
        return fail(reason, "the BMP sizes are not positive");
    // The pixel data must start after both headers and within the stream.
    if (offBits < 14 + infoSize || offBits > n)
        return fail(reason, "the BMP pixel data are missing");

    constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3;
    if (compression == kRgb || compression == kBitfields) {
        if (bitCount <= 0 || bitCount > 32)
            return fail(reason, "the BMP bit count is invalid");
        // Sizes come from the file: compute in 64 bits (width <= 2^31).
        const qint64 rowBytes = ((width * bitCount + 31) / 32) * 4;
        // Dividing the available bytes by height avoids the product rowBytes x height, which could
        // overflow for absurd sizes.
        if (rowBytes > (n - offBits) / height) // rowBytes x height > the bytes there
            return fail(reason, "the BMP pixel data are shorter than the picture");
        return true;
    }
    if (compression == kRle8 || compression == kRle4) {
        qint64 i = offBits;
        // Walks two-byte pairs: a non-zero count is an encoded run; a zero count introduces an
        // escape code (0 end of line, 1 end of bitmap, 2 delta, other values an absolute run).
        while (i + 2 <= n) {
            const uchar count = p[i];
            const uchar code = p[i + 1];
            i += 2;
            if (count != 0)
                continue;     // a run
            if (code == 1)
                return true;  // end of bitmap
            if (code == 0)
                continue;     // end of line
            if (code == 2) {  // delta
                // A delta is followed by two more bytes, the horizontal and vertical offsets.
                i += 2;
                continue;
            }
            // Absolute run of `code` pixels, padded to a 16-bit boundary.
            const qint64 bytes = compression == kRle8 ? code : (code + 1) / 2;
            // Example: an RLE4 absolute run of 5 pixels takes (5 + 1) / 2 = 3 bytes, padded to 4.
            i += bytes + (bytes & 1);
        }
        // The pairs ran out without an end-of-bitmap code.
        return fail(reason, "the BMP run-length data end before their end code");
    }
    return true; // other compressions (JPEG or PNG inside) are left to the decoder
}

// Reads the sides from the same offsets as isCompleteBmp without checking the rest of the stream;
// on a short or unknown header both sides stay 0.
DeclaredSize declaredBmpSize(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    if (data.size() < 26 || p[0] != 'B' || p[1] != 'M')
        return {};
    const qint64 infoSize = le32(p + 14);
    if (infoSize == 12)
        return {qint64(le16(p + 18)), std::abs(qint64(std::int16_t(le16(p + 20))))};
    if (infoSize < 40 || data.size() < 14 + 40)
        return {};
    return {std::abs(qint64(std::int32_t(le32(p + 18)))), std::abs(qint64(std::int32_t(le32(p + 22))))};
}

// Needs 24 bytes: the 8-byte signature, the 4-byte chunk length, "IHDR" at 12, then big-endian
// width at 16 and height at 20.
DeclaredSize declaredPngSize(const QByteArray& data)
{
    // The signature, then the first chunk: its length, "IHDR", width, height.
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    if (data.size() < 24 || std::memcmp(p, kSignature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return {};
    return {qint64(be32(p + 16)), qint64(be32(p + 20))};
}

// After the 13-byte header and logical screen, a global colour table follows when bit 7 of the
// packed byte at 10 is set, holding 3 x 2^(N + 1) bytes where N is the low three bits. Example: N
// = 7 gives 768 bytes. Extensions are skipped, and the first image's descriptor, local table and
// data blocks must all be complete; later images are not checked.
bool isCompleteGif(const QByteArray& data, QString* reason)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 13 || (std::memcmp(p, "GIF87a", 6) != 0 && std::memcmp(p, "GIF89a", 6) != 0))
        return fail(reason, "not a GIF stream");
    qsizetype i = 13;
    if (p[10] & 0x80)
        i += 3 * (qsizetype(1) << ((p[10] & 7) + 1));
    // Skips a chain of size-prefixed sub-blocks ended by a zero-size block. It returns false when
    // the stream ends first; at may then be past n.
    const auto skipSubBlocks = [&](qsizetype& at) {
        while (at < n) {
            const uchar size = p[at++];
            if (size == 0)
                return true;
            at += size;
        }
        return false;
    };
    while (i < n) {
        const uchar block = p[i++];
        // A trailer before any image descriptor means there is no picture.
        if (block == 0x3B)
            return fail(reason, "the GIF stream holds no picture");
        if (block == 0x21) { // extension
            if (i >= n)
                break;
            ++i; // label
            if (!skipSubBlocks(i))
                break;
            continue;
        }
        if (block != 0x2C)
            return fail(reason, "the GIF stream is malformed");
        // The descriptor is 9 bytes after its separator: left, top, width and height at 2 bytes
        // each, then the flags.
        if (i + 9 > n)
            break;
        const uchar flags = p[i + 8];
        i += 9;
        if (flags & 0x80)
            i += 3 * (qsizetype(1) << ((flags & 7) + 1));
        if (i >= n)
            break;
        ++i; // LZW minimum code size
        if (!skipSubBlocks(i))
            break;
        return true;
    }
    // Reached when any part of the first image runs past the end of the stream.
    return fail(reason, "the GIF stream ends before its picture data");
}

} // namespace pictures

namespace pictures {

namespace {
// 8 x 1024 x 1024 = 8,388,608 pixels, accepted whatever the stream length.
constexpr qint64 kAlwaysAccepted = qint64(8) * 1024 * 1024;
} // namespace

// Example: 100000 x 100000 = 10^10 pixels at 1024 a byte needs 10^10 / 1024 = 9,765,625 bytes, so
// a stream of 1000 bytes is refused; a picture of 8,388,608 pixels or fewer passes even from an
// empty stream. Negative sides are refused.
bool sizeFitsStream(qint64 width, qint64 height, qint64 bytes, qint64 pixelsPerByte)
{
    // Each side is limited to 2^31 - 1, so the product stays below 2^62.
    constexpr qint64 kLargestSide = 0x7FFFFFFF; // keeps the product within 64 bits
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide)
        return false;
    const qint64 pixels = width * height;
    return pixels <= kAlwaysAccepted || pixels / pixelsPerByte <= bytes;
}

// Largest p with p / pixelsPerByte <= bytes, which is bytes x pixelsPerByte + pixelsPerByte - 1,
// and never below the floor. Example: 10,000 bytes at 1024 gives 10,241,023; 100 bytes gives
// 103,423, raised to 8,388,608. Negative lengths count as 0 bytes.
qint64 mostPixelsForStream(qint64 bytes, qint64 pixelsPerByte)
{
    constexpr qint64 kLargestStream = qint64(1) << 40; // keeps the product within 64 bits
    const qint64 b = std::clamp<qint64>(bytes, 0, kLargestStream);
    return std::max(kAlwaysAccepted, b * pixelsPerByte + pixelsPerByte - 1);
}

// The core header (under 40 bytes) has no compression field, hence the header-size test; 34 bytes
// are needed to read the field at 30.
bool isRunLengthBmp(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    if (data.size() < 34 || p[0] != 'B' || p[1] != 'M' || le32(p + 14) < 40)
        return false;
    const std::uint32_t compression = le32(p + 30);
    return compression == 1 || compression == 2;
}

// Reads the logical screen's sides at 6 and 8, then skips any global colour table and any
// extensions (introducer, label, sub-blocks, terminator) to reach the first image descriptor.
// Example: a screen of 0 x 0 with an image at left 10 of width 100 gives a canvas 110 wide.
DeclaredSize declaredGifCanvas(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 13)
        return {};
    const qint64 screenWidth = le16(p + 6);
    const qint64 screenHeight = le16(p + 8);
    qsizetype i = 13;
    if (p[10] & 0x80)
        i += 3 * (qsizetype(1) << ((p[10] & 7) + 1));
    // Extensions are skipped up to the first image descriptor.
    while (i < n && p[i] == 0x21) {
        i += 2; // introducer and label
        while (i < n && p[i] != 0)
            i += qsizetype(p[i]) + 1;
        ++i; // block terminator
    }
    if (i >= n || p[i] != 0x2C || i + 9 >= n)
        return {};
    const uchar* descriptor = p + i + 1;
    const qint64 left = le16(descriptor);
    const qint64 top = le16(descriptor + 2);
    const qint64 width = le16(descriptor + 4);
    const qint64 height = le16(descriptor + 6);
    return {screenWidth > 0 ? screenWidth : left + width, screenHeight > 0 ? screenHeight : top + height};
}

} // namespace pictures
