#pragma once
// The numeric transformation typed in the transformation panel: which groups
// are ticked and their values, read when the panel is applied.
#include <cstdint>

struct TransfParam {
    bool position = false;    // place corner 1 at (X, Y)
    bool deplacement = false; // shift by (Dx, Dy)
    bool dimensions = false;  // resize to Largeur x Hauteur about the centre
    bool echelle = false;     // scale by Sx %, Sy % about the centre
    bool rotation = false;    // turn by Angle degrees about the centre
    float X = 0.0f;           // drawing position of corner 1
    float Y = 0.0f;
    std::int32_t Dx = 0;
    std::int32_t Dy = 0;
    std::int32_t Largeur = 1;
    std::int32_t Hauteur = 1;
    std::int32_t Sx = 100;
    std::int32_t Sy = 100;
    float Angle = 0.0f; // degrees

    bool demandee() const { return position || deplacement || dimensions || echelle || rotation; }
};
