#pragma once

#include "pictures/Pixels.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The file form of a layer mask (the "T" picture of a layer): a picture of the
// layer's size, white except its red byte, which holds the opacity percent of
// that pixel; green and blue are always 255. Every writer of mask files goes
// through maskToPicture or encodeMaskBmp; readers take the red byte only.

// The picture of the mask, `width` x `height`; places beyond the mask are 0.
// A null picture when the size is empty or too large.
QImage maskToPicture(const Trans& mask, int width, int height);
inline QImage maskToPicture(const Trans& mask)
{
    return maskToPicture(mask, mask.width(), mask.height());
}

// The BMP file of maskToPicture(mask, width, height), byte for byte, encoded
// straight from the mask without making the picture. False with the reason when
// the size is empty or too large.
bool encodeMaskBmp(const Trans& mask, int width, int height, QByteArray& out, QString* error = nullptr);
inline bool encodeMaskBmp(const Trans& mask, QByteArray& out, QString* error = nullptr)
{
    return encodeMaskBmp(mask, mask.width(), mask.height(), out, error);
}

// The mask read back from such a picture: the red byte of each pixel, a value
// above 100 counting as 100.
Trans maskFromPicture(const QImage& picture);

// The mask of a mask file in the system's bitmap form, read straight from its
// rows (no picture made): maskFromPicture of the file's picture. False with the
// reason, before any mask is made, when the bytes are no such bitmap or the
// bitmap is not of `size`.
bool maskFromSystemBitmap(const QByteArray& bytes, QSize size, Trans& mask, QString& why);

// Writes the mask picture of that size as a BMP file (through a temporary file:
// a failed write leaves the old file and returns false with the reason).
bool MasqueVersBitmap(int height, int width, const QString& file, const Trans& mask,
                      QString* error = nullptr);
