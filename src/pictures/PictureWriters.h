#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// The picture writers of the system. Each encodes into memory, and the write
// functions store the bytes through a temporary file renamed into place (a failed
// write leaves the old file as it was). All return false with a reason on failure.
namespace pictures {

// A 24-bit Windows bitmap with the classic 40-byte header, rows bottom-up.
bool encodeBmp(const QImage& picture, QByteArray& out, QString* error = nullptr);
bool writeBmp(const QString& path, const QImage& picture, QString* error = nullptr);
// The same file built row by row: `row(y, bytes)` writes the 3 x width bytes
// (blue, green, red per pixel) of row y, the top row being 0. Both reuse the
// room `out` already holds (a caller encoding many pictures keeps one buffer).
bool encodeBmpRows(int width, int height, const std::function<void(int, uchar*)>& row, QByteArray& out,
                   QString* error = nullptr);

// A baseline JPEG at the quality (1..100).
bool encodeJpeg(const QImage& picture, int quality, QByteArray& out, QString* error = nullptr);
bool writeJpeg(const QString& path, const QImage& picture, int quality, QString* error = nullptr);

// A GIF89a picture. A picture of at most 256 colours keeps them exactly (zones
// and masks are found by exact colours); one with more is reduced to 256
// colours fitted to it, with error diffusion (ColourQuantizer.h).
bool encodeGif(const QImage& picture, QByteArray& out, QString* error = nullptr);
bool writeGif(const QString& path, const QImage& picture, QString* error = nullptr);

} // namespace pictures
