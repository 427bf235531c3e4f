/*
 * Builds pictures and vector drawings from figures. rasterFigure fits a figure's box into an image
 * through fitTransform, strokes the figure, and for catalogue pictures flood-fills the outside and
 * the holes. normalisedDrawing scales and centres the outline, turns its sub-paths into traces
 * through tracesOf and traceFrom, and stores the box and the transparency clicks in the record's
 * header strings. starPath and vairBell build the shapes that figures are made of.
 */
#include "Figures.h"

#include "pictures/FloodFill.h"
#include "records/ElementList.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace sample {

namespace {

// The renderer of vector layers leaves this margin around a drawing's box.
constexpr int kRenderMargin = 10;

QPointF toPointF(const QPainterPath::Element& e) { return QPointF(e.x, e.y); }

PointS toPointS(const QPointF& p) { return PointS{float(p.x()), float(p.y())}; }

// Points closer than a millionth in both coordinates count as one place, so a closing point nudged
// by floating-point arithmetic still matches the start.
bool samePlace(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

// One trace from the anchors and handles gathered for a sub-path.
Segm traceFrom(std::vector<QPointF> points, int number)
{
    Segm trace;
    trace.Nom = QStringLiteral("Tr ") + QString::number(number);
    // There are three entries per anchor (in-handle, anchor, out-handle), so a sub-path of four
    // anchors holds twelve points.
    const std::size_t anchors = points.size() / 3;
    // The sub-path is closed when its last anchor, points[size - 2], falls on its first,
    // points[1].
    if (anchors >= 2 && samePlace(points[1], points[points.size() - 2])) {
        // Closed: the closing anchor lies on the first, and their handles agree.
        trace.Ferme = 1;
        // The last anchor snaps onto the first, the first anchor's in-handle takes the last
        // anchor's in-handle, and the last anchor's out-handle takes the first anchor's
        // out-handle, so both ends share one pair of handles.
        points[points.size() - 2] = points[1];
        points[0] = points[points.size() - 3];
        points[points.size() - 1] = points[2];
    }
    for (const QPointF& p : points)
        trace.Points.push_back(toPointS(p));
    trace.NbPoints = std::int32_t(trace.Points.size());
    // Segments join consecutive anchors. A closed square has moveTo, three lineTo and the lineTo
    // that closeSubpath adds: five anchors and four segments.
    trace.NbSegments = std::int32_t(anchors) - 1;
    // One zero length per segment; the max keeps a negative count away from assign.
    trace.LongueursSegments.assign(std::size_t(std::max(trace.NbSegments, 0)), 0);
    return trace;
}

} // namespace

QPolygonF vairBell(const QRectF& cell)
{
    // Neck 16 and base 44 of 60: the gaps between two bells are 44 wide at the
    // top and 16 at the bottom, and the neck's and the base's heights match.
    const double neck = cell.width() * 8.0 / 60.0;
    const double base = cell.width() * 22.0 / 60.0;
    const double mid = cell.center().x();
    const double shoulder = cell.top() + 0.3 * cell.height();
    const double foot = cell.top() + 0.7 * cell.height();
    return QPolygonF({QPointF(mid - base, cell.bottom()), QPointF(mid - base, foot), QPointF(mid - neck, shoulder),
                      QPointF(mid - neck, cell.top()), QPointF(mid + neck, cell.top()), QPointF(mid + neck, shoulder),
                      QPointF(mid + base, foot), QPointF(mid + base, cell.bottom())});
}

QPainterPath starPath(int n, QPointF centre, double outer, double inner)
{
    QPainterPath p;
    for (int i = 0; i < 2 * n; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Angles start at -π/2, which points straight up with y downward, and step by π/n. For n =
        // 5 the ten points alternate outer and inner radius every 36°.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / n;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

QTransform fitTransform(const QRectF& box, const QRectF& into)
{
    // The smaller ratio keeps the whole box inside. A 100×200 box fitted into 300×300 scales by
    // 1.5, so it is 150 wide with 75 pixels free on each side.
    const double scale = std::min(into.width() / box.width(), into.height() / box.height());
    // The offset moves the scaled box centre onto the target centre.
    const QPointF offset = into.center() - box.center() * scale;
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

QImage rasterFigure(const Figure& figure, QSize size, RasterStyle style, int margin, int penWidth)
{
    QImage picture(size, QImage::Format_RGB32);
    // A size Qt cannot allocate, such as an empty one, gives a null image, which is returned as it
    // is.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    const QTransform fit =
        fitTransform(figure.box, QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin));
    {
        QPainter painter(&picture);
        // Catalogue pictures stay unantialiased so the flood fill meets only exact white and black
        // pixels.
        painter.setRenderHint(QPainter::Antialiasing, style == RasterStyle::Display);
        painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        if (!figure.inner.isEmpty()) {
            // The inner lines are clipped to figure.clip, mapped like them. save and restore drop
            // the clip before the outline is drawn, so the outline is never cut.
            painter.save();
            painter.setClipPath(fit.map(figure.clip));
            painter.drawPath(fit.map(figure.inner));
            painter.restore();
        }
        painter.drawPath(fit.map(figure.outline));
    }
    if (style == RasterStyle::Catalogue) {
        // White pixels connected to the top-left pixel turn red. Each hole is mapped with the same
        // transform as the outline and filled the same way.
        floodfill::fill(picture, 0, 0, CouleursCles::white, CouleursCles::red);
        for (const QPointF& hole : figure.holes) {
            const QPoint at = fit.map(hole).toPoint();
            floodfill::fill(picture, at.x(), at.y(), CouleursCles::white, CouleursCles::red);
        }
    }
    return picture;
}

Tracet tracesOf(const QPainterPath& path)
{
    Tracet traces;
    std::vector<QPointF> points; // in-handle, anchor, out-handle per anchor
    const auto flush = [&] {
        // Fewer than six points is a lone anchor from a moveTo with nothing after it, which gives
        // no trace.
        if (points.size() >= 6)
            traces.push_back(traceFrom(points, int(traces.size()) + 1));
        points.clear();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            flush();
            // A moveTo starts a new sub-path with both handles on the anchor.
            points = {toPointF(e), toPointF(e), toPointF(e)};
        } else if (e.isLineTo()) {
            points.insert(points.end(), {toPointF(e), toPointF(e), toPointF(e)});
        } else if (e.isCurveTo()) {
            const QPointF c1 = toPointF(e);
            const QPointF c2 = toPointF(path.elementAt(i + 1));
            const QPointF end = toPointF(path.elementAt(i + 2));
            // A cubic takes three elements: first control point, second control point, end. The
            // first becomes the previous anchor's out-handle, the second the end's in-handle. The
            // end's out-handle starts on the end until a following curve replaces it.
            points.back() = c1; // the out-handle of the previous anchor
            points.insert(points.end(), {c2, end, end});
            // Skips the two elements already read as the second control point and the end.
            i += 2;
        }
    }
    // Flushes the last sub-path, which no further moveTo would end.
    flush();
    return traces;
}

icVTG normalisedDrawing(const Figure& figure, double scale)
{
    const QPainterPath scaled = QTransform::fromScale(scale, scale).map(figure.outline);
    const QRectF bounds = scaled.boundingRect();
    // The width and height are rounded to whole units because the box string holds integers.
    const int w = int(std::lround(bounds.width()));
    const int h = int(std::lround(bounds.height()));
    const QPointF centre = bounds.center();
    const QTransform centred = QTransform::fromTranslate(-centre.x(), -centre.y());

    icVTG record;
    record.Epaisseur = 3;
    record.CoulTrace = 0x000000;
    record.CoulFond = 0xFFFFFF;
    record.CoulVue = 0x000000;
    record.Traces = tracesOf(centred.map(scaled));
    // These are the top-left corner of a box centred on the origin. Integer division truncates, so
    // a width of 7 gives x = -3.
    const int x = -(w / 2);
    const int y = -(h / 2);
    record.Chaines[4] = QStringLiteral("%1!%2!%3!%4").arg(w).arg(h).arg(x).arg(y);
    record.Chaines[1] = record.Chaines[2] = record.Chaines[5] = record.Chaines[6] = QStringLiteral("0");

    // The outside: one click in the renderer's margin reaches every zone that
    // touches the box. Then each hole, which the outline encloses.
    LesClics clicks;
    UnClic outside;
    outside.kind = clickkinds::kTransparent;
    // With kRenderMargin at 10, a box corner at (-50, -30) puts the click at (-55, -35), outside
    // the box but inside the margin.
    outside.x = float(x - kRenderMargin / 2);
    outside.y = float(y - kRenderMargin / 2);
    clicks.push_back(outside);
    for (const QPointF& hole : figure.holes) {
        // Holes are in figure units, so they are scaled and centred like the outline to land
        // inside the drawn hole.
        const QPointF at = centred.map(hole * scale);
        // Copying the outside click gives each hole click the same transparent kind.
        UnClic click = outside;
        click.x = float(std::round(at.x()));
        click.y = float(std::round(at.y()));
        clicks.push_back(click);
    }
    record.Chaines[3] = ElementsVersTexte(clicks);
    return record;
}

} // namespace sample
