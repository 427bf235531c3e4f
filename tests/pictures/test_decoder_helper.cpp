// The decoder helper (vorn-decode, built beside Vorn) as the picture loader runs
// it, and the loader's reading of its answers. The helper's test hook
// VORN_DECODE_TEST_HOOK makes it crash or hang once it has read the file.

#include "PictureArt.h"

#include "pictures/DecodeAnswer.h"
#include "pictures/DecodeBudget.h"
#include "pictures/DecodeProtocol.h"
#include "pictures/DecodeStop.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTexts.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/ProgramPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <atomic>
#include <string_view>
#include <thread>

namespace {

using decodeprotocol::Outcome;
using pictures::DecodeAnswerReader;
using pictures::LoadError;
using pictures::LoadResult;

// Five distinct colours, so reading a picture back gives exactly one letter for each pixel.
const pictureart::Palette kPalette = {
    {'r', FaireRGB(200, 30, 40)}, {'g', FaireRGB(20, 180, 60)}, {'b', FaireRGB(10, 40, 220)},
    {'w', FaireRGB(255, 255, 255)}, {'k', FaireRGB(0, 0, 0)},
};
// Art 4 pixels wide and 2 rows high that uses all five colours, so swapped channels or swapped
// rows show up in the comparison.
const std::vector<std::string> kArt = {"rgbw", "kbrg"};

// An uncompressed Targa picture of the art, rows top first.
QByteArray targa(const std::vector<std::string>& art)
{
    // Only the low byte of width and height is stored at offsets 12 and 14, so this helper handles
    // art up to 255 pixels a side. Offset 2 selects uncompressed true colour, offset 16 sets 24
    // bits per pixel, and each pixel is written as blue, green, red.
    const int width = int(art.front().size());
    const int height = int(art.size());
    QByteArray b(18, '\0');
    b[2] = 2; // true colour
    b[12] = char(width);
    b[14] = char(height);
    b[16] = 24;
    b[17] = 0x20; // top first
    for (const std::string& row : art)
        for (const char c : row) {
            const PixelRGB p = kPalette.at(c);
            b.append(char(p.b)).append(char(p.g)).append(char(p.r));
        }
    return b;
}

// The processes this one started that are not yet waited for (zombies among
// them).
int childProcesses()
{
    // Counts the entries under /proc whose parent pid equals this process's pid.
    int count = 0;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid …": the name may hold blanks, not ")".
        const QByteArray line = stat.readAll();
        // Cutting two bytes past the last ")" skips ") ", so fields[0] is the state and fields[1]
        // is the parent pid. For "123 (my prog) S 456 …" the fields are "S" and "456".
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1())
            ++count;
    }
    return count;
}

// Sets the helper's hook variable for the life of the scope, and its destructor clears it, so
// later loads in the same process run without the hook.
struct HookSet {
    explicit HookSet(const char* hook) { qputenv("VORN_DECODE_TEST_HOOK", hook); }
    ~HookSet() { qunsetenv("VORN_DECODE_TEST_HOOK"); }
};

TEST(DecoderHelper, ATargaDecodedInTheHelperIsThePictureAndLeavesNoProcess)
{
    const LoadResult r = pictures::loadPictureData(targa(kArt), QStringLiteral("a.tga"));
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(pictureart::read(r.image, kPalette), kArt);
    // No child left afterwards shows the helper process was waited for, not just abandoned.
    EXPECT_EQ(childProcesses(), 0);
}

