#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// The windows menu: one item per open document window, captioned with the
// document's name and ticked for the active one; choosing an item activates its
// window. The items follow the windows as they open, close, are renamed and
// take turns being active. (Ctrl+Tab in a document window moves to the next
// one: the document area does that itself.)
class WindowsMenu : public QObject {
    Q_OBJECT
public:
    WindowsMenu(QMenu& menu, QMdiArea& area, QObject* parent = nullptr);

    // The item of a window (null when it has none).
    QAction* itemOf(const QMdiSubWindow* window) const;

    // The name an item shows for a window's caption: the file name of the
    // document's path without its ".ptg".
    static QString documentName(const QString& caption);

private:
    // Every window has its item, in the order the windows were opened; the
    // active one is ticked.
    void follow();
    void forget(QObject* window);

    QMenu& m_menu;
    QMdiArea& m_area;
    QActionGroup* m_group;
    // The menu deletes its items when it goes first (the main window closing).
    QHash<const QObject*, QPointer<QAction>> m_items;
};
