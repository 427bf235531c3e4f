// Pointer moves over a drawing of 20,000 traces of 20 anchors on a 1600 x 1000
// canvas, as the editor repaints them: the kept picture repaints only the
// rectangle a move changes and the canvas widget repaints that rectangle.
// - editor_drag_20k: one drag step of one selected trace (its points moved,
//   the repaint in mode 10, every other trace marked).
// - hover_move_20k: one pointer move with the adding tool waiting (the four
//   hover tests, then the highlight's repaint in mode 7, every anchor marked),
//   the pointer going from one trace's curve to another's.
// - editor_first_move_20k: a commit, then the first pointer move after it: the
//   selected trace moved by a step and committed (its repaint in mode 10), then
//   a hover move (the four hover tests, the highlight's repaint in mode 10).
//   Nothing is made ahead: the kept picture and the index follow the change
//   inside the timing, as the editor's first move after a commit does.
// All against one QPainter draw of one trace's Béziers.
#include "BenchSupport.h"

#include "vector/model/BezierTables.h"
#include "vector/page/EditorCanvas.h"
#include "vector/look/EditorRendering.h"
#include "vector/tools/EditorTools.h"
#include "vector/look/HoverTests.h"
#include "vector/look/KeptPicture.h"
#include "vector/model/TracePath.h"

#include "pictures/Pixels.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>

namespace {

constexpr int kTraces = 20000;
constexpr int kAnchors = 20;
const QSize kCanvas(1600, 1000);

struct Fixture {
    VectorEditorState state;
    std::unique_ptr<EditorCanvas> canvas;
    KeptPicture kept;
    HoverIndex index;
    QImage picture;
    QImage scratch;
    int dragged = 0;
    yTTrwc depart;
    QStringList selected;
    std::vector<int> moving;
    int step = 0;
    std::vector<QPoint> positions;
    std::size_t next = 0;
    editorpaint::Highlight lit;
    int ready = 0; // the kept picture is made for: 1 the drag, 2 the hover, 3 the first move
    long long sink = 0;

    Fixture()
    {
        QRandomGenerator rng(28);
        Tracet& traces = state.DessinVtg.front().Traces;
        traces.resize(kTraces);
        for (Segm& s : traces) {
            int x = rng.bounded(40, kCanvas.width() - 40);
            int y = rng.bounded(40, kCanvas.height() - 40);
            for (int a = 0; a < kAnchors; ++a) {
                x = std::clamp(x + rng.bounded(-30, 31), 5, kCanvas.width() - 5);
                y = std::clamp(y + rng.bounded(-30, 31), 5, kCanvas.height() - 5);
                for (const QPoint p : {QPoint(x - 8, y - 4), QPoint(x, y), QPoint(x + 8, y + 4)}) {
                    s.PointsEcran.push_back(p);
                    s.Points.push_back(PointS{float(p.x()), float(p.y())});
                }
            }
            s.NbPoints = 3 * kAnchors;
            s.NbSegments = kAnchors - 1;
            s.LongueursSegments.assign(kAnchors - 1, 0);
        }
        state.BmpTravailVtg = pixels::newPicture(kCanvas);
        scratch = pixels::newPicture(kCanvas);
        canvas = std::make_unique<EditorCanvas>();
        canvas->resize(kCanvas);
        canvas->show();
        dragged = kTraces / 2;
        depart.push_back(yTrwc{dragged, traces[std::size_t(dragged)].PointsEcran, traces[std::size_t(dragged)].Points});
        selected = {QString::number(dragged)};
        moving = {dragged};
        // Points on the curves of traces drawn at random, then the hover's
        // first repaint (the kept picture made, outside the timing).
        for (int i = 0; i < 512; ++i) {
            const Segm& s = traces[std::size_t(rng.bounded(kTraces))];
            const QPoint* p = s.PointsEcran.data() + 3 * rng.bounded(kAnchors - 1) + 1;
            const PointS q = coefBez().point(rng.bounded(1000), p[0], p[1], p[2], p[3]);
            positions.emplace_back(int(q.x), int(q.y));
        }
    }

