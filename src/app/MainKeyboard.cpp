/*
 * Turns keys and wheel turns, seen before the focused control, into commands through a KeyTargets
 * object; until setTargets gives the window's own, a placeholder that acts on nothing stands in.
 * In vector mode FormKeyDown runs the editor's Ctrl shortcuts, records modifiers in the shared
 * HeldKeys, shows the hand cursor for Space and moves the selection with the arrows by a step that
 * held modifiers and zoom scale. Out of vector mode only Ctrl document shortcuts run. FormKeyUp
 * releases modifiers, ends the hand cursor or deletes the selection, and FormMouseWheel moves the
 * drawing over the editor's canvas.
 */
#include "MainKeyboard.h"

#include "KeyTargets.h"

#include "common/HeldKeys.h"
#include "document/window/DocumentKeyCommands.h"

#include <qnamespace.h>

#include <cmath>

namespace {

// Each held modifier multiplies a step by this; Shift and Ctrl together give 25.
constexpr int kHeldFactor = 5;
// The wheel's move before the Shift and Alt factors and the zoom divide it.
constexpr int kWheelStep = 10;
// Distance from either side of the surface within which the wheel moves the drawing sideways.
constexpr int kWheelEdge = 100;

// Document keys that act on nothing.
class NoDocumentKeys final : public DocumentKeyCommands {
public:
    void TR05_TrsfParam() override {}
    void OP02_Colorer() override {}
    void OP01_Dessiner() override {}
    void ED01_CouperInterne() override {}
    void ED02_CopierInterne() override {}
    void ED03_CollerInterne() override {}
    void HS02_VuePrecedente() override {}
};

// Keys that act on nothing: no page, no editor, no document.
class NoTargets final : public KeyTargets {
public:
    bool vectorMode() const override { return false; }
    bool leavePage() override { return false; }
    bool managementShown() const override { return false; }
    double editorZoom() const override { return 1.0; }
    bool editorTransforming() const override { return false; }
    void V_TF10_TransfParam() override {}
    void V_TR03_TtSelect() override {}
    void V_ED01_Annuler() override {}
    void V_ED02_Refaire() override {}
    void V_ED03_Couper() override {}
    void V_ED04_Copier() override {}
    void V_ED05_Coller() override {}
    void V_SupprimerSelection() override {}
    void V_DeplacerAuClavier(double, double) override {}
    void V_SauverCopieTraces() override {}
    void V_RecalculerTraces() override {}
    void handCursor(bool) override {}
    void modifierChanged(int, bool) override {}
    void moveDrawing(int, int) override {}
    QWidget* drawingSurface() const override { return nullptr; }
    DocumentKeyCommands& documentKeys() override { return m_documents; }

private:
    NoDocumentKeys m_documents;
};

bool isArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

using Command = void (EditorKeyCommands::*)();

// The editor's shortcut of Ctrl and that key, none for another key. With
// Shift, Z redoes as Q does.
Command editorShortcut(int key, bool shift)
{
    switch (key) {
    case Qt::Key_T: return &EditorKeyCommands::V_TF10_TransfParam;
    case Qt::Key_A: return &EditorKeyCommands::V_TR03_TtSelect;
    case Qt::Key_Z: return shift ? &EditorKeyCommands::V_ED02_Refaire : &EditorKeyCommands::V_ED01_Annuler;
    case Qt::Key_Q: return &EditorKeyCommands::V_ED02_Refaire;
    case Qt::Key_X: return &EditorKeyCommands::V_ED03_Couper;
    case Qt::Key_C: return &EditorKeyCommands::V_ED04_Copier;
    case Qt::Key_V: return &EditorKeyCommands::V_ED05_Coller;
    default: return nullptr;
    }
}

} // namespace

// Starting with the placeholder means every call through m_targets has an object, and missingSeams
// can report that none was given.
MainKeyboard::MainKeyboard(HeldKeys& keys) : m_keys(keys), m_targets(std::make_unique<NoTargets>()) {}

MainKeyboard::~MainKeyboard() = default;

void MainKeyboard::setTargets(std::unique_ptr<KeyTargets> targets)
{
    // A null argument puts the placeholder back rather than leaving m_targets empty.
    m_targets = targets ? std::move(targets) : std::make_unique<NoTargets>();
}

QStringList MainKeyboard::missingSeams() const
{
    if (dynamic_cast<const NoTargets*>(m_targets.get()))
        return {QStringLiteral("KeyTargets")};
    return {};
}

double MainKeyboard::zoom() const
{
    const double z = m_targets->editorZoom();
    // A zoom of zero or below counts as 1, so step and the wheel never divide by zero or flip
    // direction.
    return z > 0 ? z : 1.0;
}

int MainKeyboard::shiftFactor() const { return m_keys.shiftOrCapsLock() ? kHeldFactor : 1; }
int MainKeyboard::ctrlFactor() const { return m_keys.ctrl() ? kHeldFactor : 1; }
int MainKeyboard::altFactor() const { return m_keys.alt() ? kHeldFactor : 1; }

// Alt is not part of this step. With Shift and Ctrl held at zoom 2 it is 5 * 5 / 2 = 12.5; with
// nothing held at zoom 1 it is 1.
double MainKeyboard::step() const { return double(shiftFactor() * ctrlFactor()) / zoom(); }

