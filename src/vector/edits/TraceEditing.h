#pragma once

#include "vector/edits/SelectionOps.h"
#include "vector/model/VectorEditorState.h"

#include "records/Geometry.h"

#include <functional>
#include <vector>

// The operations that change the anchors of the edited drawing's traces one by
// one: inserting an anchor on a curve, cutting, deleting an anchor, removing,
// splitting, joining, welding and folding handles. Each works on the state
// alone and returns the step its caller commits (operation 0: none). Each first
// checks the indexes it is given and does nothing when they name nothing.
//
// Traces keep their invariants: NbPoints = 3 x anchors, NbSegments = anchors - 1,
// one segment length per segment; every drawing point changed gets its screen
// point at once.
namespace traceediting {

// The parameter t of entry j of the Bézier tables: the single-precision sum of
// j steps of 1/N, as the tables themselves are built.
float parametreTable(int j, int n);

// Forgets the previous selection: the selected anchors (both arrays) and the
// previous trace selection.
void viderSelectionCopie(VectorEditorState& state);

// Inserts an anchor on the segment the press lit (SurvolVtg.Segment of trace
// SurvolVtg.Trace) at the sample nearest to p among those that light it for
// the pointer (echantillonLePlusProche: within the hover's reach in screen
// pixels, whatever the zoom). The segment is subdivided at that sample's own t,
// the anchor on the subdivision point, so the curve keeps its shape. Sets
// InsertionEchouee when no sample is near enough.
Engagement V_PointProcheCourbe(VectorEditorState& state, PointS p);
// The same, after checking that the hover record names a segment.
Engagement V_InsererPointClic(VectorEditorState& state, PointS p);

// Inserts an anchor as above (its step handed to `engagerInsertion`), then cuts
// the trace there: an open trace becomes two sharing the new anchor, the second
// appended and named after the new trace count; a closed trace opens there.
Engagement V_DecouperTrace(VectorEditorState& state, PointS p,
                           const std::function<void(const Engagement&)>& engagerInsertion);

// Deletes anchor i (point index) of trace SurvolAncreClic.Trace; a trace of one
// anchor is removed. Deleting the first or closing anchor of a closed trace
// makes the previous-to-last anchor the closing one. Sets PointSupprime.
Engagement V_SupprimerPoint(VectorEditorState& state, int i);

// Removes a trace. The trace selection stays on the same traces (indexes after
// the removed one move down) and its working copy is rebuilt.
void V_SupprimerTrace(VectorEditorState& state, int trace);

// Splits trace SurvolVtg.Trace at inner anchor i (point index): the anchor and
// its two segments are dropped, the piece after it appended as a new trace.
Engagement V_ScinderTrace(VectorEditorState& state, int i);

// Joins the picked traces (JonctionTrace1/2, JonctionPoint1/2) by a new segment
// from the first's last anchor to the second's first one, reversing either when
// picked at the other end. The second is removed, every trace renamed by its
// position, SurvolVtg.Trace names the joined trace. Returns its index, -1 when
// nothing was joined. The caller commits the step.
int V_ReunirTraces(VectorEditorState& state);

// Welds trace ends[1].Trace onto trace ends[0].Trace as V_SouderTraces does,
// but leaves the absorbed trace where it stands: the caller removes it (with
// retirerTraces). False, nothing changed, when the ends name no anchors.
bool souderSurPlace(VectorEditorState& state, const PaireSurvol& ends);
// Removes every trace whose flag is set, in one pass: kept indexes follow
// their traces as V_SupprimerTrace's do, every trace is renamed by position.
void retirerTraces(VectorEditorState& state, const std::vector<char>& retirees);

// Welds the two touching ends: the end anchors become one, at the first trace's
// position with its in-handle and the second's out-handle.
Engagement V_SouderTraces(VectorEditorState& state, const PaireSurvol& ends);

// Folds the handles of anchor i (point index) of trace SurvolAncreClic.Trace onto
// it; a closed trace's first and closing anchors fold together.
Engagement V_FaireAngle(VectorEditorState& state, int i);

} // namespace traceediting
