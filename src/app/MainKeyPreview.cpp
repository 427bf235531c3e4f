#include "MainKeyPreview.h"

#include "common/HeldKeys.h"
#include "document/window/TFD.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>

namespace {

bool insideDocumentWindow(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const TFD*>(w))
            return true;
    return false;
}

} // namespace

MainKeyPreview::MainKeyPreview(QWidget& window, MainKeyboard& keyboard, QObject* parent)
    : QObject(parent), m_window(window), m_keyboard(keyboard)
{
    qApp->installEventFilter(this);
}

MainKeyboard::Key MainKeyPreview::keyOf(const QKeyEvent& event, const QWidget* focus)
{
    MainKeyboard::Key k;
    k.key = event.key();
    const Qt::KeyboardModifiers m = event.modifiers();
    k.shift = m & Qt::ShiftModifier;
    k.ctrl = m & Qt::ControlModifier;
    k.alt = m & Qt::AltModifier;
    k.autoRepeat = event.isAutoRepeat();
    const bool memo = qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus);
    const bool edit = qobject_cast<const QLineEdit*>(focus) != nullptr;
    const bool spin = qobject_cast<const QAbstractSpinBox*>(focus) != nullptr;
    k.focusInText = memo || edit || spin;
    k.focusInEditOrMemo = memo || (edit && focus->objectName() != QLatin1String("edTemp"));
    return k;
}

bool MainKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel)
        return wheel(watched, *static_cast<QWheelEvent*>(event));
    if (type == QEvent::WindowDeactivate && watched == &m_window) {
        m_keyboard.releaseHeldKeys();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // Once per key: at its first receiver, the focused widget of this window.
    // With no widget focused the window itself receives the key.
    // A modifier released after the menu bar took the focus (Alt alone
    // arms it) still reaches the widget that had it: its release is seen
    // there, so no step factor stays held.
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    const int code = static_cast<QKeyEvent*>(event)->key();
    const bool modifier = HeldKeys::isKept(code);
    const bool heldHere = type == QEvent::KeyRelease && modifier && widget && widget == m_modifierHeldIn;
    if (!widget || (widget != (focus ? focus : &m_window) && !heldHere) || widget->window() != &m_window)
        return false;
    if (type == QEvent::KeyPress && modifier)
        m_modifierHeldIn = widget;
    const MainKeyboard::Key key = keyOf(*static_cast<QKeyEvent*>(event), widget);
    // A document window has its own keys, but Escape leaves the page shown
    // beside it whatever has the focus.
    if (insideDocumentWindow(widget) && !(type == QEvent::KeyPress && key.key == Qt::Key_Escape))
        return false;
    if (type == QEvent::KeyPress)
        return m_keyboard.FormKeyDown(key);
    m_keyboard.FormKeyUp(key);
    return false;
}

bool MainKeyPreview::wheel(QObject* watched, QWheelEvent& event)
{
    // The wheel turned over the editor's canvas moves the drawing; elsewhere
    // it scrolls what lies under the pointer as usual.
    QWidget* surface = m_keyboard.wheelSurface();
    if (!surface || watched != surface || surface->window() != &m_window)
        return false;
    // A turn with Alt held may come as a horizontal one.
    const QPoint angle = event.angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (!m_keyboard.FormMouseWheel(delta, event.position().toPoint(), surface->width()))
        return false;
    event.accept();
    return true;
}
