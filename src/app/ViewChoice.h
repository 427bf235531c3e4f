#pragma once

#include <functional>

class DocumentWindowInterface;

// The view chosen in the view selector (ANEX_ChoixVue): the selector's button
// follows, the display takes the view, and an open document is shown again by
// whoever draws it now: the drawing module's overlays, the colouring module's
// display, or the document window itself.
struct ViewChoice {
    std::function<void(int view)> checkViewButton; // "rb" + (view + 1) of tsxc_rgTyp
    std::function<void(int view)> setDisplayView;
    std::function<DocumentWindowInterface*()> activeDocument;
    std::function<int()> currentModule;             // ModuleCourant
    std::function<void()> showDrawingOverlays;      // module 3
    std::function<void()> recomposeColouring;       // module 7

    void ANEX_ChoixVue(int view) const;
};
