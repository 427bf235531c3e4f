#pragma once

#include "pictures/Colours.h"
#include "pictures/Pixels.h"

#include <QImage>

#include <map>
#include <string>
#include <vector>

// Pixel fixtures drawn as ASCII art: one character a pixel, one string a row.
namespace pictureart {

using Palette = std::map<char, PixelRGB>;

inline QImage draw(const std::vector<std::string>& rows, const Palette& palette)
{
    const int height = int(rows.size());
    const int width = height ? int(rows.front().size()) : 0;
    QImage picture = pixels::newPicture(width, height);
    const TRGB table = rowTable(picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            table[std::size_t(y)][x] = palette.at(rows[std::size_t(y)][std::size_t(x)]);
    return picture;
}

// The picture read back through the palette ('?' for a colour not in it).
inline std::vector<std::string> read(const QImage& picture, const Palette& palette)
{
    std::vector<std::string> rows;
    const QImage p = pixels::toSystemPicture(picture);
    const ConstTRGB table = rowTable(p);
    for (int y = 0; y < p.height(); ++y) {
        std::string row;
        for (int x = 0; x < p.width(); ++x) {
            char c = '?';
            for (const auto& [key, colour] : palette)
                if (CouleursEgales(colour, table[std::size_t(y)][x]))
                    c = key;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

inline PixelRGB pixelAt(const QImage& picture, int x, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
}

} // namespace pictureart
