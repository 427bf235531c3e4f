// The editor's transformation and trace menus on the page: the panel opened
// over the selection, applying it, centring, and the steps the symmetries and
// turns record. The numbers the panel hands over are checked in the panel's
// own tests; here the commands and their steps.
#include "DocumentWindowFixture.h"

#include "support/TestSupport.h"
#include "vector/EditorRendering.h"
#include "vector/SelectionOps.h"
#include "vector/TransformPanel.h"
#include "vector/VectorEditorArea.h"
#include "vector/VectorEditorPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

constexpr int kInputError = 161;

struct VectorTransformTest : DocumentWindowFixture {
    VectorEditorArea& editor() { return window().vectorEditor(); }
    VectorEditorPage& page() { return *editor().editorPage(); }
    VectorEditorState& state() { return editor().state(); }
    TransformPanel& panel() { return editor().panneauTransf(); }
    Tracet& traces() { return state().DessinVtg.front().Traces; }

    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        editor().V_OuvrirEditeur();
        QCoreApplication::processEvents();
        editor().V_NouveauDessin();
        editor().survolManuel = true;
        window().context().flags.ModeVectoriel = true;
    }

    // A trace through the given anchors (screen points), handles `reach` across.
    void addTrace(std::initializer_list<QPoint> anchors, int reach = 0)
    {
        Segm s;
        for (const QPoint a : anchors)
            for (const QPoint p : {a - QPoint(reach, 0), a, a + QPoint(reach, 0)}) {
                s.Points.push_back(state().EcranEntierVersImage(p));
                s.PointsEcran.push_back(p);
            }
        s.NbPoints = int(s.Points.size());
        s.NbSegments = int(anchors.size()) - 1;
        s.LongueursSegments.assign(std::size_t(s.NbSegments), 0);
        s.Nom = QStringLiteral("Tr %1").arg(traces().size() + 1);
        traces().push_back(s);
    }
    void select(std::initializer_list<int> indexes)
    {
        state().TracesSelect.clear();
        for (const int t : indexes)
            state().TracesSelect.append(QString::number(t));
        V_ReconstruireSelection(state());
    }
    int steps() { return int(state().Historique.size()); }
    int lastStep() { return state().Historique.back().operation; }
};

TEST_F(VectorTransformTest, TheParamPanelOpensInBlueOverASelectionItCanMove)
{
    struct Case {
        const char* what;
        std::function<void(VectorTransformTest&)> drawing;
        bool opens;
    };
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
        editor().V_TF10_TransfParam();
        EXPECT_EQ(panel().isEnabled(), c.opens) << c.what;
        EXPECT_EQ(state().PanneauTransfOuvert, c.opens) << c.what;
    }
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
    QAction* turn = window().findChild<QAction*>(QStringLiteral("unTF07_pd"));
    ASSERT_TRUE(selectAll && turn);
    EXPECT_FALSE(selectAll->isEnabled());
    EXPECT_TRUE(turn->isEnabled());

    // The double click closes it: the panel is off, the frame red again and
    // the interface free.
    editor().V_IMDV_DblClic();
    EXPECT_TRUE(selectAll->isEnabled());
    EXPECT_FALSE(panel().isEnabled());
    EXPECT_FALSE(state().PanneauTransfOuvert);
    EXPECT_EQ(state().CouleurCadreTransf, editorpaint::kRed);
}

TEST_F(VectorTransformTest, AFieldThatIsNotANumberIsReportedAndNothingIsRecorded)
{
    addTrace({{100, 100}, {300, 200}});
    select({0});
    editor().V_TF10_TransfParam();
    panel().tsxc_c2v->click();
    panel().e2xv->setText("-");
    const int before = steps();
    dialogs().clear();
    panel().btOKv->click();
    EXPECT_EQ(dialogs().lastText(), window().context().text(kInputError));
    EXPECT_EQ(steps(), before);
    EXPECT_FALSE(state().TransfLibreActive);
    EXPECT_EQ(QApplication::focusWidget(), panel().e2xv);
}

TEST_F(VectorTransformTest, ReturnInTheAngleEditAppliesAndRecordsOneStep)
{
    addTrace({{100, 100}, {300, 200}});
    select({0});
    editor().V_TF10_TransfParam();
    panel().tsxc_c5v->click();
    panel().e5av->setText("30");
    const int before = steps();
    dialogs().clear();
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
    editor().V_TR06_Centrer();
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(lastStep(), 51);
    EXPECT_TRUE(state().TracesSelect.isEmpty());
    EXPECT_TRUE(state().AncresSelect.empty());
    EXPECT_FALSE(state().TransfLibreActive);

    editor().V_NouveauDessin();
    addTrace({{150, 160}});
    const Tracet lone = traces();
    before = steps();
    editor().V_TR06_Centrer();
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(traces(), lone);
    EXPECT_TRUE(state().TracesSelect.isEmpty());
}

TEST_F(VectorTransformTest, TheMenuCommandsReleaseTheToolsAndRecordTheirSteps)
{
    struct Case {
        const char* action;
        int hovered;       // SurvolVtg.Trace
        bool frameOpen;    // a free transformation in progress
        int step;          // 0: none recorded
    };
    const Case cases[] = {
        {"unTF01_sh", 0, false, 10}, {"unTF01_sh", 5, false, 0}, {"unTF02_sv", 1, false, 11},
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
        state().TransfLibreActive = false;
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
    page().btmasq->click();
    EXPECT_TRUE(page().btmasq->isChecked());
    run("unTR01_mq");
    EXPECT_FALSE(page().btmasq->isChecked());

    run("unTR02M_af");
    EXPECT_TRUE(page().btoeil->isChecked());
    EXPECT_FALSE(page().p20_VtgsD->isEnabled());
    run("unTR02M_af");
    EXPECT_FALSE(page().btoeil->isChecked());
    EXPECT_TRUE(page().p20_VtgsD->isEnabled());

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
    editor().V_TF10_TransfParam();
    panel().tsxc_c5v->click();
    panel().e5av->setText("-22,5");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-editor-transform-panel.png"));
}

} // namespace
