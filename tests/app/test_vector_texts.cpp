// The text panel of the vector editor: loading a trace's format, the format
// handlers and their steps, the font and colour dialogs, the text entry, the
// reversal and the texts drawn over the editor's picture.
#include "DocumentWindowFixture.h"

#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "support/TestSupport.h"
#include "vector/text/TextFormat.h"
#include "vector/text/TextPanel.h"
#include "vector/page/EditorUndo.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/page/VectorEditorText.h"
#include "widgets/ShapeBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

using namespace textformat;

// The accessors chain down from the window's vector editor. traces() takes the front drawing of
// DessinVtg, so each test calls openEditor before touching traces.
struct VectorTextsTest : DocumentWindowFixture {
    VectorEditorArea& editor() { return window().vectorEditor(); }
    VectorEditorPage& page() { return *editor().editorPage(); }
    TextPanel& panel() { return *page().p30_VtgsMEF; }
    TextController& texts() { return editor().texts(); }
    VectorEditorState& state() { return editor().state(); }
    Tracet& traces() { return state().DessinVtg.front().Traces; }

    // processEvents lets the work queued by opening the editor run before V_NouveauDessin starts
    // the drawing the tests write into.
    void openEditor()
    {
        editor().V_OuvrirEditeur();
        QCoreApplication::processEvents();
        editor().V_NouveauDessin();
    }

    // A straight trace of two anchors carrying a text, screen and drawing points alike.
    void addTrace(int y, const QString& text)
    {
        // Each anchor is pushed three times, so the points around it coincide with it. With
        // NbSegments at 1 that gives one straight segment from x 60 to x 560 at height y.
        Segm s;
        for (const QPoint p : {QPoint(60, y), QPoint(60, y), QPoint(60, y), QPoint(560, y), QPoint(560, y), QPoint(560, y)}) {
            s.PointsEcran.push_back(p);
            s.Points.push_back(PointS{float(p.x()), float(p.y())});
        }
        s.NbPoints = 6;
        s.NbSegments = 1;
        s.LongueursSegments = {0};
        s.Texte = text;
        s.Format.Police = QStringLiteral("Liberation Sans");
        traces().push_back(s);
    }

    // The selection holds trace indexes as strings. Setting the hovered trace as well and then
    // activating the panel loads that trace's format and text into the widgets.
    void select(int trace)
    {
        state().TracesSelect = {QString::number(trace)};
        state().SurvolVtg.Trace = trace;
        texts().V_ActiverPanneauTexte();
    }

    // steps() is the current history position (EtapeCourante), not the history size. An undo
    // lowers it. lastOperation reads the operation stored at that position.
    int steps() const { return started->window->vectorEditor().state().EtapeCourante; }
    int lastOperation() { return state().Historique.at(std::size_t(state().EtapeCourante)).operation; }
};

TEST_F(VectorTextsTest, LoadingATraceSetsTheRadioAndRedrawsChangeNothing)
{
    openEditor();
    addTrace(200, QStringLiteral("Semper fidelis"));
    ypol& format = traces()[0].Format;
    // A stored position of -1 is shown as radio item 0. Clicking item 2 later stores 1, so the
    // item index is the position plus one.
    ecrire(format, kPosition, -1);
    ecrire(format, kBord, 3);
    ecrire(format, kMotif, -1);
    // The step position is taken before select so the check below proves that loading the panel
    // recorded nothing.
    const int before = steps();
    select(0);
    EXPECT_EQ(steps(), before);  // loading records nothing
    EXPECT_EQ(panel().tsxc_rgPos->itemIndex(), 0);  // "haute"
    EXPECT_EQ(panel().edBord->text(), "3");
    EXPECT_EQ(page().edTexte->toPlainText(), "Semper fidelis");

    panel().bttext->click();
    // The whole drawing is copied so that ten redraws can be shown to write none of the panel's
    // values back into any trace.
    const EqVTG drawing = state().DessinVtg;
    for (int i = 0; i < 10; ++i)
        editor().V_RafraichirVue();
    EXPECT_EQ(state().DessinVtg, drawing);
    EXPECT_EQ(panel().tsxc_rgPos->itemIndex(), 0);

    // Only the radio group writes the position, as its own step.
    panel().tsxc_rgPos->button(2)->click();
    // Item 2 gives position 2 - 1 = 1, written as step 54.
    EXPECT_EQ(lire(traces()[0].Format, kPosition), 1);
    EXPECT_EQ(lastOperation(), 54);
}

