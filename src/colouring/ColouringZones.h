#pragma once

#include "pictures/FloodFill.h"
#include "pictures/Pixels.h"

#include <QImage>
#include <QPoint>

// The zones of the colouring tool and how they are painted. Free functions over
// the work pictures of the layer being coloured (all Format_RGB32 and of the
// layer's size); no widget. A zone is a list of row spans (floodfill::Spans):
// the zone-finding rules are tested while the fill scans, so no zone picture is
// made per click.

// What decides a zone bounded by drawing lines (MarquerZoneTraits).
struct LineZoneRule {
    bool allZones = false;    // "Ensemble": every matching pixel, connected or not
    bool greyOutline = false; // "Contour grisé"
    bool kindIn = false;      // the layer's kind is "in"
    PixelRGB clicked;         // CouleurCliquee: the working line picture under the click
};

// The zone of a tincture, colour or semé click at `at` on the reference line
// picture. Light pixel: all of red, green, blue > 128; grey: red = green = blue
// > 20; near-black: all three < 9.
// One zone (allZones off), 4-connected to the click:
//  - grisé off: the pixels that are not lines (lines are the clicked colour when
//    it is not white, black, red, near-black), so lines bound the zone and
//    anti-aliased pixels join it;
//  - grisé on: light and grey pixels count as white; kind "in" takes the white
//    region, other kinds the region of the colour the click lands on once light
//    and grey pixels count as white (a light clicked colour still finds its zone);
// All zones: kind "in", every non-black pixel; other kinds, grisé off, every
// pixel neither black nor red; grisé on, every pixel of the clicked colour.
floodfill::Spans MarquerZoneTraits(const QImage& referenceLines, QPoint at, const LineZoneRule& rule);

// The zone of a transparency or opacity click (MarquerZoneClic): the pixels of
// the reference line picture whose colour is within `tolerance` (CouleursProches)
// of the reference colour under the click; one zone also takes the pixels of the
// working line colour under the click (`clicked`), 4-connected to the click.
floodfill::Spans MarquerZoneClic(const QImage& referenceLines, QPoint at, PixelRGB clicked, int tolerance,
                                 bool allZones);

// How the pixels of a zone take a colour.
struct PaintRule {
    bool vector = false;      // the layer has a vector drawing
    bool greyOutline = false; // "Contour grisé"
    bool kindIn = false;
    PixelRGB clicked;         // CouleurCliquee
};

// Paints the zone into the coloured picture D, reading the working line picture
// L; the colour c is `plain`, or the motif picture's pixel at the same place when
// `motif` is given (it must be at least the pictures' size):
//  - a vector layer: D := c where L is white;
//  - grisé on, kind "in": D := c where L is white; else, where L is neither pure
//    red, nor of the green = blue tint, nor black, D := MelangerCouleurs(L, c);
//  - grisé on, other kinds: D := c where L is the clicked colour;
//  - grisé off: D := c where L is the clicked colour; else, where L is neither
//    pure red, nor of the green = blue tint, nor black, D := MultiplierCouleurs(L, c).
void paintZone(const floodfill::Spans& zone, QImage& coloured, const QImage& workingLines, const PaintRule& rule,
               PixelRGB plain, const QImage* motif);

// Transparency (opaque false): mask 0, the coloured and working line pictures
// red. Opacity: mask 100, both white.
void setZoneOpacity(const floodfill::Spans& zone, bool opaque, QImage& coloured, QImage& workingLines, Trans& mask);
