#pragma once

#include "document/model/LayerStamp.h"
#include "document/model/RowSpans.h"

#include "pictures/Pixels.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class Document;
class FilterEngine;

// The display of the full view while layers are dragged, composed in parts. The
// layers below the lowest moving layer are composed once into a kept record; the
// layers above the highest one (and the visible background layer, which comes
// last) are composed once over nothing into a second. Each step then starts from
// the first, draws the moving layers (and any layer between them) at their
// places and lays the second over them: a place that some layer above covers
// fully takes the kept colour and the opacity 100, a place no layer above
// touches stays, and the runs of places only partly covered from above replay
// those layers there with the run kernels of the full composition. Rows where
// replaying would cost more than drawing the layers above in full (many short
// runs) draw them in full instead. After the first step, a step composes again
// only the places the moving layers left and took since the last one. The
// result is the same bytes as composing every layer (the filters aside, which
// run once the drag ends). No widget here.
class DragComposition {
public:
    // The kept records for dragging the `moving` layers of the document over the
    // display background `background` (the document's Fond as painted before any
    // layer). Null when the drag cannot be composed in parts (no moving layer,
    // the background layer among them, pictures that do not match the document).
    static std::unique_ptr<DragComposition> prepare(const Document& document, const std::vector<int>& moving,
                                                    const QImage& background, FilterEngine& engine);

    // Whether the kept records still describe the document: same size, same
    // layers with the same pictures, masks and visibility, all but the moving
    // ones at the same places.
    bool fits(const Document& document) const;

    // Composes the step into the display record and lays it over the background
    // into `onto` (both document-sized), in bands of rows on the engine's threads.
    // With `sinceLast`, both hold what the last call composed (nothing written
    // over them since): only the places the moving layers left and took are
    // composed and laid again. Else every place is.
    void compose(const Document& document, Imfd& display, QImage& onto, FilterEngine& engine, bool sinceLast);

private:
    struct Run {
        int start = 0, end = 0;
    };
    // The runs the layers' masks keep, by layer index (null where a mask keeps
    // none or the layer is not drawn).
    using LayerRuns = std::vector<std::shared_ptr<const MaskRuns>>;
    // Replays the layers above over the row's partly covered runs within the
    // columns [x0, x1).
    void replayAbove(const Document& document, const LayerRuns& runs, Imfd& display, int y, int x0, int x1) const;
    // Draws the layers above over the places of `spans` in the rows [y0, y1).
    void drawAbove(const Document& document, const LayerRuns& runs, Imfd& display, const RowSpans& spans, int y0,
                   int y1) const;
    // Composes the places of `spans` (document places) into the display and
    // lays them over the background into `onto`.
    void composePlaces(const Document& document, Imfd& display, QImage& onto, FilterEngine& engine,
                       const RowSpans& spans) const;

    int m_width = 0, m_height = 0;
    int m_low = 0, m_high = 0;  // the moving layers lie in [m_low, m_high]
    std::vector<int> m_above;   // the visible layers above, in the order they are laid
    std::vector<LayerStamp> m_stamps;
    std::vector<bool> m_moving;
    Imfd m_below;
    Imfd m_aboveComposed;
    // Per place: 100 when a layer above covers it fully, kPartly when layers above
    // cover it only partly, 0 when none touches it.
    Trans m_aboveCover;
    // The runs of partly covered places, row after row: those of row y are
    // m_partlyRuns[m_partlyStart[y] .. m_partlyStart[y + 1]).
    std::vector<Run> m_partlyRuns;
    std::vector<std::size_t> m_partlyStart;
    // Per row: 1 when the layers above are drawn there in full.
    std::vector<std::uint8_t> m_aboveInFull;
    QImage m_background;
    // Where the moving layers lay at the last step composed (none before it).
    std::vector<QPoint> m_lastPlaces;
};
