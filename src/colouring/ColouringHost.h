#pragma once

#include <QString>

class QComboBox;
class PictureBox;

// A motif combo of a drawing page and the sample beside it.
struct TinctureChoice {
    QComboBox* combo = nullptr;
    PictureBox* sample = nullptr;
};

// What the colouring area asks of the main window and of the areas beside it,
// given to the area once the window is built (ColouringArea::setHost).
class ColouringHost {
public:
    virtual ~ColouringHost() = default;

    // The colouring page (module page 7) and the palettes page (page 2 of
    // pgGESTION) built and placed by the window, the first time they are asked for.
    virtual void buildColouringPage() = 0;
    virtual void buildPalettePage() = 0;
    // The layer rows rebuilt (a module open disables the background's row).
    virtual void refreshLayerRows() = 0;
    // Vector layer `index`, when it is the current one, rendered again from its
    // drawing and element list (false with the reason when it cannot be).
    virtual bool rerenderVectorLayer(int index, QString* error) = 0;
    // The whole document fitted to its window.
    virtual void fitView() = 0;
    // Told after the filters panel's "Valider" checked ckFilt3D without its handler.
    virtual void shown3DChanged() = 0;
    // The batch macros and the file panel: the macro kind whose procedure
    // operation 190 shows (set before the panel is laid out); the folder the
    // panel shows, the documents of a run; the panel's file paths and its board
    // read again after a run; the panel out of use while a run rewrites the
    // folder (false), and usable again (true).
    virtual void setMacroKind(int kind) = 0;
    virtual QString folder() const = 0;
    virtual void refreshFolder() = 0;
    virtual void setFolderPanelEnabled(bool enabled) = 0;
    // The motif combos of the other areas' pages that colouring fills with the
    // plain tinctures of the palette shown. A choice whose page is not built
    // yet has no combo.
    // The layer list below the module page steps aside (true) while the semé
    // editor shows, which works on no layer: the editor's work picture takes
    // the column's height; false brings it back.
    virtual void layerListAside(bool aside) = 0;
    // The layer panel's tsxh_cbMotif and its sample imgbtOK.
    virtual TinctureChoice layerPanelChoice() const = 0;
    // The editor's text panel's tsxh_cbMotifV and its sample imgVtgMotif.
    virtual TinctureChoice textPanelChoice() const = 0;
};
