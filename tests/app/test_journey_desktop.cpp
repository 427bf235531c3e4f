// What a desktop user tries first: the keys the menus show beside their items
// act, and the title names the program once. (Ctrl+Q: test_journey_windows.)
#include "JourneyFixture.h"

#include "document/window/DocumentCommands.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// What Qt said while a test ran: an ambiguous key is reported there.
QStringList qtMessages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) { qtMessages.append(text); }

struct DesktopJourney : Journey {
    QtMessageHandler previous = nullptr;

    void SetUp() override
    {
        qtMessages.clear();
        previous = qInstallMessageHandler(keepMessage);
    }
    void TearDown() override { qInstallMessageHandler(previous); }

    void newShield()
    {
        ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
        ASSERT_EQ(window().documents().documentWindows().size(), 1);
    }

    // The key a user reads beside the item in its menu ("" when none shows).
    QString keyShown(const char* name)
    {
        const QAction* item = window().findChild<QAction*>(QLatin1String(name));
        EXPECT_TRUE(item && item->isVisible()) << name;
        return item ? item->shortcut().toString(QKeySequence::NativeText) : QString();
    }

    // The title the desktop shows: the window's own, to which Qt's windows on
    // X11 and Wayland append the application's display name when one was set
    // and the title does not already end with it. A display name never set
    // reads as the application's name.
    QString titleShown()
    {
        const QString title = window().windowTitle();
        const QString name = QGuiApplication::applicationDisplayName();
        if (name == QCoreApplication::applicationName() || title.endsWith(name))
            return title;
        return title + QStringLiteral(" \u2014 ") + name;
    }
};

TEST_F(DesktopJourney, TheMenusShowTheKeysThatActAndNoneIsAmbiguous)
{
    start(2);
    newShield();
    const std::pair<const char*, const char*> shown[] = {
        {"mnFI05", "Ctrl+O"}, {"mnFI07", "Ctrl+S"}, {"mnFI20", "Ctrl+P"}, {"mnFI30", "Ctrl+Q"},
        {"mnED01", "Ctrl+X"}, {"mnED02", "Ctrl+C"}, {"mnED03", "Ctrl+V"}, {"mnTR05", "Ctrl+T"},
        {"mnOP02", "Ctrl+M"}, {"mnOP01", "Ctrl+D"}, {"mnHT02", "Ctrl+Z"},
    };
    for (const auto& [name, key] : shown)
        EXPECT_EQ(keyShown(name), QLatin1String(key)) << name;

    // The document keys act through the window's keyboard, never as a second
    // binding of the same key.
    for (const Qt::Key k : {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_T, Qt::Key_Z, Qt::Key_Escape})
        key(k, k == Qt::Key_Escape ? Qt::NoModifier : Qt::ControlModifier);
    EXPECT_FALSE(qtMessages.join(u'\n').contains(QLatin1String("Ambiguous"))) << qtMessages.join(u'\n').toStdString();

    // Ctrl+S is File > Save's.
    QSignalSpy saved(window().findChild<QAction*>(QStringLiteral("mnFI07")), &QAction::triggered);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.size(), 1);
}

// In the vector editor its own File menu takes Ctrl+O and Ctrl+S, and Ctrl+Q
// stays the editor's (it redoes): the document's File menu, hidden, binds none.
TEST_F(DesktopJourney, TheEditorKeepsItsOwnKeys)
{
    start(2);
    newShield();
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    EXPECT_EQ(keyShown("mnVFH02"), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(keyShown("mnVFH06"), QStringLiteral("Ctrl+S"));
    EXPECT_EQ(keyShown("mnVED03"), QStringLiteral("Ctrl+X"));
    QSignalSpy quit(window().findChild<QAction*>(QStringLiteral("mnFI30")), &QAction::triggered);
    QSignalSpy openDocument(window().findChild<QAction*>(QStringLiteral("mnFI05")), &QAction::triggered);
    window().vectorEditor().editorPage()->imDV->setFocus();
    settle();
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(quit.size(), 0);
    QSignalSpy openDrawing(window().findChild<QAction*>(QStringLiteral("mnVFH02")), &QAction::triggered);
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(openDrawing.size(), 1);
    EXPECT_EQ(openDocument.size(), 0);
    EXPECT_FALSE(qtMessages.join(u'\n').contains(QLatin1String("Ambiguous"))) << qtMessages.join(u'\n').toStdString();
}

// With a document shown the title names it beside the program, the program once.
TEST_F(DesktopJourney, TheTitleNamesTheProgramOnce)
{
    start(2);
    EXPECT_EQ(titleShown(), QStringLiteral("MORVANEL"));
    newShield();
    const QString title = titleShown();
    EXPECT_TRUE(title.contains(QLatin1String("DRAWING 1.ptg"))) << title.toStdString();
    EXPECT_EQ(title.count(QLatin1String("MORVANEL")), 1) << title.toStdString();
}

} // namespace
