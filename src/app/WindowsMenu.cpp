/*
 * Keeps a menu's checkable items in step with the subwindows of an MDI area. follow runs whenever
 * the menu is about to show and whenever a subwindow is activated. It drops the items of windows
 * gone from the area's list, adds an item for each new window in creation order, and ticks the
 * current window's item through the exclusive action group. Each window's destroyed signal also
 * removes its item, and a title change renames it.
 */
#include "WindowsMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

WindowsMenu::WindowsMenu(QMenu& menu, QMdiArea& area, QObject* parent)
    : QObject(parent), m_menu(menu), m_area(area), m_group(new QActionGroup(this))
{
    m_group->setExclusive(true);
    connect(&m_menu, &QMenu::aboutToShow, this, &WindowsMenu::follow);
    connect(&m_area, &QMdiArea::subWindowActivated, this, &WindowsMenu::follow);
}

QAction* WindowsMenu::itemOf(const QMdiSubWindow* window) const { return m_items.value(window); }

void WindowsMenu::follow()
{
    // A window closed but not yet deleted has left the area's list.
    const QList<QMdiSubWindow*> windows = m_area.subWindowList(QMdiArea::CreationOrder);
    // keys() returns a copy, so forget can take entries out of m_items while this loop runs.
    for (const QObject* gone : m_items.keys())
        if (!windows.contains(static_cast<const QMdiSubWindow*>(gone)))
            forget(const_cast<QObject*>(gone));
    for (QMdiSubWindow* window : windows) {
        if (m_items.contains(window))
            continue;
        auto* item = new QAction(documentName(window->windowTitle()), &m_menu);
        item->setObjectName(QStringLiteral("mnFEdoc"));
        item->setCheckable(true);
        m_group->addAction(item);
        m_menu.addAction(item);
        m_items.insert(window, item);
        connect(item, &QAction::triggered, window, [this, window] { m_area.setActiveSubWindow(window); });
        connect(window, &QWidget::windowTitleChanged, item,
                [item](const QString& caption) { item->setText(documentName(caption)); });
        connect(window, &QObject::destroyed, this, &WindowsMenu::forget);
    }
    // No window is current while the main window itself is inactive: the tick stays.
    const QMdiSubWindow* active = m_area.currentSubWindow();
    if (!active)
        return;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (it.value())
            it.value()->setChecked(it.key() == active);
}

void WindowsMenu::forget(QObject* window)
{
    // take removes the entry even when the menu has already deleted the action and the QPointer is
    // null; deleting null does nothing.
    delete m_items.take(window).data();
}

QString WindowsMenu::documentName(const QString& caption)
{
    // A document window's caption is its file's path; a name stands alone.
    QString name = caption.mid(caption.lastIndexOf(u'/') + 1);
    if (name.endsWith(QLatin1String(".ptg"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}
