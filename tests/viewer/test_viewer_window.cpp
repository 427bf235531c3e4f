// The viewer's window: start-up, pages, navigation, the word editor and closing.
#include "ViewerFixtures.h"

#include "viewer/BoardPanel.h"
#include "viewer/IndexEditor.h"
#include "viewer/ShieldThumbnail.h"
#include "viewer/ViewerWindow.h"
#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "language/QtTranslations.h"
#include "support/CaptionAudit.h"
#include "support/TextFit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace pellimar;
using viewertest::LibraryFixture;
using viewertest::shownTexts;

namespace {

// Opens a viewer on a fixture library written at construction: by default 30 shields and the words
// lion, gueules and fasce.
class Viewer {
public:
    explicit Viewer(int shields = 30, const QStringList& words = {"lion", "gueules", "fasce"})
    {
        // Both files are written before open(), since FormCreate reads them at start-up and fails
        // when one is absent.
        library.writeWords(words);
        library.writeShields(shields);
    }

    bool open()
    {
        // The window is rebuilt on each call; it reports through dialogs, whose scripted answers
        // and shown texts the tests read.
        window = std::make_unique<ViewerWindow>(library.paths(), dialogs);
        // FormCreate returns false when a data file is missing, and the window is then neither
        // shown nor laid out.
        const bool ok = window->FormCreate();
        if (ok) {
            window->show();
            // Processing events after show() lets the layout and the first board appear before a
            // test looks at sizes or thumbnails.
            QCoreApplication::processEvents();
        }
        return ok;
    }
    void buildIndex()
    {
        // The index is built by TimFPTimer, not at start-up; calling it directly after a short
        // wait gives the tests a built index without waiting for the timer to fire.
        QTest::qWait(30);
        window->TimFPTimer();
    }

