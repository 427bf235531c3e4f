#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Deflate streams made and unpacked whole, in one call each (libdeflate), on
// any thread: a zip member whose sizes are known is deflated or inflated at
// once, several times faster than by the stream-at-a-time compressor. The
// streams are plain raw deflate: every zip reader reads them.
namespace wholedeflate {

// Members up to this size are deflated and unpacked whole; larger ones go the
// stream-at-a-time way, a little at a time.
constexpr qint64 kMaxWholeBytes = qint64(128) * 1024 * 1024;

// Deflate can grow incompressible bytes by a few bytes a block, and shrinks
// nothing by more than about 1032 to 1: the sizes a member announces lie in
// these bounds, or it is damaged.
bool plausibleSizes(qint64 packedBytes, qint64 unpackedBytes);

// The bytes deflated at `level` (1 to 12; 6 makes what zlib's level 6 makes in
// size, not in bytes) into `out`, exactly the bytes made. False when memory
// runs out.
bool deflate(const char* data, std::size_t size, int level, QByteArray& out);

enum class Inflated {
    Done,      // exactly `size` bytes
    Short,     // the stream ends before `size` bytes
    Long,      // the stream holds more than `size` bytes
    Damaged,   // the stream cannot be unpacked
};

// Unpacks the raw deflate stream into exactly `size` bytes at `out`.
Inflated inflate(const char* packed, std::size_t packedSize, char* out, std::size_t size);

// The zip checksum (CRC-32) of the bytes, continued from `crc` (0 to start).
std::uint32_t crc32(std::uint32_t crc, const char* data, std::size_t size);

} // namespace wholedeflate
