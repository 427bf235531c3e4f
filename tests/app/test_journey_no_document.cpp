// Every menu item chosen with no document open does something a user can see:
// it opens a page or a window, turns an item over, or says why it cannot act
// ("No document is open: …"), asks the desktop to start a program. None ends
// without a word, and none reaches the machine's own programs: the walk goes
// the same with a calculator installed and without.
#include "JourneyFixture.h"

#include "app/OutsidePrograms.h"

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

// Run with a calculator installed (true) and without. The installed one is a
// program that leaves a mark when run, laid first on the PATH for every
// calculator name: the program finds it only through the desktop the test
// gives, and never runs it.
struct NoDocumentJourney : Journey, ::testing::WithParamInterface<bool> {
    QTemporaryDir bin;
    QByteArray path = qgetenv("PATH");

    QString mark() const { return bin.filePath(QStringLiteral("ran")); }

    void SetUp() override
    {
        if (!GetParam())
            return;
        for (const QString& name : outside::calculatorNames()) {
            const QString program = bin.filePath(name);
            ASSERT_TRUE(testsupport::writeFile(program, "#!/bin/sh\ntouch '" + mark().toUtf8() + "'\n"));
            QFile(program).setPermissions(QFile::permissions(program) | QFileDevice::ExeOwner);
            installed.insert(name, program);
        }
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    }
    void TearDown() override { qputenv("PATH", path); }
};

INSTANTIATE_TEST_SUITE_P(Calculator, NoDocumentJourney, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Installed" : "None"; });

TEST_P(NoDocumentJourney, NoMenuItemEndsWithoutAWord)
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
    QList<QStringList> calculatorStarts;
    QString calculatorWords;
    for (const QStringList& road : roads) {
        if (skipped.contains(road.last()))
            continue;
        // Each item on a program just started, as a user would meet it.
        started.reset();
        QDir(programFolder()).removeRecursively();
        start(2);
        const Seen before = seen(window());
        const qsizetype messages = dialogs().shown().size();
        ASSERT_TRUE(choose(road)) << road.join(u'/').toStdString();
        // A program the desktop starts shows its own window.
        if (dialogs().shown().size() == messages && seen(window()) == before && !desktop().asked())
            silent << road.join(u'/');
        if (road.last() == QLatin1String("mnOP10")) {
            calculatorStarts = desktop().started;
            calculatorWords = dialogs().shown().size() > messages ? dialogs().lastText() : QString();
        }
    }
    EXPECT_TRUE(silent.isEmpty()) << "silent with no document:\n" << silent.join(u'\n').toStdString();
    // The calculator item asks for the calculator found, or says none is.
    if (GetParam()) {
        const QString first = installed.value(outside::calculatorNames().constFirst());
        EXPECT_EQ(calculatorStarts, (QList<QStringList>{{first, programFolder()}}));
        EXPECT_TRUE(calculatorWords.isEmpty()) << calculatorWords.toStdString();
    } else {
        EXPECT_TRUE(calculatorStarts.isEmpty());
        EXPECT_TRUE(calculatorWords.contains(QStringLiteral("no calculator is installed"))) << calculatorWords.toStdString();
        EXPECT_TRUE(calculatorWords.contains(QStringLiteral("xcalc"))) << calculatorWords.toStdString();
    }
    EXPECT_FALSE(QFile::exists(mark())) << "a calculator of the machine was run";
}

} // namespace
