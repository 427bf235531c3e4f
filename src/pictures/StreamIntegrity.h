#pragma once

#include <QByteArray>
#include <QString>

// Structural checks of picture streams, run before decoding: the decoders of these
// formats fill a truncated stream with grey instead of failing, so a damaged file
// would otherwise load as a half-grey picture. Each check walks the stream's
// structure (cost: one pass over the bytes, no decoding) and returns false with a
// reason when the stream ends early or is malformed.
namespace pictures {

// Every segment complete up to the end-of-image marker.
bool isCompleteJpeg(const QByteArray& data, QString* reason = nullptr);
// The headers whole and the pixel data as long as they say (RLE streams walked to
// their end-of-bitmap code).
bool isCompleteBmp(const QByteArray& data, QString* reason = nullptr);
// The width and height a BMP header declares (absolute values, in 64 bits so that
// absurd sizes can be refused before any decoder allocates); both 0 when the
// headers are incomplete.
struct DeclaredSize {
    qint64 width = 0;
    qint64 height = 0;
};
DeclaredSize declaredBmpSize(const QByteArray& data);
// The width and height a PNG's header chunk declares; both 0 without one.
DeclaredSize declaredPngSize(const QByteArray& data);
// The header, colour tables and the first image's data blocks complete.
bool isCompleteGif(const QByteArray& data, QString* reason = nullptr);
// Whether a stream of `bytes` bytes can hold a picture of width x height when
// each byte gives at most `pixelsPerByte` pixels. A few bytes declaring a huge
// picture would make a decoder allocate all of it before finding nothing to
// fill it with; pictures up to 8 million pixels are always let through.
bool sizeFitsStream(qint64 width, qint64 height, qint64 bytes, qint64 pixelsPerByte);
// The most pixels sizeFitsStream lets through for a stream of `bytes` bytes.
qint64 mostPixelsForStream(qint64 bytes, qint64 pixelsPerByte);
// GIF: one 12-bit LZW code gives at most 4096 pixels, about 2731 a byte.
inline constexpr qint64 kGifPixelsPerByte = 2731;
// Run-length, LZW and deflate streams of the other formats, and JPEG (at least
// one bit for each 8 x 8 block of a grey picture, about 512 pixels a byte), at
// no more than this. Flat pictures beyond it are refused past 8 million pixels.
inline constexpr qint64 kPackedPixelsPerByte = 1024;
// True for a BMP whose pixels are run-length coded (the decoder allocates the
// whole picture whatever the runs hold).
bool isRunLengthBmp(const QByteArray& data);
// The canvas Qt's GIF reader allocates for the stream: the logical screen, where
// a side of 0 becomes the first image's offset plus its size on that side (as
// the reader does). Both 0 when the stream ends before the first image's
// descriptor (the reader then allocates nothing).
DeclaredSize declaredGifCanvas(const QByteArray& data);

} // namespace pictures
