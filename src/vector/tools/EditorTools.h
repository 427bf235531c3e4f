#pragma once

#include "vector/model/VectorEditorState.h"

#include "records/Geometry.h"

#include <QRect>

// The editor's tools without widgets: the cursor numbers, the choice of
// the cursor under the pointer, the Shift snapping and the drags of the mouse
// handlers, on the editor state alone.
namespace editortools {

// Waiting tools and armed cursors (their numbers are the cursors set on imDV).
enum Cursor : int {
    kNoTool = 0,
    kCreate = 10,
    kAddPoint = 11,
    kDeletePoint = 12,
    kSymmetricInflexion = 13,
    kAsymmetricInflexion = 14,
    kPointTool = 15,
    kTraceTool = 16,
    kJoin = 17,
    kSplit = 18,
    kSplitHere = 19,
    kJoinHere = 20,
    kAddPointHere = 21,
    kDeletePointHere = 22,
    kContinue = 23,
    kHand = 24,
    kBackgroundTool = 25,
    kCutTool = 70,
    kCutHere = 71,
    kWeld = 72,
    kWeldHere = 73,
    kAddPointCtrl = 74,
    kDeletePointCtrl = 75,
    kCutCtrl = 76,
    kResetHere = 78,
    kResetCtrl = 79,
    kReset = 80,
};

// What the hover records say lies under the pointer, as the cursor choice reads it.
struct UnderPointer {
    bool anchor = false;         // an anchor of any trace
    bool handle = false;         // a handle of any trace
    bool anything = false;       // anything hit: point or curve
    bool endAnchor = false;      // an end anchor of an open trace (of another trace
                                 // than the first join pick once it is taken)
    bool innerAnchor = false;    // an inner anchor
    bool segment = false;        // a segment lit under the pointer (the add-point and cut tools act on it)
    bool retainedAnchor = false; // an anchor of the retained trace
    bool weldable = false;       // two trace ends to weld
};

// The hover records of the state read for the cursor choice; `premierePrise`
// and `traceJointe`: the join tool's first pick.
UnderPointer readHover(const VectorEditorState& state);

// The cursor for the waiting tool with Ctrl and Alt as held and what lies
// under the pointer.
int chooseCursor(int tool, bool ctrl, bool alt, const UnderPointer& s);

// Shift snapping of a point dragged from `anchor`: to the horizontal or the
// vertical through it when the move is mostly along one axis
// (max(dx, dy) / 3 <= |dx - dy|), else to the 45° diagonal on the pointer's side.
PointS constrainToAxes(PointS anchor, PointS p);

// Appends an anchor at p to the hovered trace (SurvolVtg.Trace): its handles on
// it; with `shift` and a previous anchor, snapped from that anchor. Nothing
// when that trace does not exist.
void appendSegment(VectorEditorState& state, PointS p, bool shift);

// The drag of the anchor just created: its out-handle at p (snapped with
// `shift`), its in-handle mirrored through the anchor.
void pullHandles(VectorEditorState& state, int trace, PointS p, bool shift);

// The picked handle of an inflexion at p. With `symmetric` the opposite
// handle of the same anchor turns to stay on the line through the anchor, on
// the other side, at `oppositeLength` (negative: at the dragged handle's
// length, a mirror image).
void pullInflexionHandle(VectorEditorState& state, int trace, int handle, PointS p, bool shift, bool symmetric,
                         float oppositeLength);

// Moves the selected anchors (with their handles) or, else, the selected traces by
// d from the positions kept at the press (AncresSelectF and TracesTravail).
void dragPoints(VectorEditorState& state, const yF3pts& start, PointS d);
void dragTraces(VectorEditorState& state, const yTTrwc& start, PointS d);

// Moves the selected traces, and the selected anchors of the other traces, by d
// from where they are; every point moves once. False when nothing is selected.
bool translateSelection(VectorEditorState& state, PointS d);

// The rubber band's rectangle, normalised whatever the drag direction.
QRect bandRectangle(QPoint a, QPoint b);
// Selects the anchors whose screen point lies in the band (both anchor arrays);
// selects the traces with an anchor inside it. True when something was selected.
bool selectAnchorsInBand(VectorEditorState& state, const QRect& band);
bool selectTracesInBand(VectorEditorState& state, const QRect& band);

// A press of the point tool on the anchor or handle of `record` (the handle
// stands for its anchor): the anchor joins both anchor arrays; with Shift an
// anchor already selected leaves them instead. Nothing for a record that names
// no anchor of the drawing.
void selectPoint(VectorEditorState& state, const HoverRecord& record, bool shift);
// A press of the trace tool on `trace`: it joins the trace selection unless it
// is there already, and the working copy is rebuilt.
void selectTrace(VectorEditorState& state, int trace);

} // namespace editortools
