/*
 * Encodes and parses the fixed 20-byte answer header, and turns a request into helper arguments
 * and back. put() writes numbers little endian and get() reads them back, while parseHeader
 * rejects any header whose fields contradict its outcome. A request travels as one name=value
 * argument for each kFields entry plus the cpu argument, and parseRequest accepts exactly that
 * set, each argument once.
 */
#include "DecodeProtocol.h"

#include <algorithm>
#include <charconv>

namespace decodeprotocol {
namespace {

constexpr unsigned char kMagic[4] = {'V', 'D', 'E', 'C'};

// Writes the low `bytes` bytes of value, least significant first: 0x0102 with 2 bytes gives 02 01.
void put(unsigned char* at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Reads from the last byte down, shifting left each time, so bytes 02 01 give 0x0102; at most 4
// bytes fit the 32-bit result.
std::uint32_t get(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

bool isSize(Outcome outcome) { return outcome == Outcome::Measured || outcome == Outcome::Decoded; }

struct Field {
    std::string_view name;
    // A pointer to member lets one table drive both requestArguments and parseRequest.
    std::uint64_t Request::*number; // null: the format
};
constexpr Field kFields[] = {
    {"--format=", nullptr},
    {"--bytes=", &Request::inputBytes},
    {"--max-side=", &Request::maxSide},
    {"--max-pixels=", &Request::maxPixels},
    {"--memory=", &Request::memoryBytes},
};
constexpr std::string_view kCpu = "--cpu=";

bool readNumber(std::string_view text, std::uint64_t& value)
{
    // Longer texts are refused before parsing, and from_chars reports values beyond 64 bits as an
    // error. A leading '+' or space fails from_chars, and trailing text fails the end check.
    if (text.empty() || text.size() > 19)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

HeaderBytes encodeHeader(const Header& header)
{
    HeaderBytes bytes{};
    std::copy(std::begin(kMagic), std::end(kMagic), bytes.begin());
    put(&bytes[4], kVersion, 2);
    put(&bytes[6], static_cast<std::uint16_t>(header.outcome), 2);
    put(&bytes[8], header.width, 4);
    put(&bytes[12], header.height, 4);
    put(&bytes[16], header.reasonBytes, 4);
    return bytes;
}

std::optional<Header> parseHeader(const unsigned char* bytes)
{
    // The magic and version are checked first, so a foreign stream is refused before any other
    // field is read.
    if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes) || get(bytes + 4, 2) != kVersion)
        return std::nullopt;
    const std::uint32_t outcome = get(bytes + 6, 2);
    // Outcomes outside 1 to 5 are refused, so the cast below always names a known enumerator.
    if (outcome < std::uint32_t(Outcome::Measured) || outcome > std::uint32_t(Outcome::Refused))
        return std::nullopt;
    Header header;
    header.outcome = static_cast<Outcome>(outcome);
    header.width = get(bytes + 8, 4);
    header.height = get(bytes + 12, 4);
    header.reasonBytes = get(bytes + 16, 4);
    if (isSize(header.outcome)) {
        if (header.reasonBytes != 0)
            return std::nullopt;
        // Measured 0 x 0 is a size unknown; one side alone is none.
        if ((header.width == 0) != (header.height == 0))
            return std::nullopt;
        if (header.outcome == Outcome::Decoded && header.width == 0)
            return std::nullopt;
    } else if (header.width != 0 || header.height != 0 || header.reasonBytes > kMaxReasonBytes) {
        return std::nullopt;
    }
    return header;
}

bool isKnownFormat(std::string_view format)
{
    return std::find(std::begin(kFormats), std::end(kFormats), format) != std::end(kFormats);
}

std::vector<std::string> requestArguments(const Request& request)
{
    std::vector<std::string> arguments;
    for (const Field& field : kFields)
        arguments.push_back(std::string(field.name)
                            + (field.number ? std::to_string(request.*field.number) : request.format));
    arguments.push_back(std::string(kCpu) + std::to_string(request.cpuSeconds));
    return arguments;
}

std::optional<Request> parseRequest(const std::vector<std::string_view>& arguments)
{
    constexpr std::size_t kCount = std::size(kFields) + 1;
    if (arguments.size() != kCount)
        return std::nullopt;
    Request request;
    bool seen[kCount] = {};
    for (const std::string_view argument : arguments) {
        // k finds the first field whose name prefixes the argument; k equal to the table size
        // stands for the cpu argument, which has its own slot in seen.
        std::size_t k = 0;
        while (k < std::size(kFields) && !argument.starts_with(kFields[k].name))
            ++k;
        const std::string_view name = k < std::size(kFields) ? kFields[k].name : kCpu;
        // An argument matching no name, or repeating one, is refused; with exactly six arguments
        // and no repeats, every one must appear.
        if ((k == std::size(kFields) && !argument.starts_with(kCpu)) || seen[k])
            return std::nullopt;
        seen[k] = true;
        const std::string_view value = argument.substr(name.size());
        if (k == std::size(kFields)) {
            std::uint64_t seconds = 0;
            // cpuSeconds is 32 bits, so values above 4294967295 are refused rather than cut.
            if (!readNumber(value, seconds) || seconds > 0xFFFFFFFFu)
                return std::nullopt;
            request.cpuSeconds = std::uint32_t(seconds);
        } else if (!kFields[k].number) {
            if (!isKnownFormat(value))
                return std::nullopt;
            request.format = std::string(value);
        } else if (!readNumber(value, request.*kFields[k].number)) {
            return std::nullopt;
        }
    }
    return request;
}

} // namespace decodeprotocol
