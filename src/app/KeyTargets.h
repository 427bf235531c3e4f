#pragma once

class QWidget;

// What the main window's keys act on (MainKeyboard::setTargets): the vector
// editor's commands while it has the keys, the document commands otherwise,
// and the pages the window shows.
class KeyTargets {
public:
    virtual ~KeyTargets() = default;

    // True while the vector editor has the keys (ModeVectoriel).
    virtual bool vectorMode() const = 0;
    // Escape: the page shown is left by its own close or cancel; false when no
    // page was left (the key then goes on to the focused control).
    virtual bool leavePage() = 0;
    // True while the file panel's page shows (GestionVisible): Delete is then
    // the panel's.
    virtual bool managementShown() const = 0;

    // ---- the vector editor ------------------------------------------------------
    // Its zoom factor, and whether a free transformation is under way.
    virtual double editorZoom() const = 0;
    virtual bool editorTransforming() const = 0;
    // The shortcuts with Ctrl: parametric transformation, every trace
    // selected, undo, redo, cut, copy, paste.
    virtual void V_TF10_TransfParam() = 0;
    virtual void V_TR03_TtSelect() = 0;
    virtual void V_ED01_Annuler() = 0;
    virtual void V_ED02_Refaire() = 0;
    virtual void V_ED03_Couper() = 0;
    virtual void V_ED04_Copier() = 0;
    virtual void V_ED05_Coller() = 0;
    // Delete released: the selected traces or points deleted.
    virtual void V_SupprimerSelection() = 0;
    // The arrows: the selection moved by the offset; during a free
    // transformation the copy of the traces it starts from is kept again; the
    // traces are then recomputed (the selection's working copy, its anchors).
    virtual void V_DeplacerAuClavier(double dx, double dy) = 0;
    virtual void V_SauverCopieTraces() = 0;
    virtual void V_RecalculerTraces() = 0;
    // The space bar's hand cursor on the drawing surface (true), or the one
    // before; Shift, Ctrl or Alt pressed or released.
    virtual void handCursor(bool hand) = 0;
    virtual void modifiersChanged() = 0;
    // The wheel: the whole drawing moved (drawing units), and the surface the
    // wheel moves it over (the editor's canvas; null before the editor's page
    // is made).
    virtual void moveDrawing(int dx, int dy) = 0;
    virtual QWidget* drawingSurface() const = 0;

    // ---- the documents ----------------------------------------------------------
    // The shortcuts with Ctrl: parametric transformation, colouring, drawing
    // module, and the internal cut, copy and paste.
    virtual void TR05_TrsfParam() = 0;
    virtual void OP02_Colorer() = 0;
    virtual void OP01_Dessiner() = 0;
    virtual void ED01_CouperInterne() = 0;
    virtual void ED02_CopierInterne() = 0;
    virtual void ED03_CollerInterne() = 0;
    // Shift or Ctrl released outside the document windows: the document
    // windows' step factor of that key back to 1.
    virtual void releaseFactor(int key) = 0;
};
