#pragma once

#include "vector/model/TransformFrame.h"
#include "vector/model/TransformParams.h"
#include "vector/model/VectorEditorState.h"

// The mirror images, flips and quarter turns of the editor's traces, and the
// numbers the transformation panel shows for a frame. No widget: the editor's
// commands choose the traces, call these and commit the step.

// Joint symmetry: trace `trace` continues, reversed, through its own mirror
// image about the horizontal (or vertical) line through its last anchor; N
// anchors become 2N - 1, the out-handle of the old last anchor mirrors its
// in-handle. The segment count and the per-segment lengths are doubled (the new
// lengths 0), which is right for 2N - 1 anchors. The selection's working copy
// is rebuilt. False, with nothing changed, when the index names no trace of the
// drawing or the trace has no anchor.
bool symetrieJointive(VectorEditorState& state, int trace, bool axeHorizontal);
// The same on the designated trace (the one last clicked, else the only one
// selected).
bool V_SymetrieJointiveH(VectorEditorState& state);
bool V_SymetrieJointiveV(VectorEditorState& state);

// Non-joint symmetry: each selected trace gets a mirrored copy appended to the
// drawing, named "Tr " and the drawing's new trace count, mirrored about the
// bottom (horizontal axis) or the right (vertical axis) edge of the selection's
// ink, so the copies touch the selection below or on its right. False when no
// trace is selected.
bool V_SymetrieNonJointive(VectorEditorState& state, bool axeHorizontal);

// Flip (kind 1 upside down, 2 left to right) or quarter turn (3 clockwise on
// the screen, 4 anticlockwise) of every point of the selected traces about the
// middle of the box of their anchors (each coordinate rounded first). With a
// free transformation frame open its nine records turn the same way. The
// working copies and the saved traces are refreshed. False when no trace is
// selected.
bool V_RetournerPivoter(VectorEditorState& state, int kind);

// What the transformation panel shows for a frame: corner 1 relative to the
// centre of the drawing surface and the size, rounded (halves to even), and
// the unrounded size kept for the proportions of the Dimensions fields.
struct CadreAffiche {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
    float largeurCadre = 0; // LargeurCadre
    float hauteurCadre = 0; // HauteurCadre
};
CadreAffiche cadreAffiche(const CadreTransf& frame, PointS centreSurface);

// The numeric step that centres the frame on the drawing surface: a Position
// step putting corner 1 at half the shown size (halves cut toward zero) before
// the centre.
TransfParam parametresCentrage(const CadreTransf& frame, PointS centreSurface);
