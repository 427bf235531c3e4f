// Every menu item chosen with no document open does something a user can see:
// it opens a page or a window, turns an item over, or says why it cannot act
// ("No document is open: …"). None ends without a word.
#include "JourneyFixture.h"

#include <QSet>

namespace {

// What a user can see change: the widgets shown and the menu items' captions,
// checks and greying.
struct Seen {
    QSet<QWidget*> widgets;
    QStringList items;
    bool operator==(const Seen&) const = default;
};

Seen seen(QWidget& window)
{
    Seen s;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        s.widgets.insert(top);
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible())
                s.widgets.insert(w);
    }
    for (QAction* a : window.findChildren<QAction*>())
        s.items << a->text() + (a->isChecked() ? u'1' : u'0') + (a->isEnabled() ? u'e' : u'd');
    return s;
}

// The roads (menu names, item name) to every enabled item of the menu bar.
void collect(QMenu* menu, const QStringList& road, QList<QStringList>& roads)
{
    emit menu->aboutToShow();
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        if (item->menu())
            collect(item->menu(), road + QStringList{item->menu()->objectName()}, roads);
        else if (item->isEnabled() && !item->objectName().isEmpty())
            roads.append(road + QStringList{item->objectName()});
    }
}

struct NoDocumentJourney : Journey {};

TEST_F(NoDocumentJourney, NoMenuItemEndsWithoutAWord)
{
    start(2);
    QList<QStringList> roads;
    for (QAction* group : window().menuBar()->actions())
        if (group->isVisible() && group->menu())
            collect(group->menu(), {group->menu()->objectName()}, roads);
    ASSERT_GT(roads.size(), 50);
    // The libraries page shown at start is what its item shows.
    const QSet<QString> skipped{QStringLiteral("mnLI00")};
    QStringList silent;
    for (const QStringList& road : roads) {
        if (skipped.contains(road.last()))
            continue;
        // Each item on a program just started, as a user would meet it.
        started.reset();
        QDir(programFolder()).removeRecursively();
        start(2);
        const Seen before = seen(window());
        const qsizetype messages = dialogs().shown().size();
        const qsizetype programs = opened.size();
        ASSERT_TRUE(choose(road)) << road.join(u'/').toStdString();
        // A program started (the calculator) is seen in a window of its own.
        if (dialogs().shown().size() == messages && seen(window()) == before && opened.size() == programs)
            silent << road.join(u'/');
    }
    EXPECT_TRUE(silent.isEmpty()) << "silent with no document:\n" << silent.join(u'\n').toStdString();
}

} // namespace
