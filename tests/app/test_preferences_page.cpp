/*
 * Tests the preferences page of a started main window against a preferences file written into a
 * temporary folder before the window starts, so each test begins from lines it chose. The tests
 * open the page with FI15_Preferences, drive its controls by clicks or by emitted activated
 * signals, and end it by validating or cancelling. After each ending they compare the in-memory
 * Preferences, the controls, the file read back from disk, the current page and the state of the
 * menus.
 */
#include "AppFixture.h"
#include "filepanel/FilePanel.h"

#include "app/GridMarksPage.h"
#include "app/MainPages.h"
#include "app/PreferencesPage.h"
#include "colouring/ColouringArea.h"
#include "widgets/MarkFrame.h"
#include "widgets/ShapeBox.h"
#include "pictures/Pixels.h"
#include "vector/model/EditorGrid.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "text/TextFile.h"
#include "widgets/UpDown.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Owns the temporary folder and the started window. dir is declared before started, and members
// are destroyed in reverse order, so the window goes before its folder is removed.
class PreferencesPageTest : public ::testing::Test {
protected:
    // Starts the window on a preferences file holding these lines.
    void start(const QByteArray& lines)
    {
        // The window is started on dir and reads its file from the sources subfolder, which must
        // exist before writeFile; mine gives the tests an existing folder to point folder keys at.
        QDir().mkpath(dir.path() + "/sources");
        QDir().mkpath(dir.path() + "/mine");
        ASSERT_TRUE(testsupport::writeFile(prefsPath(), lines));
        started = std::make_unique<StartedWindow>(dir.path());
        ASSERT_EQ(started->result, TFP::StartResult::Started);
        // Dialogs shown while starting are forgotten, so later checks of shown() and lastText()
        // see only what the test caused.
        started->dialogs.clear();
        // Laid out, so that clicks land on the controls.
        started->window->show();
    }
    // The one path both start writes and stored reads, so a test sees exactly what validating
    // wrote.
    QString prefsPath() const { return dir.path() + "/sources/preferences.txt"; }
    // The file's lines as they are now on disk. Tests index them by position; value() gives an
    // empty string past the end instead of failing.
    QStringList stored() const
    {
        QStringList lines;
        textfile::readLines(prefsPath(), lines);
        return lines;
    }
    TFP& window() { return *started->window; }
    PreferencesPage& page() { return *window().preferencesPage(); }
    // The live preferences the page edits. Set against the file, they tell what a cancel or a
    // validation did.
    Preferences& prefs() { return window().context().preferences; }

    QTemporaryDir dir;
    std::unique_ptr<StartedWindow> started;
};