TEST(DecoderHelper, AHelperThatCrashesOrHangsIsReportedAndTheNextPictureLoads)
{
    struct Case {
        const char* hook;
        int text;
    };
    // Both failures come back as LoadError::Corrupt; only the message text differs,
    // kDecoderCrashed for a crash and kDecoderTooLong for a hang.
    for (const Case c : {Case{"crash", picturetexts::kDecoderCrashed}, Case{"hang", picturetexts::kDecoderTooLong}}) {
        {
            // A short limit for the helper that hangs only: the crash and the
            // picture after it have the default time, however busy the machine is.
            pictures::setDecoderTimeLimit(std::string_view(c.hook) == "hang" ? 300 : 0);
            // The hook lives only inside the inner block, so the load that follows the block runs
            // the helper normally.
            const HookSet hook(c.hook);
            const LoadResult r = pictures::loadPictureData(targa(kArt), QStringLiteral("a.tga"));
            EXPECT_FALSE(r.ok()) << c.hook;
            EXPECT_TRUE(r.image.isNull()) << c.hook;
            EXPECT_EQ(r.error, LoadError::Corrupt) << c.hook;
            EXPECT_EQ(r.messageTexts, std::vector<int>{c.text}) << c.hook << ": " << r.reason.toStdString();
            EXPECT_EQ(childProcesses(), 0) << c.hook << ": the helper is waited for";
            pictures::setDecoderTimeLimit(0);
        }
        // A load that succeeds after a crashed or killed helper shows the failure left nothing
        // behind that blocks the next decode.
        const LoadResult again = pictures::loadPictureData(targa(kArt), QStringLiteral("a.tga"));
        EXPECT_TRUE(again.ok()) << c.hook << ": " << again.reason.toStdString();
    }
}

TEST(DecoderHelper, AStoppedDecodeEndsItsHelperAtOnce)
{
    // The helper hangs, the time limit is the default 30 seconds: only the stop
    // ends the wait.
    const HookSet hook("hang");
    // The stop flag is shared with the worker; the main thread sets it once the hung helper is
    // running.
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    LoadResult r;
    std::thread worker([&] {
        // The scope ties the stop flag to the decode that runs on this worker thread.
        const pictures::DecodeStopScope scope(stop);
        r = pictures::loadPictureData(targa(kArt), QStringLiteral("a.tga"));
        done = true;
    });
    // The main thread waits until a helper process exists, or the load has already finished, so
    // that the stop reaches a helper that is actually running.
    while (!done && childProcesses() == 0)
        QThread::msleep(10);
    stop = true;
    worker.join();
    // A stopped decode is reported as Unreadable, unlike the Corrupt of a crash or a time-out.
    EXPECT_EQ(r.error, LoadError::Unreadable) << r.reason.toStdString();
    EXPECT_EQ(childProcesses(), 0);
}

TEST(DecoderHelper, WithoutTheHelperTheExoticFormatsAreRefusedAndQtsStillRead)
{
    QTemporaryDir empty;
    // An empty executable folder hides vorn-decode. The folder is set back to VORN_PROGRAM_DIR
    // before the expectations so that later tests find the helper again.
    setExecutableFolder(empty.path());
    const LoadResult tga = pictures::loadPictureData(targa(kArt), QStringLiteral("a.tga"));
    QByteArray bmp;
    ASSERT_TRUE(pictures::encodeBmp(pictureart::draw(kArt, kPalette), bmp));
    const LoadResult read = pictures::loadPictureData(bmp, QStringLiteral("a.bmp"));
    setExecutableFolder(QStringLiteral(VORN_PROGRAM_DIR));

    EXPECT_FALSE(tga.ok());
    // Without the helper a Targa becomes UnknownFormat, with kDecoderMissing and a reason naming
    // vorn-decode. The BMP still loads, since it does not go through the helper.
    EXPECT_EQ(tga.error, LoadError::UnknownFormat);
    EXPECT_EQ(tga.messageTexts, std::vector<int>{picturetexts::kDecoderMissing});
    EXPECT_TRUE(tga.reason.contains(QStringLiteral("vorn-decode"))) << tga.reason.toStdString();
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(pictureart::read(read.image, kPalette), kArt);
}

// ---- the loader's reading of answers --------------------------------------------