bool MainKeyboard::FormKeyDown(const Key& k)
{
    KeyTargets& t = *m_targets;
    // Escape leaves the page shown by its own close or cancel, in either mode.
    if (k.key == Qt::Key_Escape && !k.ctrl && !k.alt && !k.shift && !k.autoRepeat)
        return t.leavePage();
    // In a text field the editing keys and the arrows belong to the text.
    const bool textKey = k.focusInText && ((k.ctrl && (k.key == Qt::Key_X || k.key == Qt::Key_C || k.key == Qt::Key_V ||
                                                       k.key == Qt::Key_A || k.key == Qt::Key_Z || k.key == Qt::Key_Q)) ||
                                           isArrow(k.key));
    // Past this point Escape has already been handled; the editor takes its shortcuts, modifiers,
    // Space and arrows, and any other key goes on to the focused control.
    if (t.vectorMode()) {
        if (k.ctrl && !textKey) {
            if (const Command shortcut = editorShortcut(k.key, k.shift)) {
                // An auto-repeated shortcut is still taken, so the focused control never sees it,
                // but it runs only once per press.
                if (!k.autoRepeat)
                    (t.*shortcut)();
                return true;
            }
        }
        // press is true for a kept modifier; the editor hears of it only on the first press, not
        // on each repeat.
        if (m_keys.press(k.key)) {
            if (!k.autoRepeat)
                t.modifierChanged(k.key, true);
        } else if (k.key == Qt::Key_Space && !k.focusInText) {
            // While a transformation runs, Space leaves the cursor as it is.
            if (!t.editorTransforming())
                t.handCursor(true);
        } else if (isArrow(k.key) && !textKey) {
            const double s = step();
            const double dx = k.key == Qt::Key_Left ? -s : k.key == Qt::Key_Right ? s : 0;
            // For example, Left with Shift held at zoom 1 gives dx = -5 and dy = 0; Up with
            // nothing held gives dx = 0 and dy = -1.
            const double dy = k.key == Qt::Key_Up ? -s : k.key == Qt::Key_Down ? s : 0;
            t.V_DeplacerAuClavier(dx, dy);
            // While transforming, the traces' copy is saved after the move and before the traces
            // are recalculated.
            if (t.editorTransforming())
                t.V_SauverCopieTraces();
            t.V_RecalculerTraces();
            return true;
        }
        return false;
    }
    // In document mode only a fresh Ctrl press outside a text field can be a shortcut, so Ctrl+C
    // in an edit stays with the text.
    if (!k.ctrl || textKey || k.autoRepeat)
        return false;
    // ofKey gives no command for a key without a document shortcut, and that key goes on to the
    // focused control.
    const DocumentKeyCommands::Command shortcut = DocumentKeyCommands::ofKey(k.key);
    if (!shortcut)
        return false;
    (t.documentKeys().*shortcut)();
    return true;
}

void MainKeyboard::FormKeyUp(const Key& k)
{
    KeyTargets& t = *m_targets;
    if (t.vectorMode()) {
        // Auto-repeat sends releases while the key is still held.
        if (k.autoRepeat)
            return;
        // A release of a kept modifier is recorded, and the editor is told that the modifier is no
        // longer held.
        if (m_keys.release(k.key))
            t.modifierChanged(k.key, false);
        switch (k.key) {
        case Qt::Key_Space: t.handCursor(false); break;
        case Qt::Key_Delete:
            // Delete acts on release, and only when the management page is hidden and no edit or
            // memo has the focus; edTemp and spin boxes do not count as such.
            if (!t.managementShown() && !k.focusInEditOrMemo)
                t.V_SupprimerSelection();
            break;
        default: break;
        }
        return;
    }
    // Out of the editor the document windows read Shift and Ctrl from the same
    // record: a release seen here is theirs too.
    if (k.key == Qt::Key_Shift || k.key == Qt::Key_Control || k.key == Qt::Key_Alt)
        m_keys.release(k.key);
}

void MainKeyboard::releaseHeldKeys()
{
    // The record only: the window may be closing, its targets gone.
    m_keys.releaseAll();
}


QWidget* MainKeyboard::wheelSurface() const { return m_targets->drawingSurface(); }

bool MainKeyboard::FormMouseWheel(int delta, QPoint pointer, int surfaceWidth)
{
    KeyTargets& t = *m_targets;
    // False outside vector mode, or for a turn of zero, leaves the event to scroll what lies under
    // the pointer.
    if (!t.vectorMode() || delta == 0)
        return false;
    // wheelRunning is true only while the move below runs from here.
    wheelRunning = true;
    const int sign = delta > 0 ? 1 : -1;
    // For example, a delta of 120 with Shift held at zoom 2 gives 10 * 5 / 2 = 25; a delta of -120
    // with nothing held at zoom 3 gives -3.33, rounded to -3.
    const int s = int(std::nearbyint(sign * kWheelStep * shiftFactor() * altFactor() / zoom()));
    if (!t.editorTransforming()) {
        // On a surface 800 wide, a pointer at x below 100 or above 700 moves the drawing sideways;
        // anywhere between, it moves it up or down.
        const bool nearEnds = pointer.x() < kWheelEdge || pointer.x() > surfaceWidth - kWheelEdge;
        if (nearEnds)
            t.moveDrawing(s, 0);
        else
            t.moveDrawing(0, s);
    }
    wheelRunning = false;
    // The turn counts as taken even while transforming, when nothing moved, so it never scrolls
    // the canvas.
    return true;
}
