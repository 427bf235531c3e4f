// The palettes page: adding from colours, a folder and single pictures,
// modifying, deleting and viewing palettes.
#include "AppFixture.h"
#include "ColouringFixtures.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "colouring/PalettePage.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "support/TestSupport.h"
#include "text/FolderListing.h"
#include "widgets/PictureBox.h"
#include "widgets/PreviewBoard.h"
#include "widgets/RadioGroup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

using Tab = PalettePage::Tab;
using palettes::tinctureOfFile;

// SetUp stops as soon as the base setup fails fatally, so no window is touched. The colouring
// folders are prepared before InitialiserPalettes, so the page reads palettes that exist.
struct PalettePageTest : StartedWindowTest {
    void SetUp() override
    {
        StartedWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        prepareColouringFolders(window().colouring(), window().context().paths);
        page().InitialiserPalettes();
    }
    PalettePage& page() { return *window().colouring().palettePage(); }
    const ProgramPaths& paths() { return window().context().paths; }
    // The palettes path is joined with no separator, so it must end with one; letter "C" gives
    // palettes + "Palette C".
    QString paletteFolder(const char* letter) { return paths().palettes + QStringLiteral("Palette ") + letter; }

    // Queues the colour answer first, because the frame's colour handler opens the dialog and
    // consumes it.
    void colourFrame(int n, ColorRef colour)
    {
        dialogs().chooseColourNext(colour);
        page().PALE_ElmChangeCoul(Tab::Add, n);
    }
    // Sets the letter, then calls the name handler, as a user's choice in the combo would.
    void chooseLetter(const char* letter)
    {
        page().cbPALG->setCurrentText(QString::fromLatin1(letter));
        page().PALE_AJChoixNom();
    }
    // Pictures of a folder: `count` files, the first one of the element size.
    QStringList folderOf(int count)
    {
        // Picture 0 is 1050 x 1650; the others are (30 + i) x 40, so p1 is 31 x 40. Red grows by
        // 40 per picture, from 0 for p0 to 240 for p6.
        QStringList files;
        for (int i = 0; i < count; ++i) {
            const QString path = dir.filePath(QStringLiteral("src/p%1.bmp").arg(i));
            QDir().mkpath(dir.filePath(QStringLiteral("src")));
            const QSize size = i == 0 ? QSize(1050, 1650) : QSize(30 + i, 40);
            EXPECT_TRUE(pictures::writeBmp(path, pixels::newPicture(size, FaireRGB(40 * i, 90, 200))));
            files.append(path);
        }
        return files;
    }
    // Collects the palette names offered on the colouring page, which shows whether adding or
    // deleting a palette reached that page.
    QStringList palettesInColouringCombo()
    {
        QStringList names;
        QComboBox* combo = window().colouring().colouringPage()->tsxh_cbPalet;
        for (int i = 0; i < combo->count(); ++i)
            names.append(combo->itemText(i));
        return names;
    }
};

} // namespace

// The colours step by 0x2010 from 0x000000FF, so each frame differs. Ten coloured frames keep Add
// disabled; the eleventh enables it.
TEST_F(PalettePageTest, AddingFromColoursWritesElevenElements)
{
    chooseLetter("C");
    for (int n = 0; n < 10; ++n)
        colourFrame(n, 0x000000FF + 0x00002010 * n);
    EXPECT_FALSE(page().cnPALEajou->isEnabled());
    colourFrame(10, 0x00FF0000);
    ASSERT_TRUE(page().cnPALEajou->isEnabled());

    // No to the creation question writes nothing.
    dialogs().answerNext(DialogButton::No);
    // Answering No writes nothing, not even the palette folder.
    page().PALE_AJAjouter();
    EXPECT_FALSE(QDir(paletteFolder("C")).exists());

    dialogs().answerNext(DialogButton::Yes);
    page().PALE_AJAjouter();
    const QStringList files = sortedEntryNames(paletteFolder("C"), false);
    ASSERT_EQ(files.size(), 11);
    for (int n = 0; n < 11; ++n)
        EXPECT_TRUE(files[n].startsWith(QStringLiteral("C%1-").arg(n + 1, 2, 10, QChar(u'0')))) << files[n].toStdString();
    const QString display = paths().palettesAff + QStringLiteral("Palette C");
    ASSERT_EQ(sortedEntryNames(display, false).size(), 11);
    // Each file also gets a display copy, checked at 80 x 60.
    EXPECT_EQ(QImage(display + u'/' + sortedEntryNames(display, false).first()).size(), QSize(80, 60));
    EXPECT_TRUE(palettesInColouringCombo().contains(QStringLiteral("Palette C")));
    EXPECT_EQ(page().cbChxPal->currentText(), QStringLiteral("Palette C"));
    // After the add, the new palette is the one selected for viewing, and the viewer holds 13
    // cells.
    EXPECT_EQ(page().viewer->cellCount(), 13);
    // The window is resized and shown, and events are processed, so the grab captures a laid-out
    // add tab.
    window().resize(1400, 900);
    window().show();
    page().pgPalet->setCurrentIndex(0);
    page().show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page().grab().save(testsupport::outputDir() + "/vorn-palette-add.png"));
}