// Each line is a key letter followed by its fields. Fields that are not numbers are skipped and
// leave their control at its default, as the messages on upGril and UpHaut state.
TEST_F(PreferencesPageTest, LinesGoToTheirControls)
{
    // The D line carries a ticked flag and a folder under dir, which end up as ckdos[3] checked
    // and eddos[3] showing that folder.
    start("Q1x2$0000FF0000200030zzzz0050\r\nS99\r\nT\r\nY12\r\nM1\r\nN0\r\nR1B\r\nU255\r\n"
          "PH000120V000045\r\nD1" + dir.path().toUtf8() + "/mine/\r\n");
    GridMarksPage* grid = window().gridMarksPage();
    EXPECT_TRUE(grid->ckGRL->isChecked());
    EXPECT_EQ(grid->upGril->position(), 8) << "a field that is not a number is skipped";
    EXPECT_EQ(grid->edGril->text(), "8");
    EXPECT_EQ(grid->xCoG->brushColour(), 0x0000FF00u);
    EXPECT_EQ(grid->UpGauc->position(), 20);
    EXPECT_EQ(grid->UpDroi->position(), 30);
    EXPECT_EQ(grid->UpHaut->position(), 11) << "skipped: the default stays";
    EXPECT_EQ(grid->edBass->text(), "50");
    // The P line holds two marks, so two mark rows are built; the second is named urv2.
    ASSERT_EQ(grid->markRows().size(), 2);
    EXPECT_EQ(grid->markRows()[0]->tsxh_t->text(), "120");
    EXPECT_EQ(grid->markRows()[1]->tsxh_l->text(), "45");
    EXPECT_EQ(grid->markRows()[1]->objectName(), "urv2");
    EXPECT_TRUE(grid->markRows()[1]->tsxh_gen->isChecked());
    EXPECT_FALSE(grid->markRows()[0]->tsxh_t->isEnabled());

    // Out-of-range S, T and Y select their fallbacks.
    EXPECT_EQ(page().cbSOF->currentText(), "2");
    EXPECT_EQ(page().cbFOU->currentText(), "5");
    EXPECT_EQ(page().cbTAPv->currentText(), "5");
    EXPECT_TRUE(page().tsxc_ckV4->isChecked());
    EXPECT_FALSE(page().tsxc_ckCB->isChecked());
    EXPECT_TRUE(page().tsxc_ckMI->isChecked());
    EXPECT_TRUE(page().tsxc_ckPaa->isChecked());
    EXPECT_EQ(prefs().defaultPalette, 11);
    // U255 gives the work-area swatch 255. The trace colour has no line, so its swatch keeps
    // 8421504, the value the trace reset button gives in ResetButtonsAndColourDialog.
    EXPECT_EQ(page().shZT->brushColour(), 255u);
    EXPECT_EQ(page().shTT->brushColour(), 8421504u);
    EXPECT_TRUE(page().ckdos[3]->isChecked());
    EXPECT_EQ(page().eddos[3]->text(), dir.path() + "/mine/");
    EXPECT_FALSE(page().ckdos[2]->isChecked());
    // With no lines for them, the subdivision and division combos sit on indexes 4 and 3, the same
    // values a cancel restores in CancellingGivesBackEveryColourAndTheEditorGrid.
    EXPECT_EQ(page().cbSUS->currentIndex(), 4);
    EXPECT_EQ(page().cbDQP->currentIndex(), 3);
}

// Every kind of control is changed and then the page is cancelled. The file must keep its bytes,
// and each value must return to what the file gave or to its default.
TEST_F(PreferencesPageTest, OpeningAndCancellingRestoresEveryValueAndLeavesTheFile)
{
    start("T2\r\n");
    // Raw bytes are compared, not lines, so even a change of line endings would be seen.
    const QByteArray before = testsupport::readFile(prefsPath());
    page().FI15_Preferences();
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kPreferencesPage);
    EXPECT_EQ(window().filePanel().currentOperation(), FileOperation::Preferences);
    EXPECT_FALSE(window().menus().mnFI15->isEnabled()) << "the menus are busy while the page is open";
    EXPECT_TRUE(window().menus().mnFI30->isEnabled());

    // Every control changed by the user.
    QTest::mouseClick(page().ckdos[5], Qt::LeftButton);
    // The folder dialog is replaced so the button gets a path without a window. The page stores it
    // with a trailing slash, as the next check expects.
    page().chooseFolder = [this](const QString&, const QString&) { return dir.path() + "/mine"; };
    QTest::mouseClick(page().btdos[5], Qt::LeftButton);
    EXPECT_EQ(page().eddos[5]->text(), dir.path() + "/mine/");
    for (QCheckBox* box : {page().tsxc_ckV4, page().tsxc_ckCB, page().tsxc_ckMI, page().tsxc_ckPaa, page().tsxc_ckQSE})
        QTest::mouseClick(box, Qt::LeftButton);
    // setCurrentIndex alone emits no activated signal, so the test emits it by hand to reach the
    // page's handler, as a user's choice would.
    for (QComboBox* box : {page().cbFOU, page().cbSOF, page().cbTAPv}) {
        box->setCurrentIndex(7);
        emit box->activated(7);
    }
    for (QPushButton* reset : {page().btoAPER, page().btoTRAC, page().btoTRAV, page().btoGRIL})
        QTest::mouseClick(reset, Qt::LeftButton);
    // The fake colour dialog answers 0x123456 on its next use, so clicking the preview swatch sets
    // previewColour without a window opening.
    started->dialogs.chooseColourNext(0x123456);
    QTest::mouseClick(page().shTA, Qt::LeftButton);
    // These values have already reached Preferences before any validation, which is why the cancel
    // must put each one back.
    EXPECT_EQ(prefs().previewColour, 0x123456u);
    EXPECT_TRUE(prefs().oldArchiveFormat);
    EXPECT_EQ(prefs().DossiersPreferences[5].Drapeau, "1");
    EXPECT_EQ(prefs().recentCountIndex, 7);

    QTest::mouseClick(page().btPREFan, Qt::LeftButton);
    EXPECT_EQ(testsupport::readFile(prefsPath()), before) << "the file is untouched";
    EXPECT_EQ(prefs().DossiersPreferences[5].Drapeau, "0");
    // The folder comes back as the default images folder under dir, not the mine folder chosen
    // above.
    EXPECT_EQ(prefs().DossiersPreferences[5].DossierPropre, dir.path() + "/images/");
    EXPECT_FALSE(page().ckdos[5]->isChecked());
    EXPECT_EQ(page().eddos[5]->text(), dir.path() + "/images/");
    EXPECT_FALSE(prefs().oldArchiveFormat);
    EXPECT_FALSE(page().tsxc_ckV4->isChecked());
    EXPECT_TRUE(prefs().keepLayerPictures);
    EXPECT_TRUE(prefs().showPreviews);
    EXPECT_TRUE(prefs().paletteOption);
    EXPECT_EQ(prefs().recentCountIndex, 2);
    EXPECT_EQ(page().cbFOU->currentIndex(), 2);
    EXPECT_EQ(prefs().weldPrecisionIndex, 1);
    EXPECT_EQ(prefs().previewWidthIndex, 1);
    EXPECT_EQ(prefs().previewColour, 0u);
    EXPECT_EQ(page().shTA->brushColour(), 0u);
    EXPECT_EQ(prefs().traceColour, 8421504u);
    // Back to the documents, the menus as they were.
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
    EXPECT_TRUE(window().menus().mnFI15->isEnabled());
}

