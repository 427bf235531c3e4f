#pragma once

// The widgets a user can see, found by a name a person can read and a test can
// keep: a widget's object name, or its caption when it has none (a button's
// text), or its class; "#k" after the name picks the k-th widget of that name
// shown (counting from 0) when several are. The windows are looked through in a
// fixed order (the main window first, then the others by name), each from its
// top down, so that a name found once finds the same widget again in a session
// that took the same steps.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace shown {

// The windows shown, the main window first.
inline QList<QWidget*> windows()
{
    QList<QWidget*> tops;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowType() != Qt::ToolTip && top->windowType() != Qt::Popup)
            tops.append(top);
    std::stable_sort(tops.begin(), tops.end(), [](const QWidget* a, const QWidget* b) {
        const bool mainA = qobject_cast<const QMainWindow*>(a) != nullptr;
        const bool mainB = qobject_cast<const QMainWindow*>(b) != nullptr;
        if (mainA != mainB)
            return mainA;
        const QString keyA = a->objectName() + u'/' + QLatin1String(a->metaObject()->className());
        const QString keyB = b->objectName() + u'/' + QLatin1String(b->metaObject()->className());
        return keyA < keyB;
    });
    return tops;
}

// Every widget of that kind shown, in the fixed order.
template <class T>
QList<T*> all()
{
    QList<T*> found;
    for (QWidget* top : windows()) {
        if (auto* self = qobject_cast<T*>(top))
            found.append(self);
        for (T* w : top->findChildren<T*>())
            if (w->isVisible())
                found.append(w);
    }
    return found;
}

// The name a widget is found by, before its "#k".
inline QString baseName(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        return button->text().remove(u'&');
    return QLatin1String(w->metaObject()->className());
}

// The name that finds the widget among those of its kind shown.
template <class T>
QString nameOf(const T* widget)
{
    const QString base = baseName(widget);
    int k = 0;
    for (const T* w : all<T>()) {
        if (w == widget)
            return k == 0 ? base : base + u'#' + QString::number(k);
        if (baseName(w) == base)
            ++k;
    }
    return {};
}

// The widget of that kind shown under the name; null when none is.
template <class T>
T* find(const QString& name)
{
    QString base = name;
    int k = 0;
    if (const qsizetype hash = name.lastIndexOf(u'#'); hash > 0) {
        bool number = false;
        const int n = name.mid(hash + 1).toInt(&number);
        if (number) {
            base = name.left(hash);
            k = n;
        }
    }
    for (T* w : all<T>())
        if (baseName(w) == base && k-- == 0)
            return w;
    return nullptr;
}

} // namespace shown
