#include "WholeDeflate.h"

#include <libdeflate.h>

#include <memory>
#include <new>

namespace wholedeflate {

namespace {

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One compressor a level and one decompressor a thread, made once each.
libdeflate_compressor* compressorOf(int level)
{
    thread_local std::unique_ptr<libdeflate_compressor, CompressorFree> compressors[13];
    if (level < 1 || level > 12)
        return nullptr;
    auto& compressor = compressors[level];
    if (!compressor)
        compressor.reset(libdeflate_alloc_compressor(level));
    return compressor.get();
}

libdeflate_decompressor* decompressor()
{
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> one(libdeflate_alloc_decompressor());
    return one.get();
}

} // namespace

bool plausibleSizes(qint64 packedBytes, qint64 unpackedBytes)
{
    if (packedBytes < 0 || unpackedBytes < 0)
        return false;
    return packedBytes <= unpackedBytes + unpackedBytes / 8 + 1024 && unpackedBytes <= packedBytes * 1032 + 1024;
}

bool deflate(const char* data, std::size_t size, int level, QByteArray& out)
{
    libdeflate_compressor* compressor = compressorOf(level);
    if (!compressor)
        return false;
    // Only the pages the stream reaches are touched; the bytes made are then
    // copied to an array of their size, the room given back.
    const std::size_t bound = libdeflate_deflate_compress_bound(compressor, size);
    std::unique_ptr<char[]> room(new (std::nothrow) char[bound]);
    if (!room)
        return false;
    const std::size_t made = libdeflate_deflate_compress(compressor, data, size, room.get(), bound);
    if (made == 0 && size > 0)
        return false;
    out = QByteArray(room.get(), qsizetype(made));
    return true;
}

Inflated inflate(const char* packed, std::size_t packedSize, char* out, std::size_t size)
{
    libdeflate_decompressor* d = decompressor();
    if (!d)
        return Inflated::Damaged;
    // No count of bytes asked back: the stream must fill `size` exactly.
    switch (libdeflate_deflate_decompress(d, packed, packedSize, out, size, nullptr)) {
    case LIBDEFLATE_SUCCESS: return Inflated::Done;
    case LIBDEFLATE_SHORT_OUTPUT: return Inflated::Short;
    case LIBDEFLATE_INSUFFICIENT_SPACE: return Inflated::Long;
    default: return Inflated::Damaged;
    }
}

std::uint32_t crc32(std::uint32_t crc, const char* data, std::size_t size)
{
    return libdeflate_crc32(crc, data, size);
}

} // namespace wholedeflate
