#pragma once

#include <QStringList>

#include <functional>

// The vector editor's entry points that the window's handlers call: the redraw
// of its view (traces, and the grid when ckacg is checked), of its grid, a
// history step, the refresh of its drawing surface and trace selection, its own
// cancel of the file panel and the state flag that calls for it, the path of the
// drawing waiting for a name, its page laid out again for the window's size.
struct AreaHooks {
    std::function<void()> V_RafraichirVue;
    std::function<void()> V_DessinerGrille;
    std::function<void(int operation, bool record)> V_EnregEtape;
    std::function<void()> refreshEditorSurface;
    std::function<void()> editorOwnCancel;
    std::function<bool()> editorStateFlag;
    std::function<QString()> pendingDrawingPath;
    std::function<void()> V_FormResize;

    // The names of the entries left unset.
    QStringList unsetHooks() const;
};
