// The GraphicsMagick formats, decoded in the decoder helper: the program
// vorn-decode beside the executables (src/decodehelper/), one run a picture,
// bounded in memory and time. A reader that crashes or runs away ends the
// helper; the picture is then refused and the program goes on.
#include "PictureDecoders.h"

#include "DecodeAnswer.h"
#include "DecodeBudget.h"
#include "DecodeProtocol.h"
#include "DecodeStop.h"
#include "HelperProcess.h"
#include "PictureTexts.h"
#include "Pixels.h"
#include "StreamIntegrity.h"
#include "text/ProgramPaths.h"

#include <QFileInfo>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <optional>

namespace pictures {
namespace {

using Clock = HelperProcess::Clock;

constexpr int kDefaultTimeLimit = 30000; // milliseconds
std::atomic<int> g_timeLimit{0};
// The time a picture's pixels add to the limit once its size is known (a
// picture of the largest size takes a minute or two on a slow machine).
constexpr qint64 kMillisecondsPerMegapixel = 500;

// The helper's address space: its code and libraries, the file's bytes and, for
// the most pixels the stream may hold, the reader's pixels with room for its
// work.
constexpr qint64 kHelperBaseBytes = qint64(512) * 1024 * 1024;
constexpr qint64 kHelperBytesPerPixel = 24;
// How long a helper that has answered is given to end on its own.
constexpr std::chrono::milliseconds kEndingTime{1000};

int timeLimit()
{
    const int set = g_timeLimit.load();
    return set > 0 ? set : kDefaultTimeLimit;
}

std::chrono::milliseconds timeForPixels(qint64 pixels)
{
    return std::chrono::milliseconds(pixels * kMillisecondsPerMegapixel / (1024 * 1024));
}

const char* readerName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Tiff: return "TIFF";
    case PictureFormat::Targa: return "TGA";
    case PictureFormat::Pcx: return "PCX";
    case PictureFormat::PhotoCd: return "PCD";
    case PictureFormat::Sgi: return "SGI";
    case PictureFormat::Pnm: return "PNM";
    case PictureFormat::DrHaloCut: return "CUT";
    case PictureFormat::WavefrontRla: return "RLA";
    default: return nullptr;
    }
}

LoadResult helperFailure(LoadError error, const QString& reason, int text)
{
    LoadResult r = LoadResult::failure(error, reason);
    r.messageTexts = {text};
    return r;
}

decodeprotocol::Request requestFor(const char* reader, qint64 bytes)
{
    decodeprotocol::Request request;
    request.format = reader;
    request.inputBytes = std::uint64_t(bytes);
    request.maxSide = std::uint64_t(pixels::kMaxSide);
    request.maxPixels = std::uint64_t(pixels::kMaxPixels);
    const qint64 pixels = std::min(pixels::kMaxPixels, mostPixelsForStream(bytes, kPackedPixelsPerByte));
    request.memoryBytes = std::uint64_t(kHelperBaseBytes + bytes + pixels * kHelperBytesPerPixel);
    // Its processor time: the longest its wall-clock time may be (a helper left
    // behind by a program that ended does not run on).
    const auto most = std::chrono::milliseconds(timeLimit()) + timeForPixels(pixels);
    request.cpuSeconds = std::uint32_t(std::chrono::ceil<std::chrono::seconds>(most).count());
    return request;
}

} // namespace

void setDecoderTimeLimit(int milliseconds) { g_timeLimit = std::max(0, milliseconds); }

QString decoderProgram() { return besideExecutable(QStringLiteral("vorn-decode")); }

LoadResult decodeWithMagick(const QByteArray& data, PictureFormat format)
{
    const char* reader = readerName(format);
    if (!reader)
        return LoadResult::failure(LoadError::UnknownFormat, QStringLiteral("no GraphicsMagick reader for this format"));
    if (data.isEmpty())
        return LoadResult::failure(LoadError::Corrupt, QStringLiteral("the file is empty"));
    const QString name = QLatin1String(reader);
    const QString program = decoderProgram();
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return helperFailure(LoadError::UnknownFormat,
                             QStringLiteral("no %1 decoder: the program %2 is missing").arg(name, program),
                             picturetexts::kDecoderMissing);

    HelperProcess helper;
    QString problem;
    if (!helper.start(program, decodeprotocol::requestArguments(requestFor(reader, data.size())), &problem))
        return helperFailure(LoadError::UnknownFormat, QStringLiteral("no %1 decoder: %2").arg(name, problem),
                             picturetexts::kDecoderMissing);
    helper.write(data);

    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeLimit());
    std::optional<DecodeReservation> reservation;
    DecodeAnswerReader answer(name, data.size(), [&](qint64 bytes) {
        // Waiting for room is not the helper's time.
        const Clock::time_point asked = Clock::now();
        reservation.emplace(bytes);
        deadline += Clock::now() - asked;
    });
    QByteArray chunk;
    while (answer.state() != DecodeAnswerReader::State::Finished) {
        chunk.resize(0);
        switch (helper.wait(chunk, deadline, decodeStopFlag())) {
        case HelperProcess::Event::Output:
            answer.feed(chunk.constData(), chunk.size());
            if (answer.state() == DecodeAnswerReader::State::Measured) {
                deadline += timeForPixels(answer.measuredPixels());
                helper.write(QByteArray(1, decodeprotocol::kGoOn));
                answer.goOn();
            }
            break;
        case HelperProcess::Event::Ended:
            if (helper.crashed() && helper.signalNumber() == SIGXCPU)
                return helperFailure(LoadError::Corrupt,
                                     QStringLiteral("the %1 decoder ran out of processor time").arg(name),
                                     picturetexts::kDecoderTooLong);
            if (helper.crashed())
                return helperFailure(LoadError::Corrupt,
                                     QStringLiteral("the %1 decoder crashed (signal %2)")
                                         .arg(name)
                                         .arg(helper.signalNumber()),
                                     picturetexts::kDecoderCrashed);
            answer.endOfAnswer();
            break;
        case HelperProcess::Event::TimedOut:
            helper.kill();
            return helperFailure(LoadError::Corrupt,
                                 QStringLiteral("the %1 decoder took too long").arg(name),
                                 picturetexts::kDecoderTooLong);
        case HelperProcess::Event::Cancelled:
            helper.kill();
            return LoadResult::failure(LoadError::Unreadable, QStringLiteral("the decoding was stopped"));
        }
    }
    // A refused answer ends the helper at once; one that has answered ends on its
    // own, or is killed when `helper` goes.
    if (!answer.result().ok())
        return answer.takeResult();
    helper.closeInput();
    const Clock::time_point ending = Clock::now() + kEndingTime;
    for (QByteArray rest; helper.wait(rest, ending, nullptr) == HelperProcess::Event::Output;)
        rest.resize(0);
    return answer.takeResult();
}

} // namespace pictures
