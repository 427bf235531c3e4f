#pragma once

#include "Colours.h"

#include <QColor>

// The Qt colour of a colour integer (red in the low byte), and back.
inline QColor toQColor(ColorRef colour)
{
    const PixelRGB p = CouleurVersRGB(colour);
    return QColor(p.r, p.g, p.b);
}

inline ColorRef fromQColor(const QColor& colour)
{
    return RGBVersCouleur(FaireRGB(std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                                   std::uint8_t(colour.blue())));
}
