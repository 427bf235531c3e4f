// The editor's canvas between pointer moves: hovering, dragging a trace, a
// zoom and an undo repaint only what changes, and the canvas then shows what
// a whole repaint of the same state shows.
#include "EditorPageFixture.h"

#include "support/TestSupport.h"
#include "vector/look/EditorRendering.h"
#include "vector/tools/EditorTools.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

struct KeptViewTest : EditorPageFixture {
    void tool(int number)
    {
        state().ModeOutil = std::int16_t(number);
        editor().definirCurseur(number);
    }

    // The whole repaint of the current state, painted apart.
    QImage wholeRepaint()
    {
        QImage picture = state().BmpTravailVtg.copy();
        QPainter painter(&picture);
        editorpaint::paintByRedrawMode(painter, editor().paintContext(), state().ModeRedessin);
        return picture;
    }

    void expectWhole(const char* what)
    {
        const QImage shown = page().imDV->composed().convertToFormat(QImage::Format_RGB32);
        const QImage expected = wholeRepaint().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), expected.size()) << what;
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << what;
    }
};

TEST_F(KeptViewTest, HoverDragZoomAndUndoShowWhatAWholeRepaintShows)
{
    QRandomGenerator rng(5);
    for (int k = 0; k < 40; ++k) {
        const QPoint a(rng.bounded(60, 500), rng.bounded(60, 400));
        addTrace({a, a + QPoint(rng.bounded(-80, 80), rng.bounded(-80, 80)), a + QPoint(rng.bounded(-80, 80), 60)},
                 rng.bounded(5, 40));
    }
    addTrace({QPoint(100, 100), QPoint(300, 120), QPoint(450, 100)}, 30);
    editor().V_EnregEtape(47, true);
    editor().survolManuel = false;

    // Hovering with a tool that waits for a curve: the highlight follows.
    tool(editortools::kAddPoint);
    const Segm& probe = traces().back();
    for (const QPoint p : {QPoint(5, 5), probe.PointsEcran[4], QPoint(200, 110), QPoint(2, 300), probe.PointsEcran[1]}) {
        QTest::mouseMove(surface(), p);
        expectWhole("hover");
    }
    EXPECT_GE(editor().highlight.trace, 0);

    // Dragging the last trace with the traces tool.
    tool(editortools::kTraceTool);
    const QPoint grip = traces().back().PointsEcran[4];
    QTest::mouseMove(surface(), grip);
    QTest::mousePress(surface(), Qt::LeftButton, {}, grip);
    for (int k = 1; k <= 6; ++k) {
        QTest::mouseMove(surface(), grip + QPoint(9 * k, 4 * k), -1);
        expectWhole("drag");
    }
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, grip + QPoint(54, 24));
    ASSERT_EQ(traces().back().PointsEcran[4], grip + QPoint(54, 24));
    expectWhole("release");
    // The pointer finds the trace where it was put down, no more where it was.
    const int dragged = int(traces().size()) - 1;
    tool(editortools::kAddPoint);
    QTest::mouseMove(surface(), grip + QPoint(54, 24));
    EXPECT_EQ(editor().highlight.trace, dragged);
    QTest::mouseMove(surface(), QPoint(3, 3));
    QTest::mouseMove(surface(), grip);
    EXPECT_NE(editor().highlight.trace, dragged);
    expectWhole("hover after the release");

    // A zoom, then hovering again.
    tool(editortools::kAddPoint);
    editor().V_ZOOM_100(1);
    expectWhole("zoom");
    QTest::mouseMove(surface(), traces().back().PointsEcran[4]);
    QTest::mouseMove(surface(), traces().back().PointsEcran[7]);
    expectWhole("hover after zoom");

    // An undo puts the dragged trace back; hovering shows it there.
    page().btannu->click();
    QTest::mouseMove(surface(), QPoint(3, 3));
    QTest::mouseMove(surface(), traces().back().PointsEcran[4]);
    expectWhole("hover after undo");
    EXPECT_TRUE(page().imDV->composed().save(testsupport::outputDir() + "/vorn-editor-kept-view.png"));
}

} // namespace
