// The automatic weld answered Yes on open traces of 4 anchors, 10 in 12 of
// them in pairs touching end to end, each pair's traces far apart in the
// trace order; the weld records its one history step (a snapshot of the
// drawing).
// - auto_weld_scaling: 4,800 traces (2,000 pairs) against four weld-alls of
//   1,200: 1 when the weld grows linearly.
// The weld-all against copies of the drawing and its peak memory against a
// fixed size are no longer measured: both had become a hundredth of their
// reference, which said nothing more.
#include "BenchSupport.h"

#include "vector/edits/AutoWeld.h"
#include "vector/model/DrawingOperations.h"
#include "vector/model/EditorHistory.h"

#include <QRandomGenerator>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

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

// `count` traces, count * 5 / 12 pairs of them: pair k is a trace ending where its
// partner starts, the partner placed in the second half of the order; the rest
// stand alone.
EqVTG weldDrawing(int count)
{
    const int pairs = count * 5 / 12;
    Tracet traces(static_cast<std::size_t>(count));
    std::vector<int> order(std::size_t(count - pairs));
    std::iota(order.begin(), order.end(), pairs);
    QRandomGenerator rng(31);
    std::shuffle(order.begin(), order.end(), rng);
    for (int k = 0; k < pairs; ++k) {
        const float x = float(40 * (k % 40)) * 3, y = float(40 * (k / 40)) + 20;
        traces[std::size_t(k)] = ligne(x, y);
        traces[std::size_t(order[std::size_t(k)])] = ligne(x + 30, y);
    }
    for (int k = pairs; k < count; ++k)
        if (traces[std::size_t(k)].NbPoints == 0)
            traces[std::size_t(k)] = ligne(float(7 * k), 50000.0f + 3.0f * float(k));
    for (std::size_t k = 0; k < traces.size(); ++k)
        traces[k].Nom = QStringLiteral("Tr ") + QString::number(k + 1);
    EqVTG drawing(1);
    drawing.front().Traces = std::move(traces);
    return drawing;
}

// A state holding the drawing with its opening step, as the editor holds it.
void prepare(VectorEditorState& state, const EqVTG& drawing)
{
    state = VectorEditorState{};
    state.DessinVtg = CopierVtg(drawing);
    state.PrecisionSoudure = 1;
    compterEtape(state, 1, QString());
    history::photoEtape(state, 0, false);
}

// The weld-all as the editor runs it: the weld, then its one step.
int weldAll(VectorEditorState& state)
{
    const Engagement e = autoweld::V_SouderTout(state);
    if (e.operation != 0) {
        compterEtape(state, e.operation, QString());
        history::photoEtape(state, state.EtapeCourante, false);
    }
    return state.NbSoudures;
}

struct Fixture {
    EqVTG small = weldDrawing(1200);
    EqVTG large = weldDrawing(4800);
    VectorEditorState largeState;
    std::array<VectorEditorState, 4> smallStates;
    long long sink = 0;

    Fixture()
    {
        // The heap is grown once, before timing, and kept, so that no side
        // pays for the first touch of its pages.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        {
            std::vector<EqVTG> copies;
            for (int k = 0; k < 1000; ++k)
                copies.push_back(CopierVtg(small));
        }
        reset();
    }

    void reset()
    {
        prepare(largeState, large);
        for (VectorEditorState& s : smallStates)
            prepare(s, small);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    bench::registerComparison(
        "auto_weld_scaling", 1.5,
        [] {
            Fixture& f = fixture();
            f.sink += weldAll(f.largeState);
        },
        [] {
            Fixture& f = fixture();
            for (VectorEditorState& s : f.smallStates)
                f.sink += weldAll(s);
        },
        [] { fixture().reset(); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
