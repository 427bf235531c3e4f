#pragma once

#include "vector/look/CurveCoverage.h"
#include "vector/look/EditorRendering.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The editor's picture kept between pointer moves. A repaint paints the
// layers editorpaint::paintLayers paints, but keeps two of them: the work
// bitmap with its grid and every curve that does not move, and (with
// transparency) the lone anchors and markers of the traces that are not
// active. While they hold, a pointer move copies back only the rectangle
// where something changed, and paints there the moving curves, the highlight,
// the kept markers, the active traces' markers and the frame. The picture is
// the one a whole repaint gives.
//
// The kept layers hold while the base picture and the looks stay the same.
// Between pointer moves only the moving and the active traces change, and a
// move repaints only around them and around the traces that start or stop
// moving or being active. After a change of the drawing (drawingChanged) the
// next repaint compares the traces with prints kept of them and repaints the
// kept layers only in the rectangles of the traces the change touched (their
// old and new places). The curves layer follows how many curves cover each
// pixel (CurveCoverage): the changed curves are counted out and in, and the
// layer is made again from the counts where they changed. The markers layer
// is cleared where a change touched it, then every trace that meets it is
// painted again in its order, so that the result is a whole repaint's. A
// drawing whose traces' array or count changed unwarned is compared as well.
// A caller that knows which traces changed names them (tracesChanged), and
// only those are followed. The caller that painted the picture otherwise
// says so (pictureReplaced).
class KeptPicture {
public:
    // Paints extras over the base (the grid) before the curves.
    using Decor = std::function<void(QImage&)>;

    void invalidate() { m_valid = false; }
    bool valid() const { return m_valid; }
    // The traces may have changed: the next repaint finds which.
    void drawingChanged() { m_compare = true; }
    // Only these traces changed, the traces' array and count staying as they
    // were (a drag's traces put down): the next repaint follows them alone,
    // without comparing every trace.
    void tracesChanged(const std::vector<int>& traces);
    // The caller painted the picture otherwise: the next repaint shows the
    // kept layers over all of it.
    void pictureReplaced() { m_replaced = true; }

    // Repaints `picture` over `base` for the context and markers. Returns
    // what was repainted: the whole picture after a rebuild, else the parts a
    // move changed (possibly none).
    QRegion repaint(QImage& picture, const QImage& base, const Decor& decor, const editorpaint::PaintContext& ctx,
                  const editorpaint::MarkerMode& markers);

private:
    // What every trace's paint depends on; a change rebuilds the layers.
    struct Key {
        std::int64_t base = 0;
        bool decor = false;
        QSize size;
        int mode = 0;
        bool selection = false;
        bool filled = false;
        ColorRef traceColour = 0;
        ColorRef backgroundColour = 0;
        int penWidth = 0;
        int markerRadius = 0;
        bool joinPending = false;
        bool operator==(const Key&) const = default;
    };

    // What a change did to the kept layers.
    struct Changes {
        std::vector<QRect> places;  // the old and new places of every trace it touched
        std::vector<QRect> markers; // those where the markers layer changed
        std::vector<CurveCoverage::Shape> removed; // the curves taken away
        std::vector<QRect> removedPlaces;
        std::vector<int> added; // the traces whose curve came (m_shapes)
    };

    void rebuild(const QImage& base, const Decor& decor, const editorpaint::PaintContext& ctx,
                 const editorpaint::MarkerMode& markers);
    // The traces whose places meet `region`, in order, but the moving ones
    // and, with `skipActive`, the active ones.
    std::vector<int> tracesMeeting(const QRegion& region, bool skipActive) const;
    // The curves layer brought to the change.
    void followCurves(const Changes& changes, const editorpaint::PaintContext& ctx);
    // The markers layer painted again in `region`: the traces that meet it, in order.
    void repaintMarkers(const QRegion& region, const editorpaint::PaintContext& ctx,
                        const editorpaint::MarkerMode& markers);
    // The prints, places and curves of the traces as they are now; what
    // differs from the kept ones (null when too much changed to gain by it).
    std::optional<Changes> follow(const editorpaint::PaintContext& ctx, bool compare);
    // What this repaint paints that the kept layers do not hold, within
    // bounds: a rectangle for each thing apart, near ones joined.
    std::vector<QRect> dynamicParts(const editorpaint::PaintContext& ctx, const QRect& bounds) const;
    void paintDynamic(QImage& picture, const QRegion& clip, const editorpaint::PaintContext& ctx,
                      const editorpaint::MarkerMode& markers) const;

    bool m_valid = false;
    bool m_compare = false;
    bool m_replaced = false;
    Key m_key;
    const void* m_traces = nullptr;
    std::vector<int> m_moving; // sorted
    std::vector<int> m_active; // sorted
    std::vector<int> m_named;  // the traces said changed, sorted
    // Per trace as the layers hold it: its print (with whether it moves or is
    // active) and the rectangle its paint stays in (empty when it moves).
    std::vector<std::uint64_t> m_prints;
    std::vector<QRect> m_places;
    // Per trace, the screen points of its curve in the curves layer (none
    // when it moves or has no curve).
    std::vector<CurveCoverage::Shape> m_shapes;
    CurveCoverage m_coverage;
    QRgb m_ink = 0; // a curve's pixel in the curves layer
    QImage m_background; // the base with the decor
    QImage m_curves;
    QImage m_overlay;
    std::vector<QRect> m_lastDynamic;
};

// Copies the rectangle of `source` into `target` (same size and format), row by row.
void copyRect(QImage& target, const QImage& source, QRect rect);
