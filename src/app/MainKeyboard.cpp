#include "MainKeyboard.h"

#include <qnamespace.h>

#include <cmath>

namespace {

constexpr int kHeldFactor = 5;
constexpr int kWheelStep = 10;
constexpr int kWheelEdge = 100;

void run(const std::function<void()>& f)
{
    if (f)
        f();
}

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_CapsLock || key == Qt::Key_Control || key == Qt::Key_Alt;
}

bool isArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

} // namespace

double MainKeyboard::step() const
{
    const double zoom = editor.zoom ? editor.zoom() : 1.0;
    return double(FacteurMaj * FacteurCtrl) / (zoom > 0 ? zoom : 1.0);
}

bool MainKeyboard::FormKeyDown(const Key& k)
{
    // Escape leaves the page shown by its own close or cancel, in either mode.
    if (k.key == Qt::Key_Escape && !k.ctrl && !k.alt && !k.shift && !k.autoRepeat && leavePage)
        return leavePage();
    // In a text field the editing keys and the arrows belong to the text.
    const bool textKey = k.focusInText && ((k.ctrl && (k.key == Qt::Key_X || k.key == Qt::Key_C || k.key == Qt::Key_V ||
                                                       k.key == Qt::Key_A || k.key == Qt::Key_Z || k.key == Qt::Key_Q)) ||
                                           isArrow(k.key));
    if (inVectorMode()) {
        if (k.ctrl && !textKey) {
            const std::function<void()>* shortcut = nullptr;
            switch (k.key) {
            case Qt::Key_T: shortcut = &editor.V_TF10_TransfParam; break;
            case Qt::Key_A: shortcut = &editor.V_TR03_TtSelect; break;
            case Qt::Key_Z: shortcut = &editor.V_ED01_Annuler; break;
            case Qt::Key_Q: shortcut = &editor.V_ED02_Refaire; break;
            case Qt::Key_X: shortcut = &editor.V_ED03_Couper; break;
            case Qt::Key_C: shortcut = &editor.V_ED04_Copier; break;
            case Qt::Key_V: shortcut = &editor.V_ED05_Coller; break;
            default: break;
            }
            if (shortcut) {
                if (!k.autoRepeat)
                    run(*shortcut);
                return true;
            }
        }
        if (isModifier(k.key)) {
            if (k.key == Qt::Key_Shift || k.key == Qt::Key_CapsLock)
                FacteurMaj = kHeldFactor;
            else if (k.key == Qt::Key_Control)
                FacteurCtrl = kHeldFactor;
            else
                FacteurAlt = kHeldFactor;
            if (!k.autoRepeat)
                run(editor.modifiersChanged);
        } else if (k.key == Qt::Key_Space && !k.focusInText) {
            if (!(editor.transforming && editor.transforming()) && editor.handCursor)
                editor.handCursor(true);
        } else if (isArrow(k.key) && !textKey) {
            const double s = step();
            const double dx = k.key == Qt::Key_Left ? -s : k.key == Qt::Key_Right ? s : 0;
            const double dy = k.key == Qt::Key_Up ? -s : k.key == Qt::Key_Down ? s : 0;
            if (editor.V_DeplacerAuClavier)
                editor.V_DeplacerAuClavier(dx, dy);
            if (editor.transforming && editor.transforming())
                run(editor.V_SauverCopieTraces);
            run(editor.V_RecalculerTraces);
            return true;
        }
        return false;
    }
    if (!k.ctrl || textKey || k.autoRepeat)
        return false;
    const std::function<void()>* shortcut = nullptr;
    switch (k.key) {
    case Qt::Key_T: shortcut = &documents.TR05_TrsfParam; break;
    case Qt::Key_M: shortcut = &documents.OP02_Colorer; break;
    case Qt::Key_D: shortcut = &documents.OP01_Dessiner; break;
    case Qt::Key_X: shortcut = &documents.ED01_CouperInterne; break;
    case Qt::Key_C: shortcut = &documents.ED02_CopierInterne; break;
    case Qt::Key_V: shortcut = &documents.ED03_CollerInterne; break;
    default: break;
    }
    if (!shortcut)
        return false;
    run(*shortcut);
    return true;
}

void MainKeyboard::FormKeyUp(const Key& k)
{
    if (inVectorMode()) {
        // Auto-repeat sends releases while the key is still held.
        if ((editor.keyLocked && editor.keyLocked()) || k.autoRepeat)
            return;
        switch (k.key) {
        case Qt::Key_Control: FacteurCtrl = 1; break;
        case Qt::Key_Shift:
        case Qt::Key_CapsLock: FacteurMaj = 1; break;
        case Qt::Key_Alt: FacteurAlt = 1; break;
        default: break;
        }
        if (isModifier(k.key))
            run(editor.modifiersChanged);
        switch (k.key) {
        case Qt::Key_Space:
            if (editor.handCursor)
                editor.handCursor(false);
            break;
        case Qt::Key_Delete:
            if (!k.autoRepeat && !(managementShown && managementShown()) && !k.focusInEditOrMemo)
                run(editor.V_SupprimerSelection);
            break;
        default: break;
        }
        return;
    }
    if ((k.key == Qt::Key_Shift || k.key == Qt::Key_Control || k.key == Qt::Key_Alt) && documents.releaseFactor)
        documents.releaseFactor(k.key);
}

bool MainKeyboard::FormMouseWheel(int delta, QPoint pointer, int surfaceWidth)
{
    if (!inVectorMode() || delta == 0)
        return false;
    wheelRunning = true;
    const double zoom = editor.zoom ? editor.zoom() : 1.0;
    const int sign = delta > 0 ? 1 : -1;
    const int s = int(std::lround(sign * kWheelStep * FacteurMaj * FacteurAlt / (zoom > 0 ? zoom : 1.0)));
    if (!(editor.transforming && editor.transforming()) && editor.moveDrawing) {
        const bool nearEnds = pointer.x() < kWheelEdge || pointer.x() > surfaceWidth - kWheelEdge;
        if (nearEnds)
            editor.moveDrawing(s, 0);
        else
            editor.moveDrawing(0, s);
    }
    wheelRunning = false;
    return true;
}
