/*
 * Reads a decoder helper's answer as its bytes arrive: feed() gathers fixed-size headers and
 * reason text into m_collected, and takeHeader() acts on each header's outcome by checking sizes,
 * reserving memory, pausing in Measured until goOn(), or starting the rows. takeRows() copies rows
 * straight into a QImage and resumes a row split across feeds at m_inRow. Every refusal goes
 * through refuse(), which drops the image, fills the result and sets Finished, and that state ends
 * every loop at once. The caller calls goOn() after writing the go-on byte, and endOfAnswer() when
 * the helper's output ends, so an unfinished answer becomes a refusal.
 */
#include "DecodeAnswer.h"

#include "PictureTexts.h"
#include "Pixels.h"
#include "StreamIntegrity.h"

#include <algorithm>
#include <cstring>

namespace pictures {

using decodeprotocol::Outcome;

DecodeAnswerReader::DecodeAnswerReader(QString format, qint64 streamBytes, Reserve reserve)
    : m_format(std::move(format))
    , m_streamBytes(streamBytes)
    , m_reserve(std::move(reserve))
{
}

void DecodeAnswerReader::feed(const char* data, qsizetype size)
{
    // Loops until the bytes run out, a refusal is made or the last row is done, so bytes after
    // Finished stay unread. Each pass either copies rows or adds to the header or reason until its
    // whole length is collected.
    while (size > 0 && m_state != State::Finished) {
        if (m_state == State::Measured) {
            refuse(LoadError::Corrupt, QStringLiteral("the %1 decoder wrote before it was asked").arg(m_format));
            return;
        }
        // takeRows advances data and size itself through references, so the loop sees what it
        // consumed.
        if (m_part == Part::Rows) {
            takeRows(data, size);
            continue;
        }
        // The piece's whole length is the failure header's reason length or the 20 header bytes.
        // With 7 header bytes collected and 30 fed, take is 13, and 17 are left for the next pass.
        const qsizetype wanted = m_part == Part::Reason ? qsizetype(m_failure.reasonBytes)
                                                         : qsizetype(decodeprotocol::kHeaderBytes);
        const qsizetype take = std::min(size, wanted - m_collected.size());
        m_collected.append(data, take);
        data += take;
        size -= take;
        if (m_collected.size() < wanted)
            continue;
        if (m_part == Part::Reason)
            finishFailure();
        else
            takeHeader();
    }
}

void DecodeAnswerReader::goOn()
{
    // Only leaves Measured; in every other state, including Finished after a refusal, it does
    // nothing.
    if (m_state == State::Measured)
        m_state = State::Reading;
}

void DecodeAnswerReader::endOfAnswer()
{
    // A reader already Finished keeps its result, whether that is a picture or a refusal.
    if (m_state != State::Finished)
        refuse(LoadError::Corrupt, QStringLiteral("the %1 decoder's answer ends short").arg(m_format));
}

void DecodeAnswerReader::takeHeader()
{
    // The expected header decides which outcomes are in order: Measured only as the first header,
    // Decoded only as the second.
    const bool first = m_part == Part::FirstHeader;
    const std::optional<decodeprotocol::Header> header =
        decodeprotocol::parseHeader(reinterpret_cast<const unsigned char*>(m_collected.constData()));
    // Cleared before any return, so a reason that follows starts collecting from empty.
    m_collected.clear();
    if (!header) {
        refuse(LoadError::Corrupt, QStringLiteral("the %1 decoder's answer is not understood").arg(m_format));
        return;
    }
    const qint64 width = header->width;
    const qint64 height = header->height;
    switch (header->outcome) {
    case Outcome::Measured:
        // A second Measured breaks out of the switch and is refused as out of order below.
        if (!first)
            break;
        // A 0 x 0 measure means the size is unknown: nothing is checked or reserved now, and
        // m_measuredPixels stays 0, so the Decoded size is not bounded by it.
        if (width > 0 && !checkSize(width, height))
            return;
        m_measuredPixels = width * height;
        if (width > 0)
            reserveFor(width, height);
        m_part = Part::SecondHeader;
        m_state = State::Measured;
        return;
    case Outcome::Decoded:
        if (first)
            break;
        if (!checkSize(width, height))
            return;
        // With a measure of 100 x 100 (10000 pixels), Decoded 200 x 60 (12000) is refused, while
        // 50 x 200 (10000) passes: a different shape with no more pixels is accepted.
        if (m_measuredPixels > 0 && width * height > m_measuredPixels) {
            refuse(LoadError::Corrupt, QStringLiteral("the %1 decoder made %2 x %3 pixels, more than it measured")
                                           .arg(m_format)
                                           .arg(width)
                                           .arg(height));
            return;
        }
        // Reserves only when the measure was 0 x 0; otherwise reserveFor already ran for the
        // measured size and returns at once.
        reserveFor(width, height);
        startRows(width, height);
        return;
    case Outcome::Corrupt:
    case Outcome::TooLarge:
    case Outcome::Refused:
        m_failure = *header;
        m_part = Part::Reason;
        // With no reason bytes nothing more is awaited, and feed() may get no further bytes to
        // trigger finishFailure, which would leave the reader Reading and make endOfAnswer call
        // the answer cut short.
        if (m_failure.reasonBytes == 0)
            finishFailure();
        return;
    }
    // Reached by a Measured header in second place or a Decoded header in first place.
    refuse(LoadError::Corrupt, QStringLiteral("the %1 decoder's answer is out of order").arg(m_format));
}

bool DecodeAnswerReader::checkSize(qint64 width, qint64 height)
{
    if (!pixels::isAcceptableSize(width, height)) {
        refuse(LoadError::TooLarge,
               QStringLiteral("%1 x %2 pixels is beyond the limits").arg(width).arg(height),
               {picturetexts::kDecoderTooLarge});
        return false;
    }
    // The size is then checked against the bytes the helper was sent, so a small stream cannot
    // claim a huge picture; this fails as Corrupt, not TooLarge.
    if (!sizeFitsStream(width, height, m_streamBytes, kPackedPixelsPerByte)) {
        refuse(LoadError::Corrupt, QStringLiteral("%1 x %2 pixels from a %3 stream of %4 bytes")
                                       .arg(width)
                                       .arg(height)
                                       .arg(m_format)
                                       .arg(m_streamBytes));
        return false;
    }
    return true;
}

void DecodeAnswerReader::reserveFor(qint64 width, qint64 height)
{
    // Runs at most once per reader, for the first size known, and m_reserve may block until the
    // budget has room. For 1000 x 500 it asks 500000 * 12 = 6000000 bytes.
    if (m_reserved)
        return;
    m_reserved = true;
    // An empty Reserve only marks the size as reserved.
    if (m_reserve)
        m_reserve(width * height * kBytesPerPixel);
}

void DecodeAnswerReader::startRows(qint64 width, qint64 height)
{
    // Format_RGB32 has the wire's four bytes per pixel, so rows are copied straight in; a null
    // image means it could not be allocated.
    m_image = QImage(int(width), int(height), QImage::Format_RGB32);
    if (m_image.isNull()) {
        refuse(LoadError::TooLarge, QStringLiteral("no memory for %1 x %2 pixels").arg(width).arg(height),
               {picturetexts::kDecoderTooLarge});
        return;
    }
    // For width 300 a wire row is 1200 bytes, and each row is copied into its own scanline.
    m_rowBytes = qsizetype(width) * decodeprotocol::kBytesPerPixel;
    m_row = 0;
    m_inRow = 0;
    m_part = Part::Rows;
}

void DecodeAnswerReader::takeRows(const char*& data, qsizetype& size)
{
    while (size > 0 && m_row < m_image.height()) {
        uchar* row = m_image.scanLine(m_row);
        // Copies what remains of the current row or what was fed, whichever is less, so a row
        // split over several feed() calls resumes at m_inRow.
        const qsizetype take = std::min(size, m_rowBytes - m_inRow);
        std::memcpy(row + m_inRow, data, std::size_t(take));
        m_inRow += take;
        data += take;
        size -= take;
        if (m_inRow < m_rowBytes)
            continue;
        // A system picture is opaque, whatever the helper wrote.
        auto* pixel = reinterpret_cast<QRgb*>(row);
        for (int x = 0; x < m_image.width(); ++x)
            pixel[x] |= 0xFF000000u;
        ++m_row;
        m_inRow = 0;
    }
    // Any bytes past the last row stay unread, because feed's loop stops once the state is
    // Finished.
    if (m_row == m_image.height()) {
        m_result = LoadResult::success(std::move(m_image));
        m_state = State::Finished;
    }
}

void DecodeAnswerReader::finishFailure()
{
    // The reason as text of one line.
    QString reason = QString::fromUtf8(m_collected);
    m_collected.clear();
    // Control characters become spaces, and simplified() then trims and collapses whitespace runs,
    // so "bad\nheader\t" becomes "bad header".
    for (QChar& c : reason)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    reason = reason.simplified();
    if (reason.isEmpty())
        reason = QStringLiteral("the %1 decoder refused the picture").arg(m_format);
    // Only TooLarge carries the decoder-too-large text; Refused maps to UnknownFormat and Corrupt
    // to Corrupt.
    switch (m_failure.outcome) {
    case Outcome::TooLarge:
        refuse(LoadError::TooLarge, reason, {picturetexts::kDecoderTooLarge});
        break;
    case Outcome::Refused:
        refuse(LoadError::UnknownFormat, reason);
        break;
    default:
        refuse(LoadError::Corrupt, reason);
        break;
    }
}

void DecodeAnswerReader::refuse(LoadError error, const QString& reason, std::vector<int> texts)
{
    // A partly filled image is dropped with the refusal, so the result never holds half a picture.
    m_image = QImage();
    m_result = LoadResult::failure(error, reason);
    m_result.messageTexts = std::move(texts);
    m_state = State::Finished;
}

} // namespace pictures
