#pragma once

// The mutator of the fuzz targets whose inputs are zip archives: half of the
// mutations work on the archive's members (their bytes, names, duplicates,
// removals, compression), so that inputs get past the checksums; the others on
// its bytes. A target uses it as its LLVMFuzzerCustomMutator.

#include "ZipBytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace zipbytes {

inline size_t mutate(std::uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    Members members;
    if (random() % 2 == 0 || !read(data, size, members, maxSize * 4) || members.empty())
        return LLVMFuzzerMutate(data, size, maxSize);

    Member& chosen = members[random() % members.size()];
    switch (random() % 8) {
    case 0:
    case 1:
    case 2: { // the member's bytes
        std::string bytes = chosen.bytes;
        const std::size_t room = std::min<std::size_t>(bytes.size() * 2 + 256, maxSize * 4);
        bytes.resize(room);
        bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), chosen.bytes.size(), room));
        chosen.bytes = std::move(bytes);
        break;
    }
    case 3: { // its name
        std::string name = chosen.name;
        name.resize(name.size() + 16);
        name.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(name.data()), chosen.name.size(), name.size()));
        chosen.name = name;
        break;
    }
    case 4: // a second member of the same name
        members.push_back(chosen);
        break;
    case 5: // one member less
        members.erase(members.begin() + std::ptrdiff_t(&chosen - members.data()));
        break;
    case 6: // one member's bytes under another's name
        chosen.bytes = members[random() % members.size()].bytes;
        break;
    default: // stored or deflated
        chosen.stored = !chosen.stored;
        break;
    }
    const std::string out = write(members);
    if (out.empty() || out.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

} // namespace zipbytes