// The file sets five colours. The reset buttons, the QSE box and both grid combos then change
// them, and the cancel must bring back each colour, both grid indexes and the editor's drawn grid.
TEST_F(PreferencesPageTest, CancellingGivesBackEveryColourAndTheEditorGrid)
{
    // Per the table after the cancel, U, V, W, X and Z carry the work-area, trace, first grid,
    // second grid and preview colours 1 to 5.
    start("U1\r\nV2\r\nW3\r\nX4\r\nZ5\r\n");
    const QByteArray before = testsupport::readFile(prefsPath());
    page().FI15_Preferences();
    for (QPushButton* reset : {page().btoAPER, page().btoTRAC, page().btoTRAV, page().btoGRIL})
        QTest::mouseClick(reset, Qt::LeftButton);
    QTest::mouseClick(page().tsxc_ckQSE, Qt::LeftButton);
    for (QComboBox* box : {page().cbDQP, page().cbSUS}) {
        box->setCurrentIndex(1);
        emit box->activated(1);
    }
    // The changes are live before the cancel: index 1 from the combo, and white 16777215 from the
    // TRAV reset.
    EXPECT_EQ(prefs().editorDivisionsIndex, 1);
    EXPECT_EQ(prefs().workAreaColour, 16777215u);
    // The editor's view shows its work picture alone before the cancel.
    VectorEditorArea& editor = window().vectorEditor();
    // A plain picture of known size and colour, painted without a grid, gives a reference for the
    // grid drawn on cancel.
    editor.state().BmpTravailVtg = pixels::newPicture(160, 120, FaireRGB(250, 250, 250));
    editor.V_RafraichirVue();
    const QImage plain = editor.picture();

    page().PREF__Annuler();
    EXPECT_EQ(testsupport::readFile(prefsPath()), before);
    struct Case {
        ShapeBox* shape;
        // A pointer to member, read with .*, so one loop checks each colour field against its
        // swatch.
        ColorRef Preferences::*colour;
        ColorRef expected;
    };
    const Case cases[] = {
        {page().shZT, &Preferences::workAreaColour, 1}, {page().shTT, &Preferences::traceColour, 2},
        {page().tsxh_shG1, &Preferences::gridColour1, 3}, {page().tsxh_shG2, &Preferences::gridColour2, 4},
        {page().shTA, &Preferences::previewColour, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prefs().*c.colour, c.expected) << c.shape->objectName().toStdString();
        EXPECT_EQ(c.shape->brushColour(), c.expected) << c.shape->objectName().toStdString();
    }
    EXPECT_EQ(prefs().editorDivisionsIndex, 3);
    EXPECT_EQ(prefs().editorSubdivisionsIndex, 4);
    EXPECT_FALSE(prefs().secondaryGrid);
    EXPECT_EQ(page().cbDQP->currentIndex(), 3);
    EXPECT_EQ(page().cbSUS->currentIndex(), 4);
    EXPECT_FALSE(page().tsxc_ckQSE->isChecked());
    // The editor's grid is drawn again as it was: over the view, with the
    // settings given back.
    EditorGridSettings grid;
    // The expected grid uses the same item lists the combos use, at the restored indexes 3 and 4,
    // with the view's zoom and the restored colours 3 and 4.
    grid.step = prefs::editorDivisionItems().value(3).toInt();
    grid.subdivisions = prefs::editorSubdivisionItems().value(4).toInt();
    grid.zoom = editor.state().ZoomVtg;
    grid.colour = 3;
    grid.subdivisionColour = 4;
    QImage expected = plain;
    V_DessinerGrille(expected, grid);
    // Guards against a grid that draws nothing, which would let the next comparison pass without
    // proving a redraw.
    ASSERT_NE(expected, plain);
    EXPECT_EQ(editor.picture(), expected);
}

