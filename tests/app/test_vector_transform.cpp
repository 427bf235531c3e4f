// The editor's transformation and trace menus on the page: the panel opened
// over the selection, applying it, centring, and the steps the symmetries and
// turns record. The numbers the panel hands over are checked in the panel's
// own tests; here the commands and their steps.
#include "EditorPageFixture.h"

#include "app/MainKeyboard.h"
#include "document/window/DocumentCommands.h"
#include "document/model/VectorLayers.h"
#include "support/TestSupport.h"
#include "vector/page/EditorCanvas.h"
#include "vector/look/EditorRendering.h"
#include "vector/edits/SelectionOps.h"
#include "vector/page/TransformPanel.h"
#include "vector/page/EditorToolbox.h"
#include "vector/page/EditorTransforms.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>

namespace {

// The text id of the message shown when a panel field does not hold a number.
constexpr int kInputError = 161;

struct VectorTransformTest : EditorPageFixture {
    TransformPanel& panel() { return editor().transforms().panneauTransf(); }

    void SetUp() override
    {
        EditorPageFixture::SetUp();
        handleReach = 0;
    }

    // The selection is written as index strings, and V_ReconstruireSelection rebuilds the derived
    // selection state from that list.
    void select(std::initializer_list<int> indexes)
    {
        state().TracesSelect.clear();
        for (const int t : indexes)
            state().TracesSelect.append(QString::number(t));
        V_ReconstruireSelection(state());
    }
    // Here steps() counts history entries, and lastStep() reads the operation of the newest one.
    int steps() { return int(state().Historique.size()); }
    int lastStep() { return state().Historique.back().operation; }
    void holdAllKeys() { holdKeys(true, true, true); }
    // The sum of the three key factors. The tests expect 3 once the keys are released and 15 while
    // all three are held.
    int keyFactors()
    {
        const MainKeyboard& k = window().keyboard();
        return k.shiftFactor() + k.ctrlFactor() + k.altFactor();
    }
    // The screen position of a frame record, rounded to whole pixels for mouse events.
    QPoint screen(int record)
    {
        const PointS p = state().CadreTransfVtg.at(record).ecran;
        return QPoint(qRound(p.x), qRound(p.y));
    }
    // A left-button drag on the drawing surface: move, press, move to the target, release.
    void gesture(QPoint from, QPoint to)
    {
        QWidget* surface = page().imDV;
        QTest::mouseMove(surface, from);
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    }
};

TEST_F(VectorTransformTest, TheParamPanelOpensInBlueOverASelectionItCanMove)
{
    struct Case {
        const char* what;
        std::function<void(VectorTransformTest&)> drawing;
        bool opens;
    };
    // Only the last case, a trace of two anchors, opens the panel. Neither an empty selection nor
    // a lone one-anchor trace does.
    const Case cases[] = {
        {"nothing selected", [](VectorTransformTest& t) { t.addTrace({{100, 100}, {300, 200}}); }, false},
        {"a lone one-anchor trace",
         [](VectorTransformTest& t) {
             t.addTrace({{100, 100}});
             t.select({0});
         },
         false},
        {"a trace",
         [](VectorTransformTest& t) {
             t.addTrace({{100, 100}, {300, 200}});
             t.select({0});
         },
         true},
    };
    for (const Case& c : cases) {
        editor().V_NouveauDessin();
        c.drawing(*this);
        editor().transforms().V_TF10_TransfParam();
        EXPECT_EQ(panel().isEnabled(), c.opens) << c.what;
        EXPECT_EQ(state().PanneauTransfOuvert, c.opens) << c.what;
    }
    // The checks below see the last case's trace from (100, 100) to (300, 200). Its frame is 300 -
    // 100 = 200 wide and 200 - 100 = 100 high, and the first x field is the left edge 100 minus
    // CentreVtgX.
    EXPECT_EQ(page().pgVTG->currentIndex(), VectorEditorPage::kTransformPage);
    EXPECT_EQ(state().CouleurCadreTransf, editorpaint::kBlue);
    EXPECT_EQ(panel().e3xv->text(), "200");
    EXPECT_EQ(panel().e3yv->text(), "100");
    EXPECT_EQ(panel().e1xv->text().toInt(), qRound(100 - state().CentreVtgX));
    EXPECT_FLOAT_EQ(panel().LargeurCadre, 200);
    // The frame is painted in blue: the handle of corner 8 is a blue disc.
    EXPECT_EQ(editor().picture().pixel(300, 200) & 0xFFFFFF, 0x0000FFu);

    // The rest of the interface is locked but for the transformations.
    QAction* selectAll = window().findChild<QAction*>(QStringLiteral("unTR03_Ts"));
    // While the panel is open, the select-all action is disabled but the turn action stays
    // enabled.
    QAction* turn = window().findChild<QAction*>(QStringLiteral("unTF07_pd"));
    ASSERT_TRUE(selectAll && turn);
    EXPECT_FALSE(selectAll->isEnabled());
    EXPECT_TRUE(turn->isEnabled());

    // The double click closes it: the panel is off, the frame red again and
    // the interface free.
    editor().tools().V_IMDV_DblClic();
    // The double click closes the panel: select-all is enabled again and the frame colour is back
    // to red.
    EXPECT_TRUE(selectAll->isEnabled());
    EXPECT_FALSE(panel().isEnabled());
    EXPECT_FALSE(state().PanneauTransfOuvert);
    EXPECT_EQ(state().CouleurCadreTransf, editorpaint::kRed);
}

TEST_F(VectorTransformTest, AFieldThatIsNotANumberIsReportedAndNothingIsRecorded)
{
    addTrace({{100, 100}, {300, 200}});
    select({0});
    editor().transforms().V_TF10_TransfParam();
    // Ticking the box enables the x field, which then gets "-", not a number.
    panel().tsxc_c2v->click();
    panel().e2xv->setText("-");
    const int before = steps();
    dialogs().clear();
    panel().btOKv->click();
    // OK shows the input error, records nothing, starts no free transformation and puts the focus
    // back on the faulty field.
    EXPECT_EQ(dialogs().lastText(), window().context().text(kInputError));
    EXPECT_EQ(steps(), before);
    EXPECT_FALSE(state().TransfLibreActive);
    EXPECT_EQ(QApplication::focusWidget(), panel().e2xv);
}

TEST_F(VectorTransformTest, ReturnInTheAngleEditAppliesAndRecordsOneStep)
{
    addTrace({{100, 100}, {300, 200}});
    select({0});
    editor().transforms().V_TF10_TransfParam();
    panel().tsxc_c5v->click();
    panel().e5av->setText("30");
    const int before = steps();
    dialogs().clear();
    // Return in the angle field applies like OK. No message, one step 49, and the free
    // transformation is active afterwards.
    QTest::keyClick(panel().e5av, Qt::Key_Return);
    EXPECT_TRUE(dialogs().shown().isEmpty());
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastStep(), 49);
    EXPECT_TRUE(state().TransfLibreActive);
}

