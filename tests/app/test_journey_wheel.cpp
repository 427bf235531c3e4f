// The wheel as a user turns it with the pointer resting somewhere: over a box
// nobody clicked it changes nothing and scrolls the page (the side column, the
// colouring pages, the filters panel, the editor's panels); over a box the user
// clicked it changes its value. Over the parameter pages' tabs it turns to the
// next tab shown, whose page shows whole. The rows of the side column stay where
// they are whatever the libraries board above them shows.
#include "ColouringPageRoads.h"
#include "JourneyFixture.h"

#include "support/WheelTurns.h"
#include "widgets/RadioGroup.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int kNotch = 120;

struct Wheel : Journey {
    // Notches of the wheel with the pointer resting on the widget's middle:
    // positive towards the user (down the page), negative away from him.
    void turn(QWidget* widget, int notches)
    {
        ASSERT_TRUE(widget && widget->isVisible());
        for (int i = 0; i < std::abs(notches); ++i)
            testsupport::turnWheel(widget, widget->rect().center(), notches > 0 ? -kNotch : kNotch);
        settle();
    }

    // A box that holds a value a turn of its wheel would change.
    static bool isBox(const QWidget* w)
    {
        return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
            || (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w));
    }

    // What a box shows: its item, its number, its position.
    static QString valueOf(const QWidget* box)
    {
        if (auto* list = qobject_cast<const QComboBox*>(box))
            return QString::number(list->currentIndex()) + u' ' + list->currentText();
        if (auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
            return spin->text();
        return QString::number(static_cast<const QAbstractSlider*>(box)->value());
    }

    // The boxes the user sees in the main window, by a name he can find again.
    QHash<QWidget*, QString> boxesShown()
    {
        QHash<QWidget*, QString> boxes;
        for (QWidget* w : window().findChildren<QWidget*>())
            if (isBox(w) && w->isVisible() && w->isEnabled())
                boxes.insert(w, valueOf(w));
        return boxes;
    }

    // True when the pointer resting on the box's middle rests on the box (no
    // other widget covers it there, the page does not hide it).
    static bool underPointer(QWidget* box)
    {
        QWidget* top = box->window();
        QWidget* under = top->childAt(box->mapTo(top, box->rect().center()));
        return under == box || box->isAncestorOf(under);
    }

    // Turns the wheel over every box shown that the user did not click, two
    // notches down and one up; returns the boxes whose value changed (and counts
    // those turned). The focus stays where it was.
    QStringList changedAtRest(const QString& where, int& turned)
    {
        QStringList changed;
        QWidget* focus = QApplication::focusWidget();
        const QHash<QWidget*, QString> before = boxesShown();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QWidget* box = it.key();
            if (box->hasFocus() || !box->isVisible() || !underPointer(box))
                continue;
            ++turned;
            turn(box, 2);
            turn(box, -1);
            if (valueOf(box) != it.value())
                changed.append(QStringLiteral("%1: %2 went from \"%3\" to \"%4\"")
                                   .arg(where, box->objectName(), it.value(), valueOf(box)));
            if (QApplication::focusWidget() != focus)
                changed.append(QStringLiteral("%1: the wheel over %2 moved the focus").arg(where, box->objectName()));
        }
        return changed;
    }

    // A new shield (File > New shield, confirmed).
    void newShield()
    {
        ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
        ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    }

    // Where the user sees the widget: its top-left corner in the window.
    int shownTop(const QString& name)
    {
        QWidget* w = window().findChild<QWidget*>(name);
        return w && w->isVisible() ? w->mapTo(&window(), QPoint(0, 0)).y() : -1;
    }

    QPlainTextEdit* blazonBox() { return shownWidget<QPlainTextEdit>(QStringLiteral("memText")); }
};

