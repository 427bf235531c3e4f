#pragma once

#include "pictures/Colours.h"
#include "records/ElementList.h"

#include <QPoint>
#include <QString>

struct WorkBitmaps;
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
    // document model gives it: currentLayerForWork in document/model/WorkLayer.h).
    virtual bool currentLayerForWork(WorkLayerSource& layer) const = 0;
    // The document's blazon (TexteBlason); a new blazon marks the document
    // modified (Modifie). A window without a document has none and keeps none.
    virtual QString TexteBlason() const { return {}; }
    virtual void changeTexteBlason(const QString& /*blazon*/) {}

    // ---- a module working on a layer (the colouring tool) ----------------------
    // The colour of the display picture at a document point (black outside).
    virtual PixelRGB displayColourAt(QPoint /*documentPoint*/) const { return {}; }
    // The display recomposed with the module's work pictures in place of the
    // layer under work, which gets a dotted frame (RecomposerAffichage); work
    // empty: the frame goes and the display is recomposed from the layers.
    virtual void showModuleWork(int /*module*/, const WorkBitmaps& /*work*/) {}
    // The colouring of layer `index` written into the document (see
    // commitColouring); false, nothing changed, with the reason.
    virtual bool commitColouring(int /*index*/, const WorkBitmaps& /*work*/, const LesClics& /*clicks*/,
                                 void (*/*prune*/)(LesClics&), QString* error)
    {
        if (error)
            *error = QStringLiteral("no document");
        return false;
    }
    // The display shows the tool of that cursor number.
    virtual void setToolCursorNumber(int /*number*/) {}
};