QByteArray header(Outcome outcome, std::uint32_t width, std::uint32_t height, std::uint32_t reasonBytes = 0)
{
    // Builds one protocol header with encodeHeader and copies its bytes into a QByteArray, so
    // headers can be concatenated with pixel rows.
    const decodeprotocol::HeaderBytes b = decodeprotocol::encodeHeader({outcome, width, height, reasonBytes});
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// 2 x 1 pixels: blue-green-red-alpha each; the alpha the helper wrote is ignored.
const QByteArray kRows("\x0A\x14\x1E\x00\xFF\xFF\xFF\x7F", 8);

// The reader's result together with every byte count it asked to reserve, in the order asked.
struct Read {
    LoadResult result;
    std::vector<qint64> reserved;
};

// Feeds the answer as a helper writes it, in pieces of `step` bytes: its first
// header, then the rest (after a measure, once told to go on). A stream of 1000
// bytes was sent.
Read readAnswer(const QByteArray& answer, qsizetype step)
{
    Read read;
    // The 1000 passed here is the size of the stream sent to the helper; the reader checks claimed
    // pixel counts against it.
    DecodeAnswerReader reader(QStringLiteral("TGA"), 1000, [&](qint64 bytes) { read.reserved.push_back(bytes); });
    // Splits each part into pieces of step bytes; the last piece is shorter when step does not
    // divide the length.
    const auto feed = [&](const QByteArray& part) {
        for (qsizetype at = 0; at < part.size(); at += step)
            reader.feed(part.constData() + at, std::min(step, part.size() - at));
    };
    // The first header is fed alone, then goOn, as a helper that stops after its measure and
    // waits. Everything else follows after goOn.
    const qsizetype first = qsizetype(decodeprotocol::kHeaderBytes);
    feed(answer.left(first));
    reader.goOn();
    feed(answer.mid(first));
    reader.endOfAnswer();
    read.result = reader.takeResult();
    return read;
}

TEST(DecodeAnswer, APictureReadInAnyPiecesIsOpaqueAndReservedOnce)
{
    // A measure of 2 × 1, a decoded header of 2 × 1, then 8 bytes of rows. Steps of 1 and 7 cut
    // through the headers, and the last step feeds everything in one piece.
    const QByteArray answer = header(Outcome::Measured, 2, 1) + header(Outcome::Decoded, 2, 1) + kRows;
    for (const qsizetype step : {qsizetype(1), qsizetype(7), answer.size()}) {
        const Read read = readAnswer(answer, step);
        ASSERT_TRUE(read.result.ok()) << step << ": " << read.result.reason.toStdString();
        ASSERT_EQ(read.result.image.size(), QSize(2, 1));
        const auto* row = reinterpret_cast<const QRgb*>(read.result.image.constScanLine(0));
        // The bytes 0A 14 1E 00 are blue, green, red, alpha. They become 0xFF1E140A, so the
        // helper's alpha of 00 is replaced with FF, and the 7F of the second pixel is replaced the
        // same way.
        EXPECT_EQ(row[0], 0xFF1E140Au) << step;
        EXPECT_EQ(row[1], 0xFFFFFFFFu) << step;
        // Memory is reserved exactly once, sized from the measure at 2 pixels × kBytesPerPixel.
        EXPECT_EQ(read.reserved, std::vector<qint64>{2 * DecodeAnswerReader::kBytesPerPixel}) << step;
    }
}

TEST(DecodeAnswer, HostileAnswersAreRefusedBeforeAnythingIsAllocated)
{
    // Changing the first header byte breaks the magic while the rest of the header stays valid.
    QByteArray wrongMagic = header(Outcome::Measured, 2, 1);
    wrongMagic[0] = 'X';
    // A control byte, a newline and trailing blanks; the reader turns this into "bad strip".
    const QByteArray reason("bad\x01\nstrip  ");
    struct Case {
        const char* what;
        QByteArray answer;
        LoadError error;
        std::vector<int> texts;
        bool reserved;
    };
    // reserved is true only for answers whose measure passed its checks before the failure. For
    // example, 16000 × 16000 against a 1000-byte stream is refused before anything is reserved.
    const Case cases[] = {
        {"a side beyond the limits", header(Outcome::Measured, 40000, 10), LoadError::TooLarge,
         {picturetexts::kDecoderTooLarge}, false},
        {"beyond the limits once decoded", header(Outcome::Measured, 0, 0) + header(Outcome::Decoded, 32768, 32768),
         LoadError::TooLarge, {picturetexts::kDecoderTooLarge}, false},
        {"more pixels than the stream holds", header(Outcome::Measured, 16000, 16000), LoadError::Corrupt, {}, false},
        {"more pixels than measured", header(Outcome::Measured, 1, 1) + header(Outcome::Decoded, 2, 1) + kRows,
         LoadError::Corrupt, {}, true},
        {"pixels before a measure", header(Outcome::Decoded, 2, 1) + kRows, LoadError::Corrupt, {}, false},
        {"another magic", wrongMagic, LoadError::Corrupt, {}, false},
        {"rows cut short", header(Outcome::Measured, 2, 1) + header(Outcome::Decoded, 2, 1) + kRows.left(5),
         LoadError::Corrupt, {}, true},
        {"a reason cut short", header(Outcome::Corrupt, 0, 0, 40) + "short", LoadError::Corrupt, {}, false},
        {"the reader's refusal", header(Outcome::Corrupt, 0, 0, quint32(reason.size())) + reason, LoadError::Corrupt,
         {}, false},
        {"the reader out of memory", header(Outcome::Measured, 2, 1) + header(Outcome::TooLarge, 0, 0),
         LoadError::TooLarge, {picturetexts::kDecoderTooLarge}, true},
        {"an unknown format", header(Outcome::Refused, 0, 0), LoadError::UnknownFormat, {}, false},
    };
    for (const Case& c : cases) {
        // Pieces of 3 bytes never line up with a header boundary.
        const Read read = readAnswer(c.answer, 3);
        EXPECT_FALSE(read.result.ok()) << c.what;
        EXPECT_TRUE(read.result.image.isNull()) << c.what;
        EXPECT_EQ(read.result.error, c.error) << c.what << ": " << read.result.reason.toStdString();
        EXPECT_EQ(read.result.messageTexts, c.texts) << c.what;
        EXPECT_EQ(!read.reserved.empty(), c.reserved) << c.what;
        EXPECT_FALSE(read.result.reason.isEmpty()) << c.what;
    }
    // The helper's reason, on one line.
    EXPECT_EQ(readAnswer(cases[8].answer, 3).result.reason, QStringLiteral("bad strip"));

    // A helper that goes on before it is told to.
    DecodeAnswerReader early(QStringLiteral("TGA"), 1000, {});
    const QByteArray both = header(Outcome::Measured, 2, 1) + header(Outcome::Decoded, 2, 1);
    early.feed(both.constData(), both.size());
    EXPECT_EQ(early.state(), DecodeAnswerReader::State::Finished);
    EXPECT_EQ(early.result().error, LoadError::Corrupt);
}

TEST(DecodeProtocol, RequestsGoBackAndForthAndOddOnesAreRefused)
{
    // The request is built into argument strings and parsed back; the fields are checked after the
    // round trip.
    const decodeprotocol::Request request{"PCX", 1234, 32768, 268435456, 900000000, 30};
    const std::vector<std::string> arguments = decodeprotocol::requestArguments(request);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const std::optional<decodeprotocol::Request> back = decodeprotocol::parseRequest(views);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format, "PCX");
    EXPECT_EQ(back->inputBytes, 1234u);
    EXPECT_EQ(back->maxPixels, 268435456u);
    EXPECT_EQ(back->memoryBytes, 900000000u);
    EXPECT_EQ(back->cpuSeconds, 30u);

    // Swaps argument k for another value and reports whether the request still parses. The views
    // point into value, which lives until the lambda returns.
    const auto changed = [&](std::size_t k, std::string value) {
        std::vector<std::string_view> v = views;
        v[k] = value;
        return decodeprotocol::parseRequest(v).has_value();
    };
    EXPECT_FALSE(changed(0, "--format=PNG")) << "a format the helper does not read";
    EXPECT_FALSE(changed(1, "--bytes=-1"));
    EXPECT_FALSE(changed(1, "--bytes=12x"));
    EXPECT_FALSE(changed(2, "--bytes=5")) << "a field twice";
    EXPECT_FALSE(changed(5, "--cpu=99999999999"));
    // A request missing its last argument is refused.
    EXPECT_FALSE(decodeprotocol::parseRequest({views.begin(), views.end() - 1}).has_value());
}

} // namespace