TEST_F(VectorTransformTest, CentringRecordsOneStepAndLeavesALoneOneAnchorTrace)
{
    addTrace({{100, 100}, {300, 200}});
    addTrace({{400, 120}, {420, 300}});
    int before = steps();
    // Centring with nothing selected is one step 51 and leaves no trace, anchor or free
    // transformation selected.
    editor().transforms().V_TR06_Centrer();
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastStep(), 51);
    EXPECT_TRUE(state().TracesSelect.isEmpty());
    EXPECT_TRUE(state().AncresSelect.empty());
    EXPECT_FALSE(state().TransfLibreActive);

    editor().V_NouveauDessin();
    addTrace({{150, 160}});
    const Tracet lone = traces();
    before = steps();
    // With only a one-anchor trace, centring records nothing and leaves the trace list identical.
    editor().transforms().V_TR06_Centrer();
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(traces(), lone);
    EXPECT_TRUE(state().TracesSelect.isEmpty());
}

TEST_F(VectorTransformTest, TheMenuCommandsReleaseTheToolsAndRecordTheirSteps)
{
    struct Case {
        const char* action;
        int hovered;       // SurvolVtg.Trace (naming no trace: the only one selected is taken)
        bool frameOpen;    // a free transformation in progress
        int step;          // 0: none recorded
    };
    // Hovered 5 names no existing trace and still records step 10 through the selected trace. The
    // last case, with a free transformation already open, records none.
    const Case cases[] = {
        {"unTF01_sh", 0, false, 10}, {"unTF01_sh", 5, false, 10}, {"unTF02_sv", 1, false, 11},
        {"unTF03_sh", 0, false, 39}, {"unTF04_sv", 0, false, 40}, {"unTF05_re", 0, false, 12},
        {"unTF06_re", 0, false, 13}, {"unTF07_pd", 0, false, 14}, {"unTF08_pg", 0, false, 15},
        {"unTF07_pd", 0, true, 0},
    };
    for (const Case& c : cases) {
        editor().V_NouveauDessin();
        addTrace({{100, 100}, {300, 200}});
        addTrace({{400, 120}, {420, 300}});
        select({0});
        state().SurvolVtg.Trace = c.hovered;
        state().TransfLibreActive = c.frameOpen;
        // The creation button is checked first so each command can be seen to release it.
        page().btcrea->setChecked(true);
        const int before = steps();
        auto* action = window().findChild<QAction*>(QLatin1String(c.action));
        ASSERT_TRUE(action) << c.action;
        action->trigger();
        EXPECT_FALSE(page().btcrea->isChecked()) << c.action;
        EXPECT_EQ(steps(), before + (c.step ? 1 : 0)) << c.action << " " << c.hovered;
        if (c.step) {
            EXPECT_EQ(lastStep(), c.step) << c.action;
        }
        // The flag is reset so the next case starts without an open frame.
        state().TransfLibreActive = false;
    }
}

