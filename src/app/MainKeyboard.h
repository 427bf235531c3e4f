#pragma once

#include <QPoint>

#include <functional>

// The main window's keys, seen before the focused control: the global
// shortcuts of the vector editor and of document mode, the step factors that
// Shift (or Caps Lock), Ctrl and Alt give the editor's moves, and the wheel of
// the editor. Every operation is an entry point of its area; an unset one is
// skipped.
class MainKeyboard {
public:
    struct Key {
        int key = 0;               // Qt::Key
        bool shift = false, ctrl = false, alt = false;
        bool autoRepeat = false;
        // The focus is in a text field of the main window (an edit, a memo, a
        // spin box): editing keys then act on the text only.
        bool focusInText = false;
        // The focus is in a memo or an edit other than the editor's edTemp.
        bool focusInEditOrMemo = false;
    };

    // Vector editor entry points.
    struct Editor {
        std::function<double()> zoom; // the editor's zoom factor (1 when unset)
        std::function<bool()> transforming;
        std::function<bool()> keyLocked;
        std::function<void()> V_TF10_TransfParam, V_TR03_TtSelect, V_ED01_Annuler, V_ED02_Refaire,
            V_ED03_Couper, V_ED04_Copier, V_ED05_Coller, V_SupprimerSelection, V_SauverCopieTraces,
            V_RecalculerTraces;
        std::function<void(double dx, double dy)> V_DeplacerAuClavier;
        std::function<void(bool hand)> handCursor; // the space bar's hand cursor on imDV, or the one before
        std::function<void()> modifiersChanged;    // Shift, Ctrl or Alt pressed or released
        // The whole drawing moved by the wheel (editor pixels).
        std::function<void(int dx, int dy)> moveDrawing;
    } editor;

    // Document mode entry points, and the document windows' key factors reset.
    struct Documents {
        std::function<void()> TR05_TrsfParam, OP02_Colorer, OP01_Dessiner, ED01_CouperInterne, ED02_CopierInterne,
            ED03_CollerInterne;
        std::function<void(int key)> releaseFactor;
    } documents;

    std::function<bool()> vectorMode;      // ModeVectoriel
    // Escape: the page shown is left by its own close or cancel; false when no
    // page was left (the key then goes on to the focused control).
    std::function<bool()> leavePage;
    std::function<bool()> managementShown; // GestionVisible

    // TFP.FormKeyDown: true when the key was taken (the focused control does not
    // see it).
    bool FormKeyDown(const Key& key);
    // TFP.FormKeyUp.
    void FormKeyUp(const Key& key);
    // TFP.FormMouseWheel over imDV of that width: true when handled.
    bool FormMouseWheel(int delta, QPoint pointer, int surfaceWidth);

    int FacteurMaj = 1, FacteurCtrl = 1, FacteurAlt = 1;
    bool wheelRunning = false;

private:
    double step() const;
    bool inVectorMode() const { return vectorMode && vectorMode(); }
};
