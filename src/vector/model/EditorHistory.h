#pragma once

#include "vector/model/VectorEditorState.h"

#include <QString>

#include <cstdint>

struct LanguageState;

// The undo history of the vector editor, without widgets: captions of the
// operation codes, snapshots of the drawing and the selection, and the moves
// of the undo and redo lists.
namespace history {

// The caption of an operation code: the caption at the code's position in
// the operation lists, the text after its first "$" when it holds one; empty
// for a code the lists do not hold.
QString captionOf(const LanguageState& texts, int operation);

// V_PhotoEtape: fills step `step` (which must exist) from the current state.
// While an editor-over-image set-up runs the drawing's background path is
// always taken; otherwise an empty path keeps the previous step's one. Traces
// the step before holds unchanged are shared with it, not copied. When the
// newest step is taken and the history then holds more than PlafondHistorique
// bytes, the oldest steps go (their captions leave the undo list), down to two.
void photoEtape(VectorEditorState& state, int step, bool setupOnImage);

// The bytes the history's steps hold, each shared trace counted once.
std::int64_t octetsTenus(const VectorEditorState& state);

// V_RestaurerEtape: puts step `step` back, the header's pen width and colours
// with it (zoom, page size and the two kept values stay as they are); screen
// points are recomputed at the current zoom and every kept index that the
// restored drawing no longer has is forgotten.
void restaurerEtape(VectorEditorState& state, int step, bool setupOnImage);

// Whether the drawing's traces differ from those step EtapeCourante keeps (a
// change not yet recorded, such as a free transformation still open); screen
// points and lengths, which a restore recomputes, are not compared.
bool changedSinceStep(const VectorEditorState& state);

// Undo to entry `k` of the undo list (0: the newest step). Returns true when
// the current step changed; the captions then moved to the redo list.
bool annulerVers(VectorEditorState& state, int k);
// Redo to entry `k` of the redo list (0: the nearest step). Returns true when
// the current step changed; the captions then moved back to the undo list.
bool refaireVers(VectorEditorState& state, int k);

// V_CopierTraces: every trace, screen points included, into TracesSauvees.
void copierTraces(VectorEditorState& state);

} // namespace history
