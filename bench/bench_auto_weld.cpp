// The automatic weld answered Yes on 1,200 open traces of 4 anchors, 500 pairs
// of them touching end to end, each pair's traces far apart in the trace order;
// every weld records its history step (a snapshot of the drawing). Against the
// 500 deep copies of the drawing those steps take alone, kept as the history
// keeps them.
#include "BenchSupport.h"

#include "vector/AutoWeld.h"
#include "vector/DrawingOperations.h"
#include "vector/EditorHistory.h"

#include <QRandomGenerator>

#include <malloc.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kTraces = 1200;
constexpr int kPairs = 500;
constexpr int kAnchors = 4;

Segm ligne(float x, float y)
{
    Segm s;
    for (int a = 0; a < kAnchors; ++a)
        for (int k = 0; k < 3; ++k) {
            const PointS p{x + 10.0f * float(a) + float(k - 1), y};
            s.Points.push_back(p);
            s.PointsEcran.push_back(QPoint(int(p.x), int(p.y)));
        }
    s.NbPoints = 3 * kAnchors;
    s.NbSegments = kAnchors - 1;
    s.LongueursSegments.assign(std::size_t(s.NbSegments), 0);
    return s;
}

struct Fixture {
    EqVTG drawing;
    VectorEditorState state;
    // The reference's copies, kept as the history keeps its steps.
    std::vector<EqVTG> copies;
    long long sink = 0;

    Fixture()
    {
        // Pair k: a trace ending where its partner starts, the partner placed
        // in the second half of the order; the rest stand alone.
        Tracet traces(kTraces);
        std::vector<int> order(kTraces - kPairs);
        std::iota(order.begin(), order.end(), kPairs);
        QRandomGenerator rng(31);
        std::shuffle(order.begin(), order.end(), rng);
        for (int k = 0; k < kTraces; ++k) {
            const float x = float(40 * (k % 40)) * 3, y = float(40 * (k / 40)) + 20;
            if (k < kPairs) {
                traces[std::size_t(k)] = ligne(x, y);
                traces[std::size_t(order[std::size_t(k)])] = ligne(x + 30, y);
            }
        }
        for (int k = kPairs; k < kTraces; ++k)
            if (traces[std::size_t(k)].NbPoints == 0)
                traces[std::size_t(k)] = ligne(float(7 * k), 5000.0f + 3.0f * float(k));
        for (std::size_t k = 0; k < traces.size(); ++k)
            traces[k].Nom = QStringLiteral("Tr ") + QString::number(k + 1);
        drawing.resize(1);
        drawing.front().Traces = std::move(traces);
        // Both sides keep 500 drawings alive: the heap is grown once, before
        // timing, and kept, so that neither pays for the first touch of its pages.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        for (int k = 0; k < 2 * kPairs; ++k)
            copies.push_back(CopierVtg(drawing));
        reset();
    }

    void reset()
    {
        state.DessinVtg = CopierVtg(drawing);
        state.Historique.clear();
        state.EtapeCourante = -1;
        state.PrecisionSoudure = 1;
        copies.clear();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    bench::registerComparison(
        "auto_weld", 2.0,
        [] {
            Fixture& f = fixture();
            autoweld::V_SouderTout(f.state, [&f](const Engagement& e) {
                compterEtape(f.state, e.operation, QString());
                history::photoEtape(f.state, f.state.EtapeCourante, false);
            });
            f.sink += f.state.NbSoudures;
        },
        [] {
            Fixture& f = fixture();
            for (int k = 0; k < kPairs; ++k)
                f.copies.push_back(CopierVtg(f.drawing));
            f.sink += std::ssize(f.copies);
        },
        [] { fixture().reset(); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
