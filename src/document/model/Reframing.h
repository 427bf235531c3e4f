#pragma once

#include "document/model/Layer.h"
#include "pictures/Pixels.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Changing the frame of a picture: the fringe of background around its content,
// the four borders the user moves, and their application to a layer or to the
// whole document. Pictures are walked on row pointers.

// The key colours of reframing: an image's background (and the fill of the
// transparent pixels a reframe adds) is pure red; a document is shown on white.
inline constexpr PixelRGB kCleImage = CouleursCles::red;
inline constexpr PixelRGB kCleDocument = CouleursCles::white;

// Counts of background rows or columns on each side.
struct Frange {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(const Frange&, const Frange&) = default;
};

// The fringe of the picture: on each side the background rows or columns (pixels
// equal to the key) less one, so that one line of background stays; 0 on every
// side for a picture with no content.
Frange DetecterFrange(const QImage& picture, PixelRGB key);
// The picture cut to its fringe; `found` receives the fringe when given.
QImage RognerFrange(const QImage& picture, PixelRGB key, Frange* found = nullptr);

// The four border increments: a positive top or left removes pixels, a positive
// bottom or right adds them.
struct Bords {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(const Bords&, const Bords&) = default;
};

// The borders that keep `margin` pixels around the content of a fringe.
Bords bordsDepuisFrange(const Frange& fringe, int margin);
// The size after reframing (may be 0 or less: callers check it).
QSize tailleApresRecadrage(QSize size, const Bords& borders);

// Where the reframing guides lie on the displayed picture, in its pixels: the
// moving borders (top, bottom, left, right) and the present ones, for a frame
// (the document at (0, 0), or a layer at its position) shown at `scale`.
struct GuidesRecadrage {
    int top = 0, bottom = 0, left = 0, right = 0;
    int presentTop = 0, presentBottom = 0, presentLeft = 0, presentRight = 0;
    friend bool operator==(const GuidesRecadrage&, const GuidesRecadrage&) = default;
};
GuidesRecadrage guidesRecadrage(const QRect& frame, const Bords& borders, double scale);

// The picture drawn at (dx, dy) into a new picture of the size filled with the
// colour; null when the size is not a picture's.
QImage decalerImage(const QImage& picture, QSize size, int dx, int dy, PixelRGB fill);
// The mask moved the same way; the bytes added take `fill`, the others keep
// their opacity exactly.
Trans decalerMasque(const Trans& mask, QSize size, int dx, int dy, std::uint8_t fill);

// Applies the borders to a layer: its pictures (working, at and outline) and its
// mask move by (-left, -top) into the new size, added pixels white and opaque
// when `opaque`, else red and transparent; the layer's position moves back so
// that its content keeps its place. False, the layer unchanged, when the new size
// is not a picture's.
bool RecadrerCalque(Insv& layer, const Bords& borders, bool opaque, QString* error = nullptr);
// Cuts a layer to its content (image key): its pictures and mask lose the fringe
// and the layer moves by the removed left and top. False, unchanged, when there
// is no picture.
bool RecadrerCalqueAuto(Insv& layer, Frange* removed = nullptr);
// Applies the borders to a document's layers: the background takes the new size
// (added pixels red and transparent) and every other layer moves by (dx, dy).
// False, nothing changed, when the new size is not a picture's.
bool RecadrerCalquesDocument(TInsv& layers, QSize& documentSize, const Bords& borders,
                             QString* error = nullptr);