    template <class T> T* child(const char* name) const
    {
        // Looks up by object name; returns null when no child of that type has the name.
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // The Planche page's board and the glossary page's board, found by their object names.
    BoardPanel* planche() const { return child<BoardPanel>("pong_Pla"); }
    BoardPanel* glossaire() const { return child<BoardPanel>("pong_Rch"); }
    // Shield numbers of a board's thumbnails, in the order the board holds them; tests compare
    // them to see which shields a board shows.
    QList<int> shieldsOn(BoardPanel* board) const
    {
        QList<int> shields;
        for (const ShieldThumbnail* t : board->thumbnails())
            shields.append(t->shield());
        return shields;
    }
    // Changing the tab of Ong is how a test moves between pages.
    void choosePage(int page) const { child<QTabWidget>("Ong")->setCurrentIndex(page); }

    LibraryFixture library;
    ScriptedDialogService dialogs;
    std::unique_ptr<ViewerWindow> window;
};

TEST(ViewerStart, MissingDataFileShowsItsMessageAndEnds)
{
    LibraryFixture library;
    // An empty shields file and no word file: the one message names the index file.
    library.writeShieldLines({}, {});
    ScriptedDialogService dialogs;
    ViewerWindow window(library.paths(), dialogs);
    EXPECT_FALSE(window.FormCreate());
    EXPECT_EQ(shownTexts(dialogs), QStringList({QStringLiteral(
                                    "Le fichier index \"sourcecus\\index.txt\" est absent.\n\nTraitement impossible")}));

    // The reverse case, a word file and no shields file: exactly one message, naming ecus.txt.
    LibraryFixture noShields;
    noShields.writeWords({"lion"});
    ScriptedDialogService dialogs2;
    ViewerWindow window2(noShields.paths(), dialogs2);
    EXPECT_FALSE(window2.FormCreate());
    ASSERT_EQ(dialogs2.shown().size(), 1);
    EXPECT_TRUE(dialogs2.lastText().contains(QStringLiteral("\"sourcecus\\ecus.txt\" est absent.")));
}

// Thirty shields with the default of 28 per board: the first board holds shields 0 to 27, and the
// first shield's name and blazon are shown at once.
TEST(ViewerStart, FirstStateAndIndexBuiltByTheTimer)
{
    Viewer v;
    ASSERT_TRUE(v.open());
    EXPECT_EQ(v.window->windowTitle(), QStringLiteral("MORVANEL - Bibliothèque d'écus - Glossaire imagé"));
    EXPECT_EQ(v.window->currentPage(), ViewerWindow::PagePlanche);
    EXPECT_EQ(v.child<QComboBox>("cb_Nim_PL")->currentText(), QStringLiteral("28 images"));
    EXPECT_EQ(v.planche()->thumbnails().size(), 28);
    EXPECT_EQ(v.child<QLabel>("lbnom")->text(), QStringLiteral("ecu00"));
    EXPECT_EQ(v.child<QPlainTextEdit>("Mem_blason")->toPlainText(), QStringLiteral("d'or au lion de gueules n°0"));
    // The word list stays empty until the index is built.
    EXPECT_EQ(v.child<QListWidget>("lst_MD")->count(), 0);

    v.buildIndex();
    EXPECT_FALSE(v.window->IndexEnCours());
    // Only lion and gueules, words of the fixture's blazons, reach the glossary, in the word
    // file's order; fasce is not among them.
    EXPECT_EQ(v.window->index().MotsGlossaire(), QStringList({"lion", "gueules"}));
    EXPECT_EQ(v.child<QListWidget>("lst_MD")->count(), 2);
    EXPECT_EQ(v.child<QListWidget>("lst_MD")->currentRow(), 0);
}

// A word file that is there at the start but cannot be read when the index is
// built is reported, instead of leaving an empty glossary without a word.
TEST(ViewerStart, AWordFileThatCannotBeReadIsReported)
{
    Viewer v;
    ASSERT_TRUE(v.open());
    // Removing the word file after start-up and putting a folder at its path makes the later read
    // fail although the start-up check passed.
    ASSERT_TRUE(QFile::remove(v.library.paths().indexFile()));
    ASSERT_TRUE(QDir().mkpath(v.library.paths().indexFile()));
    v.buildIndex();
    // Exactly one message; only the start of its text, naming the file, is checked.
    ASSERT_EQ(v.dialogs.shown().size(), 1);
    EXPECT_TRUE(v.dialogs.lastText().startsWith(QStringLiteral("Le fichier \"sourcecus\\index.txt\" est illisible : ")))
        << v.dialogs.lastText().toStdString();
    // The glossary word list stays empty when the read fails.
    EXPECT_EQ(v.child<QListWidget>("lst_MD")->count(), 0);
}

TEST(ViewerPages, PlancheNextStopsAtTheLastShield)
{
    Viewer v(30);
    ASSERT_TRUE(v.open());
    // From the first board (0 to 27), Next moves 28 on, to start at shield 28 and show 28 and 29,
    // and selects row 28 in the shields' list.
    v.window->acSuivExecute();
    EXPECT_EQ(v.shieldsOn(v.planche()), QList<int>({28, 29}));
    EXPECT_EQ(v.child<QListWidget>("lst_BL")->currentRow(), 28);
    // 28 + 28 passes the last shield, 29, so the second Next starts the board at that shield and
    // shows it alone.
    v.window->acSuivExecute();
    EXPECT_EQ(v.shieldsOn(v.planche()), QList<int>({29}));
    // Further Nexts leave the board on shield 29.
    v.window->acSuivExecute();
    EXPECT_EQ(v.shieldsOn(v.planche()), QList<int>({29}));
    EXPECT_EQ(v.window->PremierPlanche(), 29);
    // Previous moves back 28 from 29, to 1, which fills a full board of 28 again (1 to 28).
    v.window->acPrecExecute();
    EXPECT_EQ(v.window->PremierPlanche(), 1);
    EXPECT_EQ(v.planche()->thumbnails().size(), 28);
}

TEST(ViewerPages, GlossaireNextOnTheLastPageChangesNothing)
{
    Viewer v(30);
    ASSERT_TRUE(v.open());
    v.choosePage(ViewerWindow::PageGlossaire);
    EXPECT_TRUE(v.glossaire()->thumbnails().isEmpty()); // no index yet: empty board
    v.buildIndex();
    // Going to Planche and back shows the index now built; all 30 shields refer to lion, the word
    // shown.
    v.choosePage(ViewerWindow::PagePlanche);
    v.choosePage(ViewerWindow::PageGlossaire);
    EXPECT_EQ(v.window->NbRenvois(), 30);
    EXPECT_EQ(v.child<QLabel>("lbnom")->text(), QStringLiteral("lion"));

    // Next moves the glossary board from 0 to 28, showing 28 and 29, frames its first cell and
    // shows shield 28's blazon, while the word stays lion.
    v.window->acSuivExecute();
    ASSERT_EQ(v.shieldsOn(v.glossaire()), QList<int>({28, 29}));
    // The frame lies over the first thumbnail of the page.
    EXPECT_EQ(v.glossaire()->framedCell(), 0);
    EXPECT_EQ(v.glossaire()->frame()->geometry(), v.glossaire()->thumbnails().first()->geometry());
    EXPECT_EQ(v.child<QPlainTextEdit>("Mem_blason")->toPlainText(), QStringLiteral("d'or au lion de gueules n°28"));
    EXPECT_EQ(v.child<QLabel>("lbnom")->text(), QStringLiteral("lion"));

    // Unlike Planche, Next on the glossary's last board does not move: PremierRecherche stays at
    // 28.
    v.window->acSuivExecute();
    EXPECT_EQ(v.window->PremierRecherche(), 28);
    EXPECT_EQ(v.shieldsOn(v.glossaire()), QList<int>({28, 29}));
    // Two Previous: 28 back to 0, then held at 0, so the board is a full 28 again.
    v.window->acPrecExecute();
    v.window->acPrecExecute();
    EXPECT_EQ(v.window->PremierRecherche(), 0);
    EXPECT_EQ(v.glossaire()->thumbnails().size(), 28);
}

TEST(ViewerPages, ImagePageAndBackToTheBoard)
{
    Viewer v(30);
    ASSERT_TRUE(v.open());
    ShieldThumbnail* third = v.planche()->thumbnails().at(2);
    // The thumbnail's signals are emitted directly: a single click frames cell 2 and leaves the
    // current shield at 0.
    emit third->clicked();
    EXPECT_EQ(v.planche()->framedCell(), 2);
    EXPECT_EQ(v.window->EcuCourant(), 0); // a click only selects
    // A double click opens the image page on shield 2; the board-size combo hides and Next's
    // tooltip speaks of shields.
    emit third->doubleClicked();
    EXPECT_EQ(v.window->currentPage(), ViewerWindow::PageImage);
    EXPECT_EQ(v.window->EcuCourant(), 2);
    EXPECT_FALSE(v.child<QComboBox>("cb_Nim_PL")->isVisible());
    EXPECT_EQ(v.child<QWidget>("bt_suiv")->toolTip(), QStringLiteral("Ecu suivant"));

    // Walk past the board shown, then back: the board now starts at that shield.
    for (int i = 0; i < 26; ++i)
        v.window->acSuivExecute();
    // 26 Nexts from shield 2 reach shield 28, past the board shown (0 to 27).
    EXPECT_EQ(v.window->EcuCourant(), 28);
    EXPECT_EQ(v.child<QLabel>("lbnom")->text(), QStringLiteral("ecu28"));
    // A double click on the image returns to Planche with the board starting at the shield shown,
    // 28, instead of 0.
    v.window->Img_dbclic();
    EXPECT_EQ(v.window->currentPage(), ViewerWindow::PagePlanche);
    EXPECT_EQ(v.window->PremierPlanche(), 28);
    EXPECT_TRUE(v.child<QComboBox>("cb_Nim_PL")->isVisible());
    EXPECT_EQ(v.child<QWidget>("bt_suiv")->toolTip(), QStringLiteral("Planche suivante"));
}

TEST(ViewerPages, MinimumSizeStillLaysOutFortyFive)
{
    // Fifty shields, so that a board of 45 can be full.
    Viewer v(50);
    ASSERT_TRUE(v.open());
    v.window->resize(v.window->minimumSize());
    QCoreApplication::processEvents();
    // Index 3 of the combo gives 45 thumbnails per board; cb_Nim_PLChange is called with the same
    // index to rebuild the board.
    v.child<QComboBox>("cb_Nim_PL")->setCurrentIndex(3);
    v.window->cb_Nim_PLChange(3);
    ASSERT_EQ(v.planche()->thumbnails().size(), 45);
    // The last cell is placed where the grid computes position 44, even at the minimum window
    // size.
    const BoardGrid grid = v.planche()->grid();
    EXPECT_EQ(v.planche()->thumbnails().at(44)->geometry(), grid.PositionVignette(44));
}

TEST(ViewerPages, PicturesAreDecodedOnceWhilePagingAndResizing)
{
    Viewer v(30);
    ASSERT_TRUE(v.open());
    // The first board decodes its 28 pictures.
    const int afterStart = v.window->pictures().loads();
    EXPECT_EQ(afterStart, 28);
    v.window->resize(900, 600);
    QCoreApplication::processEvents();
    v.window->acSuivExecute();
    v.window->acPrecExecute();
    // Resizing decodes nothing; Next decodes only shields 28 and 29, and Previous finds 0 to 27
    // decoded already: 28 + 2 = 30.
    EXPECT_EQ(v.window->pictures().loads(), 30);
}

TEST(ViewerPages, BadPictureShowsAnEmptyCell)
{
    Viewer v(5);
    // ecu01 gets five bytes that are no picture; ecu02 gets bytes made by hqmBytes under another
    // file name, autre.gif.
    v.library.writeRawPicture(QStringLiteral("ecu01"), QByteArray("short"));
    v.library.writeRawPicture(QStringLiteral("ecu02"),
                              viewertest::hqmBytes(QStringLiteral("autre.gif"), Qt::red));
    ASSERT_TRUE(v.open());
    const auto& thumbnails = v.planche()->thumbnails();
    // The bad pictures still take their cells: the board holds all five, only those two pictures
    // null.
    ASSERT_EQ(thumbnails.size(), 5);
    EXPECT_FALSE(thumbnails.at(0)->picture().isNull());
    EXPECT_TRUE(thumbnails.at(1)->picture().isNull());
    EXPECT_TRUE(thumbnails.at(2)->picture().isNull());
}

// --- Word editor and closing ---------------------------------------------------

TEST(ViewerIndexEditor, AddedThenDeletedWordIsNotSavedAndTheFileIsSorted)
{
    // Of vair, lion and orle only lion is in a blazon, so the editor starts with lion alone.
    Viewer v(3, {"vair", "lion", "orle"});
    ASSERT_TRUE(v.open());
    v.buildIndex();
    IndexEditor* editor = v.window->acIndexExecute();
    EXPECT_EQ(editor->words(), QStringList({"lion"}));
    auto* edit = editor->findChild<QLineEdit*>(QStringLiteral("edAJT"));
    auto* list = editor->findChild<QListWidget*>(QStringLiteral("lst_MAJ"));
    edit->setText(QStringLiteral("bande"));
    editor->bt_AJTClick();
    edit->setText(QStringLiteral("   "));
    editor->bt_AJTClick(); // a blank word is not added
    // bande is added in sorted place before lion; the blank entry is refused.
    EXPECT_EQ(editor->words(), QStringList({"bande", "lion"}));
    list->setCurrentRow(0);
    // Deleting row 0 removes bande, and the current row stays on 0, now lion.
    editor->btSUPClick();
    EXPECT_EQ(editor->words(), QStringList({"lion"}));
    EXPECT_EQ(list->currentRow(), 0);
    // Cancel closes the editor, yet the add and the delete still count as a change to the index.
    editor->btANNClick();

    // The scripted Yes answers the save question asked on close.
    v.dialogs.answerNext(DialogButton::Yes);
    EXPECT_TRUE(v.window->close());
    ASSERT_EQ(v.dialogs.shown().size(), 1);
    EXPECT_EQ(v.dialogs.shown().first().buttons, DialogButton::Yes | DialogButton::No);
    EXPECT_EQ(v.dialogs.lastText(),
              QStringLiteral("L'index a été modifié.\nSouhaitez-vous enregistrer ces modifications ?"));
    // The file read back holds all three words of the word file, sorted, not only the glossary's;
    // bande is not there.
    EXPECT_EQ(viewertest::readScrambledLines(v.library.paths().indexFile()), QStringList({"lion", "orle", "vair"}));
}

TEST(ViewerIndexEditor, CancelAloneClosesWithoutAQuestion)
{
    Viewer v(3);
    ASSERT_TRUE(v.open());
    v.buildIndex();
    // Cancel after no add or delete leaves the index unchanged, so closing asks nothing.
    v.window->acIndexExecute()->btANNClick();
    EXPECT_TRUE(v.window->close());
    EXPECT_TRUE(v.dialogs.shown().isEmpty());
}

TEST(ViewerIndexEditor, FailedSaveIsReportedAndTheViewerAsksBeforeClosing)
{
    Viewer v(3);
    ASSERT_TRUE(v.open());
    v.buildIndex();
    IndexEditor* editor = v.window->acIndexExecute();
    editor->findChild<QLineEdit*>(QStringLiteral("edAJT"))->setText(QStringLiteral("bande"));
    // bande is added, so closing will ask to save.
    editor->bt_AJTClick();
    // The word file has gone and a folder stands in its place.
    QFile::remove(v.library.paths().indexFile());
    QDir().mkpath(v.library.paths().indexFile());

    // Answers go to the dialogs in order: Yes to save, which fails on the folder, then No to the
    // failure message, which keeps the window open.
    v.dialogs.answerNext(DialogButton::Yes);
    v.dialogs.answerNext(DialogButton::No);
    EXPECT_FALSE(v.window->close());
    ASSERT_EQ(v.dialogs.shown().size(), 2);
    EXPECT_TRUE(v.dialogs.lastText().startsWith(QStringLiteral("L'index n'a pas pu être enregistré")));
    EXPECT_TRUE(v.window->isVisible());

    // A second close with two Yes answers: the save fails again and the second Yes lets the window
    // close.
    v.dialogs.answerNext(DialogButton::Yes);
    v.dialogs.answerNext(DialogButton::Yes);
    EXPECT_TRUE(v.window->close());
}

TEST(ViewerIndexEditor, RefreshRebuildsTheIndexFromTheEditedList)
{
    Viewer v(4);
    ASSERT_TRUE(v.open());
    v.buildIndex();
    IndexEditor* editor = v.window->acIndexExecute();
    editor->findChild<QLineEdit*>(QStringLiteral("edAJT"))->setText(QStringLiteral("or"));
    editor->bt_AJTClick();
    // Refresh rebuilds the index from the editor's list and moves to the glossary page; the words
    // now come back sorted.
    editor->btACTClick();
    EXPECT_EQ(v.window->currentPage(), ViewerWindow::PageGlossaire);
    EXPECT_EQ(v.window->index().MotsGlossaire(), QStringList({"gueules", "lion", "or"}));
    EXPECT_EQ(v.child<QListWidget>("lst_MD")->count(), 3);
    EXPECT_TRUE(v.child<QListWidget>("lst_MD")->isVisible());
    EXPECT_EQ(v.glossaire()->thumbnails().size(), 4);
}

} // namespace

TEST(ViewerPages, TextsFitInEveryLanguageAtTheSmallestSize)
{
    Viewer v(30);
    ASSERT_TRUE(v.open());
    QStringList problems;
    // Each of the eight languages is installed in turn and checked at the minimum size and at 1196
    // x 679, on every page of Ong.
    for (int language = 1; language <= 8; ++language) {
        qttranslations::install(language);
        for (const QSize size : {v.window->minimumSize(), QSize(1196, 679)}) {
            v.window->resize(size);
            auto* pages = v.child<QTabWidget>("Ong");
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                // Events are processed after each page change so the clipped-text check sees the
                // page laid out.
                QCoreApplication::processEvents();
                for (const QString& clipped : textfit::clippedTexts(v.window.get()))
                    problems.append(QStringLiteral("language %1, %2 x %3, page %4: %5")
                                        .arg(language)
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(page)
                                        .arg(clipped));
            }
        }
    }
    // Language 1 is installed again once every language has been checked.
    qttranslations::install(1);
    // The same clipped text for the same language, size and page is reported once.
    problems.removeDuplicates();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // The blazon box keeps a readable width at the smallest size.
    v.window->resize(v.window->minimumSize());
    QCoreApplication::processEvents();
    const auto* blazon = v.child<QPlainTextEdit>("Mem_blason");
    // At least thirty average characters of the box's own font fit across it.
    EXPECT_GE(blazon->width(), blazon->fontMetrics().averageCharWidth() * 30);
}