TEST_F(PreferencesPageTest, ValidatedPaletteOptionShowsTheDefaultPalette)
{
    // Two palette folders under sources/plus/palettes give cbPALP its two entries.
    for (const char* palette : {"Palette A", "Palette B"})
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/sources/plus/palettes/" + palette));
    start("R00\r\n");
    // A known colouring mode before validating, so the step from 600 to 601 is visible.
    window().context().flags.ModeCouleur = 600;
    page().FI15_Preferences();
    ASSERT_EQ(page().cbPALP->count(), 2);
    // R00 leaves the palette option off with the first palette. Ticking it and choosing index 1
    // makes validation write R11 in its place.
    QTest::mouseClick(page().tsxc_ckPaa, Qt::LeftButton);
    page().cbPALP->setCurrentIndex(1);
    emit page().cbPALP->activated(1);
    page().PREF__Valider();
    EXPECT_EQ(stored().value(17), "R11");
    EXPECT_EQ(window().context().flags.ModeCouleur, 601) << "the colouring tool colours with tinctures";
    EXPECT_EQ(window().colouring().paletteShown, 1);
}

TEST_F(PreferencesPageTest, ValidatingRewritesTheLettersAndKeepsGridAndMarksAsRead)
{
    // An empty file, so every line written afterwards is the page's own, defaults included.
    start("");
    // The swatches of the vector editor's page.
    ShapeBox* background = window().vectorEditor().editorPage()->tsxh_CoF;
    ShapeBox* traces = window().vectorEditor().editorPage()->tsxh_CoT;

    page().FI15_Preferences();
    QTest::mouseClick(page().ckdos[0], Qt::LeftButton);
    started->dialogs.chooseColourNext(0x0000FF);
    QTest::mouseClick(page().shZT, Qt::LeftButton);
    started->dialogs.chooseColourNext(0x00FF00);
    QTest::mouseClick(page().shTT, Qt::LeftButton);
    QTest::mouseClick(page().tsxc_ckV4, Qt::LeftButton);
    page().cbSOF->setCurrentIndex(9);
    emit page().cbSOF->activated(9);
    // The grid and marks lines were changed on disk meanwhile.
    QStringList onDisk = stored();
    // Index 15 holds the marks line and index 16 the grid line, the positions validation writes
    // them at.
    onDisk[15] = "PV000777";
    onDisk[16] = "Q116$00000000000100010001000";
    ASSERT_TRUE(textfile::writeLines(prefsPath(), onDisk));

    // The editor's view is painted again from its work picture once validated.
    VectorEditorArea& editor = window().vectorEditor();
    const QImage work = pixels::newPicture(64, 48, FaireRGB(10, 20, 30));
    editor.state().BmpTravailVtg = work;
    // The view must not already show the work picture, so the equality after validating proves a
    // repaint.
    ASSERT_NE(editor.picture(), work);

    QTest::mouseClick(page().btPREFok, Qt::LeftButton);
    const QStringList lines = stored();
    // The page writes 36 lines, here from an empty file.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[0], "A1" + dir.path() + "/imgptg/");
    EXPECT_EQ(lines[12], "M1");
    EXPECT_EQ(lines[15], "PV000777");
    EXPECT_EQ(lines[16], "Q116$00000000000100010001000");
    EXPECT_EQ(lines[18], "S9");
    // The chosen 0x0000FF and 0x00FF00 are stored as the decimals 255 and 65280.
    EXPECT_EQ(lines[20], "U255");
    EXPECT_EQ(lines[21], "V65280");
    EXPECT_EQ(prefs().DossiersPreferences[0].DossierEffectif, dir.path() + "/imgptg/");
    EXPECT_EQ(background->brushColour(), 255u);
    EXPECT_EQ(traces->brushColour(), 65280u);
    EXPECT_EQ(editor.picture(), work);
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
    EXPECT_TRUE(started->dialogs.shown().isEmpty());

    // A second opening cancelled keeps what was validated.
    page().FI15_Preferences();
    QTest::mouseClick(page().tsxc_ckV4, Qt::LeftButton);
    page().PREF__Annuler();
    EXPECT_TRUE(prefs().oldArchiveFormat);
}

