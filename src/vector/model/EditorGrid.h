#pragma once

#include "pictures/Colours.h"

#include <QImage>

// The editor's grid (V_DessinerGrille), painted over the displayed picture.
struct EditorGridSettings {
    int step = 100;          // drawing units between two lines (cbDQP)
    int subdivisions = 1;    // lines per step (cbSUS)
    float zoom = 1.0f;
    bool showSubdivisions = false;
    ColorRef colour = 14277043;        // lines of whole steps
    ColorRef subdivisionColour = 16580063;
    static constexpr ColorRef kAxisColour = 9276743;
    bool operator==(const EditorGridSettings&) const = default;
};

// Lines d = step × zoom / subdivisions pixels apart on both sides of the
// picture's centre (its integer half size): every subdivision-th line in the
// grid colour, the others only when subdivisions are shown, in their colour;
// then the two axes through the centre, 2 pixels wide. A line that rounds onto a
// line already drawn is not drawn again. Nothing when the spacing is below one
// pixel or a setting is not above 0.
void V_DessinerGrille(QImage& picture, const EditorGridSettings& settings);
