// The memorised compositions from the main window: stepping, the board of
// thumbnails, putting one in use, and a broken one.
#include "DocumentWindowFixture.h"

#include "app/SnapshotCommands.h"
#include "pictures/Colours.h"
#include "pictures/Pixels.h"
#include "support/TestSupport.h"
#include "widgets/CompositionItemFrame.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

struct SnapshotCommandsTest : DocumentWindowFixture {
    SnapshotCommands& snaps() { return window().snapshots(); }
    QStringList captions()
    {
        QStringList list;
        for (CompositionItemFrame* f : snaps().frames())
            list.append(f->lbCOMP->text());
        return list;
    }
};

TEST_F(SnapshotCommandsTest, MemoriseStepChooseAndUse)
{
    TFD* lion = newDocument("Lion", 120, 90);
    ASSERT_TRUE(lion);
    Document& doc = lion->document();
    ASSERT_TRUE(doc.EnregistrerDocument(true));
    const int layers0 = doc.DerniereImage();
    snaps().mnHT01->trigger();
    doc.AjouterImage(pixels::newPicture(10, 10, FaireRGB(0, 160, 0)), QImage(), nullptr, "in", "Aigle");
    snaps().mnHT01->trigger();
    ASSERT_EQ(doc.NumeroVue, 2);
    ASSERT_EQ(doc.DerniereVue, 2);
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();

    // At the last one "next" changes nothing and reloads nothing.
    doc.ModifieVue = 0;
    snaps().mnHT03->trigger();
    EXPECT_EQ(doc.NumeroVue, 2);
    EXPECT_EQ(doc.ModifieVue, 0);

    // The board: three thumbnails in two columns.
    snaps().mnHT04->trigger();
    EXPECT_EQ(window().pages().pgModules->currentIndex(), 1);
    EXPECT_EQ(captions(), QStringList({"Vue 000", "Vue 001", "Vue 002"}));
    const QList<CompositionItemFrame*> frames = snaps().frames();
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0]->pos(), QPoint(0, 2));
    EXPECT_EQ(frames[1]->pos(), QPoint(132, 2));
    EXPECT_EQ(frames[2]->pos(), QPoint(0, 182));
    EXPECT_EQ(snaps().cnCOMPut->text(), window().context().text(1065));
    EXPECT_EQ(snaps().cnCOMPfe->text(), window().context().text(5));
    // The side panel takes its width from the board once laid out.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_GE(snaps().scbH->viewport()->width(), frames[1]->geometry().right()) << "two columns without scrolling";
    EXPECT_TRUE(snaps().page()->grab().save(testsupport::outputDir() + "/vorn-compositions-board.png"));

    // "Utiliser" without a choice says to choose one; with the first thumbnail
    // chosen the window goes back to composition 0 and its layers.
    dialogs().clear();
    snaps().HS00_Utiliser();
    EXPECT_EQ(doc.NumeroVue, 2);
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), window().context().text(283));
    dialogs().clear();
    snaps().HS00_Choix(frames[0]);
    snaps().HS00_Utiliser();
    EXPECT_EQ(doc.NumeroVue, 0);
    EXPECT_EQ(doc.DerniereImage(), layers0);
    EXPECT_EQ(doc.ModifieVue, 1);
    // At 0 "previous" changes nothing.
    snaps().mnHT02->trigger();
    EXPECT_EQ(doc.NumeroVue, 0);
    snaps().mnHT03->trigger();
    EXPECT_EQ(doc.NumeroVue, 1);
    EXPECT_EQ(doc.DerniereImage(), layers0 + 1);

    // A composition whose descriptor is broken: text 143, the window unchanged.
    ASSERT_TRUE(testsupport::writeFile(doc.folderOfComposition(2) + "Lion.tmp", "broken"));
    dialogs().clear();
    snaps().mnHT03->trigger();
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(dialogs().lastText().startsWith(window().context().text(143))) << dialogs().lastText().toStdString();
    EXPECT_EQ(doc.NumeroVue, 1);
    EXPECT_EQ(doc.DossierTravail, doc.folderOfComposition(1));
    EXPECT_EQ(doc.DerniereImage(), layers0 + 1);

    // "Fermer" shows the catalogues again.
    snaps().HS00_Fermer();
    EXPECT_EQ(window().pages().pgModules->currentIndex(), 0);
}

} // namespace
