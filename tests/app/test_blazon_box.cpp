/*
 * Tests the blazon box of the catalogue area on the main window. Typed text is normalised and, a
 * second after the last key, split into words whose keys in the chosen index become labels. The
 * active document keeps the normalised text as its blazon. The index switch and a clicked label
 * look words up on the catalogue board, and start-up and the library rebuild fill the word lists.
 * The fixture gives the window small term lists and three small indexes, so every expected label
 * and hit list can be traced by hand from SetUp.
 */
#include "DocumentWindowFixture.h"

#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "language/LanguageTable.h"
#include "support/TestSupport.h"
#include "text/TextFile.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/RadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The main window with small term forms and indexes of its own, its blazon box
// wired as start-up wires it.
struct BlazonBoxTest : DocumentWindowFixture {
    // Lists and indexes are put in place before the index is chosen and the word list refilled.
    // The prompt goes in last, with InviteBlason set, so each test starts from a box showing only
    // its prompt.
    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        // The box's own analysis, not the fixture's count of it.
        useWindowHost();
        SharedLists& lists = window().context().lists;
        // Base and inflected forms pair up by position, so "lions" reduces to "lion". For example,
        // "Croix\tLIONS" later gives the single label "lion", because "croix" has no key in the
        // internal index.
        lists.FormesMotsBase = {"azur", "au", "lion", "lion", "or", "croix", "aigle"};
        lists.FormesMotsFlechies = {"azur", "au", "lion", "lions", "or", "croix", "aigle"};
        wordsearch::Indexes& indexes = area().indexes;
        // Each index pairs a sorted key list with one entry string per key, and an entry holds its
        // hits one after another. The index switch shows "\\l1.hqm$\\l2.hqm$" as the two hits
        // "\\l1.hqm" and "\\l2.hqm".
        indexes.set(wordsearch::kInt, {{"au", "azur", "lion", "or"},
                                       {"\\a.hqm$", "\\z.hqm$", "\\l1.hqm$\\l2.hqm$", "\\o.hqm$"}});
        // External entries end each hit with ¤, so lion's entry yields "/b/lion.bmp" and "/b/lion
        // 2.bmp".
        indexes.set(wordsearch::kExt, {{"croix", "lion"}, {"/b/croix.bmp¤", "/b/lion.bmp¤/b/lion 2.bmp¤"}});
        // Drawings entries begin with the key and ¤, then the paths, each ended by $. Only "aigle"
        // and "lion" are keys, and the rebuild test expects exactly these back as the word list.
        indexes.set(wordsearch::kVtg, {{"aigle", "lion"},
                                       {"aigle¤A\\O\\Aigle 01.vtg$", "lion¤A\\F\\Lion 01.vtg$A\\F\\Lion 02.vtg$"}});
        // The internal index is chosen before the word list is filled, so cbINDX starts with its
        // four keys.
        box().tsxw_rgTx->setItemIndex(wordsearch::kInt);
        area().RemplirListeMotsIndex();
        // With InviteBlason set, the box holds the prompt as start-up leaves it, and the first key
        // replaces it instead of adding to it.
        memText().setPlainText(window().context().text(125));
        box().InviteBlason = true;
    }

    CatalogueArea& area() { return window().catalogues(); }
    BlazonBox& box() { return *area().blazonBox(); }
    QPlainTextEdit& memText() { return *window().catalogues().blazonBox()->memText; }
    // Labels come out once per key and in the index's order. "D'azur au Lion d'or au lion" gives
    // four labels, not six.
    QStringList labels()
    {
        QStringList words;
        for (QLabel* label : box().wordLabels())
            words.append(label->text());
        return words;
    }
    // Real key events go through the box's own key handling, which starts TimMts; the word
    // analysis waits for the timer.
    void type(const QString& text)
    {
        memText().setFocus();
        QTest::keyClicks(&memText(), text);
    }
    // Sets the text and splits it at once, so no timer is involved.
    void analyse(const QString& text)
    {
        memText().setPlainText(text);
        box().DecouperTexteEnMots();
    }
    // Clicks the group's button, so the choice runs through the same path as a user's click.
    void chooseIndex(int choice)
    {
        box().tsxw_rgTx->button(choice)->click();
    }
};

