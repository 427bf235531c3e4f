#include "MainKeyPreview.h"

#include "document/window/TFD.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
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
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // Once per key: at its first receiver, the focused widget of this window.
    // With no widget focused the window itself receives the key.
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (!widget || widget != (focus ? focus : &m_window) || widget->window() != &m_window)
        return false;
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
