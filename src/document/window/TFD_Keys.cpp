// The keys of a document window: the window sees them before its children (the
// picture, the scroll box), as a key preview would.
#include "document/window/TFD.h"

#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/DocumentScrollBox.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
constexpr int kShiftFactor = 10;
constexpr int kCtrlFactor = 5;
} // namespace

bool TFD::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyRelease && FormKeyUp(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TFD::FormKeyDown(QKeyEvent* event)
{
    DocumentHost& host = m_commands.host();
    if (event->modifiers() & Qt::ControlModifier) {
        if (const DocumentKeyCommands::Command command = DocumentKeyCommands::ofKey(event->key())) {
            (host.*command)();
            return true;
        }
    }
    HeldKeys& keys = m_commands.context().keys;
    const int step = (keys.shift() ? kShiftFactor : 1) * (keys.ctrl() ? kCtrlFactor : 1);
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
        keys.press(event->key());
        return false;
    case Qt::Key_Left:
        nudgeLayers(-step, 0);
        return true;
    case Qt::Key_Up:
        nudgeLayers(0, -step);
        return true;
    case Qt::Key_Right:
        nudgeLayers(step, 0);
        return true;
    case Qt::Key_Down:
        nudgeLayers(0, step);
        return true;
    default:
        return false;
    }
}

bool TFD::FormKeyUp(QKeyEvent* event)
{
    bool taken = false;
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
        // Ctrl is released here as well as by a mouse release without it:
        // otherwise the first drag after a Ctrl shortcut would do nothing.
        m_commands.context().keys.release(event->key());
        break;
    case Qt::Key_Delete:
        // Once per press: a held key repeats its releases.
        if (!event->isAutoRepeat() && !m_commands.host().GestionVisible()) {
            m_document->SupprimerImageCourante(m_commands.mainEnvironment().dialogs());
            m_document->Modifie = 1;
            redraw();
        }
        taken = true;
        break;
    default:
        break;
    }
    return taken;
}
