#pragma once

class DocumentKeyCommands;
class QWidget;

// The vector editor's commands of the keys with Ctrl, and Delete.
class EditorKeyCommands {
public:
    virtual ~EditorKeyCommands() = default;
    // Parametric transformation, every trace selected, undo, redo, cut, copy, paste.
    virtual void V_TF10_TransfParam() = 0;
    virtual void V_TR03_TtSelect() = 0;
    virtual void V_ED01_Annuler() = 0;
    virtual void V_ED02_Refaire() = 0;
    virtual void V_ED03_Couper() = 0;
    virtual void V_ED04_Copier() = 0;
    virtual void V_ED05_Coller() = 0;
    // Delete released: the selected traces or points deleted.
    virtual void V_SupprimerSelection() = 0;
};

// What the vector editor's moves without the mouse ask: the arrows, the wheel,
// the space bar and the modifier keys.
class EditorKeyMoves {
public:
    virtual ~EditorKeyMoves() = default;
    // Its zoom factor, and whether a free transformation is under way.
    virtual double editorZoom() const = 0;
    virtual bool editorTransforming() const = 0;
    // The arrows: the selection moved by the offset; during a free
    // transformation the copy of the traces it starts from is kept again; the
    // traces are then recomputed (the selection's working copy, its anchors).
    virtual void V_DeplacerAuClavier(double dx, double dy) = 0;
    virtual void V_SauverCopieTraces() = 0;
    virtual void V_RecalculerTraces() = 0;
    // The space bar's hand cursor on the drawing surface (true), or the one
    // before; Shift, Caps Lock, Ctrl or Alt pressed (true) or released.
    virtual void handCursor(bool hand) = 0;
    virtual void modifierChanged(int key, bool down) = 0;
    // The wheel: the whole drawing moved (drawing units), and the surface the
    // wheel moves it over (the editor's canvas; null before the editor's page
    // is made).
    virtual void moveDrawing(int dx, int dy) = 0;
    virtual QWidget* drawingSurface() const = 0;
};

// What the main window's keys act on (MainKeyboard::setTargets): the vector
// editor's commands and moves while it has the keys, the document key commands
// otherwise, and the pages the window shows.
class KeyTargets : public EditorKeyCommands, public EditorKeyMoves {
public:

    // True while the vector editor has the keys (ModeVectoriel).
    virtual bool vectorMode() const = 0;
    // Escape: the page shown is left by its own close or cancel; false when no
    // page was left (the key then goes on to the focused control).
    virtual bool leavePage() = 0;
    // True while the file panel's page shows (GestionVisible): Delete is then
    // the panel's.
    virtual bool managementShown() const = 0;
    // The document key commands (the active documents' host).
    virtual DocumentKeyCommands& documentKeys() = 0;
};
