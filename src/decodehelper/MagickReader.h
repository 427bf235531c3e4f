#pragma once

// GraphicsMagick inside the decoder helper: a picture's bytes read as one named
// format, imposed (never guessed from the contents). No Qt here.

#include "pictures/DecodeProtocol.h"

#include <cstdint>
#include <functional>
#include <string>

namespace magickreader {

// Sets GraphicsMagick up once with the limits of the request: the largest side
// and pixel count, one thread, no pixel cache on disk.
void initialise(const decodeprotocol::Request& request);

// Gives back what GraphicsMagick holds.
void finish();

struct Answer {
    decodeprotocol::Outcome outcome = decodeprotocol::Outcome::Corrupt;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::string reason; // for a failure
};

// The size the bytes declare, read without decoding the pixels where the format's
// reader can (0 x 0 when it cannot tell).
Answer measure(const unsigned char* data, std::size_t size, const std::string& format);

// Receives the rows of the decoded picture one at a time, top first, each `width`
// pixels of decodeprotocol::kBytesPerPixel bytes.
using RowSink = std::function<void(const unsigned char* row, std::size_t bytes)>;
// Decodes the bytes. On success `begin` is told the answer (outcome Decoded and
// the size) and the rows follow through `sink`; otherwise the answer says why and
// nothing is sent.
Answer decode(const unsigned char* data, std::size_t size, const std::string& format,
              const std::function<void(const Answer&)>& begin, const RowSink& sink);

} // namespace magickreader
