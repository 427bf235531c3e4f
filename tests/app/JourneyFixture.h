#pragma once

// The program as a user meets it: a program folder of its own holding the
// build's first-run packs, started in the language chosen, its window shown at
// 1366 x 768. A journey test reaches it only as a user does: a menu of the menu
// bar and an item of it found by their captions, each visible and enabled, the
// item triggered there; a button clicked with the mouse; keys typed into the
// widget that has the focus; the mouse on a widget. It never calls a handler or
// sets an internal flag. Messages go through the scripted dialog service, which
// answers them as a user would and keeps what they said.

#include "AppFixture.h"
#include "app/MainPages.h"
#include "ShownWidgets.h"

#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/OutputPage.h"
#include "support/TestSupport.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/PreviewBoard.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <memory>

struct Journey : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<StartedWindow> started;
    // The programs the desktop has installed for each start (none unless a
    // test lays some).
    QHash<QString, QString> installed;

    QString programFolder() const { return dir.path() + QStringLiteral("/Vorn"); }

    // Lays the first-run packs and the language number (1 French … 8), starts
    // the program and shows its window.
    void start(int language)
    {
        const QString base = programFolder();
        QDir().mkpath(base + QStringLiteral("/sources"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_SAMPLE_STAGING_DIR "/rozexemples.zip"),
                                base + QStringLiteral("/rozexemples.zip")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_SAMPLE_STAGING_DIR "/sources.zip"),
                                base + QStringLiteral("/sources/sources.zip")));
        ASSERT_TRUE(testsupport::writeFile(base + QStringLiteral("/sources/QORLangues.txt"),
                                           QByteArray::number(language) + "\r\n"));
        startAgain();
    }

    // Starts the program again on the same folder, as a user does after Quit.
    void restart()
    {
        ASSERT_FALSE(window().isVisible()) << "the program was not closed";
        started.reset();
        startAgain();
    }

    void startAgain()
    {
        started = std::make_unique<StartedWindow>(programFolder());
        started->desktop.installed = installed;
        ASSERT_EQ(started->result, TFP::StartResult::Started);
        ASSERT_TRUE(started->window->startupProblems().isEmpty())
            << started->window->startupProblems().join(u'\n').toStdString();
        // The printer's dialog is answered as a user closing it.
        window().outputPage().choisirImprimante = [](QPrinter&) { return false; };
        window().resize(1366, 768);
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        settle();
    }

    TFP& window() { return *started->window; }
    ScriptedDialogService& dialogs() { return started->dialogs; }
    // What the program asked the desktop to open or start.
    DesktopAsks& desktop() { return started->desktop; }

    // The caption a user reads: without the "&" of its shortcut letter.
    static QString caption(const QAction* action) { return action->text().remove(u'&'); }

    // True when the step names the item: its caption, or its name (a road
    // written with names holds whatever language the captions are in).
    static bool names(const QAction* item, const QString& step)
    {
        return caption(item) == step || item->objectName() == step
            || (item->menu() && item->menu()->objectName() == step);
    }

    // The item reached by the captions (or names) of a menu of the menu bar and
    // of the items down to it (sub-menus on the way), each checked visible and
    // enabled as a user needs it; null (with a failure) when the road is not
    // there.
    QAction* menuItem(const QStringList& road)
    {
        QList<QAction*> items = window().menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& step : road) {
            found = nullptr;
            for (QAction* item : items)
                if (item->isVisible() && names(item, step))
                    found = item;
            if (!found) {
                QStringList shown;
                for (QAction* item : items)
                    if (item->isVisible() && !item->isSeparator())
                        shown.append(caption(item));
                ADD_FAILURE() << "no visible \"" << step.toStdString() << "\" among: "
                              << shown.join(QStringLiteral(" | ")).toStdString();
                return nullptr;
            }
            EXPECT_TRUE(found->isEnabled()) << "\"" << step.toStdString() << "\" is greyed";
            if (!found->isEnabled())
                return nullptr;
            if (found->menu()) {
                emit found->menu()->aboutToShow(); // what opening the menu runs
                items = found->menu()->actions();
            }
        }
        return found;
    }

    // Chooses the item: true when it was there, visible and enabled, and ran.
    bool choose(const QStringList& road)
    {
        QAction* item = menuItem(road);
        if (!item || item->menu())
            return false;
        item->trigger();
        settle();
        return true;
    }

    // Clicks the button in its middle, when the user can see and use it.
    bool click(QAbstractButton* button)
    {
        if (!button || !button->isVisible() || !button->isEnabled()) {
            ADD_FAILURE() << "the button " << (button ? button->text().toStdString() : std::string("(none)"))
                          << " cannot be clicked: "
                          << (!button ? "missing" : !button->isVisible() ? "hidden" : "greyed");
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return true;
    }

    // A visible button of the window found by its caption.
    QAbstractButton* button(const QString& text)
    {
        for (QAbstractButton* b : window().findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().remove(u'&') == text)
                return b;
        return nullptr;
    }

    // A double click of the left button at that point of the widget (its
    // middle when none), made on the window as the system delivers it: press,
    // release, a second press read as a double click, release; the widget
    // under the point receives them. (A double click sent to the widget alone
    // is one event without the first press and release: a list takes it for
    // a first press and opens nothing.)
    void doubleClick(QWidget* widget, QPoint at = QPoint())
    {
        if (at.isNull())
            at = widget->rect().center();
        QWindow* handle = widget->window()->windowHandle();
        QTest::mouseDClick(handle, Qt::LeftButton, {}, handle->mapFromGlobal(widget->mapToGlobal(at)));
        settle();
    }

    // Clicks (or double-clicks) the row of a list that shows the text, as the
    // user clicks it: in the row's middle, on the list's viewport.
    bool clickRow(QAbstractItemView* list, const QString& text, bool twice = false)
    {
        if (!list || !list->isVisible() || !list->isEnabled()) {
            ADD_FAILURE() << "the list cannot be used";
            return false;
        }
        QAbstractItemModel* model = list->model();
        for (int row = 0; model && row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, list->rootIndex());
            if (index.data().toString() != text)
                continue;
            list->scrollTo(index);
            const QPoint at = list->visualRect(index).center();
            if (twice)
                doubleClick(list->viewport(), at);
            else
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            settle();
            return true;
        }
        ADD_FAILURE() << "no row \"" << text.toStdString() << "\" in the list";
        return false;
    }

    // A widget shown, found by its name (ShownWidgets.h).
    template <class T = QWidget>
    static T* shownWidget(const QString& name)
    {
        return shown::find<T>(name);
    }
    static QAbstractButton* shownButton(const QString& name) { return shown::find<QAbstractButton>(name); }

    // A click in the field shown under that name: it takes the keys.
    bool clickField(const QString& name)
    {
        QWidget* field = shownWidget(name);
        if (!field || !field->isEnabled()) {
            ADD_FAILURE() << "no field " << name.toStdString() << " to click";
            return false;
        }
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(qMin(8, field->width() / 2), field->height() / 2));
        settle();
        return true;
    }

    // The drop-down list shown under that name opened with a click, the entry
    // that many lines below the one shown taken with the arrow and Return.
    bool chooseInList(const QString& name, int down)
    {
        auto* list = shownWidget<QComboBox>(name);
        if (!list || !list->isEnabled()) {
            ADD_FAILURE() << "no drop-down list " << name.toStdString();
            return false;
        }
        QTest::mouseClick(list, Qt::LeftButton);
        settle();
        for (int i = 0; i < down; ++i)
            pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        return true;
    }

    // A click on the tab of that caption of the page control shown under that name.
    bool clickTab(const QString& pages, const QString& tab)
    {
        auto* tabs = shownWidget<QTabWidget>(pages);
        if (!tabs) {
            ADD_FAILURE() << "no page control " << pages.toStdString();
            return false;
        }
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabBar()->isTabVisible(i) && tabs->tabText(i).remove(u'&') == tab) {
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
                settle();
                return true;
            }
        ADD_FAILURE() << "no tab " << tab.toStdString() << " on " << pages.toStdString();
        return false;
    }

    // Brings a tab of the parameter pages forward as a user does: the tab
    // bar's arrows scroll the tabs until it is in view, then a click on it.
    void showParameterPage(int index)
    {
        QTabWidget* pages = window().pages().pgParams;
        QTabBar* tabs = pages->tabBar();
        QToolButton* left = nullptr;
        QToolButton* right = nullptr;
        for (QToolButton* arrow : tabs->findChildren<QToolButton*>())
            (arrow->arrowType() == Qt::LeftArrow ? left : right) = arrow;
        for (int k = 0; k < 20 && !tabs->rect().contains(tabs->tabRect(index)); ++k) {
            QToolButton* arrow = tabs->tabRect(index).left() < 0 ? left : right;
            ASSERT_TRUE(arrow && click(arrow)) << "tab " << index << " cannot be brought in view";
        }
        ASSERT_TRUE(tabs->rect().contains(tabs->tabRect(index))) << "tab " << index << " out of view";
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        settle();
        ASSERT_EQ(pages->currentIndex(), index);
    }

    // A click on cell n of the board of pictures shown under that name.
    bool clickCell(const QString& board, int n, bool twice = false)
    {
        auto* b = shownWidget<PreviewBoard>(board);
        if (!b || n >= b->cellCount() || !b->cellClickable(n)) {
            ADD_FAILURE() << "no cell " << n << " to click on " << board.toStdString();
            return false;
        }
        // Scrolled to, as the user scrolls down to a cell out of view.
        const QRect cell = b->cellPictureRect(n);
        QScrollBar* bar = b->verticalScrollBar();
        if (!QRect(QPoint(0, bar->value()), b->viewport()->size()).contains(cell.center())) {
            bar->setValue(cell.top() - 10);
            settle();
        }
        const QPoint at = b->cellPictureRect(n).center() - QPoint(0, bar->value());
        if (twice)
            doubleClick(b->viewport(), at);
        else
            QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, at);
        settle();
        return true;
    }

    // The names the layer list shows, top to bottom.
    QStringList layersListed()
    {
        QList<LayerRowFrame*> rows;
        for (LayerRowFrame* row : window().findChildren<LayerRowFrame*>())
            if (row->isVisible())
                rows.append(row);
        std::sort(rows.begin(), rows.end(), [](const LayerRowFrame* a, const LayerRowFrame* b) {
            return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
        });
        QStringList names;
        for (const LayerRowFrame* row : rows)
            names.append(row->lbCALQ->text());
        return names;
    }

    // The picture of the active document, and the drawing surface of the
    // vector editor, where the user can see them (null otherwise).
    QWidget* documentCanvas()
    {
        TFD* document = window().documents().DocumentActif();
        return document && document->ImFond->isVisible() ? document->ImFond : nullptr;
    }
    QWidget* editorCanvas()
    {
        VectorEditorArea& editor = window().vectorEditor();
        return editor.hasPage() && editor.editorPage()->imDV->isVisible() ? editor.editorPage()->imDV : nullptr;
    }

    // The user's road to the drawing editor: File > New shield, confirmed, then
    // Drawings > Vector drawing editor. Call it in ASSERT_NO_FATAL_FAILURE.
    void openEditorOnANewShield()
    {
        ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
        ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
        ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
        ASSERT_TRUE(editorCanvas());
    }

    // One trace drawn in the vector editor: the creation tool taken, its
    // points clicked on the canvas, the tool put down.
    void drawTrace(std::initializer_list<QPoint> points)
    {
        ASSERT_TRUE(click(shownButton(QStringLiteral("btcrea"))));
        for (const QPoint at : points)
            clickAt(editorCanvas(), at);
        ASSERT_TRUE(click(shownButton(QStringLiteral("btcrea"))));
    }

    // The mouse on a widget: a click, or a press dragged to another point and
    // released there, with the keys held.
    void clickAt(QWidget* widget, QPoint at, Qt::KeyboardModifiers keys = {},
                 Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(widget) << "nothing to click on";
        QTest::mouseClick(widget, button, keys, at);
        settle();
    }
    void drag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        ASSERT_TRUE(widget) << "nothing to drag on";
        QTest::mousePress(widget, Qt::LeftButton, keys, from);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(widget, from + (to - from) * i / 4);
        QTest::mouseRelease(widget, Qt::LeftButton, keys, to);
        settle();
    }

    // Types into the widget that has the focus (replacing its selection). A
    // letter beyond ASCII ("é") comes as a keyboard that has it sends it: its
    // key and its text.
    void type(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "no widget has the focus";
        typeInto(focus, text);
        settle();
    }
    static void typeInto(QWidget* widget, const QString& text)
    {
        qsizetype ascii = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text.at(i).unicode() < 0x80)
                continue;
            QTest::keyClicks(widget, text.mid(ascii, i - ascii));
            if (i < text.size()) {
                const QChar c = text.at(i);
                const auto key = c.unicode() < 0x100 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
            }
            ascii = i + 1;
        }
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "no widget has the focus";
        QTest::keyClick(focus, key, modifiers);
        settle();
    }
    // A key where the user's keys go: the widget that has the focus, else the
    // window in front (a popup list first, when one is open). A window gone
    // from the screen is in front of nothing: the platform may still name a
    // menu closed as the active window, and a key sent there would choose
    // its item out of sight.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* to = QApplication::activePopupWidget();
        if (!to)
            to = QApplication::focusWidget();
        if (!to) {
            QWidget* active = QApplication::activeWindow();
            to = active && active->isVisible() ? active : &window();
        }
        QTest::keyClick(to, key, modifiers);
        settle();
    }

    // View > Language, language n (1 French … 8) picked in the page's list as
    // a user does, and the page's own button.
    void switchTo(int n)
    {
        ASSERT_TRUE(choose({"d_AF", "mnAF11"}));
        auto* list = window().findChild<QComboBox*>(QStringLiteral("cbLG"));
        ASSERT_TRUE(list && list->isVisible());
        QTest::mouseClick(list, Qt::LeftButton);
        settle();
        const int steps = n - 1 - list->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            key(steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Return);
        ASSERT_EQ(list->currentIndex(), n - 1);
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btvaLA"))));
    }

    // Lets posted events and deferred deletions run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
};
