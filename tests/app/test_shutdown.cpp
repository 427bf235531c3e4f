#include "AppFixture.h"

#include "app/GridMarksCommands.h"
#include "common/AppContext.h"
#include "records/MarkRecords.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"
#include "vector/page/VectorEditorArea.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCloseEvent>

namespace {

// A document window that keeps the program open when asked to close.
class StubbornDocument : public QWidget {
protected:
    // Ignoring the event refuses the close, which the main window must respect.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST(Shutdown, NothingModifiedAsksNothingAndPurges)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    // A file left in a composition backup folder under temp, as an unfinished earlier run would
    // leave it.
    const QString leftover = dir.path() + "/temp/Lion/sauv000/Lion.fil";
    ASSERT_TRUE(testsupport::writeFile(leftover, "x"));
    started.window->show();
    EXPECT_TRUE(started.window->close());
    EXPECT_TRUE(started.dialogs.shown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/temp/Lion"));
}

TEST(Shutdown, ModifiedDrawingQuestionCancelNoYes)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    const QString leftover = dir.path() + "/temp/Lion/sauv000/Lion.fil";
    ASSERT_TRUE(testsupport::writeFile(leftover, "x"));
    started.window->vectorEditor().state().DessinModifie = true;
    started.window->show();

    // Cancel: close returns false after exactly one question and the window stays shown.
    started.dialogs.answerNext(DialogButton::Cancel);
    EXPECT_FALSE(started.window->close());
    ASSERT_EQ(started.dialogs.shown().size(), 1);
    EXPECT_EQ(started.dialogs.lastText(), "En attente.vtg\nEnregistrer le fichier ?");
    EXPECT_TRUE(started.window->isVisible());

    // No: the program ends without its clean-up; the next start removes the leftovers.
    started.dialogs.answerNext(DialogButton::No);
    EXPECT_TRUE(started.window->close());
    EXPECT_TRUE(QFileInfo::exists(leftover));
    // The window is destroyed, and a new start on the same folder must remove the leftover.
    started.window.reset();
    StartedWindow next(dir.path());
    EXPECT_FALSE(QFileInfo::exists(leftover));
}

TEST(Shutdown, ADocumentThatStaysOpenKeepsEverythingOpen)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    started.window->show();
    QMdiArea* area = started.window->pages().mdiArea;
    // The MDI area takes the sub-window. It is shown so that it is closed along with the main
    // window.
    area->addSubWindow(new StubbornDocument)->show();
    started.window->vectorEditor().state().DessinModifie = true;
    EXPECT_FALSE(started.window->close());
    EXPECT_TRUE(started.dialogs.shown().isEmpty()) << "no later question once a document stays";
    EXPECT_TRUE(started.window->isVisible());
}

TEST(Shutdown, ChangedGridAndMarksAreAskedInOrder)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    // The grid's divisions and the general marks changed since the start.
    Preferences& preferences = started.window->context().preferences;
    preferences.grid.subdivisions += 2;
    preferences.generalMarks = LireLigneReperes(QStringLiteral("H000120"));
    const QString grid = started.window->gridMarksCommands()->ComposerLigneGrille();
    ASSERT_NE(grid, preferences.LignesPreferences.value(16));
    started.window->show();
    // Answers are consumed in order: the first for the grid, the second for the marks.
    started.dialogs.answerNext(DialogButton::Yes); // keep the grid
    started.dialogs.answerNext(DialogButton::No);  // not the marks
    EXPECT_TRUE(started.window->close());
    ASSERT_EQ(started.dialogs.shown().size(), 2);
    EXPECT_EQ(started.dialogs.shown()[0].text,
              "En attente.vtg\nLes paramètres de la Grille ont changé. Enregistrer les modifications ? ?");
    EXPECT_TRUE(started.dialogs.shown()[1].text.contains("Les repères ont été modifiés."));
    QStringList prefs;
    ASSERT_TRUE(textfile::readLines(dir.path() + "/sources/preferences.txt", prefs));
    EXPECT_EQ(prefs.value(16), grid);
    EXPECT_EQ(prefs.value(15), "P");
}

} // namespace
