#pragma once

#include <Qt>

// The modifier keys held, as the program's key handlers saw them pressed and
// released: the one record the editor's tools, the document windows and the
// main window's keys read. Each reader makes its own step of it (the editor
// counts Caps Lock as Shift, the documents do not). A window that loses the
// keys releases them all: their releases happen elsewhere and never come.
class HeldKeys {
public:
    // A key pressed or released; true when it is one of the keys kept (Shift,
    // Caps Lock, Ctrl, Alt). Any other key changes nothing.
    bool press(int key) { return set(key, true); }
    bool release(int key) { return set(key, false); }
    void releaseAll() { m_shift = m_capsLock = m_ctrl = m_alt = false; }

    bool shift() const { return m_shift; }
    bool capsLock() const { return m_capsLock; }
    bool ctrl() const { return m_ctrl; }
    bool alt() const { return m_alt; }
    // Shift or Caps Lock: what the editor's moves and tools read as Shift.
    bool shiftOrCapsLock() const { return m_shift || m_capsLock; }

    static bool isKept(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_CapsLock || key == Qt::Key_Control || key == Qt::Key_Alt;
    }

private:
    bool set(int key, bool down)
    {
        switch (key) {
        case Qt::Key_Shift: m_shift = down; return true;
        case Qt::Key_CapsLock: m_capsLock = down; return true;
        case Qt::Key_Control: m_ctrl = down; return true;
        case Qt::Key_Alt: m_alt = down; return true;
        default: return false;
        }
    }

    bool m_shift = false;
    bool m_capsLock = false;
    bool m_ctrl = false;
    bool m_alt = false;
};