TEST_F(BlazonBoxTest, TypingABlazonLabelsTheKeysOfItsWordsOnceASecondAfterTheLastKey)
{
    // TimMts is a one-shot timer of 1000 ms, so a burst of keys yields one analysis, a second
    // after the last key. The 3000 ms wait below leaves room for it.
    EXPECT_TRUE(box().TimMts->isSingleShot());
    EXPECT_EQ(box().TimMts->interval(), 1000);
    QSignalSpy ran(box().TimMts, &QTimer::timeout);

    type(QStringLiteral("D'azur au Lion d'or au lion"));
    // The first key cleared the prompt; nothing is analysed while keys come.
    EXPECT_EQ(memText().toPlainText(), QStringLiteral("D'azur au Lion d'or au lion"));
    EXPECT_TRUE(labels().isEmpty());
    EXPECT_TRUE(box().TimMts->isActive());
    EXPECT_EQ(ran.count(), 0);

    ASSERT_TRUE(ran.wait(3000));
    EXPECT_EQ(ran.count(), 1);
    EXPECT_FALSE(box().TimMts->isActive());
    EXPECT_EQ(labels(), (QStringList{"au", "azur", "lion", "or"}));
    // The analysis also writes the box back in lower case.
    EXPECT_EQ(memText().toPlainText(), QStringLiteral("d'azur au lion d'or au lion"));
    // The labels stand one under the other.
    const QList<QLabel*> shown = box().wordLabels();
    // Label i sits at x 10, 100 wide and 20 high, at y = 20·i. The third label, "lion", is
    // therefore at y 40.
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->geometry(), QRect(10, 20 * i, 100, 20));

    // Neither Return nor Enter adds a line break; the text is unchanged after both.
    QTest::keyClick(&memText(), Qt::Key_Return);
    QTest::keyClick(&memText(), Qt::Key_Enter);
    EXPECT_EQ(memText().toPlainText(), QStringLiteral("d'azur au lion d'or au lion"));

    const QString screenshot = testsupport::outputDir() + "/vorn-description-tab.png";
    // Only the success of the save is checked; the picture is left in the test output folder.
    EXPECT_TRUE(box().tab()->grab().save(screenshot));
}

TEST_F(BlazonBoxTest, TheBoxIsNormalisedAndThePromptLeftAlone)
{
    const struct {
        QString text;
        QString after;
        QStringList labels;
    } cases[] = {
        {window().context().text(125), window().context().text(125), {}},
        {"   ", " ", {}},
        {"lion\nd'or", "lion d'or", {"lion", "or"}},
        {"Croix\tLIONS", "croix lions", {"lion"}},
        {"", "", {}},
    };
    // "lion" is analysed before each case, so leftover labels from the previous case would make
    // the label check fail. Blanks, tabs and newlines squeeze to one space and capitals are
    // lowered, but "   " stays " " rather than being trimmed.
    for (const auto& c : cases) {
        analyse(QStringLiteral("lion")); // labels to replace
        analyse(c.text);
        EXPECT_EQ(memText().toPlainText(), c.after) << c.text.toStdString();
        // The prompt's labels are checked on their own by the last test of this file.
        if (c.text != window().context().text(125))
            EXPECT_EQ(labels(), c.labels) << c.text.toStdString();
    }
    // The caret stays by the word it was after.
    memText().setPlainText(QStringLiteral("Lion  d'or"));
    QTextCursor caret = memText().textCursor();
    caret.setPosition(4);
    memText().setTextCursor(caret);
    box().DecouperTexteEnMots();
    EXPECT_EQ(memText().textCursor().position(), 4);
}

// Modifie becomes 1 only when the normalised text differs from TexteBlason. "DE GUEULES  au lion "
// normalises to the kept text and leaves it 0; adding "d'or" sets it.
TEST_F(BlazonBoxTest, TheActiveDocumentIsModifiedOnlyWhenItsBlazonChanges)
{
    TFD* made = newDocument(QStringLiteral("A"));
    ASSERT_TRUE(made);
    Document& doc = made->document();
    doc.Modifie = 0;
    analyse(QStringLiteral("De gueules au lion"));
    EXPECT_EQ(doc.TexteBlason, QStringLiteral("de gueules au lion"));
    EXPECT_EQ(doc.Modifie, 1);

    doc.Modifie = 0;
    box().TEXT_ChxInEx(wordsearch::kInt); // the same text analysed again
    analyse(QStringLiteral("DE GUEULES  au lion "));
    // Checked after both the index re-analysis and the differently spaced text, so neither may
    // mark the document.
    EXPECT_EQ(doc.Modifie, 0);
    EXPECT_EQ(doc.TexteBlason, QStringLiteral("de gueules au lion"));

    analyse(QStringLiteral("de gueules au lion d'or"));
    EXPECT_EQ(doc.Modifie, 1);
    EXPECT_EQ(doc.TexteBlason, QStringLiteral("de gueules au lion d'or"));
}

