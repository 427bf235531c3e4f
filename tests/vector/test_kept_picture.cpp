// The picture kept between pointer moves: after every move, zoom and undo of a
// scripted sequence, what it shows is the picture a whole repaint paints.
#include "vector/look/EditorRendering.h"
#include "vector/look/KeptPicture.h"

#include "pictures/Pixels.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const QSize kView(420, 300);

// Overlapping traces of a few anchors, some of one anchor only.
Tracet drawing(int count, quint32 seed)
{
    QRandomGenerator rng(seed);
    Tracet traces(static_cast<std::size_t>(count));
    for (Segm& s : traces) {
        const int anchors = rng.bounded(1, 6);
        int x = rng.bounded(20, kView.width() - 20), y = rng.bounded(20, kView.height() - 20);
        for (int a = 0; a < anchors; ++a) {
            x = std::clamp(x + rng.bounded(-40, 41), 0, kView.width());
            y = std::clamp(y + rng.bounded(-40, 41), 0, kView.height());
            const int hx = rng.bounded(-15, 16), hy = rng.bounded(-15, 16);
            for (const QPoint p : {QPoint(x - hx, y - hy), QPoint(x, y), QPoint(x + hx, y + hy)}) {
                s.PointsEcran.push_back(p);
                s.Points.push_back(PointS{float(p.x()), float(p.y())});
            }
        }
        s.NbPoints = 3 * anchors;
        s.NbSegments = anchors - 1;
    }
    return traces;
}

void moveBy(Segm& trace, QPoint d)
{
    for (QPoint& p : trace.PointsEcran)
        p += d;
}

struct Scene {
    QImage base;
    Tracet traces;
    QStringList selected;
    yN3pts anchors;
    std::vector<int> moving;
    CadreTransf frame;
    bool withFrame = false;
    editorpaint::Highlight highlight;
    HoverRecord hover;
    int mode = 10;
    int penWidth = 2;
    ColorRef traceColour = 0x202020;

    editorpaint::PaintContext context() const
    {
        editorpaint::PaintContext ctx;
        ctx.traces = &traces;
        ctx.traceColour = traceColour;
        ctx.backgroundColour = 0xF0F0F0;
        ctx.penWidth = penWidth;
        ctx.highlight = highlight;
        ctx.hover = hover;
        ctx.selectedTraces = &selected;
        ctx.selectedAnchors = &anchors;
        ctx.moving = moving.empty() ? nullptr : &moving;
        if (withFrame)
            ctx.frame = &frame;
        ctx.inflexionTrace = hover.Trace;
        ctx.activeHandles[0] = 2;
        return ctx;
    }
};

// A grey grid as the decor: it is painted once into the kept picture.
void grid(QImage& picture)
{
    QPainter painter(&picture);
    painter.setPen(QColor(200, 200, 255));
    for (int x = 0; x < picture.width(); x += 25)
        painter.drawLine(x, 0, x, picture.height());
}

QImage whole(const Scene& scene)
{
    QImage picture = scene.base.copy();
    grid(picture);
    QPainter painter(&picture);
    editorpaint::paintByRedrawMode(painter, scene.context(), scene.mode);
    return picture;
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += (p[x] & 0xFFFFFF) != (q[x] & 0xFFFFFF);
    }
    return n;
}