// The boxes of the description page under a resting pointer: the word list
// leaves the blazon typed as it is, the light profile keeps its number, and the
// side column scrolls instead; the profile clicked takes the wheel.
TEST_F(Wheel, TheDescriptionPageBoxesTakeTheWheelOnlyOnceClicked)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(newShield());
    ASSERT_TRUE(clickField(QStringLiteral("memText")));
    type(QStringLiteral("Azure a lion Or"));
    // The words are read a moment after the last key, as the user pauses.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window().catalogues().blazonBox()->TimMts->isActive(); }));
    settle();
    const QString blazon = blazonBox()->toPlainText();
    const QString kept = window().documents().DocumentActif()->TexteBlason();
    ASSERT_FALSE(kept.isEmpty());

    auto* words = shownWidget<QComboBox>(QStringLiteral("cbINDX"));
    auto* profile = shownWidget<QComboBox>(QStringLiteral("cbNPHG"));
    ASSERT_TRUE(words && profile);
    ASSERT_GT(words->count(), 3);
    ASSERT_GT(profile->count(), 3);
    const int word = words->currentIndex();
    const int light = profile->currentIndex();
    QScrollBar* column = window().findChild<QScrollArea*>(QStringLiteral("scSide"))->verticalScrollBar();
    ASSERT_GT(column->maximum(), 0) << "the side column has nothing to scroll at this size";
    column->setValue(0);
    settle();

    ASSERT_NO_FATAL_FAILURE(turn(words, 3));
    EXPECT_EQ(words->currentIndex(), word);
    EXPECT_EQ(blazonBox()->toPlainText(), blazon) << "the word list under the wheel changed the blazon";
    EXPECT_EQ(window().documents().DocumentActif()->TexteBlason(), kept);
    EXPECT_GT(column->value(), 0) << "the side column did not scroll";

    ASSERT_NO_FATAL_FAILURE(turn(profile, 3));
    EXPECT_EQ(profile->currentIndex(), light) << "the light profile under the wheel changed";

    // Clicked (its list closed again), the profile takes the wheel.
    QTest::mouseClick(profile, Qt::LeftButton);
    settle();
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(profile->hasFocus());
    const int scrolled = column->value();
    ASSERT_NO_FATAL_FAILURE(turn(profile, 1));
    EXPECT_EQ(profile->currentIndex(), light + 1);
    EXPECT_EQ(column->value(), scrolled);
}

// Every box shown, on every page a user reaches: the side column (board lists,
// description, layers), each colouring page on each of its tabs, and the
// drawing editor with its panels. None changes under a resting pointer.
TEST_F(Wheel, NoBoxOfAnyPageChangesUnderARestingPointer)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI02"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    QStringList changed;
    int turned = 0;
    changed += changedAtRest(QStringLiteral("side column"), turned);
    ASSERT_TRUE(choose({"d_LI", "mnLI06"})); // the charges' lists and sizes shown
    changed += changedAtRest(QStringLiteral("charges board"), turned);
    for (const ColouringPageRoad& page : colouringPageRoads()) {
        ASSERT_TRUE(choose(page.road)) << page.road.join(u'>').toStdString();
        const QString where = page.road.last();
        QWidget* root = window().findChild<QWidget*>(QLatin1String(page.root));
        ASSERT_TRUE(root && root->isVisible()) << page.root;
        changed += changedAtRest(where, turned);
        visitTabs(root, settle, [&](const QString& tab) { changed += changedAtRest(where + u' ' + tab, turned); });
        ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QLatin1String(page.wayOut)))) << page.wayOut;
    }
    ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
    changed += changedAtRest(QStringLiteral("drawing editor"), turned);

    EXPECT_GT(turned, 20) << "few boxes were under the pointer";
    EXPECT_TRUE(changed.isEmpty()) << changed.join(u'\n').toStdString();
}

// The wheel over the parameter pages' tabs, a notch down then a notch up, with
// and without a document (whose transformation tab is then hidden too): the
// next tab shown is selected and its page shown, then the description page
// again, whole. The light profile was clicked before and the side column
// scrolled down to the tabs: the column stays, the tabs under the pointer.
struct WheelOverTabs : Wheel, ::testing::WithParamInterface<bool> {};

TEST_P(WheelOverTabs, ShowThePageSelected)
{
    start(2);
    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(newShield());
    }
    QTabWidget* pages = window().pages().pgParams;
    QTabBar* tabs = pages->tabBar();
    ASSERT_EQ(pages->currentIndex(), 0);
    int next = 1;
    while (next < pages->count() && !tabs->isTabVisible(next))
        ++next;
    ASSERT_LT(next, pages->count());
    auto* profile = shownWidget<QComboBox>(QStringLiteral("cbNPHG"));
    ASSERT_TRUE(profile);
    QTest::mouseClick(profile, Qt::LeftButton);
    settle();
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(profile->hasFocus());
    QScrollBar* column = window().findChild<QScrollArea*>(QStringLiteral("scSide"))->verticalScrollBar();
    column->setValue(tabs->mapTo(window().pages().sidePanel, QPoint(0, 0)).y() - 40);
    settle();
    const int scrolled = column->value();
    ASSERT_GT(scrolled, 0);

    ASSERT_NO_FATAL_FAILURE(turn(tabs, 1));
    EXPECT_EQ(pages->currentIndex(), next) << "the wheel selected a hidden tab";
    EXPECT_TRUE(pages->currentWidget()->isVisible());
    EXPECT_EQ(column->value(), scrolled) << "the side column moved the tabs from under the pointer";
    ASSERT_NO_FATAL_FAILURE(turn(tabs, -1));
    ASSERT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(column->value(), scrolled);
    QWidget* description = pages->currentWidget();
    EXPECT_GE(description->height(), description->minimumSizeHint().height()) << "the page is squeezed";
    ASSERT_TRUE(blazonBox());
    EXPECT_GE(blazonBox()->height(), blazonBox()->minimumHeight());
    EXPECT_TRUE(shownWidget(QStringLiteral("cbNPHG")));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADocument, WheelOverTabs, ::testing::Bool());