// What the user types is the active document's blazon from the key on, before
// its words are analysed: normalised, no blank at its ends, empty once the box
// is emptied; the prompt, in any language, is never kept.
TEST_F(BlazonBoxTest, TheBoxsTextIsTheActiveDocumentsBlazonFromTheKeyOn)
{
    TFD* made = newDocument(QStringLiteral("A"));
    ASSERT_TRUE(made);
    Document& doc = made->document();
    // The double blank and trailing blank are dropped in TexteBlason at once, from the keys, while
    // the timer still waits.
    type(QStringLiteral("De gueules  au lion "));
    EXPECT_TRUE(box().TimMts->isActive()) << "the words are analysed later";
    EXPECT_EQ(doc.TexteBlason, QStringLiteral("de gueules au lion"));
    EXPECT_EQ(doc.Modifie, 1);

    const QString germanPrompt = languageVariant(window().context().language.TableLangues.at(125), 4);
    // The other-language prompt must not be empty, or its case would check nothing.
    ASSERT_FALSE(germanPrompt.isEmpty());
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {"D'or\n\tau  lion", "d'or au lion"},
        {window().context().text(125), "d'or au lion"},
        {germanPrompt, "d'or au lion"},
        {" ", ""},
        {"d'azur", "d'azur"},
        {"", ""},
    };
    // setPlainText alone, with no analysis, updates TexteBlason. A prompt in either language
    // leaves the last kept "d'or au lion" untouched, a lone blank empties it, and "" keeps it
    // empty.
    for (const auto& c : cases) {
        memText().setPlainText(c.text);
        EXPECT_EQ(doc.TexteBlason, c.kept) << c.text.toStdString();
    }
    // An empty blazon shows the prompt, which the document does not keep.
    doc.Modifie = 0;
    // Showing an empty blazon puts the prompt back without storing it or marking the document
    // modified.
    box().showBlazon(doc.TexteBlason);
    EXPECT_EQ(memText().toPlainText(), window().context().text(125));
    EXPECT_EQ(doc.TexteBlason, QString());
    EXPECT_EQ(doc.Modifie, 0);
}

TEST_F(BlazonBoxTest, ActivatingAnotherDocumentAnalysesItsBlazonAndLeavesBothUnmodified)
{
    TFD* a = newDocument(QStringLiteral("A"));
    TFD* b = newDocument(QStringLiteral("B"));
    ASSERT_TRUE(a && b);
    // Both blazons have a capital and a trailing blank, so a normalised copy written back would
    // show in the checks below.
    a->document().TexteBlason = QStringLiteral("D'azur au lion d'or ");
    b->document().TexteBlason = QStringLiteral("De gueules à la croix ");
    for (TFD* each : {a, b})
        each->document().Modifie = 0;
    // Each activation fills the box from that document's blazon and analyses it straight away,
    // without waiting for TimMts.
    DocumentWindowFixture::area().setActiveSubWindow(commands().subWindowOf(a));
    // Kept with a blank after it by an earlier version: shown without.
    EXPECT_EQ(memText().toPlainText(), QStringLiteral("d'azur au lion d'or"));
    EXPECT_EQ(labels(), (QStringList{"au", "azur", "lion", "or"}));
    DocumentWindowFixture::area().setActiveSubWindow(commands().subWindowOf(b));
    EXPECT_EQ(memText().toPlainText(), QStringLiteral("de gueules à la croix"));
    EXPECT_EQ(a->document().TexteBlason, QStringLiteral("D'azur au lion d'or "));
    EXPECT_EQ(b->document().TexteBlason, QStringLiteral("De gueules à la croix "));
    EXPECT_EQ(a->document().Modifie, 0);
    EXPECT_EQ(b->document().Modifie, 0);
}

