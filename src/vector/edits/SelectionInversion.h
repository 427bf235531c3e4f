#pragma once

#include "vector/model/VectorEditorState.h"

// "Inverser la sélection": with nothing selected every trace becomes selected;
// with traces selected exactly the others do (the selection is first kept for
// re-selection, the anchors selected with it are released); with anchors selected every other anchor of the drawing
// becomes selected and the selected ones are released (both anchor arrays
// rebuilt with the handles). The working copy is rebuilt. False on a drawing
// without trace.
bool V_InverserSelection(VectorEditorState& state);
