/*
 * Checks the geometry helpers: cubic Bezier points as floats and as rounded integers, integer
 * distances, the near-point and in-rectangle tests, and signed distance ratios. It also checks the
 * drawing records: CopierVtg gives a deep copy of every record, the point count and bounding box
 * are read from a drawing, and the point roles, format defaults and a fresh Segm's state are as
 * expected. Each test builds its own values, so the tests can run in any order.
 */
#include "records/DrawingRecords.h"
#include "records/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, BezierEndsAndMiddle)
{
    const QPoint p0(0, 0), p1(10, 40), p2(30, 40), p3(40, 0);
    const PointS start = PointBezier(p0, p1, p2, p3, 0);
    const PointS end = PointBezier(p0, p1, p2, p3, 1);
    EXPECT_FLOAT_EQ(start.x, 0);
    EXPECT_FLOAT_EQ(start.y, 0);
    EXPECT_FLOAT_EQ(end.x, 40);
    EXPECT_FLOAT_EQ(end.y, 0);
    // At t = 0.5 the Bernstein weights are 1/8, 3/8, 3/8 and 1/8. So x = (0 + 3·10 + 3·30 + 40) /
    // 8 = 20 and y = (0 + 3·40 + 3·40 + 0) / 8 = 30, which needs no rounding.
    EXPECT_EQ(PointBezierEntier(p0, p1, p2, p3, 0.5f), QPoint(20, 30));
    // Halves go to even: x = 0.5 * 1 at t = 0.5 with only P3 non-zero... (0.125 * 4 = 0.5)
    EXPECT_EQ(PointBezierEntier({0, 0}, {0, 0}, {0, 0}, {4, 20}, 0.5f), QPoint(0, 2));
}

TEST(Geometry, DistancesAndPointTests)
{
    // The result is a whole number: the 3-4-5 triangle gives exactly 5, and the unit diagonal of
    // about 1.41 comes back as 1.
    EXPECT_EQ(DistancePoints(0, 0, 3, 4), 5);
    EXPECT_EQ(DistancePoints(0, 0, 1, 1), 1);
    EXPECT_EQ(DistancePoints(5, 5, 5, 5), 0);

    const QPoint c(10, 10);
    // The bound is strict: the centre itself is not near within a radius of 0, and a point exactly
    // 1 away is not near within 1. A point about 1.41 away is near within 2.
    EXPECT_FALSE(PointProche(c, 10, 10, 0));
    EXPECT_TRUE(PointProche(c, 10, 10, 1));
    EXPECT_FALSE(PointProche(c, 11, 10, 1));
    EXPECT_TRUE(PointProche(c, 11, 9, 2));

    // With the other arguments fixed, a first argument of 0 counts as inside and 5 does not, so
    // the 0..5 range keeps its start and drops its end.
    EXPECT_TRUE(PointDansRect(0, 0, 0, 5, 0, 5));
    EXPECT_FALSE(PointDansRect(5, 0, 0, 5, 0, 5));
    EXPECT_TRUE(PointsEgaux({1, 2}, {1, 2}));
}

TEST(Geometry, DistanceRatio)
{
    const PointS b{0, 0};
    // The ratio is signed: a point on the far side of b from a gives a negative value (-20 against
    // 10 gives -2). When a equals b the result is 0, not a division by zero.
    EXPECT_FLOAT_EQ(RapportDistances({10, 0}, b, {5, 0}), 0.5f);
    EXPECT_FLOAT_EQ(RapportDistances({10, 0}, b, {-20, 0}), -2.0f);
    EXPECT_FLOAT_EQ(RapportDistances(b, b, {3, 3}), 0.0f);
}

TEST(DrawingRecords, CopyIsDeepAndCountsPoints)
{
    EqVTG drawing(1);
    Segm trace;
    trace.Nom = "Tr 1";
    trace.NbPoints = 6;
    trace.NbSegments = 1;
    trace.Points = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    trace.PointsEcran.resize(6);
    drawing[0].Traces.push_back(trace);
    // The four '!'-separated numbers of Chaines[4] are what LireCadreVtg reads back as the box;
    // the expected CadreVtg below lists them as 20, 80, 10, 120.
    drawing[0].Chaines[4] = "120!80!10!20";
    drawing.push_back(drawing[0]); // a second record is copied too

    EqVTG copy = CopierVtg(drawing);
    ASSERT_EQ(copy.size(), 2u);
    // The copy compares equal to the source. The writes that follow then show that points and
    // strings are not shared with it.
    EXPECT_EQ(copy, drawing);
    copy[0].Traces[0].Points[1].x = 99;
    copy[0].Chaines[4] = "0!0!0!0";
    EXPECT_FLOAT_EQ(drawing[0].Traces[0].Points[1].x, 1);
    EXPECT_EQ(drawing[0].Chaines[4], "120!80!10!20");

    // Two records of six points each give 4, so the count is not the sum of NbPoints.
    EXPECT_EQ(CompterPointsVtg(drawing), 4);
    const CadreVtg box = LireCadreVtg(drawing);
    EXPECT_EQ(box, (CadreVtg{20, 80, 10, 120}));
    // Neither a record without a box string nor a drawing with no records fails; both give a
    // default CadreVtg.
    EXPECT_EQ(LireCadreVtg(EqVTG(1)), CadreVtg{});
    EXPECT_EQ(LireCadreVtg(EqVTG{}), CadreVtg{});
}

TEST(DrawingRecords, PointLayoutAndDefaultFormat)
{
    // The points repeat in threes: in-handle, anchor, out-handle. So indexes 1 and 4 are anchors,
    // 0 is an in-handle and 2 is an out-handle.
    EXPECT_TRUE(Segm::estAncre(1));
    EXPECT_TRUE(Segm::estPoigneeEntree(0));
    EXPECT_TRUE(Segm::estPoigneeSortie(2));
    EXPECT_TRUE(Segm::estAncre(4));
    const ypol f = FormatParDefaut();
    EXPECT_EQ(f.Police, "Arial");
    EXPECT_EQ(f.Nombres[0], 40);
    EXPECT_EQ(f.Nombres[3], -1);
    EXPECT_EQ(f.Nombres[5], 16711680);
    EXPECT_EQ(f.Nombres[14], 400);
    EXPECT_EQ(f.Nombres[17], -1);
    Segm fresh;
    // A fresh Segm marks its segment count as unset with -1 and reports no curve.
    EXPECT_EQ(fresh.NbSegments, -1);
    EXPECT_FALSE(fresh.aUneCourbe());
}

} // namespace
