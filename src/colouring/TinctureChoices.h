#pragma once

class QComboBox;
class PictureBox;

// A motif combo of a drawing page and the sample beside it.
struct TinctureChoice {
    QComboBox* combo = nullptr;
    PictureBox* sample = nullptr;
};

// The motif combos other areas own that colouring fills with the plain
// tinctures of the palette shown; the window hands them over when it binds
// colouring. A choice whose page is not built yet has no combo.
class TinctureChoices {
public:
    virtual ~TinctureChoices() = default;
    // The layer panel's tsxh_cbMotif and its sample imgbtOK.
    virtual TinctureChoice layerPanelChoice() const = 0;
    // The editor's text panel's tsxh_cbMotifV and its sample imgVtgMotif.
    virtual TinctureChoice textPanelChoice() const = 0;
};
