// The vector editor's history on 2,000 traces of 20 anchors, nothing selected,
// no painting: a recorded commit (the step counted and its snapshot taken) and
// an undo (the step index moved and the step restored), each against one
// CopierVtg of the same drawing.
#include "BenchSupport.h"

#include "vector/DrawingOperations.h"
#include "vector/EditorHistory.h"

#include <QRandomGenerator>

namespace {

constexpr int kTraces = 2000;
constexpr int kAnchors = 20;

struct Fixture {
    VectorEditorState state;
    EqVTG copy;

    Fixture()
    {
        QRandomGenerator rng(29);
        Tracet& traces = state.DessinVtg.front().Traces;
        traces.resize(kTraces);
        for (Segm& s : traces) {
            for (int p = 0; p < 3 * kAnchors; ++p)
                s.Points.push_back(PointS{float(rng.bounded(2000)), float(rng.bounded(2000))});
            s.NbPoints = 3 * kAnchors;
            s.NbSegments = kAnchors - 1;
            s.LongueursSegments.assign(kAnchors - 1, 0);
        }
        state.PointsTracesVersEcran();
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
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