TEST_F(PreferencesPageTest, ResetButtonsAndColourDialog)
{
    start("U1\r\nV2\r\nW3\r\nX4\r\nZ5\r\n");
    struct Case {
        QPushButton* button;
        ShapeBox* shape;
        ColorRef Preferences::*colour;
        ColorRef expected;
    };
    // btoGRIL resets both grid colours, so it has two rows; its second click resets the first grid
    // colour again to the same default.
    const Case cases[] = {
        {page().btoAPER, page().shTA, &Preferences::previewColour, 0},
        {page().btoTRAC, page().shTT, &Preferences::traceColour, 8421504},
        {page().btoTRAV, page().shZT, &Preferences::workAreaColour, 16777215},
        {page().btoGRIL, page().tsxh_shG1, &Preferences::gridColour1, 14277043},
        {page().btoGRIL, page().tsxh_shG2, &Preferences::gridColour2, 16580063},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(prefs().*c.colour, c.expected) << c.shape->objectName().toStdString();
        EXPECT_EQ(c.shape->brushColour(), c.expected) << c.shape->objectName().toStdString();
    }

    // The dialog opens on the current colour; cancelled, nothing changes.
    QTest::mouseClick(page().tsxh_shG2, Qt::LeftButton);
    ASSERT_EQ(started->dialogs.coloursAsked().size(), 1);
    EXPECT_EQ(started->dialogs.coloursAsked()[0], 16580063u);
    EXPECT_EQ(prefs().gridColour2, 16580063u);
    started->dialogs.chooseColourNext(0xABCDEF);
    QTest::mouseClick(page().tsxh_shG1, Qt::LeftButton);
    EXPECT_EQ(prefs().gridColour1, 0xABCDEFu);
    EXPECT_EQ(page().tsxh_shG1->brushColour(), 0xABCDEFu);
}

TEST_F(PreferencesPageTest, FolderChoice)
{
    // The B line ticks folder key 1 and gives it the mine folder.
    start(("B1" + dir.path() + "/mine/\r\n").toUtf8());
    page().FI15_Preferences();
    QStringList starts;
    QString answer;
    // The fake dialog checks the French title, records the folder it starts from, and returns
    // whatever answer holds.
    page().chooseFolder = [&](const QString& title, const QString& start) {
        EXPECT_TRUE(title.startsWith("Sélection d'un dossier")) << title.toStdString();
        starts.append(start);
        return answer;
    };
    // The own folder vanished: the choice starts from the key's default folder.
    ASSERT_TRUE(QDir(dir.path() + "/mine").removeRecursively());
    // answer is still empty, so this choice counts as cancelled.
    page().PREF_oCHOI_Dossier(1);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0], dir.path() + "/imgptg/");
    EXPECT_EQ(window().filePanel().currentOperation(), FileOperation::ChoosePreferenceFolder);
    EXPECT_EQ(window().context().flags.IndexPreferenceChoisie, 1);
    // Cancelled: still on the preferences page.
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kPreferencesPage);
    EXPECT_EQ(prefs().DossiersPreferences[1].DossierPropre, dir.path() + "/imgptg/");

    QDir().mkpath(dir.path() + "/other");
    // The answer has no trailing slash; the page stores it with one.
    answer = dir.path() + "/other";
    page().PREF_oCHOI_Dossier(6);
    EXPECT_EQ(prefs().DossiersPreferences[6].DossierPropre, dir.path() + "/other/");
    EXPECT_EQ(page().eddos[6]->text(), dir.path() + "/other/");
    // Choosing a folder only fills the own folder; whether it is used stays with the unticked box.
    EXPECT_EQ(prefs().DossiersPreferences[6].Drapeau, "0") << "the box decides which folder is used";
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kPreferencesPage);
}