// Closing the last document selects a page without a tab: the description page
// shows in its place, whole, from whatever page was shown.
TEST_F(Wheel, ClosingTheLastDocumentShowsTheDescriptionPageWhole)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(newShield());
    ASSERT_NO_FATAL_FAILURE(showParameterPage(MainPages::kTransformationPage));
    ASSERT_TRUE(choose({"d_FI", "mnFI04"}));
    ASSERT_EQ(window().documents().DocumentActif(), nullptr);
    QTabWidget* pages = window().pages().pgParams;
    ASSERT_EQ(pages->currentIndex(), 0);
    QWidget* description = pages->currentWidget();
    EXPECT_GE(description->height(), description->minimumSizeHint().height()) << "the page is squeezed";
    ASSERT_TRUE(blazonBox());
    EXPECT_GE(blazonBox()->height(), blazonBox()->minimumHeight());
}

// Whatever the board above shows (an index chosen, a list of the Lists menu,
// the personal library), the rows below it stay where the user saw them.
TEST_F(Wheel, TheRowsBelowTheBoardStayWhereTheyAre)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(newShield());
    const QStringList rows = {QStringLiteral("memText"), QStringLiteral("tsxw_rgTx"), QStringLiteral("cbINDX"),
                              QStringLiteral("cbAPHG"), QStringLiteral("cbNPHG"), QStringLiteral("tsxc_ckFGN")};
    const auto tops = [&] {
        QStringList where;
        for (const QString& row : rows)
            where.append(row + u'@' + QString::number(shownTop(row)));
        return where;
    };
    const QStringList seen = tops();
    auto* index = shownWidget<RadioGroup>(QStringLiteral("tsxw_rgTx"));
    ASSERT_TRUE(index);
    const std::vector<std::pair<const char*, std::function<bool()>>> changes = {
        {"Ext.", [&] { return click(index->button(0)); }},
        {"Vtg", [&] { return click(index->button(2)); }},
        {"Int.", [&] { return click(index->button(1)); }},
        {"Lists > Charges", [&] { return choose({"d_LI", "mnLI06"}); }},
        {"Lists > Shields", [&] { return choose({"d_LI", "mnLI01"}); }},
        {"Lists > Partitions", [&] { return choose({"d_LI", "mnLI03"}); }},
        {"Lists > Vtg charges", [&] { return choose({"d_LI", "mnLI99"}); }},
        {"Libraries > personal library", [&] { return choose({"d_BB", "mnBB01"}); }},
        {"Ext. again", [&] { return click(index->button(0)); }},
    };
    for (const auto& [name, change] : changes) {
        ASSERT_TRUE(change()) << name;
        EXPECT_EQ(tops(), seen) << "after " << name;
    }
}

// The size of a charge added has its caption, and each size its hint, in the
// language chosen.
struct ChargeSizeRow : Wheel, ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(ChargeSizeRow, SaysWhatItIs)
{
    start(GetParam().first);
    ASSERT_TRUE(choose({"d_LI", "mnLI06"}));
    auto* label = shownWidget<QLabel>(QStringLiteral("tsxw_lbTay"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QString::fromUtf8(GetParam().second));
    EXPECT_FALSE(label->toolTip().isEmpty());
    auto* sizes = shownWidget<RadioGroup>(QStringLiteral("tsxw_Tay"));
    ASSERT_TRUE(sizes);
    QStringList hints;
    for (QRadioButton* size : sizes->itemButtons())
        hints.append(size->toolTip());
    EXPECT_EQ(hints.size(), 4);
    EXPECT_FALSE(hints.contains(QString()));
    EXPECT_EQ(QSet<QString>(hints.begin(), hints.end()).size(), 4) << hints.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, ChargeSizeRow,
                         ::testing::Values(std::pair{2, "Size:"}, std::pair{4, "Größe:"}));

} // namespace