    // The static fixture ends after the application the run made: its widget
    // is left to the process's end rather than destroyed without one.
    ~Fixture() { (void)canvas.release(); }

    editorpaint::PaintContext context(bool drag) const
    {
        editorpaint::PaintContext ctx;
        ctx.traces = &state.DessinVtg.front().Traces;
        ctx.penWidth = 1;
        if (drag) {
            ctx.selectedTraces = &selected;
            ctx.hover.Trace = dragged;
            ctx.moving = &moving;
        }
        ctx.highlight = lit;
        return ctx;
    }

    // After a drag: the trace stays selected, nothing moves.
    editorpaint::PaintContext committed() const
    {
        editorpaint::PaintContext ctx = context(false);
        ctx.selectedTraces = &selected;
        return ctx;
    }

    void show(const QRegion& changed)
    {
        if (changed.isEmpty())
            return;
        canvas->showPart(picture, changed);
        canvas->repaint(changed);
    }

    void dragStep()
    {
        const float d = float(step++ % 8) * 3.0f;
        editortools::dragTraces(state, depart, PointS{d, d / 2});
        show(kept.repaint(picture, state.BmpTravailVtg, {}, context(true), editorpaint::markerModeOf(10)));
    }

    void hoverMove()
    {
        const QPoint at = positions[next++ % positions.size()];
        index.prepare(state);
        V_TestsSurvol(state, at.x(), at.y(), &index);
        const editorpaint::Highlight h = surbrillanceSurvol(state.SurvolPoints);
        sink += h.trace;
        if (h.trace == lit.trace && h.kind == lit.kind && h.segment == lit.segment)
            return;
        lit = h;
        show(kept.repaint(picture, state.BmpTravailVtg, {}, context(false), editorpaint::markerModeOf(7)));
    }

    // The selected trace moved by a step and committed, then the first move.
    void firstMove()
    {
        const float d = float(step++ % 8) * 3.0f;
        editortools::dragTraces(state, depart, PointS{d, -d / 2});
        // The commit, as the editor's when a drag's traces are put down: the
        // view and the hover index follow the traces the drag moved.
        kept.tracesChanged(moving);
        index.tracesChanged(moving);
        show(kept.repaint(picture, state.BmpTravailVtg, {}, committed(), editorpaint::markerModeOf(10)));
        if (index.valid())
            index.prepare(state);
        // The first move: the hover tests, the highlight repainted.
        const QPoint at = positions[next++ % positions.size()];
        index.prepare(state);
        V_TestsSurvol(state, at.x(), at.y(), &index);
        const editorpaint::Highlight h = surbrillanceSurvol(state.SurvolPoints);
        sink += h.trace;
        lit = h.trace == lit.trace ? editorpaint::Highlight{} : h;
        show(kept.repaint(picture, state.BmpTravailVtg, {}, committed(), editorpaint::markerModeOf(10)));
    }

    void referenceDraw()
    {
        const Segm& s = state.DessinVtg.front().Traces[std::size_t(dragged)];
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tracePath(s.PointsEcran, s.NbPoints));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    // The first repaint of each kind is whole (the press's, the commit's): it
    // is made before the timing, outside it.
    bench::registerComparison(
        "editor_drag_20k", 20.0, [] { fixture().dragStep(); }, [] { fixture().referenceDraw(); },
        [] {
            Fixture& f = fixture();
            if (f.ready != 1) {
                f.kept.invalidate();
                f.lit = {};
                f.dragStep();
                f.ready = 1;
            }
        });
    bench::registerComparison(
        "hover_move_20k", 20.0, [] { fixture().hoverMove(); }, [] { fixture().referenceDraw(); },
        [] {
            Fixture& f = fixture();
            if (f.ready != 2) {
                f.kept.invalidate();
                f.index.invalidate(); // the drag moved a trace
                f.index.prepare(f.state);
                f.hoverMove();
                f.ready = 2;
            }
        });
    bench::registerComparison(
        "editor_first_move_20k", 40.0, [] { fixture().firstMove(); }, [] { fixture().referenceDraw(); },
        [] {
            Fixture& f = fixture();
            if (f.ready != 3) {
                f.lit = {};
                f.firstMove();
                f.ready = 3;
            }
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