TEST_F(BlazonBoxTest, SwitchingTheIndexShowsTheCurrentWordsHitsInEachIndex)
{
    // No word looked up yet: the text is analysed, the board stays as it was.
    analyse(QStringLiteral("croix et lion"));
    // A marker value: if the board were touched while no word has been looked up, it would change.
    area().boardIndex = 7;
    // "croix" and "lion" both have keys in the external index, which has two keys in all.
    chooseIndex(wordsearch::kExt);
    EXPECT_EQ(labels(), (QStringList{"croix", "lion"}));
    EXPECT_EQ(area().boardIndex, 7);
    EXPECT_EQ(box().cbINDX->count(), 2);

    // A label looks its word up.
    QLabel* lion = box().wordLabels().value(1);
    ASSERT_TRUE(lion);
    // A left-button release sent straight to the label is what looks its word up; processEvents
    // lets any queued work run before the checks.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(lion, &release);
    QCoreApplication::processEvents();
    EXPECT_EQ(area().MotCourant, QStringLiteral("lion"));
    EXPECT_EQ(area().ModeVignettes, 4);

    const struct {
        int choice;
        int board;
        QStringList hits;
        QStringList labels;
    } cases[] = {
        {wordsearch::kExt, wordsearch::kExt, {"/b/lion.bmp", "/b/lion 2.bmp"}, {"croix", "lion"}},
        {wordsearch::kInt, wordsearch::kInt, {"\\l1.hqm", "\\l2.hqm"}, {"lion"}},
        {wordsearch::kVtg, wordsearch::kVtg, {"A\\F\\Lion 01.vtg", "A\\F\\Lion 02.vtg"}, {"lion"}},
    };
    // For each index, boardHits and ResultatsMot are lion's entry split into paths. The labels are
    // the text's words with a key there, so "croix" drops out in the internal and drawings
    // indexes, and "et" appears nowhere.
    for (const auto& c : cases) {
        chooseIndex(c.choice);
        EXPECT_EQ(area().boardIndex, c.board) << c.choice;
        EXPECT_EQ(area().boardHits, c.hits) << c.choice;
        EXPECT_EQ(area().ResultatsMot, c.hits) << c.choice;
        EXPECT_EQ(labels(), c.labels) << c.choice;
        EXPECT_EQ(box().cbINDX->count(), area().indexes.chosen(c.choice).keys.size());
    }

    // A word without key in the chosen index empties the board.
    box().TEXT_ChxMot(QStringLiteral("croix"));
    EXPECT_EQ(area().boardIndex, -1);
    EXPECT_TRUE(area().boardHits.isEmpty());
}

TEST_F(BlazonBoxTest, AWordOfTheListIsAppendedToTheBlazon)
{
    // Internal keys are au, azur, lion and or. Position 2 gives "lion" after a blank once the
    // prompt is cleared, and position 1 then adds " azur". TimMts starts as if the words were
    // typed.
    box().cbINDX->setCurrentIndex(2);
    box().TEXT_OuvreListe(2); // the prompt goes first
    EXPECT_EQ(memText().toPlainText(), QStringLiteral(" lion"));
    EXPECT_TRUE(box().TimMts->isActive());
    EXPECT_FALSE(box().InviteBlason);
    box().TEXT_OuvreListe(1);
    EXPECT_EQ(memText().toPlainText(), QStringLiteral(" lion azur"));
}

TEST_F(BlazonBoxTest, AWordOfTheDrawingsIndexGivesTheEditorItsDrawings)
{
    // Entries split their fields on $!!$. Choosing "lion" gives the editor the entries whose file
    // is in lion's index entry, in ListeDessins order (02 before 01) and without the first two
    // fields. Lion 03 is in no index entry, and the eagle is under another key.
    window().context().lists.ListeDessins = {
        "A$!!$F$!!$Lion 02.vtg$!!$T2", "A$!!$F$!!$Lion 03.vtg$!!$T3", "A$!!$F$!!$Lion 01.vtg$!!$T1",
        "A$!!$O$!!$Aigle 01.vtg$!!$T4"};
    QComboBox* words = window().vectorEditor().editorPage()->cbVNDXn;
    ASSERT_TRUE(words);
    words->clear();
    words->addItems(area().indexes.chosen(wordsearch::kVtg).keys);
    words->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is
    // emitted here by hand.
    emit words->activated(1);
    EXPECT_EQ(window().vectorEditor().boards().vignettes,
              (QStringList{"Lion 02.vtg$!!$T2", "Lion 01.vtg$!!$T1"}));
}

