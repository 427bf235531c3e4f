// vorn-decode: the decoder helper of the picture loader. It reads one picture of
// the formats GraphicsMagick reads for the programs (TIFF, Targa, PCX, PhotoCD,
// SGI, PNM, Dr Halo CUT, Wavefront RLA) in a process of its own, so that a reader
// that crashes or runs away ends the helper, never the program. It takes the
// request as its arguments and the picture's bytes on its input, and answers on
// its output (pictures/DecodeProtocol.h). Before it reads a byte it bounds its own
// address space and processor time as the request says, and makes no core file.
//
// Test hook: the environment variable VORN_DECODE_TEST_HOOK, read only here,
// makes the helper fail once it has read the bytes: "crash" aborts it, "hang"
// makes it wait for ever. The tests use it to see the loader survive both.

#include "MagickReader.h"
#include "pictures/DecodeProtocol.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VORN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

using decodeprotocol::Outcome;

enum ExitCode { kDone = 0, kBadRequest = 2, kBadInput = 3, kOutputClosed = 4 };

bool readExactly(unsigned char* to, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::read(STDIN_FILENO, to, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        to += n;
        size -= std::size_t(n);
    }
    return true;
}

void writeAll(const void* data, std::size_t size)
{
    const auto* from = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, from, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            std::_Exit(kOutputClosed);
        from += n;
        size -= std::size_t(n);
    }
}

std::uint32_t clamped(std::uint64_t value) { return value > 0xFFFFFFFFu ? 0xFFFFFFFFu : std::uint32_t(value); }

// A size, or a failure followed by its reason.
void answer(const magickreader::Answer& a)
{
    decodeprotocol::Header header;
    header.outcome = a.outcome;
    std::string reason;
    if (a.outcome == Outcome::Measured || a.outcome == Outcome::Decoded) {
        header.width = clamped(a.width);
        header.height = clamped(a.height);
    } else {
        reason = a.reason.substr(0, decodeprotocol::kMaxReasonBytes);
        header.reasonBytes = std::uint32_t(reason.size());
    }
    const decodeprotocol::HeaderBytes bytes = decodeprotocol::encodeHeader(header);
    writeAll(bytes.data(), bytes.size());
    writeAll(reason.data(), reason.size());
}

void limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit value{soft, hard};
    ::setrlimit(resource, &value);
}

void runTestHook()
{
    const char* hook = std::getenv("VORN_DECODE_TEST_HOOK");
    if (!hook)
        return;
    if (std::strcmp(hook, "crash") == 0)
        std::abort();
    if (std::strcmp(hook, "hang") == 0)
        for (;;)
            ::pause();
}

} // namespace

int main(int argc, char** argv)
{
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    limit(RLIMIT_CORE, 0, 0);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<decodeprotocol::Request> request = decodeprotocol::parseRequest(arguments);
    if (!request || request->memoryBytes == 0 || request->cpuSeconds == 0) {
        answer({Outcome::Refused, 0, 0, "a request the decoder does not take"});
        return kBadRequest;
    }
#if !defined(VORN_ADDRESS_SANITIZER)
    // (A helper built with AddressSanitizer keeps its shadow memory: it runs
    // without the bound.)
    limit(RLIMIT_AS, rlim_t(request->memoryBytes), rlim_t(request->memoryBytes));
#endif
    limit(RLIMIT_CPU, rlim_t(request->cpuSeconds), rlim_t(request->cpuSeconds) + 1);

    std::vector<unsigned char> bytes;
    try {
        bytes.resize(std::size_t(request->inputBytes));
    } catch (const std::bad_alloc&) {
        answer({Outcome::TooLarge, 0, 0, "no memory for the file's bytes"});
        return kDone;
    }
    if (!readExactly(bytes.data(), bytes.size()))
        return kBadInput;
    runTestHook();

    magickreader::initialise(*request);
    const magickreader::Answer measured = magickreader::measure(bytes.data(), bytes.size(), request->format);
    answer(measured);
    unsigned char goOn = 0;
    if (measured.outcome != Outcome::Measured || !readExactly(&goOn, 1) || goOn != decodeprotocol::kGoOn) {
        magickreader::finish(); // the measure alone
        return kDone;
    }

    const magickreader::Answer decoded = magickreader::decode(
        bytes.data(), bytes.size(), request->format, [](const magickreader::Answer& a) { answer(a); },
        [](const unsigned char* row, std::size_t size) { writeAll(row, size); });
    if (decoded.outcome != Outcome::Decoded)
        answer(decoded);
    magickreader::finish();
    return kDone;
}
