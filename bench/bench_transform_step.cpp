// The free transformation's mouse steps over 20,000 selected anchors (60,000
// points): 50 moves of a corner and 50 moves of a rotation, each writing the
// drawing and screen points of every moved point, without repaint. Against as
// many passes of a plain loop mapping the same points by a 2 x 3 matrix and
// writing drawing and screen points.
#include "BenchSupport.h"

#include "vector/edits/SelectionOps.h"
#include "vector/edits/TransformEngine.h"

#include <cmath>

namespace {

constexpr int kTraces = 1000;
// Each anchor holds three points, so 1000 traces of 20 anchors give 60,000 points.
constexpr int kAnchors = 20; // per trace: 20,000 anchors
constexpr int kSteps = 50;

// Anchor a of row r sits at x = 100 + 80a, y = 100 + 1.5r + 20(a % 3), with points 10 to either
// side. For example, row 2, anchor 4 gives points at x = 410, 420 and 430 with y = 123.
Segm trace(int row)
{
    Segm s;
    for (int a = 0; a < kAnchors; ++a) {
        const float x = 100.0f + 80.0f * float(a), y = 100.0f + 1.5f * float(row) + 20.0f * float(a % 3);
        for (const float dx : {-10.0f, 0.0f, 10.0f})
            s.Points.push_back(PointS{x + dx, y});
    }
    // Screen points are only sized here; PointsTracesVersEcran fills them once all traces are in
    // the fixture.
    s.PointsEcran.resize(s.Points.size());
    s.NbPoints = 3 * kAnchors;
    s.NbSegments = kAnchors - 1;
    s.LongueursSegments.assign(std::size_t(s.NbSegments), 0);
    return s;
}

struct Fixture {
    VectorEditorState prepared;
    VectorEditorState state;
    Tracet reference;
    long long sink = 0;

    Fixture()
    {
        // front() needs the default state to hold at least one drawing.
        Tracet& traces = prepared.DessinVtg.front().Traces;
        for (int t = 0; t < kTraces; ++t) {
            traces.push_back(trace(t));
            prepared.TracesSelect.append(QString::number(t));
        }
        // Screen points, selection and preparation are done once here, outside the measures;
        // reset() copies the result for each run.
        prepared.PointsTracesVersEcran();
        prepared.selectionChangee();
        V_PreparerTransf(prepared, false);
        reset();
    }

    // Runs start over from the prepared points instead of transforming the previous run's result.
    void reset()
    {
        state = prepared;
        reference = prepared.DessinVtg.front().Traces;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    bench::registerComparison(
        "transform_step", 1.5,
        [] {
            Fixture& f = fixture();
            VectorEditorState& s = f.state;
            s.PoigneeTransf = 1;
            s.ModeRotation = false;
            const PointS corner = s.CadreTransfVtg.at(1).dessin;
            V_TransfLibreSouris(s, corner, 0, {});
            for (int i = 1; i <= kSteps; ++i)
                V_TransfLibreSouris(s, PointS{corner.x + float(i), corner.y + 0.5f * float(i)}, 1, {});
            s.ModeRotation = true;
            const PointS centre = s.CadreTransfVtg.at(9).dessin;
            // The rotation drag starts 100 pixels right of frame point 9. Each step then turns
            // 0.01 radian along a circle of radius 100, reaching 0.5 radian after 50 steps.
            V_TransfLibreSouris(s, PointS{centre.x + 100, centre.y}, 0, {});
            for (int i = 1; i <= kSteps; ++i) {
                const double a = 0.01 * i;
                V_TransfLibreSouris(s, PointS{float(centre.x + 100 * std::cos(a)), float(centre.y + 100 * std::sin(a))},
                                    1, {});
            }
            // Adding one result to sink keeps the transformation's output in use.
            f.sink += s.DessinVtg.front().Traces.back().PointsEcran.back().x();
        },
        [] {
            Fixture& f = fixture();
            const ZoomView view = f.state.vue();
            const Tracet& from = f.prepared.DessinVtg.front().Traces;
            // The 100 passes match the 100 mouse steps of the measured side.
            for (int pass = 1; pass <= 2 * kSteps; ++pass) {
                const double a = 0.01 * pass, c = std::cos(a), s = std::sin(a);
                // Rotation by a with translation (10 + pass, 5 - pass); pass 1 gives a = 0.01 and
                // translation (11, 4).
                const double m[6] = {c, -s, 10.0 + pass, s, c, 5.0 - pass};
                // Points are read from the prepared traces and written to reference, so passes do
                // not compound.
                for (std::size_t t = 0; t < f.reference.size(); ++t) {
                    Segm& to = f.reference[t];
                    const Segm& src = from[t];
                    for (std::size_t q = 0; q < src.Points.size(); ++q) {
                        const PointS p = src.Points[q];
                        const PointS r{float(m[0] * p.x + m[1] * p.y + m[2]), float(m[3] * p.x + m[4] * p.y + m[5])};
                        to.Points[q] = r;
                        to.PointsEcran[q] = view.ImageVersEcran(r);
                    }
                }
            }
            f.sink += f.reference.back().PointsEcran.back().x();
        },
        [] { fixture().reset(); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
