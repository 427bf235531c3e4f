#pragma once

// The colouring pages as a user reaches them from the Operations menu on an open
// arms: the palettes page, the semé editor, the colouring tool, the filters
// panel and the models page, each with the widget that holds it and its way out.

#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <functional>
#include <vector>

struct ColouringPageRoad {
    QStringList road;   // the menu and its item, by name
    const char* root;   // the page's own widget
    const char* wayOut; // the button that leaves it
};

inline const std::vector<ColouringPageRoad>& colouringPageRoads()
{
    static const std::vector<ColouringPageRoad> pages = {
        {{"d_OP", "mnOP07"}, "p20_Palettes", "tsxc_btPALEfe"}, {{"d_OP", "mnOP03"}, "p70_Coloriser", "cnSEMEferm"},
        {{"d_OP", "mnOP02"}, "p70_Coloriser", "tsxc_btCOULan"}, {{"d_OP", "mnOP05"}, "FiltersPanel", "tsxc_btFILTan"},
        {{"d_OP", "mnOP06"}, "tsh_Modeles", "cnMODEfe"},
    };
    return pages;
}

// Each tab of the tab books shown under a page's root, chosen with a click on
// its tab bar (`settle` run after it), and the page looked at, named by its
// book and tab; the first tab chosen again after.
inline void visitTabs(QWidget* root, const std::function<void()>& settle,
                      const std::function<void(const QString&)>& look)
{
    for (QTabWidget* book : root->findChildren<QTabWidget*>()) {
        if (!book->isVisible() || !book->tabBar()->isVisible())
            continue;
        for (int tab = 0; tab < book->count(); ++tab) {
            if (!book->isTabVisible(tab) || !book->isTabEnabled(tab))
                continue;
            QTest::mouseClick(book->tabBar(), Qt::LeftButton, {}, book->tabBar()->tabRect(tab).center());
            settle();
            look(book->objectName() + u'/' + QString::number(tab));
        }
        QTest::mouseClick(book->tabBar(), Qt::LeftButton, {}, book->tabBar()->tabRect(0).center());
        settle();
    }
}