// Pictures from a folder go into frames in reading order. Single pictures and colours then fill
// the remaining frames until Add is possible.
TEST_F(PalettePageTest, PicturesFromAFolderAndOneByOne)
{
    // Seven pictures whose names name no tincture fill the first seven frames
    // as the user reads them (top row first, left to right); the four others
    // stay empty.
    QVector<int> reading;
    for (int n = 0; n < 11; ++n)
        reading.append(n);
    // Sorts frame indices by on-screen position, top first and then left to right. reading[k] is
    // the frame that the k-th picture of the folder should fill.
    std::stable_sort(reading.begin(), reading.end(), [this](int a, int b) {
        const QPoint pa = page().frame(Tab::Add, a)->pos(), pb = page().frame(Tab::Add, b)->pos();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    page().BCOP_PaletteSelect(folderOf(7));
    // The first picture, of the element size, sets its frame's found item to 0. The second, 32 x
    // 40, sets it to 1, and empty frames are at 2 below.
    EXPECT_EQ(page().frame(Tab::Add, reading[0])->found->itemIndex(), 0);
    EXPECT_EQ(page().frame(Tab::Add, reading[1])->found->itemIndex(), 1);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(page().sources(Tab::Add)[std::size_t(reading[k])].path, dir.filePath(QStringLiteral("src/p%1.bmp").arg(k)));
    const QVector<int> empty = reading.mid(7);
    for (int n : empty) {
        EXPECT_EQ(page().frame(Tab::Add, n)->found->itemIndex(), 2);
        EXPECT_EQ(page().shownPicture(Tab::Add, n), page().defaultPicture);
    }
    const QString report = page().memPalette->toPlainText();
    EXPECT_TRUE(report.contains(QStringLiteral("non conforme")));
    // Text 821 appears four times, once for each of the 11 − 7 empty frames.
    EXPECT_EQ(report.count(window().context().text(821)), 4);
    // The page says where each picture went, and why.
    EXPECT_TRUE(report.contains(QStringLiteral("p6.bmp : %1 (dans l'ordre des cadres)")
                                    .arg(page().tinctureNames(Tab::Add)[reading[6]])))
        << report.toStdString();
    // Four frames are still empty, so Add stays disabled.
    EXPECT_FALSE(page().cnPALEajou->isEnabled()) << "seven files alone";

    // An empty frame takes one picture (224); the others colours: the add is possible.
    const QString single = dir.filePath(QStringLiteral("single.bmp"));
    ASSERT_TRUE(pictures::writeBmp(single, pixels::newPicture(300, 500, FaireRGB(250, 0, 0))));
    page().PALE_ElmChargerImage(Tab::Add, empty[0]);
    page().BCOP_PaletteChargerImage(single);
    EXPECT_EQ(page().sources(Tab::Add)[std::size_t(empty[0])].state(), 1);
    EXPECT_EQ(page().shownPicture(Tab::Add, empty[0]).pixel(5, 5), qRgb(250, 0, 0));
    // A file the loader refuses counts as absent.
    page().PALE_ElmChargerImage(Tab::Add, empty[1]);
    // none.bmp is never written, so the load fails and the frame's state stays 0.
    page().BCOP_PaletteChargerImage(dir.filePath(QStringLiteral("none.bmp")));
    EXPECT_EQ(page().sources(Tab::Add)[std::size_t(empty[1])].state(), 0);
    // The three frames still empty get colours. Add turns on only with the last of them, when all
    // eleven frames hold a picture or a colour.
    colourFrame(empty[1], 0x00112233);
    colourFrame(empty[2], 0x00112233);
    EXPECT_FALSE(page().cnPALEajou->isEnabled());
    colourFrame(empty[3], 0x00112233);
    ASSERT_TRUE(page().cnPALEajou->isEnabled());
    // Letter D is free, and Yes writes all eleven elements.
    chooseLetter("D");
    dialogs().answerNext(DialogButton::Yes);
    page().PALE_AJAjouter();
    EXPECT_EQ(sortedEntryNames(paletteFolder("D"), false).size(), 11);
}

// The Modify and Delete tabs load the palette their list names at start, so frame 0 shows an
// element of Palette A instead of the default picture.
TEST_F(PalettePageTest, TheModifyAndDeleteTabsOpenOnThePaletteTheyName)
{
    // Opened, both tabs show the elements of the palette their list names: the
    // user sees what Delete would remove before any click.
    ASSERT_EQ(page().cbPALS->currentText(), QStringLiteral("Palette A"));
    for (const Tab tab : {Tab::Modify, Tab::Delete})
        EXPECT_NE(page().shownPicture(tab, 0), page().defaultPicture);
}

// The test's own B folder is created after B was chosen, so the add meets an existing palette and
// asks about replacing it.
TEST_F(PalettePageTest, QuestionsRefusedChangeNothing)
{
    // A letter in use is not offered. A palette made meanwhile under the
    // letter chosen: No to its replacement leaves it as it was.
    EXPECT_EQ(page().cbPALG->findText(QStringLiteral("A")), -1);
    chooseLetter("B");
    for (int n = 0; n < 11; ++n)
        colourFrame(n, 0x00404040 + n);
    ASSERT_TRUE(QDir().mkpath(paletteFolder("B")));
    ASSERT_TRUE(testsupport::writeFile(paletteFolder("B") + QStringLiteral("/B01-Acier.bmp"), "own"));
    dialogs().answerNext(DialogButton::No);
    page().PALE_AJAjouter();
    // The question is text 846 with the palette name filled in; No leaves the single file in
    // place.
    EXPECT_EQ(dialogs().lastText(), window().context().text(846).arg(QStringLiteral("Palette B")));
    EXPECT_EQ(sortedEntryNames(paletteFolder("B"), false), QStringList{"B01-Acier.bmp"});

    page().cbPALS->setCurrentText(QStringLiteral("Palette A"));
    dialogs().answerNext(DialogButton::No);
    // No to the delete question keeps all eleven files of A.
    page().PALE_SUSupprimer();
    EXPECT_EQ(sortedEntryNames(paletteFolder("A"), false).size(), 11);
    // The question names the palette once.
    EXPECT_EQ(dialogs().lastText(), QStringLiteral("Supprimer la Palette A ?"));
}

// Radio item 1 makes the palette JPEG; item 2, set later, makes the remade fourth element (index
// 3) GIF.
TEST_F(PalettePageTest, ModifyingAndDeleting)
{
    // A JPEG palette E, then element 4 remade as GIF.
    chooseLetter("E");
    page().tsxc_rgBJG->setItemIndex(1);
    for (int n = 0; n < 11; ++n)
        colourFrame(n, 0x00404040 + n);
    dialogs().answerNext(DialogButton::Yes);
    page().PALE_AJAjouter();
    ASSERT_EQ(sortedEntryNames(paletteFolder("E"), false).size(), 11);

    page().cbPALM->setCurrentText(QStringLiteral("Palette E"));
    page().PALE_MOChoixNom();
    EXPECT_NE(page().shownPicture(Tab::Modify, 3), page().defaultPicture);
    page().tsxc_rgBJG->setItemIndex(2);
    dialogs().chooseColourNext(0x0000FF00);
    page().PALE_ElmChangeCoul(Tab::Modify, 3);
    page().PALE_MOModifier();
    const QStringList files = sortedEntryNames(paletteFolder("E"), false);
    EXPECT_EQ(files.size(), 11);
    // The folder still counts 11 files after the change, and the fourth is now a .gif, so the
    // remade element takes the place of the old file.
    EXPECT_TRUE(files[3].endsWith(QStringLiteral(".gif")));
    EXPECT_EQ(sortedEntryNames(paths().palettesAff + QStringLiteral("Palette E"), false).size(), 11);

    // The viewer shows the palette chosen, one after the other: never the
    // cells of the palette it showed before.
    window().resize(1400, 900);
    window().show();
    page().show();
    QImage firstCells[2];
    // QTRY_VERIFY polls the event loop until the viewer reports complete, so cell 0 is read only
    // after the chosen palette is fully shown.
    for (int k = 0; k < 2; ++k) {
        page().cbChxPal->setCurrentText(k == 0 ? QStringLiteral("Palette A") : QStringLiteral("Palette E"));
        page().PALE_Visualiser();
        QTRY_VERIFY(page().viewer->isComplete());
        firstCells[k] = page().viewer->cellPicture(0);
        ASSERT_FALSE(firstCells[k].isNull());
    }
    EXPECT_NE(firstCells[0], firstCells[1]) << "palette E shows palette A's cells";

    // A palette whose elements 2 and 3 carry each other's names shows them so.
    const QString secondFile = QDir(paletteFolder("E")).entryList(QDir::Files, QDir::Name)[1];
    const QString thirdFile = QDir(paletteFolder("E")).entryList(QDir::Files, QDir::Name)[2];
    ASSERT_TRUE(QFile::rename(paletteFolder("E") + u'/' + secondFile, paletteFolder("E") + QStringLiteral("/E02-")
                                                                          + tinctureOfFile(thirdFile) + QStringLiteral(".jpg")));
    ASSERT_TRUE(QFile::rename(paletteFolder("E") + u'/' + thirdFile, paletteFolder("E") + QStringLiteral("/E03-")
                                                                         + tinctureOfFile(secondFile) + QStringLiteral(".jpg")));
    // Reloading the modify tab reads the tinctures from the file names, so frames 1 and 2 show the
    // swapped names.
    page().PALE_MOChoixNom();
    EXPECT_EQ(page().frame(Tab::Modify, 1)->tincture->currentText(), tinctureOfFile(thirdFile));
    EXPECT_EQ(page().frame(Tab::Modify, 2)->tincture->currentText(), tinctureOfFile(secondFile));

    // Frame 3 taking frame 7's name swaps them.
    QComboBox* third = page().frame(Tab::Modify, 2)->tincture;
    const QString seventh = page().frame(Tab::Modify, 6)->tincture->currentText();
    const QString former = third->currentText();
    third->setCurrentText(seventh);
    page().PALE_ElmChangeNom(Tab::Modify, 2);
    EXPECT_EQ(page().frame(Tab::Modify, 6)->tincture->currentText(), former);
    EXPECT_EQ(page().tinctureNames(Tab::Modify)[2], seventh);

    // Deleting the palette shown on the modify tab clears its frames; the
    // colouring combo loses it.
    page().cbPALS->setCurrentText(QStringLiteral("Palette E"));
    page().PALE_SUChoixNom();
    dialogs().answerNext(DialogButton::Yes);
    page().PALE_SUSupprimer();
    EXPECT_FALSE(QDir(paletteFolder("E")).exists());
    EXPECT_FALSE(QDir(paths().palettesAff + QStringLiteral("Palette E")).exists());
    // The modify tab was showing E, so its frames fall back to the default picture.
    EXPECT_EQ(page().shownPicture(Tab::Modify, 3), page().defaultPicture);
    EXPECT_EQ(palettesInColouringCombo(), QStringList{QStringLiteral("Palette A")});

    page().cbChxPal->setCurrentText(QStringLiteral("Palette A"));
    page().PALE_Visualiser();
    EXPECT_EQ(page().viewer->cellCount(), 13);
    // Cell positions come from the viewer's layout and are checked before the wait for completion
    // below.
    EXPECT_EQ(page().viewer->layout().cellRect(3).topLeft(), QPoint(2 + 56, 4 + 62));
    window().resize(1400, 900);
    window().show();
    page().show();
    QTRY_VERIFY(page().viewer->isComplete());
    // The grab waits for completion, so the saved picture shows every cell of Palette A.
    EXPECT_TRUE(page().viewer->grab().save(testsupport::outputDir() + "/vorn-palette-viewer.png"));
}
