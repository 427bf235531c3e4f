#pragma once

#include "VectorEditorState.h"

#include "records/Geometry.h"

#include <QRect>

// The editor's tools without widgets: the cursor numbers, the choice of
// the cursor under the pointer, the Shift snapping and the drags of the mouse
// handlers, on the editor state alone.
namespace editortools {

// Waiting tools and armed cursors (their numbers are the cursors set on imDV).
enum Curseur : int {
    kAucun = 0,
    kCreer = 10,
    kAjouter = 11,
    kSupprimer = 12,
    kInflexionSym = 13,
    kInflexionAsym = 14,
    kPoints = 15,
    kTraces = 16,
    kJoindre = 17,
    kScinder = 18,
    kScinderIci = 19,
    kJoindreIci = 20,
    kAjouterIci = 21,
    kSupprimerIci = 22,
    kContinuer = 23,
    kMain = 24,
    kFond = 25,
    kDecouper = 70,
    kDecouperIci = 71,
    kSouder = 72,
    kSouderIci = 73,
    kAjouterCtrl = 74,
    kSupprimerCtrl = 75,
    kDecouperCtrl = 76,
    kInitialiserIci = 78,
    kInitialiserCtrl = 79,
    kInitialiser = 80,
};

// What the hover records say lies under the pointer, as the cursor choice reads it.
struct SousPointeur {
    bool ancre = false;      // an anchor of any trace
    bool poignee = false;    // a handle of any trace
    bool quelqueChose = false; // anything hit: point or curve
    bool extremite = false;  // an end anchor of an open trace (of another trace
                             // than the first join pick once it is taken)
    bool interieure = false; // an inner anchor
    bool courbe = false;     // a segment lit under the pointer (the add-point and cut tools act on it)
    bool ancreRetenue = false; // an anchor of the retained trace
    bool soudure = false;    // two trace ends to weld
};

// The hover records of the state read for the cursor choice; `premierePrise`
// and `traceJointe`: the join tool's first pick.
SousPointeur lireSurvol(const VectorEditorState& state);

// The cursor for the waiting tool with Ctrl and Alt as held and what lies
// under the pointer.
int choisirCurseur(int outil, bool ctrl, bool alt, const SousPointeur& s);

// The language-table text that says what a click does next under the cursor
// (the add-point and cut tools: a click on the lit segment); 0 for none.
int texteAide(int curseur);

// Shift snapping of a point dragged from `ancre`: to the horizontal or the
// vertical through it when the move is mostly along one axis
// (max(dx, dy) / 3 <= |dx - dy|), else to the 45° diagonal on the pointer's side.
PointS contraindre(PointS ancre, PointS p);

// Appends an anchor at p to the hovered trace (SurvolVtg.Trace): its handles on
// it; with `shift` and a previous anchor, snapped from that anchor. Nothing
// when that trace does not exist.
void ajouterSegment(VectorEditorState& state, PointS p, bool shift);

// The drag of the anchor just created: its out-handle at p (snapped with
// `shift`), its in-handle mirrored through the anchor.
void tirerPoignees(VectorEditorState& state, int trace, PointS p, bool shift);

// Sets point i of a trace (drawing and screen point), keeping the first and
// last anchors of a closed trace together: points 0 and NbPoints - 3, 1 and
// NbPoints - 2, 2 and NbPoints - 1 move as one.
void placerPoint(VectorEditorState& state, int trace, int i, PointS p);

// The picked handle of an inflexion at p. With `symetrique` the opposite
// handle of the same anchor turns to stay on the line through the anchor, on
// the other side, at `longueurOpposee` (negative: at the dragged handle's
// length, a mirror image).
void tirerPoigneeInflexion(VectorEditorState& state, int trace, int poignee, PointS p, bool shift, bool symetrique,
                           float longueurOpposee);

// Moves the selected anchors (with their handles) or, else, the selected traces by
// d from the positions kept at the press (AncresSelectF and TracesTravail).
void glisserPoints(VectorEditorState& state, const yF3pts& depart, PointS d);
void glisserTraces(VectorEditorState& state, const yTTrwc& depart, PointS d);

// Moves the selected traces, and the selected anchors of the other traces, by d
// from where they are; every point moves once. False when nothing is selected.
bool translaterSelection(VectorEditorState& state, PointS d);

// The rubber band's rectangle, normalised whatever the drag direction.
QRect rectangleBande(QPoint a, QPoint b);
// Selects the anchors whose screen point lies in the band (both anchor arrays);
// selects the traces with an anchor inside it. True when something was selected.
bool selectionnerAncresDansBande(VectorEditorState& state, const QRect& band);
bool selectionnerTracesDansBande(VectorEditorState& state, const QRect& band);

// A press of the point tool on the anchor or handle of `record` (the handle
// stands for its anchor): the anchor joins both anchor arrays; with Shift an
// anchor already selected leaves them instead. Nothing for a record that names
// no anchor of the drawing.
void selectionnerPoint(VectorEditorState& state, const HoverRecord& record, bool shift);
// A press of the trace tool on `trace`: it joins the trace selection unless it
// is there already, and the working copy is rebuilt.
void selectionnerTrace(VectorEditorState& state, int trace);

} // namespace editortools