// Start-up loads the compiled tables: the drawings index's words in the editor's
// combo, the catalogue index built and kept in its files for the next start.
TEST(BlazonBoxStart, StartUpFillsTheWordListsAndKeepsTheIndexFiles)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    ASSERT_EQ(started.result, TFP::StartResult::Started);
    TFP& window = *started.window;
    QStringList vtgKeys;
    // The editor's combo must match the drawings key table line by line as read from the resource.
    // The internal index's keys become both the word list and cbINDX.
    ASSERT_TRUE(textfile::readLines(QStringLiteral(":/tables/UINF0008"), vtgKeys));
    QStringList combo;
    for (int i = 0; i < window.vectorEditor().editorPage()->cbVNDXn->count(); ++i)
        combo.append(window.vectorEditor().editorPage()->cbVNDXn->itemText(i));
    EXPECT_EQ(combo, vtgKeys);
    CatalogueArea& area = window.catalogues();
    EXPECT_FALSE(area.indexes.chosen(wordsearch::kInt).keys.isEmpty());
    EXPECT_EQ(area.ListeMotsIndex, area.indexes.chosen(wordsearch::kInt).keys);
    EXPECT_EQ(area.blazonBox()->cbINDX->count(), area.ListeMotsIndex.size());
    for (const char* file : {"uinf0004.txt", "uinf0005.txt", "uinf0006.txt", "uinf0007.txt"})
        EXPECT_TRUE(QFileInfo::exists(window.context().paths.sources + QLatin1String(file))) << file;
}

// The library index rebuilt on request: the word list follows the chosen index,
// and the loading window goes whether the files were written or not.
TEST_F(BlazonBoxTest, RebuildingTheLibraryIndexKeepsTheChosenIndexAndClosesTheLoadingWindow)
{
    const QString library = dir.path() + "/biblio";
    QDir().mkpath(library);
    // The file is left empty; its name alone yields the external key "griffon".
    QFile(library + "/griffon.bmp").open(QIODevice::WriteOnly);
    const ProgramPaths& paths = window().context().paths;
    ASSERT_TRUE(textfile::writeLines(paths.libraries, {QStringLiteral("Mine¤") + library}));
    // Counts visible top-level widgets named FCHG, the loading window.
    const auto loadingWindows = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += top->objectName() == QStringLiteral("FCHG") && top->isVisible();
        return n;
    };

    // With the drawings index chosen, the word list and cbINDX follow it (aigle, lion) after the
    // rebuild, not the external index that was rebuilt.
    box().tsxw_rgTx->setItemIndex(wordsearch::kVtg);
    dialogs().clear();
    area().CreerIndexCodification();
    EXPECT_EQ(area().indexes.chosen(wordsearch::kExt).keys, QStringList{"griffon"});
    EXPECT_EQ(area().ListeMotsIndex, (QStringList{"aigle", "lion"}));
    EXPECT_EQ(box().cbINDX->count(), 2);
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // The keys file cannot be written: told, and the window goes all the same.
    const QString keys = paths.sources + "uinf0006.txt";
    // A folder where the keys file should be makes its write fail. The rebuild must still say so,
    // close the loading window and leave no override cursor.
    QFile::remove(keys);
    QDir().mkpath(keys);
    area().CreerIndexCodification();
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_TRUE(dialogs().lastText().startsWith(QStringLiteral("Fichier de codification absent")))
        << dialogs().lastText().toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace

TEST_F(BlazonBoxTest, ThePromptShownAgainTakesTheWordLabelsAway)
{
    // A blazon's words are labelled; once the box shows its prompt again (the
    // last document closed), the analysis leaves no label beside it.
    analyse(QStringLiteral("d'azur au lion d'or"));
    ASSERT_FALSE(labels().isEmpty());
    // Analysing the prompt must remove the labels the blazon left.
    analyse(window().context().text(125));
    EXPECT_TRUE(labels().isEmpty());
}
