#pragma once

#include "pictures/Colours.h"

// The colour a vector layer's traces may take: the renderer finds zones and
// transparency by exact colours, so a trace never takes pure white (an unfilled
// zone), pure red (transparent) or the fill marker (1, 255, 1); each becomes its
// nearest neighbour (254 in the one channel that differs).
constexpr ColorRef couleurTraceSure(ColorRef colour)
{
    switch (colour & 0xFFFFFFu) {
    case 0xFFFFFFu: return 0xFFFFFEu;  // 16777215 -> 16777214
    case 0x0000FFu: return 0x0000FEu;  // 255 -> 254
    case 0x01FF01u: return 0x01FE01u;  // (1, 255, 1) -> (1, 254, 1)
    default: return colour;
    }
}
static_assert(couleurTraceSure(16777215) == 16777214);
static_assert(couleurTraceSure(255) == 254);
