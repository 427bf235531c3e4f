#pragma once

#include "Colours.h"

#include <QImage>

#include <cstdint>
#include <vector>

// Colour reduction of a picture of many colours (a GIF holds at most 256).
//
// 1. The palette is fitted to the picture: a histogram of the picture's colours
//    in cells of 5 bits a channel (32,768 cells, each holding the count and the
//    sum of its pixels) is cut, box by box, across the box's widest channel at
//    its weighted median, always cutting the box whose pixels lie furthest from
//    their mean (largest summed squared error); the boxes' means are then
//    refined by a few rounds of k-means over the cells. Cost: one pass over the
//    pixels, then work on at most 32,768 cells.
// 2. The picture is mapped onto the palette with Floyd–Steinberg error
//    diffusion along serpentine rows, so gradients keep their look instead of
//    breaking into bands. The nearest palette colour of each colour met is
//    found once, through a table of 6 bits a channel filled on demand. This is
//    the costly step: one table look-up and the error spread per pixel.
namespace quantizer {

// At most `count` (1 to 256) colours fitted to the picture (Format_RGB32).
std::vector<PixelRGB> fitPalette(const QImage& picture, int count);

// One palette index per pixel, rows from the top, the error diffused.
std::vector<std::uint8_t> ditherToPalette(const QImage& picture, const std::vector<PixelRGB>& palette);

} // namespace quantizer