TEST_F(VectorTextsTest, PanelEnabledOnlyForOneSelectedTrace)
{
    openEditor();
    addTrace(100, "A");
    addTrace(200, "B");
    select(1);
    EXPECT_TRUE(panel().edTail->isEnabled());
    EXPECT_EQ(page().edTexte->toPlainText(), "B");
    // Two traces are selected and the panel is activated again. The memo empties, but the second
    // trace keeps "B".
    state().TracesSelect = {"0", "1"};
    texts().V_ActiverPanneauTexte();
    EXPECT_TRUE(page().edTexte->toPlainText().isEmpty());
    EXPECT_EQ(traces()[1].Texte, "B");  // clearing the memo stores nothing
    // With more than one trace selected, these controls are disabled, while btO2A and btO2M below
    // stay enabled.
    for (QWidget* w : {static_cast<QWidget*>(panel().edTail), static_cast<QWidget*>(panel().tsxc_ckMoi),
                       static_cast<QWidget*>(panel().btalga), static_cast<QWidget*>(panel().tsxc_rgPos)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(panel().btO2A->isEnabled());
    EXPECT_TRUE(panel().btO2M->isEnabled());
}

TEST_F(VectorTextsTest, HandlersWriteTheirFieldWithTheirStepAndTheAllRule)
{
    struct Case {
        const char* name;
        std::function<void(TextPanel&)> act;
        int field, value, operation;
        bool all;
    };
    // Each case names a widget action, the format field it must write, the value expected, the
    // history operation, and whether the "same for all" box copies it. An empty size field stores
    // 1 and an empty spacing stores 0. Weight, margin and width stay on the edited trace even with
    // the box on.
    const Case cases[] = {
        {"size", [](TextPanel& p) { p.edTail->setText("55"); }, kTaille, 55, 18, true},
        {"empty size", [](TextPanel& p) { p.edTail->setText(""); }, kTaille, 1, 18, true},
        {"weight", [](TextPanel& p) { p.edGra->setText("700"); }, kGraisse, 700, 20, false},
        {"border", [](TextPanel& p) { p.edBord->setText("4"); }, kBord, 4, 22, true},
        {"inclination", [](TextPanel& p) { p.edIncl->setText("-12"); }, kInclinaison, -12, 24, true},
        {"fixed angle on", [](TextPanel& p) { p.tsxc_ckFix->click(); }, kAngleFixeActif, 1, 25, true},
        {"empty spacing", [](TextPanel& p) { p.edEspa->setText(""); }, kEspacement, 0, 26, true},
        {"margin", [](TextPanel& p) { p.edMarg->setText("25"); }, kMarge, 25, 27, false},
        {"spaces on", [](TextPanel& p) { p.tsxc_ckEsp->click(); }, kEspacesActifs, 1, 28, true},
        {"width", [](TextPanel& p) { p.edWPo->setText("30"); }, kLargeur, 30, 29, false},
        {"align left", [](TextPanel& p) { p.btalga->click(); }, kAlignement, -1, 30, true},
        {"align right", [](TextPanel& p) { p.btaldr->click(); }, kAlignement, 1, 32, true},
    };
    // Every case runs twice, with the box off and then on. Each run rebuilds the editor with two
    // fresh traces, so no case sees another's writes.
    for (bool forAll : {false, true}) {
        for (const Case& c : cases) {
            openEditor();
            addTrace(100, "A");
            addTrace(200, "B");
            select(0);
            // setChecked sets the box without the click that asks for confirmation in the next
            // test. The step count is taken only after it.
            panel().tsxc_ckmf->setChecked(forAll);
            // A copy of the second trace's format, to prove it untouched when the rule does not
            // apply.
            const ypol other = traces()[1].Format;
            const int before = steps();
            c.act(panel());
            EXPECT_EQ(lire(traces()[0].Format, c.field), c.value) << c.name;
            EXPECT_EQ(steps(), before + 1) << c.name;
            EXPECT_EQ(lastOperation(), c.operation) << c.name;
            // When the rule applies, the second trace's whole format must equal the first's, not
            // just the changed field.
            if (forAll && c.all)
                EXPECT_EQ(traces()[1].Format, traces()[0].Format) << c.name;
            else
                EXPECT_EQ(traces()[1].Format, other) << c.name;
        }
    }
}

// Trace 1 gets border 7 so the copy is visible. Turning the box on must overwrite it with trace
// 0's border.
TEST_F(VectorTextsTest, SameLookForAllAsksFirst)
{
    openEditor();
    addTrace(100, "A");
    addTrace(200, "B");
    ecrire(traces()[1].Format, kBord, 7);
    select(0);
    const int before = steps();
    // Answering No unchecks the box again and records no step.
    dialogs().answerNext(DialogButton::No);
    panel().tsxc_ckmf->click();
    EXPECT_FALSE(panel().tsxc_ckmf->isChecked());
    EXPECT_EQ(steps(), before);
    // Answering Yes records step 17 and copies trace 0's border of 0 onto trace 1.
    dialogs().answerNext(DialogButton::Yes);
    panel().tsxc_ckmf->click();
    EXPECT_EQ(lastOperation(), 17);
    EXPECT_EQ(lire(traces()[1].Format, kBord), 0);
}

TEST_F(VectorTextsTest, FontDialogOpensOnTheTraceAndOnlyAnAcceptedChoiceIsAStep)
{
    openEditor();
    addTrace(200, "Fortis");
    select(0);
    panel().bttext->click();
    page().updZv->setPosition(200);  // the texts laid out at 200 %
    editor().V_RafraichirVue();
    const int before = steps();

    // With no answer queued the font dialog is cancelled. It is asked once, at point size 40, and
    // nothing is recorded.
    dialogs().clear();
    panel().btPolice->click();  // cancelled
    EXPECT_EQ(steps(), before);
    ASSERT_EQ(dialogs().fontsAsked().size(), 1);
    EXPECT_EQ(dialogs().fontsAsked().front().pointSize(), 40);

    // Accepting the font as it opened still counts as a choice: one step, operation 16, size 40.
    dialogs().acceptFontNext();  // accepted as it opened
    panel().btPolice->click();
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastOperation(), 16);
    EXPECT_EQ(lire(traces()[0].Format, kTaille), 40);

    QFont bold(QStringLiteral("Liberation Serif"));
    bold.setPointSize(60);
    bold.setBold(true);
    // The chosen family and size are stored in the format, the bold choice as kStyle 10. The
    // panel's label and size field follow the new font.
    dialogs().chooseFontNext(bold);
    panel().btPolice->click();
    EXPECT_EQ(traces()[0].Format.Police, "Liberation Serif");
    EXPECT_EQ(lire(traces()[0].Format, kTaille), 60);
    EXPECT_EQ(lire(traces()[0].Format, kStyle), 10);
    EXPECT_EQ(panel().lbNP->text(), "Liberation Serif");
    EXPECT_EQ(panel().edTail->text(), "60");
}

TEST_F(VectorTextsTest, ColourDialogCancelledChangesNothing)
{
    openEditor();
    addTrace(200, "Fortis");
    select(0);
    const int before = steps();
    // No colour is queued, so the dialog is cancelled. It records no step and leaves
    // dialogueCouleurOuvert false afterwards.
    panel().tsxh_CoP->pressed();
    EXPECT_EQ(steps(), before);
    EXPECT_FALSE(texts().dialogueCouleurOuvert);
    // The queued colour 0x0000FF is taken by the border colour button and written to kCouleurBord
    // as operation 23.
    dialogs().chooseColourNext(0x0000FF);
    panel().tsxh_CoB->pressed();
    EXPECT_EQ(lire(traces()[0].Format, kCouleurBord), 0x0000FF);
    EXPECT_EQ(lastOperation(), 23);
}

TEST_F(VectorTextsTest, MemoKeysAndClicks)
{
    openEditor();
    addTrace(200, "Fortis");
    select(0);
    page().edTexte->setFocus();
    // Cursor keys in the memo move the caret only, so the step position must stay where it was.
    const int before = steps();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(page().edTexte, key);
    EXPECT_EQ(steps(), before);
    // A click on the example text clears it and stores nothing new.
    {
        // The blocker keeps the memo's change signal from storing the example text as the trace's
        // text.
        const QSignalBlocker block(page().edTexte);
        page().edTexte->setPlainText(window().context().text(1181));
    }
    // Clicking on the example text empties the memo and stores an empty text, recorded as
    // operation 47.
    texts().V_TEXT_SaisieClic();
    EXPECT_TRUE(page().edTexte->toPlainText().isEmpty());
    EXPECT_EQ(traces()[0].Texte, "");
    EXPECT_EQ(lastOperation(), 47);
    // This time the change is not blocked. After the click the doubled spaces of "Deus  lo  vult"
    // are stored as single ones, and bttext ends up checked.
    page().edTexte->setPlainText(QStringLiteral("Deus  lo  vult"));
    texts().V_TEXT_SaisieClic();
    EXPECT_EQ(traces()[0].Texte, "Deus lo vult");
    EXPECT_TRUE(panel().bttext->isChecked());
}

// Typing a text is one step of the history, whatever its letters; one undo
// gives the text back as it was before the typing.
TEST_F(VectorTextsTest, TypingInTheMemoIsOneStep)
{
    openEditor();
    addTrace(200, "Fortis");
    select(0);
    // Recording the trace as a step gives the undo below a state to return to.
    editor().V_EnregEtape(20, true); // the trace as a step of its own
    page().edTexte->setFocus();
    // End puts the caret after "Fortis", so the typed letters are appended.
    QTest::keyClick(page().edTexte, Qt::Key_End);
    const int before = steps();
    // Seven typed characters must make a single step 47, not one per key.
    QTest::keyClicks(page().edTexte, " et lux");
    EXPECT_EQ(traces()[0].Texte, "Fortis et lux");
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastOperation(), 47);
    page().imDV->setFocus(); // the memo keeps its own undo while it has the focus
    // One undo takes the text back to "Fortis" and the position back to before.
    editor().undo().V_ED01_Annuler();
    EXPECT_EQ(traces()[0].Texte, "Fortis");
    EXPECT_EQ(steps(), before);
}

