// The sample library the build lays out for the viewer, and screenshots of the
// viewer's three pages on it.
#include "ViewerFixtures.h"

#include "viewer/BoardPanel.h"
#include "viewer/HqmPicture.h"
#include "viewer/ShieldThumbnail.h"
#include "viewer/ViewerData.h"
#include "viewer/ViewerWindow.h"
#include "viewer/WordOrder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabWidget>
#include <QTest>

using namespace pellimar;

namespace {

// The sample library root is the folder the VORN_PROGRAM_DIR build macro names.
ViewerPaths samplePaths() { return {QStringLiteral(VORN_PROGRAM_DIR)}; }

TEST(SampleLibrary, EveryShieldHasItsPictureAndBlazonAndEveryWordIsUsed)
{
    const ViewerPaths paths = samplePaths();
    // An empty message means both the index and the shields file are present; the root is streamed
    // to show where they were looked for.
    ASSERT_TRUE(missingDataFileMessage(paths).isEmpty()) << paths.root.toStdString();
    ShieldLibrary library;
    ASSERT_TRUE(loadShieldLibrary(paths, library));
    EXPECT_GE(library.count(), 20);
    EXPECT_LE(library.count(), 30);
    ASSERT_EQ(library.LignesEcus.size(), library.NomsEcus.size());
    for (int i = 0; i < library.count(); ++i) {
        // Each line belongs to the shield of the same rank.
        EXPECT_TRUE(library.LignesEcus.at(i).startsWith(library.NomsEcus.at(i) + QChar(0xA4)))
            << library.LignesEcus.at(i).toStdString();
        EXPECT_FALSE(library.blazon(i).isEmpty());
        EXPECT_FALSE(LireHqm(paths.picturePath(library.NomsEcus.at(i))).isNull())
            << library.NomsEcus.at(i).toStdString();
    }
    QStringList words;
    ASSERT_TRUE(ChargerIndex(paths, words));
    EXPECT_GE(words.size(), 50);
    GlossaryIndex index;
    index.ConstruireIndex(words, library.LignesEcus);
    // MotsGlossaire leaves out any word that no blazon uses, so equality with the whole list fails
    // as soon as one word goes unused.
    EXPECT_EQ(index.MotsGlossaire(), words) << "a glossary word that no blazon uses";
    // The word file must already be in sortWords order.
    QStringList sorted = words;
    sortWords(sorted);
    EXPECT_EQ(words, sorted);
}

void save(QWidget* window, const QString& name)
{
    // Lets pending layout and paint events run, so that grab captures the window as it is drawn.
    QCoreApplication::processEvents();
    const QString path = testsupport::outputDir() + QStringLiteral("/") + name;
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

TEST(SampleLibrary, ScreenshotsOfTheThreePages)
{
    ScriptedDialogService dialogs;
    ViewerWindow window(samplePaths(), dialogs);
    ASSERT_TRUE(window.FormCreate());
    window.resize(1196, 679);
    window.show();
    QTest::qWait(30);
    // After a short wait for the window to show, TimFPTimer is called directly instead of waiting
    // for a timer, and the board must then hold at least 16 thumbnails.
    window.TimFPTimer();
    save(&window, QStringLiteral("pellimar_planche.png"));

    auto* board = window.findChild<BoardPanel*>(QStringLiteral("pong_Pla"));
    ASSERT_GE(board->thumbnails().size(), 16);
    ShieldThumbnail* shield = board->thumbnails().at(15);
    // Emitting the signals directly selects and opens the sixteenth shield, as a click and a
    // double-click would, without synthesised mouse events.
    emit shield->clicked();
    emit shield->doubleClicked();
    save(&window, QStringLiteral("pellimar_image.png"));

    window.findChild<QTabWidget*>(QStringLiteral("Ong"))->setCurrentIndex(ViewerWindow::PageGlossaire);
    auto* words = window.findChild<QListWidget*>(QStringLiteral("lst_MD"));
    const auto found = words->findItems(QStringLiteral("étoile"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    words->setCurrentItem(found.first());
    // The item is selected and lst_MDClick is called with its row, as a click on the list would
    // do; NbRenvois must then count at least two for étoile.
    window.lst_MDClick(words->row(found.first()));
    EXPECT_GE(window.NbRenvois(), 2);
    save(&window, QStringLiteral("pellimar_glossaire.png"));
}

} // namespace
