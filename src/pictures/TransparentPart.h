#pragma once

#include "Pixels.h"

#include <QImage>

// The transparent part of a picture (the pixels its mask gives 0) as a picture
// leaving the program shows it: the output of a selected image, the clipboard.
namespace pixels {

// A system copy of the picture with every pixel whose mask byte is 0 painted
// with the colour; partly opaque pixels keep theirs. A missing or mismatched
// mask leaves the picture as it is. Cost: one pass over the mask.
QImage paintTransparentPart(const QImage& picture, const Trans& mask, PixelRGB colour);

// The picture with its mask as straight alpha (Format_ARGB32; percent p gives
// alpha rounded(p x 255 / 100)), its transparent part painted white so that a
// reader that drops the alpha sees white there. A missing or mismatched mask
// gives the picture opaque.
QImage withMaskAsAlpha(const QImage& picture, const Trans& mask);

} // namespace pixels