TEST_F(VectorTextsTest, ReversingTwiceRestoresTheTrace)
{
    openEditor();
    addTrace(200, "Fortis");
    // Moving point 4 down to y 260 makes the trace differ from its own reverse, so the reversal
    // can be seen.
    traces()[0].Points[4] = PointS{560, 260};
    traces()[0].PointsEcran[4] = QPoint(560, 260);
    select(0);
    const Segm original = traces()[0];
    // After one reversal, recorded as operation 6, the first screen point is the old last one.
    texts().V_TX01_InversSens();
    EXPECT_EQ(lastOperation(), 6);
    EXPECT_EQ(traces()[0].PointsEcran.front(), original.PointsEcran.back());
    // A second reversal must give back both point arrays exactly, drawing and screen.
    texts().V_TX01_InversSens();
    EXPECT_EQ(traces()[0].Points, original.Points);
    EXPECT_EQ(traces()[0].PointsEcran, original.PointsEcran);
}

TEST_F(VectorTextsTest, TextImageIsCroppedWithAWhiteMargin)
{
    openEditor();
    addTrace(200, "");
    // The text image goes to the output page, the file panel laid out for its
    // operation.
    const QImage& shown = window().outputPage().ImageSortie;
    const auto code = [this] { return window().filePanel().currentOperation(); };
    const FileOperation codeBefore = code();
    dialogs().clear();
    // With an empty text, saving shows message 1263, produces no image and leaves the file panel's
    // operation unchanged.
    texts().V_IE03_TextEnrg();
    EXPECT_EQ(dialogs().lastText(), window().context().text(1263));
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(code(), codeBefore);

    traces()[0].Texte = QStringLiteral("Fortis");
    // Position 150 of the zoom control must become ZoomVtg 1.5 once printing starts.
    page().updZv->setPosition(150);
    texts().V_IE04_TextImpr();
    EXPECT_EQ(code(), TextController::kPrintTextImage);
    EXPECT_FLOAT_EQ(state().ZoomVtg, 1.5f);
    ASSERT_FALSE(shown.isNull());
    // Pixels are compared with their alpha masked off, so only pure white counts as free.
    auto whiteRow = [&](int y) {
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
        return true;
    };
    auto whiteColumn = [&](int x) {
        for (int y = 0; y < shown.height(); ++y)
            if ((shown.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
        return true;
    };
    // The crop's margin: 10 free pixels before the content, and after its last
    // row and column as many as the crop's width (right - left + 2 x 10) leaves.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(whiteRow(i) && whiteColumn(i)) << i;
        // Only 9 free rows and columns are checked on the far sides. The crop width is right -
        // left + 20, with the content from index 10 to index 10 + right - left = width - 10. For
        // right - left = 100 that makes width 120, content from 10 to 110, and 111 to 119 free.
        if (i < 9) {
            EXPECT_TRUE(whiteRow(shown.height() - 1 - i) && whiteColumn(shown.width() - 1 - i)) << i;
        }
    }
    // Index 10 from the start and width - 10 from the end must both hold content, so the margins
    // are exact.
    EXPECT_FALSE(whiteRow(10));
    EXPECT_FALSE(whiteColumn(10));
    EXPECT_FALSE(whiteRow(shown.height() - 10));
    EXPECT_FALSE(whiteColumn(shown.width() - 10));
    // The characters stand above the flat trace: their whole height is there.
    EXPECT_GT(shown.height() - 20, 30);
}

TEST_F(VectorTextsTest, ScreenshotOfTheTextPanelWithATextShown)
{
    openEditor();
    addTrace(300, "Fortis et fidelis");
    ecrire(traces()[0].Format, kBord, 2);
    select(0);
    panel().bttext->click();
    // Pending layout and paint events run before the window is grabbed and saved to the output
    // directory.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-vector-text-panel.png"));
}

} // namespace
