#pragma once

// What the picture loader and its decoder helper (the program vorn-decode, beside
// the executables) say to each other: the one description both sides are built
// from. No Qt here: the helper links none.
//
// The loader starts the helper with the request as its arguments and writes the
// file's bytes (exactly `inputBytes`) to its input: no path from the data ever
// reaches the helper. The helper measures the picture and answers with a header:
// Measured with the size (0 x 0 when its reader cannot tell without decoding), or
// a failure. To have the pixels, the loader then writes the byte kGoOn once it has
// room for them (its input ending instead ends the helper: that is the measure
// alone). The helper decodes and answers with a second header: Decoded with the
// size, followed by the rows, or a failure.
//
// A header is kHeaderBytes bytes, every number little endian:
//   magic "VDEC" (4), version (2), outcome (2), width (4), height (4), reason bytes (4)
// A failure is followed by its reason (UTF-8, at most kMaxReasonBytes bytes); a
// Decoded header by `height` rows of `width` pixels of kBytesPerPixel bytes each:
// blue, green, red, 255 (the system picture's layout), any alpha already laid
// onto white.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace decodeprotocol {

inline constexpr std::size_t kHeaderBytes = 20;
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::uint32_t kMaxReasonBytes = 512;
inline constexpr int kBytesPerPixel = 4;
inline constexpr char kGoOn = 'G';

enum class Outcome : std::uint16_t {
    Measured = 1, // the size, before decoding
    Decoded = 2,  // the size, then the rows
    Corrupt = 3,  // the reader refused the bytes
    TooLarge = 4, // beyond the limits of the request, or out of memory
    Refused = 5,  // a request the helper does not take (an unknown format)
};

struct Header {
    Outcome outcome = Outcome::Corrupt;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t reasonBytes = 0;
};

using HeaderBytes = std::array<unsigned char, kHeaderBytes>;

HeaderBytes encodeHeader(const Header& header);
// The header in the first kHeaderBytes bytes, or nothing when they are not one:
// another magic or version, an unknown outcome, a reason longer than
// kMaxReasonBytes, a reason on a size, a size on a failure, or a Decoded header
// with a side of 0. Sizes are not checked against any limit here.
std::optional<Header> parseHeader(const unsigned char* bytes);

// The formats the helper reads, by their reader's name.
inline constexpr std::string_view kFormats[] = {"TIFF", "TGA", "PCX", "PCD", "SGI", "PNM", "CUT", "RLA"};
bool isKnownFormat(std::string_view format);

struct Request {
    std::string format;          // one of kFormats
    std::uint64_t inputBytes = 0; // what the loader writes before any kGoOn
    std::uint64_t maxSide = 0;    // the largest side and pixel count the reader
    std::uint64_t maxPixels = 0;  // may make
    std::uint64_t memoryBytes = 0; // the helper's address space
    std::uint32_t cpuSeconds = 0;  // the helper's processor time
};

// The request as the helper's arguments ("--format=TGA" …), and back. Parsing
// takes exactly those arguments, each once, numbers in decimal; anything else
// gives nothing.
std::vector<std::string> requestArguments(const Request& request);
std::optional<Request> parseRequest(const std::vector<std::string_view>& arguments);

} // namespace decodeprotocol
