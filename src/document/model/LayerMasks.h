#pragma once

#include "pictures/Colours.h"
#include "pictures/Pixels.h"

#include <QImage>

// The rules that make a layer's mask from a picture. Each mask is width x height;
// places beyond the source picture are transparent (0). `transparent` is the
// colour that counts as transparent in added pictures (TeinteTransparente).
namespace layermasks {

// 100 where the pixel differs from the transparent colour.
Trans differentFrom(const QImage& source, int width, int height, PixelRGB transparent);

// 100 where the pixel differs from the transparent colour and is not a pure red
// above 5 (EstRougePur5): the keyed mask of pictures from outside.
Trans keyed(const QImage& source, int width, int height, PixelRGB transparent);

// 100 where the pixel is not a pure red above 5: a program picture (a shield
// shape, a charge of the catalogues) whose marker red stands for "nothing here".
Trans markerRed(const QImage& source, int width, int height);

// 100 where the pixel differs from the transparent colour, is not grey-blue
// (VertEgalBleu6) and is not a pure red above 5: the mask of a program-made
// layer rebuilt from its outline picture.
Trans outline(const QImage& source, int width, int height, PixelRGB transparent);

} // namespace layermasks
