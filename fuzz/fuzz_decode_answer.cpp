// Hostile answers of the decoder helper, as the picture loader reads them: the
// first byte of the input sets the size of the stream the helper was sent, 1 to
// 8192 bytes (so that sizes are checked against small and large streams, the
// largest picture let through staying within the run's allocation limit), the
// second the size
// of the pieces the answer comes in, the rest is the answer. The loader goes on
// after a measure as it does with a real helper. Properties: every answer is
// read or refused without a crash, a sanitizer report or an allocation beyond
// the limits; the budget is asked once at most, for a size within the limits;
// a picture read is an opaque system picture within the limits; a refusal is
// null with a reason.

#include "FuzzSupport.h"

#include "pictures/DecodeAnswer.h"
#include "pictures/Pixels.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const qint64 streamBytes = qint64(1) << (data[0] % 14);
    const qsizetype step = 1 + data[1] % 64;
    const char* answer = reinterpret_cast<const char*>(data + 2);
    const qsizetype length = qsizetype(size - 2);

    int reservations = 0;
    pictures::DecodeAnswerReader reader(QStringLiteral("TIFF"), streamBytes, [&](qint64 bytes) {
        ++reservations;
        require(bytes > 0 && bytes <= pixels::kMaxPixels * pictures::DecodeAnswerReader::kBytesPerPixel,
                "the budget is asked for a size within the limits");
    });
    for (qsizetype at = 0; at < length && reader.state() != pictures::DecodeAnswerReader::State::Finished; at += step) {
        reader.feed(answer + at, std::min(step, length - at));
        if (reader.state() == pictures::DecodeAnswerReader::State::Measured)
            reader.goOn();
    }
    reader.endOfAnswer();
    require(reader.state() == pictures::DecodeAnswerReader::State::Finished, "an ended answer is finished");
    require(reservations <= 1, "the budget is asked once at most");

    const pictures::LoadResult& result = reader.result();
    if (result.ok()) {
        const QImage& picture = result.image;
        require(picture.format() == QImage::Format_RGB32, "a picture read is a system picture");
        require(pixels::isAcceptableSize(picture.width(), picture.height()), "a picture read is within the limits");
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                require(qAlpha(row[x]) == 255, "a picture read is opaque");
        }
    } else {
        require(result.image.isNull(), "a refused picture is null");
        require(!result.reason.isEmpty(), "a refusal says why");
    }
    return 0;
}
