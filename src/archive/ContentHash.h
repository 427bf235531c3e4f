#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// A 128-bit fingerprint of bytes, to tell within one run whether bytes about to
// be written equal bytes written before (not a cryptographic digest: it guards
// against accidental equality only). Equal bytes always give equal fingerprints.
struct ContentHash {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    friend bool operator==(const ContentHash&, const ContentHash&) = default;
};

ContentHash contentHash(const void* data, std::size_t size);
inline ContentHash contentHash(const QByteArray& bytes)
{
    return contentHash(bytes.constData(), std::size_t(bytes.size()));
}
