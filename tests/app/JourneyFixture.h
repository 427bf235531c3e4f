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

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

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
        started = std::make_unique<StartedWindow>(base);
        started->desktop.installed = installed;
        ASSERT_EQ(started->result, TFP::StartResult::Started);
        ASSERT_TRUE(started->window->startupProblems().isEmpty())
            << started->window->startupProblems().join(u'\n').toStdString();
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

    // Types into the widget that has the focus (replacing its selection). A
    // letter beyond ASCII ("é") comes as a keyboard that has it sends it: its
    // key and its text.
    void type(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "no widget has the focus";
        qsizetype ascii = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text.at(i).unicode() < 0x80)
                continue;
            QTest::keyClicks(focus, text.mid(ascii, i - ascii));
            if (i < text.size()) {
                const QChar c = text.at(i);
                const auto key = c.unicode() < 0x100 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Click, focus, key, QString(c), Qt::NoModifier);
            }
            ascii = i + 1;
        }
        settle();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "no widget has the focus";
        QTest::keyClick(focus, key, modifiers);
        settle();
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
