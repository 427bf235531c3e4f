/*
 * Checks ViewTransform's mappings between image and screen coordinates, its guard against a zero
 * zoom, and ContraindreAxe's snapping of a drag to one axis.
 */
#include "document/window/ViewCoordinates.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewCoordinates, ZoomAboutTheCentre)
{
    // With zoom 2 about (100, 50), image x 110 lies 10 right of the centre, so screen x is 100 +
    // 10*2 = 120, and image y 40 gives 50 - 10*2 = 30.
    const ViewTransform view{2.0f, 100.0f, 50.0f};
    EXPECT_EQ(view.ImageVersEcran(PointS{110.0f, 40.0f}), QPoint(120, 30));
    EXPECT_EQ(view.ImageVersEcranReel(PointS{110.25f, 40.0f}), (PointS{120.5f, 30.0f}));
    EXPECT_EQ(view.EcranVersImage(PointS{120.0f, 30.0f}), (PointS{110.0f, 40.0f}));
    EXPECT_EQ(view.EcranVersImage2(PointS{120.0f, 30.0f}), (PointS{110.0f, 40.0f}));
    EXPECT_EQ(view.EcranEntierVersImage(QPoint(101, 50)), (PointS{100.5f, 50.0f}));
    // Halves go to even.
    EXPECT_EQ(view.ImageVersEcranX(100.25f), 100);
    // 100.75 maps to 101.5 and rounds to the even 102, while 100.25 gives 100.5 and rounds down to
    // 100.
    EXPECT_EQ(view.ImageVersEcranX(100.75f), 102);
    EXPECT_EQ(view.EcranVersImageX(101.0f), 100);
    EXPECT_EQ(view.EcranVersImageX(103.0f), 102);
    EXPECT_EQ(view.EcranVersImageY(51.0f), 50);
    EXPECT_EQ(PointVersReel(QPoint(-3, 7)), (PointS{-3.0f, 7.0f}));
}

TEST(ViewCoordinates, AZeroZoomGivesZeroInsteadOfDividing)
{
    const ViewTransform view{0.0f, 100.0f, 50.0f};
    EXPECT_EQ(view.EcranVersImage(PointS{120.0f, 30.0f}), (PointS{0.0f, 0.0f}));
    EXPECT_EQ(view.EcranEntierVersImage(QPoint(120, 30)), (PointS{0.0f, 0.0f}));
    EXPECT_EQ(view.EcranVersImageX(120.0f), 0);
    EXPECT_EQ(view.EcranVersImageY(30.0f), 0);
}

TEST(ViewCoordinates, ContraindreAxeKeepsTheDominantAxis)
{
    const QPoint start(10, 10);
    EXPECT_EQ(ContraindreAxe(start, QPoint(15, 15)), QPoint(10, 15)); // equal: vertical
    EXPECT_EQ(ContraindreAxe(start, QPoint(13, 30)), QPoint(10, 30));
    EXPECT_EQ(ContraindreAxe(start, QPoint(30, 13)), QPoint(30, 10));
    // Magnitudes decide: dx -30 beats dy 2, so y is pinned.
    EXPECT_EQ(ContraindreAxe(start, QPoint(-20, 12)), QPoint(-20, 10));
}

} // namespace