TEST_F(VectorTransformTest, OnADocumentLayerTheFlipsAndTheApplyRecordNoStep)
{
    struct Case {
        const char* action;
        bool documentLayer;
        int step; // 0: none recorded
    };
    const Case cases[] = {
        {"unTF05_re", true, 0},   {"unTF08_pg", true, 0},  {"cnTRSF_Vok", true, 0},
        {"unTF06_re", false, 13}, {"cnTRSF_Vok", false, 49},
    };
    // A reference to the document-layer flag. It is set per case and put back to false after the
    // loop so later tests do not inherit it.
    bool& documentLayer = window().documents().vectorLayers().ModeElementsDocument;
    for (const Case& c : cases) {
        editor().V_NouveauDessin();
        addTrace({{100, 100}, {300, 200}});
        select({0});
        documentLayer = c.documentLayer;
        // The OK action needs the panel open with the x box ticked. It is clicked only when
        // unticked, since a click toggles it.
        if (QLatin1String(c.action) == QLatin1String("cnTRSF_Vok")) {
            editor().transforms().V_TF10_TransfParam();
            if (!panel().tsxc_c2v->isChecked())
                panel().tsxc_c2v->click();
            panel().e2xv->setText("40");
        }
        const Tracet before = traces();
        const int stepsBefore = steps();
        auto* action = window().findChild<QAction*>(QLatin1String(c.action));
        ASSERT_TRUE(action) << c.action;
        action->trigger();
        // Every case changes the traces. Only the step count depends on the layer: none on a
        // document layer, 13 or 49 otherwise.
        EXPECT_NE(traces(), before) << c.action << " " << c.documentLayer;
        EXPECT_EQ(steps(), stepsBefore + (c.step ? 1 : 0)) << c.action << " " << c.documentLayer;
        if (c.step) {
            EXPECT_EQ(lastStep(), c.step) << c.action;
        }
        // The double click closes any panel or frame the case opened before the next case starts.
        editor().tools().V_IMDV_DblClic();
    }
    documentLayer = false;
}

TEST_F(VectorTransformTest, TheFlipsAndTheParamPanelStartWithNoKeyHeld)
{
    struct Case {
        const char* action;
        bool selected;
    };
    const Case cases[] = {
        {"unTF05_re", true}, {"unTF07_pd", true}, {"unTF10_pa", true}, {"unTF06_re", false}, {"unTF10_pa", false},
    };
    for (const Case& c : cases) {
        editor().V_NouveauDessin();
        addTrace({{100, 100}, {300, 200}});
        if (c.selected)
            select({0});
        // All three keys are held so the test can see whether the command releases them: 3 when a
        // trace is selected, 15 when not.
        holdAllKeys();
        auto* action = window().findChild<QAction*>(QLatin1String(c.action));
        ASSERT_TRUE(action) << c.action;
        action->trigger();
        // Nothing to turn or frame: the keys are left alone.
        EXPECT_EQ(keyFactors(), c.selected ? 3 : 15) << c.action << " " << c.selected;
        editor().tools().V_IMDV_DblClic();
    }
}

