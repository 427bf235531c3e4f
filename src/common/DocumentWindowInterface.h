#pragma once

#include "pictures/Colours.h"

#include <QString>

struct WorkLayerSource;

// What the main window asks of the active document window. The document window
// implements it; the main window finds it as the widget of the MDI area's active
// sub-window.
class DocumentWindowInterface {
public:
    virtual ~DocumentWindowInterface() = default;

    // Colour of the panel behind the document's picture (ScriM): 14412528 while
    // no module is open, 13882302 while one is.
    virtual void setPanelColour(ColorRef colour) = 0;
    // Redraws the document as it is shown.
    virtual void redraw() = 0;
    // The general filter's settings: the profile row (cbNPHG) and the strength
    // item (cbAPHG); the pictures are then recomposed (RecomposerImages).
    virtual void applyGeneralFilter(int profileIndex, int strengthIndex) = 0;
    // The mouse of the drawing surface. Detached: the popup menus of the
    // background image ImFond and of the layer panel pnav are removed and
    // ImFond's press, move and release handlers unbound. Attached again: ImFond
    // gets the popup ImPP, pnav the popup PopImages, the handlers FOND_MDown,
    // FOND_MMove and FOND_MUp and the default cursor.
    virtual void setMouseAttached(bool attached) = 0;
    // The current layer as the work pictures need it; false without one (the
    // document model gives it: currentLayerForWork in document/WorkLayer.h).
    virtual bool currentLayerForWork(WorkLayerSource& layer) const = 0;
    // The document's blazon (TexteBlason); a new blazon marks the document
    // modified (Modifie). A window without a document has none and keeps none.
    virtual QString TexteBlason() const { return {}; }
    virtual void changeTexteBlason(const QString& /*blazon*/) {}
};