TEST(KeptPicture, MovesZoomsAndAnUndoShowWhatAWholeRepaintShows)
{
    Scene scene;
    scene.base = pixels::newPicture(kView);
    scene.base.fill(QColor(250, 250, 240));
    scene.traces = drawing(160, 7);
    const Tracet before = scene.traces;
    for (int k = 1; k <= 9; ++k)
        scene.frame.at(k).ecran = PointS{100.0f + 40.0f * float((k - 1) % 3), 80.0f + 40.0f * float((k - 1) / 3)};
    KeptPicture kept;
    QImage shown;
    int step = 0;
    int partial = 0;
    const auto check = [&](const char* what) {
        const QRegion changed = kept.repaint(shown, scene.base, grid, scene.context(), editorpaint::markerModeOf(scene.mode));
        partial += changed != QRegion(shown.rect());
        ASSERT_EQ(differingPixels(shown, whole(scene)), 0) << what << " at step " << step;
        ++step;
    };
    // Modes with their markers: hollow (10 with the selection filled), the
    // selected anchors (7), the trace being created (13), the hovered one (6).
    for (const int mode : {10, 7, 13, 6, 0, 2}) {
        kept.invalidate();
        scene.mode = mode;
        scene.selected = {QStringLiteral("12"), QStringLiteral("40")};
        scene.anchors = {SelectedAnchorScreen{40, 1, {}, {}, {}}};
        scene.hover = HoverRecord{};
        scene.hover.Trace = 40;
        scene.hover.Point = 1;
        scene.moving = {12, 40};
        scene.withFrame = mode == 10;
        check("first paint");
        // A drag: the moving traces and the frame go, the highlight walks
        // over still traces, whole and by segment.
        for (int k = 0; k < 12; ++k) {
            moveBy(scene.traces[12], QPoint(7, 3));
            moveBy(scene.traces[40], QPoint(-4, 5));
            for (CadreTransfPoint& p : scene.frame.points)
                p.ecran = PointS{p.ecran.x + 6.0f, p.ecran.y + 2.0f};
            scene.highlight = editorpaint::Highlight{3 * k + 1, k % 2, 1 + k % 3};
            check("move");
        }
        scene.highlight = {};
        check("highlight gone");
    }
    EXPECT_GT(partial, 60); // the moves were partial repaints

    // A zoom: every screen point changes; the caller forgets the kept picture.
    for (Segm& s : scene.traces)
        for (QPoint& p : s.PointsEcran)
            p = QPoint(p.x() * 3 / 2 - 50, p.y() * 3 / 2 - 40);
    kept.invalidate();
    check("zoom");
    moveBy(scene.traces[12], QPoint(-9, 0));
    check("move after zoom");
    // An undo gives back another drawing (fewer traces): even unwarned, the
    // kept picture does not outlive a drawing of another count.
    scene.traces.assign(before.begin(), before.begin() + 100);
    check("undo");
    scene.highlight = editorpaint::Highlight{5, 0, 0};
    check("hover after undo");
}

// Changes of the drawing, each told (drawingChanged, or by the traces it
// changed when it keeps their array and count) and followed by a hover move:
// the kept picture repaints the places the change touched and shows what a
// whole repaint shows; a change of a few traces repaints less than the whole
// picture.
TEST(KeptPicture, AChangeRepaintsWhereItTouchedAsAWholeRepaintWould)
{
    struct Change {
        const char* what;
        bool local; // touches a few traces only
        std::function<void(Scene&)> apply;
        std::vector<int> named = {}; // the traces it changed, when it can be told so
    };
    Tracet undone, redone;
    const std::vector<Change> changes = {
        {"move", true, [](Scene& s) { moveBy(s.traces[30], QPoint(9, -4)); }, {30}},
        {"add", true,
         [](Scene& s) {
             Segm added = drawing(1, 99).front();
             s.traces.insert(s.traces.begin() + 50, added);
         }},
        {"add at the end", true, [](Scene& s) { s.traces.push_back(drawing(1, 98).front()); }},
        {"delete", true,
         [&](Scene& s) {
             undone = s.traces;
             s.traces.erase(s.traces.begin() + 70, s.traces.begin() + 73);
             redone = s.traces;
         }},
        {"undo", true, [&](Scene& s) { s.traces = undone; }},
        {"redo", true, [&](Scene& s) { s.traces = redone; }},
        {"move several", true,
         [](Scene& s) {
             for (const int t : {3, 64, 65, 120})
                 moveBy(s.traces[std::size_t(t)], QPoint(-6, 7));
         },
         {3, 64, 65, 120}},
        {"bring forward", true, [](Scene& s) { std::swap(s.traces[20], s.traces[21]); }},
        {"a trace down to one anchor", true, [](Scene& s) { s.traces[44].NbPoints = std::min(3, s.traces[44].NbPoints); },
         {44}},
        {"select", true, [](Scene& s) { s.selected << QStringLiteral("90"); }},
        {"unselect", true, [](Scene& s) { s.selected.removeAll(QStringLiteral("12")); }},
        {"recolour", false, [](Scene& s) { s.traceColour = 0x2050C0; }},
        {"every trace moved", false,
         [](Scene& s) {
             for (Segm& t : s.traces)
                 moveBy(t, QPoint(3, 1));
         }},
    };
    // The modes' markers, with curves one pixel wide (a line's pixels) and
    // wider (a filled outline).
    const struct {
        int mode;
        int penWidth;
    } looks[] = {{10, 2}, {10, 1}, {7, 2}, {2, 1}};
    for (const auto [mode, penWidth] : looks)
    for (const bool byName : {false, true}) {
        Scene scene;
        scene.base = pixels::newPicture(kView);
        scene.base.fill(QColor(250, 250, 240));
        scene.traces = drawing(160, 17);
        scene.mode = mode;
        scene.penWidth = penWidth;
        scene.selected = {QStringLiteral("12")};
        scene.anchors = {SelectedAnchorScreen{40, 1, {}, {}, {}}};
        KeptPicture kept;
        QImage shown;
        kept.repaint(shown, scene.base, grid, scene.context(), editorpaint::markerModeOf(mode));
        for (const Change& change : changes) {
            change.apply(scene);
            if (byName && !change.named.empty())
                kept.tracesChanged(change.named);
            else
                kept.drawingChanged();
            const QRegion changed =
                kept.repaint(shown, scene.base, grid, scene.context(), editorpaint::markerModeOf(mode));
            ASSERT_EQ(differingPixels(shown, whole(scene)), 0)
                << change.what << " in mode " << mode << ", pen " << penWidth << (byName ? ", told by name" : "");
            if (change.local) {
                EXPECT_NE(changed, QRegion(shown.rect())) << change.what << " in mode " << mode;
            }
            // The first move after it.
            scene.highlight = editorpaint::Highlight{int(scene.traces.size()) / 2, 0, 0};
            kept.repaint(shown, scene.base, grid, scene.context(), editorpaint::markerModeOf(mode));
            ASSERT_EQ(differingPixels(shown, whole(scene)), 0)
                << "the move after " << change.what << " in mode " << mode << ", pen " << penWidth;
            scene.highlight = {};
        }
    }
}

