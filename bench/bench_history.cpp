// The vector editor's history on 2,000 traces of 20 anchors, nothing selected,
// no painting: a recorded commit (the step counted and its snapshot taken) and
// an undo (the step index moved and the step restored), each against one
// CopierVtg of the same drawing. history_memory: the memory the history holds
// after 100 steps at 20,000 traces (the opening step, then each step moving
// one trace as a drag does), against 256 MB; history_memory_worst: the same
// when every step moves every trace. The memory counted is all that malloc
// holds for the program: its heap's blocks and the blocks it maps apart.
#include "BenchSupport.h"

#include "vector/model/DrawingOperations.h"
#include "vector/model/EditorHistory.h"

#include <QRandomGenerator>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kTraces = 2000;
constexpr int kAnchors = 20;

// `count` traces of kAnchors anchors at places drawn from the generator, named
// when asked.
void drawTraces(VectorEditorState& state, int count, QRandomGenerator& rng, bool named)
{
    Tracet& traces = state.DessinVtg.front().Traces;
    traces.resize(std::size_t(count));
    for (Segm& s : traces) {
        for (int p = 0; p < 3 * kAnchors; ++p)
            s.Points.push_back(PointS{float(rng.bounded(2000)), float(rng.bounded(2000))});
        s.NbPoints = 3 * kAnchors;
        s.NbSegments = kAnchors - 1;
        s.LongueursSegments.assign(kAnchors - 1, 0);
        if (named)
            s.Nom = QStringLiteral("Tr ") + QString::number(rng.bounded(20000));
    }
    state.PointsTracesVersEcran();
}

struct Fixture {
    VectorEditorState state;
    EqVTG copy;

    Fixture()
    {
        QRandomGenerator rng(29);
        drawTraces(state, kTraces, rng, false);
        compterEtape(state, 1, QStringLiteral("initialisation"));
        history::photoEtape(state, 0, false);
        compterEtape(state, 43, QStringLiteral("ajout de point"));
        history::photoEtape(state, 1, false);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The bytes malloc holds for the program: the blocks in use in its heaps and
// those it maps on their own (large ones), which uordblks leaves out.
double heldBytes()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// What the history of 100 steps at 20,000 traces holds: each step moves one
// trace, or every trace.
double historyMemory(bool everyTrace)
{
    VectorEditorState state;
    QRandomGenerator rng(33);
    drawTraces(state, 20000, rng, true);
    Tracet& traces = state.DessinVtg.front().Traces;
    const double before = heldBytes();
    compterEtape(state, 1, QStringLiteral("initialisation"));
    history::photoEtape(state, 0, false);
    for (int step = 1; step < 100; ++step) {
        const auto move = [](Segm& moved) {
            for (PointS& p : moved.Points)
                p.x += 3.0f;
        };
        if (everyTrace)
            std::for_each(traces.begin(), traces.end(), move);
        else
            move(traces[std::size_t(rng.bounded(20000))]);
        compterEtape(state, 41, QStringLiteral("déplacement"));
        history::photoEtape(state, state.EtapeCourante, false);
    }
    const double held = heldBytes() - before;
    std::printf("history_memory%s: %zu steps hold %.1f MB (%.1f MB counted by the history)\n",
                everyTrace ? "_worst" : "", state.Historique.size(), held / 1048576.0,
                double(history::octetsTenus(state)) / 1048576.0);
    return held;
}

const bool registered = [] {
    bench::registerComparison(
        "history_record", 1.5,
        [] {
            VectorEditorState& s = fixture().state;
            compterEtape(s, 43, QStringLiteral("ajout de point"));
            history::photoEtape(s, s.EtapeCourante, false);
            // Back to two steps, the new one dropped, for the next round.
            s.Historique.resize(2);
            s.EtapeCourante = 1;
            s.ListeAnnuler.removeFirst();
        },
        [] {
            Fixture& f = fixture();
            f.copy = CopierVtg(f.state.DessinVtg);
            f.copy.clear();
        });
    bench::registerComparison(
        "history_undo", 2.0,
        [] {
            VectorEditorState& s = fixture().state;
            history::annulerVers(s, 0);
            history::restaurerEtape(s, s.EtapeCourante, false);
            history::refaireVers(s, 0);
        },
        [] {
            Fixture& f = fixture();
            f.copy = CopierVtg(f.state.DessinVtg);
            f.copy.clear();
        });
    bench::registerMeasure("history_memory", 1.0, [] { return historyMemory(false) / (256.0 * 1048576.0); });
    bench::registerMeasure("history_memory_worst", 1.0,
                           [] { return historyMemory(true) / (256.0 * 1048576.0); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
