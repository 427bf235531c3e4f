// The trace editing operations from the editor page: a press of an armed tool
// splits or welds, the automatic weld asks first and reports, and the page
// after a cut, a split and a weld count. The hover records are set by the tests.
#include "EditorPageFixture.h"

#include "support/TestSupport.h"
#include "vector/page/EditorCanvas.h"
#include "vector/tools/EditorTools.h"
#include "vector/page/EditorTraceCommands.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/CursorTable.h"

#include <QToolButton>
#include <QtTest/QTest>

namespace {

struct TraceEditingPageTest : EditorPageFixture {
    int lastStep() { return state().Historique.back().operation; }
};

HoverRecord end(int trace, int anchor)
{
    HoverRecord r;
    r.Touche = r.SurAncre = r.AncreExtreme = true;
    r.Trace = trace;
    r.Ancre = r.Point = anchor;
    return r;
}

TEST_F(TraceEditingPageTest, APressOfTheArmedSplitToolSplits)
{
    addTrace({QPoint(100, 100), QPoint(200, 100), QPoint(300, 100), QPoint(400, 100)});
    page().btscis->click();
    ASSERT_EQ(state().ModeOutil, 18);
    editor().definirCurseur(19);
    state().SurvolVtg = {true, true, false, false, true, 0, -1, 4, 4};
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(200, 100));
    ASSERT_EQ(traces().size(), 2u);
    EXPECT_EQ(traces()[0].NbPoints, 3);
    EXPECT_EQ(traces()[1].NbPoints, 6);
    EXPECT_EQ(lastStep(), 9);
}

TEST_F(TraceEditingPageTest, TheWeldToolWeldsAndEndsWithOneTraceLeft)
{
    addTrace({QPoint(100, 100), QPoint(200, 100)});
    addTrace({QPoint(200, 100), QPoint(300, 150)});
    page().btsoud->click();
    ASSERT_EQ(state().ModeOutil, 72);
    editor().definirCurseur(73);
    state().SurvolExtremites = {end(0, 4), end(1, 1)};
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(200, 100));
    ASSERT_EQ(traces().size(), 1u);
    EXPECT_EQ(traces()[0].NbPoints, 9);
    EXPECT_EQ(lastStep(), 56);
    EXPECT_FALSE(page().btsoud->isChecked());
    EXPECT_EQ(cursor(), 0);
}

TEST_F(TraceEditingPageTest, TheAutomaticWeldAsksThenWeldsAndReports)
{
    const auto drawing = [this] {
        editor().V_NouveauDessin();
        addTrace({QPoint(100, 100), QPoint(200, 100)});
        addTrace({QPoint(200, 100), QPoint(300, 100)});
    };
    drawing();
    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    editor().traceCommands().V_DE09_soudure();
    EXPECT_EQ(traces().size(), 2u);
    EXPECT_TRUE(dialogs().lastText().contains(QStringLiteral("1 soudure(s)"))) << dialogs().lastText().toStdString();
    EXPECT_TRUE(dialogs().lastText().contains(QStringLiteral("0 fermeture(s)")));

    // A chain of three and a trace whose ends touch: two welds and a closing,
    // one step; one undo gives the drawing before the command.
    drawing();
    addTrace({QPoint(300, 100), QPoint(400, 100)});
    addTrace({QPoint(100, 300), QPoint(200, 300), QPoint(150, 400), QPoint(100, 300)});
    editor().V_EnregEtape(47, true);
    const Tracet before = traces();
    const int steps = int(state().Historique.size());
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    editor().traceCommands().V_DE09_soudure();
    EXPECT_EQ(traces().size(), 2u);
    EXPECT_EQ(traces()[1].Ferme, 1);
    EXPECT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().lastText(), window().context().text(1276));
    EXPECT_EQ(int(state().Historique.size()), steps + 1);
    EXPECT_EQ(lastStep(), 56);
    ASSERT_TRUE(page().btannu->isEnabled());
    page().btannu->click();
    ASSERT_EQ(traces().size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(traces()[k].Points, before[k].Points) << k;
        EXPECT_EQ(traces()[k].PointsEcran, before[k].PointsEcran) << k;
        EXPECT_EQ(traces()[k].Ferme, before[k].Ferme) << k;
        EXPECT_EQ(traces()[k].Nom, before[k].Nom) << k;
    }
    // And one redo gives the welded drawing back.
    ASSERT_TRUE(page().btrefa->isEnabled());
    page().btrefa->click();
    EXPECT_EQ(traces().size(), 2u);

    // Nothing left to weld: the message, no step.
    const int after = int(state().Historique.size());
    dialogs().clear();
    editor().traceCommands().V_DE09_soudure();
    EXPECT_EQ(dialogs().lastText(), window().context().text(1278));
    EXPECT_EQ(int(state().Historique.size()), after);
}

TEST_F(TraceEditingPageTest, ScreenshotAfterACutASplitAndAWeldCount)
{
    addTrace({QPoint(80, 80), QPoint(250, 60), QPoint(400, 120)}, 40);
    addTrace({QPoint(80, 250), QPoint(200, 300), QPoint(320, 250), QPoint(440, 300)}, 30);
    addTrace({QPoint(440, 300), QPoint(520, 200)}, 30);
    // Cut the first trace on its second segment, at the curve point under the pointer.
    state().SurvolVtg = {true, false, false, false, false, 0, 2, -1, -1};
    // The middle of that segment: (250, 60) to (400, 120), handles 40 across.
    editor().traceCommands().V_DecouperTrace(state().EcranEntierVersImage(QPoint(325, 90)));
    ASSERT_EQ(traces().size(), 4u);
    // Split the second trace at its anchor 2.
    page().btscis->click();
    editor().definirCurseur(19);
    state().SurvolVtg = {true, true, false, false, true, 1, -1, 7, 7};
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(320, 250));
    dialogs().answerNext(DialogButton::No);
    editor().traceCommands().V_DE09_soudure();
    EXPECT_GE(traces().size(), 4u);
    EXPECT_TRUE(page().grab().save(testsupport::outputDir() + "/vorn-trace-editing.png"));
}

} // namespace

// Continuing a trace from its first anchor turns the trace round, so the new
// anchors go after what was its first one.
TEST_F(TraceEditingPageTest, ContinuingFromTheFirstAnchorTurnsTheTraceRound)
{
    addTrace({QPoint(100, 100), QPoint(200, 100), QPoint(300, 150)});
    page().btcrea->click();
    editor().definirCurseur(23);
    state().SurvolVtg = end(0, 1);
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_EQ(traces().size(), 1u);
    EXPECT_EQ(state().TraceEnCreation, 0);
    const Segm& t = traces()[0];
    EXPECT_EQ(t.PointsEcran[1], QPoint(300, 150));
    EXPECT_EQ(t.PointsEcran[std::size_t(t.NbPoints) - 2], QPoint(100, 100));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(100, 100));
}
