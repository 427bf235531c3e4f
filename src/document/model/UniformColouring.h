#pragma once

#include "document/model/Layer.h"

#include "pictures/Colours.h"

#include <QImage>
#include <QString>

class Document;

// The colours the colouring area marks zones with: the background of the zone
// picture, the zone found and the outline colour of drawn layers.
struct ColouringColours {
    PixelRGB fond = CouleursCles::black;
    PixelRGB zone = CouleursCles::zoneMarker;
    PixelRGB trace = CouleursCles::black;
};

// Colours a layer's picture uniformly with a tincture picture (PaverImage): the
// tincture is tiled from the top-left corner over the whole picture. The zone
// coloured is, for a program-made layer ("in"), every place where the outline
// picture `sv` differs from the background colour, for any other layer every
// place where it equals the outline colour; places of mask 0 are left alone.
// There, a white sv pixel takes the tincture pixel; a pure red one, a grey-blue
// one (three non-zero components, green = blue, red different) or one of the
// background colour keeps the picture's colour; any other takes sv x tincture /
// 255 per component (the multiply blend), so shading drawn in the outline
// survives the colouring.
//
// `picture`, `sv` and `mask` have the layer's size (sv and mask may be smaller:
// places outside them are left alone). One pass over the rows: O(width x height).
void PaverImage(QImage& picture, const QImage& sv, const Trans& mask, const QImage& tincture,
                bool programMade, const ColouringColours& colours);

// True when PaverImage with these pictures and colours would colour at least one
// place (whatever the tincture): false for a picture from outside whose outline
// holds the outline colour only where it is also the background colour, for a
// layer wholly transparent, or one whose outline holds only the colours kept.
bool canColourEvenly(const QImage& picture, const QImage& sv, const Trans& mask, bool programMade,
                     const ColouringColours& colours);
// The same for a layer's own pictures and kind (its drawing, if any, aside).
bool canColourEvenly(const Insv& layer, const ColouringColours& colours);

// Colours layer n of the document so and rewrites its cl and at work files (its
// at picture takes the result too; the mask is untouched). False with the reason
// when n is not a layer, the tincture is empty or a file cannot be written.
bool PaverImage(Document& doc, int n, const QImage& tincture, const ColouringColours& colours,
                QString* error = nullptr);
