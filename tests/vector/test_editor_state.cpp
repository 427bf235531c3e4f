/*
 * Checks the editor's view mapping and its starting state. ZoomView scales a drawing point's
 * offset from the view centre by the zoom to get a screen point, and divides to go back, rounding
 * halves to even. VectorEditorState applies the same mapping to every trace through
 * PointsTracesVersEcran. It places the background by centring a given size on the view centre.
 */
#include "vector/model/VectorEditorState.h"
#include "vector/model/ZoomView.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomView, ConvertsBothWaysAboutTheCentre)
{
    const ZoomView view{2.0f, 1000.0f, 1000.0f};
    // (1100, 900) lies 100 right of and 100 above the centre at 1000. Doubled, that offset becomes
    // 200, which lands at (1200, 800).
    EXPECT_EQ(view.ImageVersEcran(PointS{1100, 900}), QPoint(1200, 800));
    EXPECT_EQ(view.EcranEntierVersImage(QPoint(1200, 800)), (PointS{1100, 900}));
    EXPECT_EQ(view.EcranVersImage(PointS{1200, 800}), (PointS{1100, 900}));
    EXPECT_EQ(view.EcranVersImageX(1200), 1100);
    EXPECT_EQ(view.EcranVersImageY(800), 900);
    // ImageVersEcranReel keeps the fraction: 0.25 past 1100 doubles to 0.5, giving 1200.5.
    EXPECT_EQ(view.ImageVersEcranReel(PointS{1100.25f, 900}), (PointS{1200.5f, 800}));
}

TEST(ZoomView, RoundsHalvesToEven)
{
    const ZoomView one{};
    EXPECT_EQ(one.ImageVersEcran(PointS{2.5f, 3.5f}), QPoint(2, 4));
    EXPECT_EQ(one.ImageVersEcranX(-2.5f), -2);
    const ZoomView two{2.0f, 0.0f, 0.0f};
    EXPECT_EQ(two.EcranVersImageX(5), 2);  // 2.5
    EXPECT_EQ(two.EcranVersImageY(7), 4);  // 3.5
    EXPECT_EQ(two.EcranVersImageX(-5), -2); // -2.5
}

TEST(ZoomView, ZeroZoomGivesZeroDrawingPoints)
{
    // With zoom 0, every screen point comes back as (0, 0) instead of a quotient by zero.
    const ZoomView view{0.0f, 1000.0f, 500.0f};
    EXPECT_EQ(view.EcranVersImage(PointS{1200, 800}), (PointS{0, 0}));
    EXPECT_EQ(view.EcranVersImage2(PointS{1200, 800}), (PointS{0, 0}));
    EXPECT_EQ(view.EcranEntierVersImage(QPoint(1200, 800)), (PointS{0, 0}));
    EXPECT_EQ(view.EcranVersImageX(1200), 0);
    EXPECT_EQ(view.EcranVersImageY(800), 0);
}

TEST(VectorEditorState, StartsAsANewDrawing)
{
    const VectorEditorState editor;
    ASSERT_EQ(editor.DessinVtg.size(), 1u);
    EXPECT_TRUE(editor.DessinVtg[0].Traces.empty());
    EXPECT_EQ(editor.ZoomVtg, 1.0f);
    EXPECT_EQ(editor.PageVtgLargeur, 2000);
    EXPECT_EQ(editor.PageVtgHauteur, 2000);
    EXPECT_EQ(editor.EtapeCourante, -1);
    EXPECT_TRUE(editor.Historique.empty());
    EXPECT_TRUE(editor.TracesSelect.isEmpty());
    EXPECT_TRUE(editor.AncresSelect.empty());
    EXPECT_EQ(editor.SurvolVtg, HoverRecord{});
    EXPECT_EQ(editor.SurvolVtg.Trace, -1);
    EXPECT_FALSE(editor.DessinModifie);
}

TEST(VectorEditorState, ScreenPointsFollowTheZoomAndTheBackgroundIsCentred)
{
    VectorEditorState editor;
    Segm trace;
    trace.Points = {{1100, 900}, {1000, 1000}, {1000.25f, 999.75f}};
    editor.DessinVtg[0].Traces.push_back(trace);
    editor.ZoomVtg = 2;
    editor.CentreVtgX = 1000;
    editor.CentreVtgY = 1000;
    editor.PointsTracesVersEcran();
    EXPECT_EQ(editor.DessinVtg[0].Traces[0].PointsEcran,
              (std::vector<QPoint>{{1200, 800}, {1000, 1000}, {1000, 1000}})); // 1000,5 and 999,5 to even
    EXPECT_EQ(editor.EcranVersImage(PointS{1200, 800}), (PointS{1100, 900}));

    editor.centreBackground(QSize(400, 301));
    // Both centres are 1000, so the 400 by 301 background starts at 1000 - 200 = 800 and at 1000 -
    // 150.5 = 849.5.
    EXPECT_EQ(editor.FondVtgX, 800.0f);
    EXPECT_EQ(editor.FondVtgY, 849.5f);
}

} // namespace
