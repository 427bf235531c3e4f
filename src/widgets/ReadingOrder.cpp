/*
 * Orders a panel's tab stops by position on screen. readingRows sorts each level's visible
 * children into rows, collect walks that order depth first, and ReadingOrderPanel uses the result
 * to move the focus one stop on Tab or Shift+Tab. The list is rebuilt on every Tab, so widgets
 * shown, hidden or moved since the last one are taken into account.
 */
#include "ReadingOrder.h"

#include <QApplication>
#include <QScrollArea>

#include <algorithm>

namespace readingorder {

namespace {

bool takesTab(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && !widget->focusProxy()
           && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The children in reading order: rows top to bottom, each row left to right.
QList<QWidget*> readingRows(QList<QWidget*> children)
{
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().top() < b->geometry().top();
    });
    QList<QWidget*> ordered;
    for (qsizetype first = 0; first < children.size();) {
        // A row is the first widget by top plus every later one whose vertical centre lies within
        // its bottom. A widget at y 0 with height 20 (bottom 19) and one at y 5 with height 20
        // (centre 14) share a row; one at y 30 starts the next.
        const int rowBottom = children.at(first)->geometry().bottom();
        qsizetype end = first + 1;
        while (end < children.size() && children.at(end)->geometry().center().y() <= rowBottom)
            ++end;
        QList<QWidget*> row = children.mid(first, end - first);
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) {
            return a->geometry().left() < b->geometry().left();
        });
        ordered.append(row);
        first = end;
    }
    return ordered;
}

void collect(QWidget* container, QList<QWidget*>& stops)
{
    QList<QWidget*> children;
    for (QObject* child : container->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow() && widget->isVisible())
            children.append(widget);
    for (QWidget* widget : readingRows(children)) {
        if (takesTab(widget))
            stops.append(widget);
        // Descends into every visible child, stop or not, so controls inside plain containers are
        // found right after their container.
        collect(widget, stops);
    }
}

} // namespace

QList<QWidget*> tabStops(QWidget* root)
{
    QList<QWidget*> stops;
    if (root)
        collect(root, stops);
    return stops;
}

} // namespace readingorder

bool ReadingOrderPanel::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = readingorder::tabStops(this);
    // The stop that has the focus, or holds the widget that has it.
    qsizetype at = -1;
    // Walking up from the focused widget finds the stop even when the focus sits on a widget
    // inside it.
    for (QWidget* w = QApplication::focusWidget(); w && w != this && at < 0; w = w->parentWidget())
        at = stops.indexOf(w);
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const qsizetype to = at + (next ? 1 : -1);
    if (to < 0 || to >= stops.size()) {
        // Past the ends: the window's next control outside the panel, in the
        // window's own order.
        QWidget* from = stops.at(at);
        const auto step = [next](QWidget* w) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); };
        // The window's focus chain is followed from the edge stop, skipping this panel and its
        // contents; if it wraps back round with nothing found, Qt's default handling takes over.
        for (QWidget* w = step(from); w && w != from; w = step(w))
            if (w != this && !isAncestorOf(w) && w->window() == window() && readingorder::takesTab(w)) {
                w->setFocus(reason);
                return true;
            }
        return QWidget::focusNextPrevChild(next);
    }
    QWidget* target = stops.at(to);
    target->setFocus(reason);
    // A control scrolled out of its area comes into view.
    for (QWidget* p = target->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(target);
    return true;
}
