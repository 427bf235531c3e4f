/*
 * Passes a chosen view through the hooks: the button and display follow, then an active document
 * is shown again. No module hook gives -1, which falls to the window's redraw.
 */
#include "ViewChoice.h"

#include "common/DocumentWindowInterface.h"

namespace {

constexpr int kDrawingModule = 3;
constexpr int kColouringModule = 7;

} // namespace

void ViewChoice::ANEX_ChoixVue(int view) const
{
    if (checkViewButton)
        checkViewButton(view);
    if (setDisplayView)
        setDisplayView(view);
    DocumentWindowInterface* document = activeDocument ? activeDocument() : nullptr;
    if (!document)
        return;
    // Module 3 and module 7 draw the document themselves, so the window's own redraw is left out
    // for them.
    const int module = currentModule ? currentModule() : -1;
    if (module == kDrawingModule) {
        if (showDrawingOverlays)
            showDrawingOverlays();
    } else if (module == kColouringModule) {
        if (recomposeColouring)
            recomposeColouring();
    } else {
        document->redraw();
    }
}