TEST_F(VectorTransformTest, AfterAFlipTheSelectedAnchorsFollowTheirTraces)
{
    addTrace({{100, 100}, {300, 200}}, 20);
    // Selecting everything selects both anchors of the trace, each with its drawing points copied
    // into AncresSelectF.
    editor().transforms().V_TR03_TtSelect();
    ASSERT_EQ(state().AncresSelectF.size(), 2u);
    window().findChild<QAction*>(QStringLiteral("unTF07_pd"))->trigger();
    // After the flip each copy must match the trace's points around its index: the point before as
    // entree, the anchor, and the point after as sortie.
    for (const SelectedAnchorDrawing& a : state().AncresSelectF) {
        const Segm& t = traces()[std::size_t(a.trace)];
        EXPECT_EQ(a.entree, t.Points[std::size_t(a.point - 1)]);
        EXPECT_EQ(a.ancre, t.Points[std::size_t(a.point)]);
        EXPECT_EQ(a.sortie, t.Points[std::size_t(a.point + 1)]);
    }
    // The first selected anchor's screen position must follow too, as screen point 1 of the trace.
    EXPECT_EQ(state().AncresSelect.front().ancre, traces()[0].PointsEcran[1]);
}

TEST_F(VectorTransformTest, TheFreeTransformationOpensARedFrameAndFillsThePanel)
{
    addTrace({{100, 100}, {300, 250}});
    select({0});
    holdAllKeys();
    // Starting the free transformation releases the held keys (sum 3), draws the frame in red,
    // enables the panel, disables p20_VtgsD and checks btdept.
    editor().transforms().V_TF09_Transformer();
    ASSERT_TRUE(state().TransfLibreActive);
    EXPECT_EQ(keyFactors(), 3);
    EXPECT_EQ(state().CouleurCadreTransf, editorpaint::kRed);
    EXPECT_TRUE(panel().isEnabled());
    EXPECT_FALSE(page().p20_VtgsD->isEnabled());
    EXPECT_TRUE(page().btdept->isChecked());
    const PointS c1 = state().CadreTransfVtg.at(1).dessin;
    // The trace spans (100, 100) to (300, 250): 200 wide and 150 high. The first fields are frame
    // record 1 minus the drawing centre.
    EXPECT_EQ(panel().e3xv->text(), "200");
    EXPECT_EQ(panel().e3yv->text(), "150");
    EXPECT_EQ(panel().e1xv->text().toInt(), qRound(c1.x - state().CentreVtgX));
    EXPECT_EQ(panel().e1yv->text().toInt(), qRound(c1.y - state().CentreVtgY));
    // The frame is painted in red: the middle of its top side.
    EXPECT_EQ(editor().picture().pixel(screen(2).x() + 6, screen(2).y()) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(VectorTransformTest, ApplyingOverAnInsertionFramesTheTracesAgainWithoutAStep)
{
    struct Case {
        bool insertion;
        bool upright; // the frame after a turn of 30 degrees
        int steps;
    };
    // Over an insertion the 30-degree turn records no step, and the frame is rebuilt upright
    // around the turned trace. Otherwise one step is recorded and the frame stays turned.
    const Case cases[] = {{true, true, 0}, {false, false, 1}};
    for (const Case& c : cases) {
        editor().V_NouveauDessin();
        addTrace({{100, 100}, {300, 250}});
        select({0});
        editor().transforms().V_TF09_Transformer();
        // Insertion is set after the frame opens, so only the apply sees it.
        state().InsertionEnCours = c.insertion;
        if (!panel().tsxc_c5v->isChecked())
            panel().tsxc_c5v->click();
        panel().e5av->setText("30");
        const int before = steps();
        panel().btOKv->click();
        EXPECT_EQ(steps(), before + c.steps) << c.insertion;
        EXPECT_TRUE(state().TransfLibreActive) << c.insertion;
        EXPECT_EQ(state().CouleurCadreTransf, editorpaint::kRed) << c.insertion;
        const CadreTransf& frame = state().CadreTransfVtg;
        // Upright means frame records 1 and 3 share a y within 0.01.
        EXPECT_EQ(std::abs(frame.at(1).dessin.y - frame.at(3).dessin.y) < 0.01f, c.upright) << c.insertion;
        if (c.insertion) {
            // The frame is the box of the turned trace.
            const Segm& t = traces()[0];
            float top = t.Points[0].y;
            for (const PointS& p : t.Points)
                top = std::min(top, p.y);
            // The frame's top is checked against the turned trace's lowest y, within one unit.
            EXPECT_NEAR(frame.at(1).dessin.y, top, 1.0f);
        }
        editor().tools().V_IMDV_DblClic();
        state().InsertionEnCours = false;
    }
}

TEST_F(VectorTransformTest, TheTraceMenuHidesShowsAndSelects)
{
    addTrace({{100, 100}, {300, 200}});
    addTrace({{400, 120}, {420, 300}});
    const auto run = [this](const char* name) {
        QAction* action = window().findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(action) << name;
        action->trigger();
    };
    // btmasq is pressed first so unTR01_mq can be seen to uncheck it.
    page().btmasq->click();
    EXPECT_TRUE(page().btmasq->isChecked());
    run("unTR01_mq");
    EXPECT_FALSE(page().btmasq->isChecked());

    // unTR02M_af toggles btoeil, disabling p20_VtgsD while checked and enabling it again on the
    // second call.
    run("unTR02M_af");
    EXPECT_TRUE(page().btoeil->isChecked());
    EXPECT_FALSE(page().p20_VtgsD->isEnabled());
    run("unTR02M_af");
    EXPECT_FALSE(page().btoeil->isChecked());
    EXPECT_TRUE(page().p20_VtgsD->isEnabled());

    // Selecting all selects both traces and checks btdept. unTR04_Is then empties the selection,
    // and unTR05_re brings both traces back with btdept checked.
    run("unTR03_Ts");
    EXPECT_EQ(state().TracesSelect, (QStringList{"0", "1"}));
    EXPECT_TRUE(page().btdept->isChecked());
    run("unTR04_Is");
    EXPECT_TRUE(state().TracesSelect.isEmpty());
    run("unTR05_re");
    EXPECT_EQ(state().TracesSelect, (QStringList{"0", "1"}));
    EXPECT_TRUE(page().btdept->isChecked());
}

TEST_F(VectorTransformTest, ScreenshotOfTheFilledPanel)
{
    addTrace({{150, 120}, {350, 180}, {300, 330}}, 40);
    select({0});
    editor().transforms().V_TF10_TransfParam();
    panel().tsxc_c5v->click();
    // The angle is typed with a decimal comma for the screenshot.
    panel().e5av->setText("-22,5");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-editor-transform-panel.png"));
}

TEST_F(VectorTransformTest, ScreenshotOfARotatedFrame)
{
    addTrace({{250, 170}, {420, 230}, {360, 380}}, 40);
    select({0});
    editor().transforms().V_TF09_Transformer();
    ASSERT_TRUE(state().TransfLibreActive);
    // A turn by the pointer, from the right of the centre to below-right of it.
    const QPoint centre = screen(9);
    // The drag starts 250 pixels right of the centre and ends at (217, 125) from it. atan2(125,
    // 217) is about 0.52 rad, close to pi / 6, at a radius of about 250.
    gesture(centre + QPoint(250, 0), centre + QPoint(217, 125));
    EXPECT_NEAR(state().AngleRotation, M_PI / 6, 0.01);
    // A turned frame: records 1 and 3 differ in y by more than 10.
    EXPECT_GT(std::abs(state().CadreTransfVtg.at(1).dessin.y - state().CadreTransfVtg.at(3).dessin.y), 10.0f);
    // Showing the frame again refills the panel, so the width field equals the x gap between
    // records 3 and 1.
    editor().transforms().V_AfficherCadreTransf();
    EXPECT_EQ(panel().e3xv->text().toInt(),
              qRound(state().CadreTransfVtg.at(3).dessin.x - state().CadreTransfVtg.at(1).dessin.x));
    // The transform page is brought to front so the screenshot shows the panel beside the turned
    // frame.
    page().pgVTG->setCurrentIndex(VectorEditorPage::kTransformPage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-editor-rotated-frame.png"));
}

} // namespace