// Curves crossing the same pixels by the hundred (more than the kept layer
// counts): changes there still show what a whole repaint shows.
TEST(KeptPicture, CurvesCrowdedOnePixelDeepStillFollowChanges)
{
    for (const int penWidth : {1, 3}) {
        Scene scene;
        scene.base = pixels::newPicture(kView);
        scene.traces = drawing(40, 5);
        Segm crowded;
        for (const QPoint a : {QPoint(60, 150), QPoint(200, 100), QPoint(350, 160)})
            for (const QPoint p : {a - QPoint(20, 10), a, a + QPoint(20, 10)})
                crowded.PointsEcran.push_back(p);
        crowded.NbPoints = 9;
        crowded.NbSegments = 2;
        scene.traces.insert(scene.traces.begin() + 10, 300, crowded);
        scene.penWidth = penWidth;
        scene.mode = 10;
        scene.selected = {QStringLiteral("3")};
        KeptPicture kept;
        QImage shown;
        kept.repaint(shown, scene.base, grid, scene.context(), editorpaint::markerModeOf(10));
        ASSERT_EQ(differingPixels(shown, whole(scene)), 0) << "pen " << penWidth;
        const std::vector<std::function<void(Scene&)>> changes = {
            [](Scene& s) { moveBy(s.traces[3], QPoint(5, 2)); },
            [](Scene& s) { moveBy(s.traces[120], QPoint(-7, 4)); },
            [](Scene& s) { s.traces.erase(s.traces.begin() + 10, s.traces.begin() + 290); },
            [](Scene& s) { moveBy(s.traces[12], QPoint(3, 3)); },
            [](Scene& s) { moveBy(s.traces[3], QPoint(-5, -2)); },
        };
        for (std::size_t k = 0; k < changes.size(); ++k) {
            changes[k](scene);
            kept.drawingChanged();
            kept.repaint(shown, scene.base, grid, scene.context(), editorpaint::markerModeOf(10));
            ASSERT_EQ(differingPixels(shown, whole(scene)), 0) << "change " << k << ", pen " << penWidth;
        }
    }
}

TEST(KeptPicture, AMoveRepaintsOnlyAroundWhatChanged)
{
    Scene scene;
    scene.base = pixels::newPicture(kView);
    scene.traces = drawing(60, 11);
    scene.mode = 10;
    scene.moving = {3};
    scene.selected = {QStringLiteral("3")};
    KeptPicture kept;
    QImage shown;
    const QRegion first = kept.repaint(shown, scene.base, {}, scene.context(), editorpaint::markerModeOf(10));
    ASSERT_EQ(first, QRegion(shown.rect()));
    moveBy(scene.traces[3], QPoint(2, 1));
    const QRect changed = kept.repaint(shown, scene.base, {}, scene.context(), editorpaint::markerModeOf(10)).boundingRect();
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_LT(changed.width() * changed.height(), shown.width() * shown.height() / 2);
}

} // namespace
