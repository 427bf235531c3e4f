#pragma once

#include "records/ElementList.h"
#include "pictures/Colours.h"

#include <QPoint>
#include <QString>

// The tool modes of the colouring tool (ModeCouleur).
namespace colourmodes {
inline constexpr int kPipette = 599;
inline constexpr int kColour = 600;
inline constexpr int kTincture = 601;
inline constexpr int kSeme = 603;
inline constexpr int kTransparent = 700;
inline constexpr int kOpaque = 701;
} // namespace colourmodes

// The state of the colouring tool, one set for the whole program.
struct ColouringState {
    int ModeCouleur = colourmodes::kTincture;
    QPoint PointClic;                // the click in layer pixels
    PixelRGB CouleurCliquee;         // working line picture under the click
    PixelRGB CouleurCliqueeTraits;   // reference line picture under the click
    int ToleranceZone = 10;          // 0..20
    bool ToutesZones = true;         // "Ensemble"
    bool contourGrise = false;       // "Contour grisé"
    int IndexEmail = 0;              // the tincture chosen on the board
    QString FichierEmail;            // its picture, full path
    int LumiereEmail = 0;            // -100..100, even
    int ContrasteEmail = 0;
    QString CheminSeme;              // the semé chosen, full path
    int LumiereSeme = 0;
    int ContrasteSeme = 0;
    // The layer being coloured, -1 while the tool is closed.
    int ImageColoree = -1;
};

// What the tool needs to know of the layer it colours.
struct ColouredLayerFacts {
    int index = -1;
    bool kindIn = false; // kind "in" (made by the program)
    bool vector = false; // carries a vector drawing
};
