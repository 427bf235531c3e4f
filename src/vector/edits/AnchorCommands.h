#pragma once

#include "vector/edits/SelectionOps.h"
#include "vector/model/VectorEditorState.h"

#include <array>

// The commands that act at once on the selected anchors or traces: folding
// their handles, gathering them on their centre, snapping them onto the
// nearest curve; and the anchor bounds that size a text's picture. Anchors are
// moved with their handles; a closed trace's first and closing anchors move as one.
namespace anchorcommands {

// The step of the anchor bounds.
inline constexpr int PasCadreTexte = 600;

// What "Initialiser un point" folded.
enum class Initialise { Ancres, Traces, Rien, AlreadyFolded };

// Folds the handles of the selected anchors onto them, else of every anchor of
// the selected traces; nothing when nothing is selected. AlreadyFolded when
// every handle it would fold lies on its anchor already (the drawing unchanged).
Initialise initialiserPoints(VectorEditorState& state);

// Moves the selected anchors (two or more) onto their mean, each keeping its
// handles' offsets. Step 59, or none with fewer than two anchors.
Engagement V_DE11_Coord(VectorEditorState& state);

// Moves each selected anchor onto the nearest curve sample of any trace, never
// onto the first or last tenth of its own trace's segments. Step 60, or none
// without a selected anchor.
Engagement V_DE12_Ajust(VectorEditorState& state);

// The anchors' extent padded by PasCadreTexte: start on y, height, start on x, width.
std::array<int, 4> V_BornesAncres(const EqVTG& drawing);

} // namespace anchorcommands
