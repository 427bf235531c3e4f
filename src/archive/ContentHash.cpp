#include "ContentHash.h"

#include <cstring>

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;

std::uint64_t rotate(std::uint64_t v, int bits) { return (v << bits) | (v >> (64 - bits)); }

std::uint64_t load(const unsigned char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// One lane takes one word: multiplied, rotated, multiplied again.
std::uint64_t mixWord(std::uint64_t lane, std::uint64_t word)
{
    lane += word * kPrime2;
    lane = rotate(lane, 31);
    return lane * kPrime1;
}

// Spreads every bit of the value over the whole word.
std::uint64_t avalanche(std::uint64_t v)
{
    v ^= v >> 33;
    v *= kPrime2;
    v ^= v >> 29;
    v *= kPrime3;
    v ^= v >> 32;
    return v;
}

} // namespace

// Four independent lanes over 32-byte blocks (so that the loop runs at memory
// speed), then the tail word by word and byte by byte; two differently seeded
// foldings of the lanes give the two halves.
ContentHash contentHash(const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32)
        for (int k = 0; k < 4; ++k)
            lanes[k] = mixWord(lanes[k], load(p + at + 8 * std::size_t(k)));
    std::uint64_t tail = 0;
    int k = 0;
    for (; at + 8 <= size; at += 8, ++k)
        lanes[k] = mixWord(lanes[k], load(p + at));
    for (int shift = 0; at < size; ++at, shift += 8)
        tail |= std::uint64_t(p[at]) << shift;
    lanes[3] = mixWord(lanes[3], tail ^ std::uint64_t(size));

    ContentHash hash;
    std::uint64_t a = std::uint64_t(size) * kPrime3;
    std::uint64_t b = ~std::uint64_t(size) * kPrime1;
    for (int i = 0; i < 4; ++i) {
        a = avalanche(a ^ rotate(lanes[i], 7 * (i + 1)));
        b = avalanche(b + (lanes[i] ^ kPrime3) * kPrime2);
    }
    hash.low = a;
    hash.high = b;
    return hash;
}
