#include "MainKeyPreview.h"

#include "document/TFD.h"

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
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget != QApplication::focusWidget() || widget->window() != &m_window ||
        insideDocumentWindow(widget))
        return false;
    const MainKeyboard::Key key = keyOf(*static_cast<QKeyEvent*>(event), widget);
    if (type == QEvent::KeyPress)
        return m_keyboard.FormKeyDown(key);
    m_keyboard.FormKeyUp(key);
    return false;
}
