/*
 * Clears the keyboard focus when it sits on a visible parent or on any widget inside it.
 */
#include "FocusHelpers.h"

#include <QApplication>
#include <QWidget>

bool RetirerFocus(QWidget* parent)
{
    if (!parent || !parent->isVisible())
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == parent || parent->isAncestorOf(focused)))
        focused->clearFocus();
    return true;
}
