// The vector editor's repaint after a commit in mode 7 (every anchor marked,
// filled when selected, the selected anchors' handles shown with their lines):
// 2,000 traces of 20 anchors, every anchor selected, on
// a 1600 x 1000 canvas; against the same work done plainly: a copy of a picture
// of that size, the same Béziers stroked as QPainterPaths and one 6 x 6 ellipse
// per anchor.
#include "BenchSupport.h"

#include "vector/look/EditorRendering.h"
#include "vector/model/TracePath.h"

#include "pictures/Pixels.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr int kTraces = 2000;
constexpr int kAnchors = 20;
const QSize kCanvas(1600, 1000);

struct Fixture {
    QImage work;
    Tracet traces;
    QStringList selectedTraces;
    yN3pts anchors;
    QImage shown;

    Fixture()
    {
        work = pixels::newPicture(kCanvas);
        QRandomGenerator rng(28);
        traces.resize(kTraces);
        for (int t = 0; t < kTraces; ++t) {
            Segm& s = traces[std::size_t(t)];
            int x = rng.bounded(40, kCanvas.width() - 40);
            int y = rng.bounded(40, kCanvas.height() - 40);
            for (int a = 0; a < kAnchors; ++a) {
                x = std::clamp(x + rng.bounded(-30, 31), 5, kCanvas.width() - 5);
                y = std::clamp(y + rng.bounded(-30, 31), 5, kCanvas.height() - 5);
                s.PointsEcran.push_back(QPoint(x - 8, y - 4));
                s.PointsEcran.push_back(QPoint(x, y));
                s.PointsEcran.push_back(QPoint(x + 8, y + 4));
                SelectedAnchorScreen selected;
                selected.trace = t;
                selected.point = 3 * a + 1;
                anchors.push_back(selected);
            }
            s.NbPoints = 3 * kAnchors;
            s.NbSegments = kAnchors - 1;
            s.Points.resize(s.PointsEcran.size());
            selectedTraces.append(QString::number(t));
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
        "editor_redraw", 1.5,
        [] {
            Fixture& f = fixture();
            f.shown = f.work.copy();
            editorpaint::PaintContext ctx;
            ctx.traces = &f.traces;
            ctx.traceColour = 0;
            ctx.backgroundColour = 0xFFFFFF;
            ctx.penWidth = 1;
            ctx.selectedTraces = &f.selectedTraces;
            ctx.selectedAnchors = &f.anchors;
            QPainter painter(&f.shown);
            editorpaint::paintByRedrawMode(painter, ctx, 7);
        },
        [] {
            Fixture& f = fixture();
            f.shown = f.work.copy();
            QPainter painter(&f.shown);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            for (const Segm& s : f.traces)
                painter.drawPath(tracePath(s.PointsEcran, s.NbPoints));
            painter.setBrush(Qt::black);
            for (const Segm& s : f.traces)
                for (std::size_t a = 1; a < s.PointsEcran.size(); a += 3)
                    painter.drawEllipse(QRect(s.PointsEcran[a].x() - 3, s.PointsEcran[a].y() - 3, 6, 6));
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
