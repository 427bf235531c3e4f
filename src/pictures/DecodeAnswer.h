#pragma once

#include "DecodeProtocol.h"
#include "PictureLoadResult.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// The loader's reading of its decoder helper's answer (DecodeProtocol.h), fed with
// the bytes as they come. The helper is as hostile as the file it reads: every
// size it declares is checked before anything is allocated for it, against the
// system's picture limits, against what the stream it was sent can hold
// (sizeFitsStream), and against the memory budget (through `reserve`, which may
// wait for room). A refusal finishes the reading at once; the caller then ends
// the helper.
namespace pictures {

class DecodeAnswerReader {
public:
    // Holds `bytes` of the memory budget until the decode is over. Called once,
    // with the first size known: the decoder's pixels and the system picture.
    using Reserve = std::function<void(qint64 bytes)>;
    // The decoder's memory for one pixel: 16 bits a channel, four channels; and
    // the system picture's.
    static constexpr qint64 kBytesPerPixel = 8 + 4;

    enum class State {
        Reading,  // more bytes are wanted
        Measured, // the size is checked and reserved: the caller writes kGoOn and calls goOn()
        Finished, // result() holds the picture or the refusal
    };

    // `format` names the decoder in reasons; `streamBytes` is what it was sent.
    DecodeAnswerReader(QString format, qint64 streamBytes, Reserve reserve);

    State state() const { return m_state; }
    // The pixels of the size measured (0 when not told).
    qint64 measuredPixels() const { return m_measuredPixels; }
    // Takes the next bytes of the answer. Bytes while Measured (the helper speaks
    // out of turn) refuse the answer; bytes once Finished are not read.
    void feed(const char* data, qsizetype size);
    void goOn();
    // The helper's output ended: an answer not finished is refused as cut short.
    void endOfAnswer();

    const LoadResult& result() const { return m_result; }
    LoadResult takeResult() { return std::move(m_result); }

private:
    enum class Part { FirstHeader, SecondHeader, Reason, Rows };

    void takeHeader();
    // False (the answer refused) for a size beyond the limits or the stream.
    bool checkSize(qint64 width, qint64 height);
    void reserveFor(qint64 width, qint64 height);
    void startRows(qint64 width, qint64 height);
    void takeRows(const char*& data, qsizetype& size);
    void finishFailure();
    void refuse(LoadError error, const QString& reason, std::vector<int> texts = {});

    QString m_format;
    qint64 m_streamBytes;
    Reserve m_reserve;
    State m_state = State::Reading;
    Part m_part = Part::FirstHeader;
    QByteArray m_collected; // the header or the reason being read
    decodeprotocol::Header m_failure;
    qint64 m_measuredPixels = 0; // 0: not told
    bool m_reserved = false;
    QImage m_image;
    qsizetype m_rowBytes = 0;
    int m_row = 0;
    qsizetype m_inRow = 0;
    LoadResult m_result;
};

} // namespace pictures
