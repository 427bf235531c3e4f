#pragma once

#include "vector/edits/SelectionOps.h"
#include "vector/model/VectorEditorState.h"

#include <QStringView>

#include <cstdint>
#include <vector>

// Lining up, spacing and placing anchors: the selected anchors when any, else
// every anchor of each selected trace. An anchor always moves with its two
// handles, so the curve keeps its shape around it; a closed trace's first and
// closing anchors are one place and move as one. No widget: the caller shows
// the message and commits the step the routine returns.
//
// The operation codes: projections 1 (onto the horizontal through the first
// point), 2 (onto its vertical), 3, 4 and 5 (onto the line from the first to
// the last point, moving horizontally, perpendicularly or vertically);
// spacings 11 (on the horizontal, evenly in x), 12 (evenly along the line from
// the first to the last) and 13 (on the vertical, evenly in y).
namespace alignspace {

inline constexpr int kOperation = 61;
// Language-table messages: too few points for a projection or a spacing; a
// closed trace among the selected traces.
inline constexpr int kAuMoins2Points = 1282;
inline constexpr int kAuMoins3Points = 1283;
inline constexpr int kTracesNonFermes = 534;
// The redraw modes of the two selections.
inline constexpr int kRedessinPoints = 7;
inline constexpr int kRedessinTraces = 10;

// The code an action's tag carries in its fifth and sixth decimal digits
// (130412 gives 12), or -1 for a tag of fewer than five digits or a code that
// names no operation.
int codeDuTag(qint64 tag);
bool codeConnu(int code);
inline bool estEspacement(int code) { return code >= 11; }

// One anchor to move: its trace, its point index and where it is now.
struct PointChoisi {
    std::int32_t trace = -1;
    std::int32_t point = -1;
    PointS position;
    friend bool operator==(const PointChoisi&, const PointChoisi&) = default;
};
using PointsChoisis = std::vector<PointChoisi>;

// The selected anchors that the drawing still has, in the order of selection,
// each place once: a closed trace's closing anchor counts as its first anchor.
PointsChoisis pointsSelectionnes(const VectorEditorState& state);

// The reference line of a trace: its first and its last anchor (point indexes).
struct Droite {
    std::int32_t premier = -1;
    std::int32_t dernier = -1;
};
Droite V_DroiteExtremites(const Segm& trace);

// A copy of the points sorted by x (code 11) or by y (codes 12 and 13);
// equal keys keep their order.
PointsChoisis V_TrierPoints(const PointsChoisis& points, int code);

// Where projection `code` (1 to 5) puts p, the line running from f to l.
PointS projeter(int code, PointS p, PointS f, PointS l);

// Moves anchor `point` of the trace to p and both its handles by the same
// displacement; screen points follow.
void V_DecalerPoignees(VectorEditorState& state, int trace, int point, PointS p);

// After anchors of a closed trace moved: its closing anchor and handles take
// the first anchor's place again.
void V_RefermerAnneau(VectorEditorState& state, int trace);

// The workers; each moves what the selection names, without any check of counts.
void V_AlignerPoints(VectorEditorState& state, int code);
void V_EspacerPoints(VectorEditorState& state, int code);
void V_AlignerTraces(VectorEditorState& state, int code);
// A trace of one anchor is left as it is.
void V_EspacerTraces(VectorEditorState& state, int code);

// What a command did: the message to show (a language-table entry, 0 none)
// and what to commit.
struct Resultat {
    int message = 0;
    Engagement engagement;
    friend bool operator==(const Resultat&, const Resultat&) = default;
};

// The command of an alignment button: with selected anchors they are lined up
// or spaced (at least two, or three for a spacing); else the anchors of each
// selected open trace, trace by trace (the same counts over all selected
// traces). Too few gives its message and a repaint without step; a closed
// selected trace gives message 534 and nothing moves; an unknown code or
// nothing selected does nothing. Otherwise step 61.
Resultat V_AlignerEspacer(VectorEditorState& state, int code);

// The typed place of the selected anchors: the anchor, and the in-handle and
// out-handle unless they move with it (`identique`).
struct Position {
    PointS ancre;
    PointS entree;
    PointS sortie;
    bool identique = true;
};

// Puts every selected anchor at the typed place (they all land there). Step 61,
// or nothing without a selected anchor.
Engagement V_PositionnerPoints(VectorEditorState& state, const Position& position);

// A coordinate typed in a position box: a decimal number (comma or point) that
// a drawing point can hold. False for anything else ("-", "1-2", "", too large).
bool lireCoordonnee(QStringView text, float& value);

} // namespace alignspace
