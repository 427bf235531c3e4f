#pragma once

#include "EditorRecords.h"
#include "SelectionIndex.h"
#include "TransformFrame.h"

#include "pictures/Colours.h"
#include "records/DrawingRecords.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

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
};

bool traceSelected(const PaintContext& ctx, int trace);
bool anchorSelected(const PaintContext& ctx, int trace, int point);

// The curve of one trace with more than five points, coloured by the highlight.
void paintTraceCurve(QPainter& painter, const Segm& trace, int index, const PaintContext& ctx);
// A trace of at most five points with screen points: one circle at its anchor.
void paintSingleAnchor(QPainter& painter, const Segm& trace, const PaintContext& ctx);
// Every trace: its curve, or the circle of a single anchor.
void paintTraces(QPainter& painter, const PaintContext& ctx);

// V_DessinerTraces: the markers of one trace of the given kind, pen in `colour`.
void V_DessinerTraces(QPainter& painter, int index, int kind, ColorRef colour, const PaintContext& ctx);

// V_Redessiner: every trace, with the selection flag the anchors of the
// selected traces (filled or hollow), then the frame in its colour when active.
void V_Redessiner(QPainter& painter, const PaintContext& ctx, bool filled, bool selection);
// The mode painter: every trace, then the markers of the redraw mode.
void paintMode(QPainter& painter, const PaintContext& ctx, int mode);
// The repaint of a commit: 0 full redraw hollow, 2 full redraw filled, any other
// mode the mode painter; the frame over them when active.
void paintByRedrawMode(QPainter& painter, const PaintContext& ctx, int mode);

// V_DessinerTracesSeuls: every trace with a curve in `colour`, `width` wide; no marker.
void V_DessinerTracesSeuls(QPainter& painter, const Tracet& traces, ColorRef colour, int width);

// The free-transformation frame: its sides, a blue circle on each handle, the
// centre as a white circle with a grey cross.
void paintTransformFrame(QPainter& painter, const CadreTransf& frame, ColorRef colour);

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
