#pragma once

#include "vector/model/InkExtent.h"
#include "vector/model/VectorEditorState.h"

#include "records/Geometry.h"

// The selection of the vector editor: whole traces (TracesSelect, with their
// working copies TracesTravail) or single anchors with their handles
// (AncresSelect and AncresSelectF, entry for entry the same), the previous
// selection kept for re-selection, select-all, copy, cut and delete into the
// editor's clipboard of traces, and the preparation of a transformation of the
// selection. No widget: the caller commits (V_EnregEtape) as the routine says.

// What the caller commits after an operation.
struct Engagement {
    int operation = 0;
    bool enregistrer = false;
    friend bool operator==(const Engagement&, const Engagement&) = default;
};

// Membership, in constant time.
bool V_PointSelectionne(const VectorEditorState& state, int trace, int point);
bool V_TraceSelectionnee(const VectorEditorState& state, int trace);

// Rebuilds TracesTravail from TracesSelect (items that name no trace are skipped).
void V_ReconstruireSelection(VectorEditorState& state);
// Empties both anchor arrays.
void V_ViderSelectionPoints(VectorEditorState& state);
// When anchors are selected: keeps them as the previous selection and forgets
// the previous trace selection.
void V_GarderSelectionPoints(VectorEditorState& state);
// When traces are selected: keeps them as the previous selection, clears the
// selection and forgets the previous anchors.
void V_ViderSelectionTraces(VectorEditorState& state);
// Empties both anchor arrays and the previous trace selection (after a new
// anchor is added or two traces are welded).
void V_ViderSelectionCopie(VectorEditorState& state);
// Restores the previous selection (what the drawing still has of it).
void V_Reselectionner(VectorEditorState& state);
// Selects every trace and every anchor once; the working copy is rebuilt once.
// On a drawing without trace the selection and the previous one are emptied.
void V_SelectionnerTout(VectorEditorState& state);

// Copy (copieSeule) or cut the selection into PressePapiersVtg: the selected
// traces when any, else the runs of selected anchors, each run a trace of its
// own (a run of a closed trace is closed only when it is the whole trace). A
// cut keeps the rest of the drawing (the runs of unselected anchors) and
// clears the selection. Copy: commit 3 without record; cut: 2 recorded.
Engagement V_CopierSelection(VectorEditorState& state, bool copieSeule);
// Deletes the selection as a cut does and empties the clipboard; 62 recorded.
Engagement V_SupprimerSelection(VectorEditorState& state);

// A copy of `source` with its screen points recomputed at the current zoom.
void V_CopierTraceProfonde(const VectorEditorState& state, const Segm& source, Segm& target);

// Prepares a transformation of the selection: PointsTransf (the anchors
// moved), TracesApercu (the selected runs of anchors with their unselected
// neighbours, or every selected trace when fewer than two anchors are
// selected), their extent BornesSelection, the frame CadreTransfVtg built
// on it and the moved points' places in it (PositionsRelatives); then the
// transformation panel's hooks run (the frame shown when `avecPositions`).
// Nothing to move leaves the lists empty and the frame as it was.
void V_PreparerTransf(VectorEditorState& state, bool avecPositions);

// Refreshes the working copies from the traces.
void V_ReporterPoints(VectorEditorState& state);
// After the traces' points changed: the stored positions of the selected
// anchors and of the kept selection follow the anchors they name, and the
// working copies of the selected traces are rebuilt. The curves' control
// points are derived from the points when painted: nothing else to recompute.
void V_RecalculerTraces(VectorEditorState& state);
// Recomputes the screen points of every trace and copies the traces into TracesSauvees.
void V_SauverCopieTraces(VectorEditorState& state);
// Drag of the selection by the frame, P in drawing units. Phase 0 keeps the
// start point and the frame and rebuilds the working copy; phase 1 moves the
// selected traces (from their working copies) or else the selected anchors
// (from AncresSelectF) and the frame by P - start, then saves the traces.
void V_DeplacerSelection(VectorEditorState& state, PointS P, int phase);
// The four side middles of the frame from its corners (drawing positions,
// screen positions recomputed).
void V_MilieuxCadre(VectorEditorState& state);
// Rotates the anchors of PointsTransf and their handles by `angle` radians
// about the frame's centre, from the saved traces (TracesSauvees) when they
// hold them, every point by one rotation matrix; screen points recomputed.
void V_TournerPointsSelect(VectorEditorState& state, float angle);