TEST(ViewerIndexEditor, ReturnInTheWordBoxAddsTheWord)
{
    Viewer v(30);
    ASSERT_TRUE(v.open());
    v.buildIndex();
    IndexEditor* editor = v.window->acIndexExecute();
    auto* box = editor->findChild<QLineEdit*>("edAJT");
    auto* list = editor->findChild<QListWidget*>("lst_MAJ");
    box->setText(QStringLiteral("chevron"));
    // Return pressed in edAJT adds the word as the add button does.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(list->findItems(QStringLiteral("chevron"), Qt::MatchExactly).isEmpty());
}

namespace {

// The viewer in language n: its window and its word editor (Ctrl+I) read in that
// language, with nothing blank and nothing left in French.
TEST(ViewerLanguage, EveryTextReadsInTheLanguageOfVorn)
{
    QStringList table;
    // The language table is read once; each language's texts are built from it.
    ASSERT_TRUE(readLanguageTable(table));
    for (int n = 1; n <= 8; ++n) {
        LanguageState state;
        state.TableLangues = table;
        // ConstruireTextesLangue fills state.TextesLangue for language n, which the window
        // receives through ViewerTexts.
        ConstruireTextesLangue(state, n, QDir::tempPath());
        LibraryFixture library;
        library.writeWords({"lion", "fasce"});
        library.writeShields(10);
        ScriptedDialogService dialogs;
        ViewerWindow window(library.paths(), dialogs, ViewerTexts(state.TextesLangue));
        ASSERT_TRUE(window.FormCreate());
        window.show();
        QCoreApplication::processEvents();
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.findChild<IndexEditor*>()) << "Ctrl+I opens the word editor";
        // The shields' names are the library's own.
        QSet<QString> shields;
        for (int s = 0; s < 10; ++s)
            shields.insert(QStringLiteral("ecu%1").arg(s, 2, 10, QLatin1Char('0')));
        // Shown texts are audited against the table's texts for language n and for language 1,
        // French.
        const QStringList problems = captionaudit::widgetProblems(&window, captionaudit::tableTexts(table, n),
                                                                  captionaudit::tableTexts(table, 1), shields);
        EXPECT_TRUE(problems.isEmpty()) << "language " << n << ":\n" << problems.join(u'\n').toStdString();
    }
}

} // namespace
