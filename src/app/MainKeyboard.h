#pragma once

#include <QPoint>
#include <QStringList>

#include <memory>

class HeldKeys;
class KeyTargets;
class QWidget;

// The main window's keys, seen before the focused control: the global
// shortcuts of the vector editor and of document mode, the modifiers held (kept
// in the program's one record of them, HeldKeys) and the step factors they give
// the editor's moves, and the wheel of the editor. What the keys act on is given
// once the window is built.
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

    explicit MainKeyboard(HeldKeys& keys);
    ~MainKeyboard();

    // What the keys act on (KeyTargets.h); until then they act on nothing.
    void setTargets(std::unique_ptr<KeyTargets> targets);
    // "KeyTargets" while none was given.
    QStringList missingSeams() const;

    // TFP.FormKeyDown: true when the key was taken (the focused control does not
    // see it).
    bool FormKeyDown(const Key& key);
    // TFP.FormKeyUp.
    void FormKeyUp(const Key& key);
    // TFP.FormMouseWheel over imDV of that width: true when handled.
    bool FormMouseWheel(int delta, QPoint pointer, int surfaceWidth);
    // The surface the wheel moves the drawing over (the editor's canvas), null
    // while there is none.
    QWidget* wheelSurface() const;
    // The window lost the keys (another window or the desktop took them): a
    // modifier released there is never seen, so the editor's steps hold none.
    void releaseHeldKeys();

    // The factors of the editor's steps: 5 while Shift (or Caps Lock), Ctrl,
    // Alt is held, else 1.
    int shiftFactor() const;
    int ctrlFactor() const;
    int altFactor() const;
    bool wheelRunning = false;

private:
    double step() const;
    double zoom() const;

    HeldKeys& m_keys;
    std::unique_ptr<KeyTargets> m_targets;
};
