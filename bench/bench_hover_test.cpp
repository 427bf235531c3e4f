// The four hover tests of a pointer move in the vector editor (points, the
// retained segment, the retained trace's anchors, the weld ends) on 1,000
// traces of 11 anchors (10,000 segments) at 1,000 pointer positions on curves,
// on points and on empty places; against a plain loop that computes each
// segment's control-point box and tests the pointer against it.
#include "BenchSupport.h"

#include "vector/model/BezierTables.h"
#include "vector/look/HoverTests.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// 1000 traces, each with 11 anchors and so 10 segments, make 10,000 segments.
constexpr int kTraces = 1000;
constexpr int kAnchors = 11;
constexpr int kPositions = 1000;

struct Fixture {
    VectorEditorState state;
    std::vector<QPoint> positions;
    // Accumulates results of both sides so the tested calls are not optimised away.
    long long sink = 0;

    Fixture()
    {
        QRandomGenerator rng(30);
        Tracet& traces = state.DessinVtg.front().Traces;
        traces.resize(kTraces);
        const int page = VectorEditorState::kPageSize;
        for (Segm& s : traces) {
            // Each trace starts 40 from the page edges. Each anchor then steps by up to ±40 and is
            // clamped 5 inside the page, so every point lies on the page.
            int x = rng.bounded(40, page - 40), y = rng.bounded(40, page - 40);
            for (int a = 0; a < kAnchors; ++a) {
                x = std::clamp(x + rng.bounded(-40, 41), 5, page - 5);
                y = std::clamp(y + rng.bounded(-40, 41), 5, page - 5);
                const int hx = rng.bounded(-15, 16), hy = rng.bounded(-15, 16);
                // Each anchor is stored as three points: incoming handle, anchor, and outgoing
                // handle mirrored around it. Anchor a is therefore point 3a + 1.
                for (const QPoint p : {QPoint(x - hx, y - hy), QPoint(x, y), QPoint(x + hx, y + hy)}) {
                    s.PointsEcran.push_back(p);
                    s.Points.push_back(PointS{float(p.x()), float(p.y())});
                }
            }
            // 33 points and 10 segments, matching the 3-points-per-anchor layout above.
            s.NbPoints = 3 * kAnchors;
            s.NbSegments = kAnchors - 1;
        }
        state.EtatSegment = 0;
        // The retained segment that the hover tests check is segment 5 of trace 500.
        state.TraceSegment = 500;
        state.NoSegment = 5;
        // A third on curves, a third on points, a third anywhere.
        for (int i = 0; i < kPositions; ++i) {
            const Segm& s = traces[std::size_t(rng.bounded(kTraces))];
            if (i % 3 == 0) {
                const int k = rng.bounded(kAnchors - 1);
                // Segment k runs from anchor k (point 3k + 1) through its outgoing handle and the
                // next incoming handle to anchor k + 1 (point 3k + 4). For k = 9 this reads points
                // 28 to 31, inside the 33.
                const QPoint* p = s.PointsEcran.data() + 3 * k + 1;
                const PointS q = coefBez().point(rng.bounded(1000), p[0], p[1], p[2], p[3]);
                positions.emplace_back(int(q.x), int(q.y));
            } else if (i % 3 == 1) {
                // Any of the 33 points, handles included.
                positions.push_back(s.PointsEcran[std::size_t(rng.bounded(3 * kAnchors))]);
            } else {
                positions.emplace_back(rng.bounded(page), rng.bounded(page));
            }
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    bench::registerComparison(
        "hover_test", 3.0,
        [] {
            Fixture& f = fixture();
            for (const QPoint p : f.positions) {
                V_TestsSurvol(f.state, p.x(), p.y());
                // The hit traces are added to sink so the four tests' results are used.
                f.sink += f.state.SurvolPoints.Trace + f.state.SurvolExtremites[0].Trace;
            }
        },
        [] {
            Fixture& f = fixture();
            const Tracet& traces = f.state.DessinVtg.front().Traces;
            for (const QPoint p : f.positions) {
                int inside = 0;
                // The reference checks all 10,000 segments for every position, with no early exit.
                for (const Segm& s : traces)
                    for (int k = 0; k < s.NbSegments; ++k) {
                        const QPoint* c = s.PointsEcran.data() + 3 * k + 1;
                        const int minX = std::min({c[0].x(), c[1].x(), c[2].x(), c[3].x()});
                        const int maxX = std::max({c[0].x(), c[1].x(), c[2].x(), c[3].x()});
                        const int minY = std::min({c[0].y(), c[1].y(), c[2].y(), c[3].y()});
                        const int maxY = std::max({c[0].y(), c[1].y(), c[2].y(), c[3].y()});
                        // A cubic Bézier lies inside the box of its four control points, so this
                        // counts the segments the pointer could be near.
                        inside += p.x() >= minX && p.x() <= maxX && p.y() >= minY && p.y() <= maxY;
                    }
                f.sink += inside;
            }
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
