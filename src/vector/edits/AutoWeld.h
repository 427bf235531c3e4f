#pragma once

#include "vector/edits/SelectionOps.h"
#include "vector/model/VectorEditorState.h"


// The automatic weld: every two open trace ends that touch (within the weld
// precision) are welded, every open trace whose ends touch is closed. Trace
// ends are looked up through a hash of their rounded positions, in the order
// of a scan that restarts from the first trace after each find: the traces
// before the one examined cannot find anything new, so the scan goes on from
// where it stands and finds the same pairs.
namespace autoweld {

// 1 when the trace end (trace, point index) is listed in a weld candidate, 2 in
// a closing candidate, 0 when absent.
int V_EtatCandidat(const VectorEditorState& state, int trace, int point);

// Lists the candidates in CandidatsSoudure and counts them in NbSoudures and
// NbFermetures. The drawing is not changed.
void V_CompterSoudures(VectorEditorState& state);

// Welds and closes what the count would list, as one command: the step it
// returns (operation 0 when nothing changed) covers every weld and closing,
// so one undo gives back the drawing before it. The previous selection is
// forgotten.
Engagement V_SouderTout(VectorEditorState& state);

} // namespace autoweld
