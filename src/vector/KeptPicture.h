#pragma once

#include "EditorRendering.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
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
// The kept layers hold while the base picture, the traces' array and count,
// the moving traces, the active traces and the looks stay the same; the
// caller forgets them (invalidate) whenever the drawing, the zoom or the view
// may have changed otherwise: every repaint that is not a pointer move.
class KeptPicture {
public:
    // Paints extras over the base (the grid) before the curves.
    using Decor = std::function<void(QImage&)>;

    void invalidate() { m_valid = false; }
    bool valid() const { return m_valid; }

    // Repaints `picture` over `base` for the context and markers. Returns
    // what was repainted: the whole picture after a rebuild, else the parts a
    // move changed (possibly none).
    QRegion repaint(QImage& picture, const QImage& base, const Decor& decor, const editorpaint::PaintContext& ctx,
                  const editorpaint::MarkerMode& markers);

private:
    struct Key {
        std::int64_t base = 0;
        bool decor = false;
        const void* traces = nullptr;
        std::size_t count = 0;
        std::vector<int> moving;
        std::vector<int> active;
        int mode = 0;
        bool selection = false;
        bool filled = false;
        ColorRef traceColour = 0;
        ColorRef backgroundColour = 0;
        int penWidth = 0;
        int markerRadius = 0;
        bool joinPending = false;
        int joinTrace = -1;
        int joinPoint = -1;
        bool operator==(const Key&) const = default;
    };

    void rebuild(const QImage& base, const Decor& decor, const editorpaint::PaintContext& ctx,
                 const editorpaint::MarkerMode& markers, const std::vector<int>& moving, const std::vector<int>& active);
    // What this repaint paints that the kept layers do not hold.
    QRect dynamicExtent(const editorpaint::PaintContext& ctx, const std::vector<int>& moving,
                        const std::vector<int>& active) const;
    void paintDynamic(QImage& picture, const QRegion& clip, const editorpaint::PaintContext& ctx,
                      const editorpaint::MarkerMode& markers, const std::vector<int>& moving,
                      const std::vector<int>& active) const;

    bool m_valid = false;
    Key m_key;
    QImage m_curves;
    QImage m_overlay;
    QRect m_lastDynamic;
};

// Copies the rectangle of `source` into `target` (same size and format), row by row.
void copyRect(QImage& target, const QImage& source, QRect rect);