TEST_F(PreferencesPageTest, InTheVectorEditorThePageGoesBackToTheEditor)
{
    start("");
    // The editor opened (as Operations > Draw opens it): the window is in vector mode.
    window().vectorEditor().V_OuvrirEditeur();
    ASSERT_TRUE(window().context().flags.ModeVectoriel);
    // The steps of the editor's history counted since the page was opened.
    const VectorEditorState& editor = window().vectorEditor().state();
    // History index when the test begins, so steps() reports only steps added during the test.
    const int first = editor.EtapeCourante;
    // Operation code of each history step after first, in order.
    const auto steps = [&editor, first] {
        QList<int> operations;
        for (int step = first + 1; step <= editor.EtapeCourante; ++step)
            operations.append(editor.Historique[std::size_t(step)].operation);
        return operations;
    };
    // Unblocks the interface and shows the page directly, without FI15_Preferences, to test
    // leaving a page that was not opened from the menu.
    window().modules().BloquerInterface(false);
    window().pages().pgGESTION->setCurrentIndex(MainPages::kPreferencesPage);
    page().PREF__Annuler();
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage);
    EXPECT_TRUE(steps().isEmpty());

    window().pages().pgGESTION->setCurrentIndex(MainPages::kPreferencesPage);
    page().PREF__Valider();
    // Validating in vector mode adds exactly one history step, with operation 33.
    EXPECT_EQ(steps(), QList<int>{33});
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage);
    EXPECT_TRUE(window().menus().mnFI15->isEnabled()) << "the interface is unblocked";

    // Opened from the menu, which sets the menus busy, then cancelled: the editor
    // gets its menus back.
    page().FI15_Preferences();
    ASSERT_FALSE(window().menus().mnFI15->isEnabled());
    QTest::mouseClick(page().btPREFan, Qt::LeftButton);
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage);
    EXPECT_TRUE(window().menus().mnFI15->isEnabled());
    EXPECT_EQ(steps(), QList<int>{33}) << "no history step for a cancel";
}

// A failed write is reported once, and the page still returns to the documents.
TEST_F(PreferencesPageTest, UnwritableFileIsReported)
{
    start("");
    ASSERT_TRUE(QFile::remove(prefsPath()));
    // The file is replaced by a folder of the same name holding a subfolder, so writing the
    // preferences fails.
    ASSERT_TRUE(QDir().mkpath(prefsPath() + "/blocked"));
    page().PREF__Valider();
    ASSERT_EQ(started->dialogs.shown().size(), 1);
    EXPECT_TRUE(started->dialogs.lastText().startsWith("Impossible d'enregistrer les préférences : "));
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
}

} // namespace

// The same window is reopened for each key. Escape cancels, so the unticked box comes back
// checked; Return validates, so showPreviews stays false.
TEST_F(PreferencesPageTest, ReturnConfirmsAndEscapeCancelsAsInADialog)
{
    // O1 makes previews shown at start, so the box begins checked.
    start("O1\r\n");
    struct Case {
        Qt::Key key;
        bool previewsAfter;
    } cases[] = {{Qt::Key_Escape, true}, {Qt::Key_Return, false}};
    for (const Case& c : cases) {
        page().FI15_Preferences();
        auto* previews = window().findChild<QCheckBox*>("tsxc_ckMI");
        ASSERT_TRUE(previews);
        ASSERT_TRUE(previews->isChecked());
        // click() unticks the box and sets the live preference to false. The focus makes the key
        // press go to the page through the box.
        previews->click();
        previews->setFocus();
        QTest::keyClick(previews, c.key);
        EXPECT_NE(window().pages().pgGESTION->currentIndex(), MainPages::kPreferencesPage) << c.key;
        EXPECT_EQ(prefs().showPreviews, c.previewsAfter) << c.key;
    }
}
