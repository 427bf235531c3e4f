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
// The header, colour tables and the first image's data blocks complete.
bool isCompleteGif(const QByteArray& data, QString* reason = nullptr);
// Whether a GIF stream of `bytes` bytes can hold a picture of width x height:
// one 12-bit LZW code gives at most 4096 pixels, so a stream gives at most
// about 2731 pixels a byte. A few bytes declaring a huge screen would make the
// decoder allocate the whole canvas before finding nothing to fill it with;
// pictures up to 8 million pixels are always let through.
bool gifSizeFitsStream(qint64 width, qint64 height, qint64 bytes);
// The logical screen a GIF header declares; both 0 when the header is short.
DeclaredSize declaredGifScreen(const QByteArray& data);

} // namespace pictures
