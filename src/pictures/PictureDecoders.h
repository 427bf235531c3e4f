#pragma once

#include "Colours.h"
#include "PictureFormat.h"
#include "PictureLoadResult.h"

#include <QByteArray>
#include <QSize>

#include <functional>

// The decoders behind the picture loader, one per family of formats. Each takes
// the whole file in memory and returns a system picture or a failure; none reads
// another file or the current directory.
namespace pictures {

// The size a picture should be decoded at, given its full size.
using SizeFit = std::function<QSize(QSize)>;

// BMP, JPEG and GIF, through Qt's readers. With a fit, a JPEG is decoded at 1/2,
// 1/4 or 1/8 of its size by DCT scaling before the final smooth scale.
LoadResult decodeWithQt(const QByteArray& data, PictureFormat format, const SizeFit& fit = {});

// A PNG as other programs offer a picture with transparency: its pixels less
// than half opaque take the key colour, the others are laid onto white
// (pixels::keyedOnAlpha). Its declared size is checked before any pixel is made.
LoadResult decodeKeyedPng(const QByteArray& data, PixelRGB key);

// TIFF, Targa, PCX, PhotoCD, SGI, PPM, Dr Halo CUT and Wavefront RLA, through
// GraphicsMagick with the format imposed (never guessed from the contents), in the
// decoder helper: the program vorn-decode beside the executables, started for
// each picture with bounds on its memory and time. A helper that crashes, runs
// past the time limit or is missing gives a refusal whose messageTexts say so;
// nothing of these formats is ever decoded inside the program.
LoadResult decodeWithMagick(const QByteArray& data, PictureFormat format);
// The decoder helper's path: vorn-decode beside the running executable.
QString decoderProgram();
// The wall-clock time one picture may take in the helper, in milliseconds (the
// tests shorten it); 0 gives back the default of 30 seconds. Each million
// pixels of the size the helper measures adds half a second.
void setDecoderTimeLimit(int milliseconds);

// Flattened Photoshop pictures: the merged image that every PSD file carries.
LoadResult decodePhotoshop(const QByteArray& data);

// Autodesk Animator CEL and PIC pictures (8-bit, 256-colour palette).
LoadResult decodeAnimatorCel(const QByteArray& data);

} // namespace pictures
