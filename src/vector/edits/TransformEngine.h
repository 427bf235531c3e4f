#pragma once
// The transformation engine: moves, scales, stretches and turns the selected
// points through the frame CadreTransfVtg, by the mouse (the free
// transformation) or by typed values (TransfParam). Each step writes the
// drawing points of the traces and their screen points, and the frame's
// screen positions, so nothing is stale after a step. No widget: the editor
// repaints and commits.
//
// A step that would write a coordinate that is not finite, or one beyond
// kLimiteCoordonnee, writes nothing: the frame and the points stay as they were.

#include "vector/model/TransformFrame.h"
#include "vector/model/TransformParams.h"
#include "vector/model/VectorEditorState.h"

#include <array>

// The largest coordinate a step writes, in drawing units: far beyond any page,
// and small enough for the screen points to stay in 32-bit range at any zoom.
inline constexpr float kLimiteCoordonnee = 1.0e7f;

// One row of TablePoignees: for a handle, its opposite handle and the four
// corners met going round the frame, a being the corner that moves with it.
struct LignePoignee {
    int opposee;
    int a, b, c, d;
};
// Rows for handles 1 to 8 (index handle - 1).
extern const std::array<LignePoignee, 8> TablePoignees;

// The modifier keys a step reads: Shift keeps proportions and snaps angles,
// Alt scales about the centre.
struct TouchesTransf {
    bool maj = false;
    bool alt = false;
};

// Fills PositionsRelatives (and its copy) from PointsTransf against corners
// 1, 3 and 6 of the frame; a side of zero length gives 0 on its axis.
void V_PositionsRelatives(VectorEditorState& state);

// The line through frame records i and j: a horizontal one has the slope 0
// and its y, a vertical one the marker kPenteVerticale in both fields.
DroiteCadre DroiteParDeuxPoints(int i, int j, const CadreTransf& frame);

// The record `source` turned about the frame's centre by AngleRotation, with
// its screen position, into `target`.
void V_TournerPoint(const VectorEditorState& state, const CadreTransfPoint& source, CadreTransfPoint& target);
// Keeps the pointer's direction from the centre as AngleDepart and the frame
// as CadreTransfSauve.
void V_AngleDepart(VectorEditorState& state, PointS p);
// A turn snapped by Shift: to sixteen sectors of 22.5 degrees, as whole
// degrees 22, 45, 67, ... 337 and 360 (no turn below 22.5). Degrees in, out.
int angleAccroche(float degrees);
// One rotation step towards the pointer: the corners from the saved frame,
// the selected points from the saved traces. False when the pointer is on the
// centre (nothing moves).
bool V_TournerCadre(VectorEditorState& state, PointS p, bool maj);
// One scale or stretch step of handle PoigneeTransf towards the pointer.
// False when the step is refused (the frame and points stay).
bool V_EtirerCadre(VectorEditorState& state, PointS p, TouchesTransf keys);
// Where corner `index` goes when the dragged handle reaches p: on the line
// (pente, ordonnee), where it meets the line through p of slope
// `penteCoteDeplace`; degenerate cases are scaled about the opposite handle.
PointS V_PlacerCoinAdjacent(const VectorEditorState& state, int index, PointS p, float ordonnee, float pente,
                            float penteCoteDeplace);
// The common end of a step: clears the gesture flags and refreshes the
// working copies of the selection from the traces.
void V_TerminerEtapeTransf(VectorEditorState& state);

// The mouse step of a free transformation, p in drawing units: phase 0 the
// press, 1 a move. PoigneeTransf, ModeRotation and DeplacementCentre say what
// the press took. Returns whether anything moved.
bool V_TransfLibreSouris(VectorEditorState& state, PointS p, int phase, TouchesTransf keys);

// Applies the ticked groups of a numeric transformation, in the order
// dimensions, scale, rotation, position, move. Returns whether any ran.
bool V_AppliquerTransfParam(VectorEditorState& state, const TransfParam& param);
