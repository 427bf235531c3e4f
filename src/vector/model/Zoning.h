#pragma once

#include "pictures/Colours.h"
#include "records/DrawingRecords.h"
#include "records/ElementList.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

// Zoning of a drawing: the drawing rendered as plain lines on white, the
// clicked zones painted red (transparent) or white again (opaque). What is
// kept is the list of clicks in drawing units from the point the drawing is
// saved about (its origin once saved), which is the centre the layer render of
// a document measures clicks from: a zone made here is the zone a document
// shows. Free of widgets.
namespace zoning {

inline constexpr int kMarge = 5;            // pixels around the drawing
inline constexpr int kModeTransparence = 1700;
inline constexpr int kModeOpacite = 1701;
inline constexpr int kCurseurTransparence = 83;
inline constexpr int kCurseurOpacite = 84;

// The frame of the drawing in drawing units: the point it is saved about and
// its sides.
struct CadreZonage {
    PointS centre;
    float largeur = 0;
    float hauteur = 0;
};

// Where the zone image lies in its panel and its scale (pixels per drawing unit).
struct Disposition {
    QRect image;
    float echelle = 1;
};

// The zone image inside a panel of `panel` pixels: it fills the panel less 100
// pixels along the axis on which the drawing (enlarged by the margin) is
// relatively larger, keeps the drawing's proportions on the other and is
// centred there. The scale fits the drawing less the margin on both axes;
// sides count as at least one unit, so that a flat drawing (one horizontal
// line) still has a scale that keeps it inside the picture.
Disposition disposer(QSize panel, const CadreZonage& frame);

// The line colour of the zone images: the plain-view colour, never pure
// white, pure red or the fill marker (1, 255, 1) (each its nearest neighbour).
ColorRef couleurTraits(ColorRef plainViewColour);

// The zone images while zoning is open.
struct Zonage {
    QImage vierge;       // the rendering as it was drawn
    QImage remplissage;  // receives the fills
    std::vector<std::uint8_t> masque; // 100 where a click may land, 0 on a line
    float echelle = 1;
    ColorRef couleurTrait = 0;

    bool isNull() const { return remplissage.isNull(); }
    int largeur() const { return remplissage.width(); }
    int hauteur() const { return remplissage.height(); }
};

// Renders the traces (drawing points) as 1-pixel lines of the line colour on
// white into a picture of `size`, the frame's centre at the picture's centre,
// at the scale; computes the mask. Null pictures when the size is refused.
Zonage preparer(const Tracet& traces, const CadreZonage& frame, QSize size, float scale, ColorRef lineColour);

// The mask from the fill picture: 0 on the line colour, 100 elsewhere.
void calculerMasque(Zonage& zones);

// The opening click: opaque, 7 drawing units inside the top-left corner.
UnClic clicInitial(const Zonage& zones);

// A click at pixel `at` with the tool mode: outside the picture, on a line or
// with no zoning tool chosen nothing is recorded (false). Transparence fills
// the white surface there red and records a transparent click; Opacité fills
// the red surface white and records an opaque click. The mask follows.
bool cliquer(Zonage& zones, LesClics& clicks, QPoint at, int mode);

// V_RejouerZonage: the fill picture made from the rendering again, then each
// click replayed in order; the mask follows.
void V_RejouerZonage(Zonage& zones, const LesClics& clicks);

} // namespace zoning
