#pragma once

#include "vector/model/EditorRecords.h"
#include "vector/model/SelectionIndex.h"
#include "vector/model/TransformFrame.h"

#include "pictures/Colours.h"
#include "records/DrawingRecords.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <vector>

class QImage;
class QPainter;

// Painting of the drawing being edited over the displayed picture: the traces as
// cubic Béziers, the markers of anchors and handles each editing state needs,
// the free-transformation frame, the rubber band and the plain view. Nothing is
// antialiased: zones are later found by exact colours. Markers are circles in
// the square of side 2 × radius about their point.
namespace editorpaint {

inline constexpr ColorRef kGreen = 65280;
inline constexpr ColorRef kRed = 255;
inline constexpr ColorRef kBlue = 16711680;
inline constexpr int kMarkerRadius = 3;

// The highlight green, or red when the traces are green themselves.
constexpr ColorRef highlightColour(ColorRef traceColour) { return traceColour == kGreen ? kRed : kGreen; }

// The hovered-trace highlight: kind 0 the whole trace, 1 one segment (counted
// from 1), any other kind leaves that trace undrawn.
struct Highlight {
    int trace = -1;
    int kind = 0;
    int segment = 0;
};

// What a repaint reads. The pointers stay owned by the caller.
struct PaintContext {
    const Tracet* traces = nullptr;
    ColorRef traceColour = 0;
    ColorRef backgroundColour = 0xFFFFFF;
    int penWidth = 1;              // updT
    int markerRadius = kMarkerRadius;
    Highlight highlight;
    HoverRecord hover;             // SurvolVtg
    const QStringList* selectedTraces = nullptr; // TracesSelect
    const yN3pts* selectedAnchors = nullptr;     // AncresSelect
    // Constant-time membership of the two lists above, when given.
    const SelectionIndex* selectionIndex = nullptr;
    // The anchor the join tool picked first (or every anchor while a join is pending).
    int joinTrace = -1;
    int joinPoint = -1;
    bool joinPending = false;
    int creatingTrace = -1;        // the trace being created (kind 13)
    const CadreTransf* frame = nullptr; // the free-transformation frame when active
    // The handles an inflexion tool may take (TraceInflexion, PoigneeActive1
    // and 2), shown with their lines while an inflexion tool is in play; -1
    // (or a point that is not a handle) shows nothing.
    int inflexionTrace = -1;
    int activeHandles[2] = {-1, -1};
    ColorRef frameColour = kRed;        // blue while the transformation panel is open
    // The frame's handles are drawn only while a drag on them transforms the
    // traces (a free transformation); the numeric panel's frame shows its sides.
    bool frameHandles = true;
    // Traces being dragged (sorted): their markers stand with the active ones'.
    const std::vector<int>* moving = nullptr;
};

// Which markers a repaint draws: the redraw mode, and for modes 0 and 2
// (the full redraws) whether the selected traces' anchors are marked, filled.
struct MarkerMode {
    int mode = 0;
    bool selection = true;
    bool filled = false;
};
MarkerMode markerModeOf(int redrawMode);

// The traces whose markers stand over the others' (sorted, once each): the
// selected traces, the traces of selected anchors, the moving, hovered,
// created, joined and inflexion traces.
std::vector<int> activeTraces(const PaintContext& ctx);

bool traceSelected(const PaintContext& ctx, int trace);
bool anchorSelected(const PaintContext& ctx, int trace, int point);

// A repaint is painted in layers: every curve in the trace colour, the
// highlight over them, then the lone anchors' circles and the markers of the
// traces that are not active, then those of the active traces, the inflexion
// handles and the free-transformation frame. Nothing is antialiased.

// The curve of one trace with more than five points (and its highlight).
void paintTraceCurve(QPainter& painter, const Segm& trace, int index, const PaintContext& ctx);
// The highlighted trace or segment in the highlight colour.
void paintHighlight(QPainter& painter, const PaintContext& ctx);
// A trace of at most five points with screen points: one circle at its anchor.
void paintSingleAnchor(QPainter& painter, const Segm& trace, const PaintContext& ctx);
// Every curve in the trace colour, but the traces flagged in `skip`.
void paintCurves(QPainter& painter, const PaintContext& ctx, const std::vector<char>* skip);
// Every curve, the highlight and the lone anchors' circles.
void paintTraces(QPainter& painter, const PaintContext& ctx);

// V_DessinerTraces: the markers of one trace of the given kind, pen in `colour`.
void V_DessinerTraces(QPainter& painter, int index, int kind, ColorRef colour, const PaintContext& ctx);

// The lone anchors and markers of the traces listed in `active` (sorted), or
// with `others` of every trace not listed, in trace order.
void paintOverlay(QPainter& painter, const PaintContext& ctx, const MarkerMode& m, const std::vector<int>& active,
                  bool others);
// The handles an inflexion tool may take, with their lines.
void paintInflexionHandles(QPainter& painter, const PaintContext& ctx);
// Every layer; the frame when `withFrame` and active.
void paintLayers(QPainter& painter, const PaintContext& ctx, const MarkerMode& m, bool withFrame);

// V_Redessiner: the layers with, when `selection`, the anchors of the selected
// traces marked (filled or hollow), and the frame.
void V_Redessiner(QPainter& painter, const PaintContext& ctx, bool filled, bool selection);
// The layers with the markers of the redraw mode, without the frame.
void paintMode(QPainter& painter, const PaintContext& ctx, int mode);
// The repaint of a commit: 0 full redraw hollow, 2 full redraw filled, any other
// mode its markers; the frame over them when active.
void paintByRedrawMode(QPainter& painter, const PaintContext& ctx, int mode);

// V_DessinerTracesSeuls: every trace with a curve in `colour`, `width` wide; no marker.
void V_DessinerTracesSeuls(QPainter& painter, const Tracet& traces, ColorRef colour, int width);

// The free-transformation frame: its sides and, with `handles`, a blue circle
// on each handle and the centre as a white circle with a grey cross.
void paintTransformFrame(QPainter& painter, const CadreTransf& frame, ColorRef colour, bool handles);

// The rubber band from corner a to corner b, dotted, one pixel wide. Painted as
// an overlay over the picture shown: nothing beneath is erased.
void paintRubberBand(QPainter& painter, QPoint a, QPoint b, ColorRef colour);

// The text-mode measurer without drawing: each segment followed in
// Round(|P0P1| + |P1P2| + |P2P3|) div 8 steps (at least 1), the distances
// between successive distinct points summed. Fills LongueursSegments (one per
// segment) and Longueur (their rounded sum); returns the box of the points
// followed.
QRect measureTrace(Segm& trace);

} // namespace editorpaint
