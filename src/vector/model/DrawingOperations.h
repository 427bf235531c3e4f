#pragma once

#include "vector/model/InkExtent.h"
#include "vector/model/TransformFrame.h"
#include "vector/model/VectorEditorState.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The drawing as a whole inside the editor: a new empty drawing, the
// normalised copy that is saved, the merge of an imported drawing, the text of
// the current trace and the commit's history count. No widget: the editor page
// reads its controls into these arguments and repaints after.

// What a new drawing takes from the editor's controls.
struct NewDrawingSettings {
    QSize canvas;             // the size of imDV: the page of the new drawing
    int penWidth = 3;         // updV
    ColorRef traceColour = 0; // tsxh_CoT
    ColorRef backgroundColour = 0xFFFFFF; // tsxh_CoF
    ColorRef viewColour = 0;  // tsxh_CoV
    QString drawingsFolder;   // the program's drawings folder, with a trailing "/"
};

// The name of a drawing that has none yet.
inline const QString kPendingDrawingName = QStringLiteral("En attente.vtg");

// V_NouveauDessin (state share): one empty record with the controls' header, no
// trace, zoom 1, the page and the two pictures of the canvas size, selections,
// history and its captions emptied (step index -1), the name the drawings
// folder + "En attente.vtg". The caller records step 1.
void V_NouveauDessin(VectorEditorState& state, const NewDrawingSettings& settings);

// The frame over the drawn extent of every trace (V_MesurerEncre); false when
// the drawing has no point.
bool cadreDessin(const VectorEditorState& state, CadreTransf& frame);

// The point a saved drawing is centred on: the reading centre (the point a
// file's origin is read to) moved by whole drawing units, as few as bring the
// centre of the drawn extent (drawnExtent) within half a unit of it; a half
// unit, give or take a thousandth (a written coordinate's last digit), counts
// as within. A drawing opened from a file and saved without edit is thus moved
// back by exactly what reading added, whatever the page's centre and however
// the screen's pixels fall, and the file keeps its coordinates. The reading
// centre alone when the drawing has no point.
PointS normalisationCentre(const VectorEditorState& state);

// V_NormaliserDessin: selects every trace, writes "w!h!x!y" into header string 4
// (w and h the frame's rounded size in drawing units, x = -(w / 2) and
// y = -(h / 2) cut toward zero) and returns a copy whose points are shifted by
// normalisationCentre: drawing points by that centre in drawing units, screen
// points by where it falls on the screen (rounded), so the copy lies centred on
// the origin at any zoom. The anchor selection is emptied and the redraw mode
// set to 7; the caller records step 49.
EqVTG V_NormaliserDessin(VectorEditorState& state);

// V_FusionnerDessin: appends the traces of DessinImporte to the drawing. The
// header takes the number before the pen width, the label, strings 1 to 3 and
// the option; with `withBackground` string 0; with `withColours` the pen width
// and the three colours. The trace selection is kept as the previous one and
// cleared; with `addSelection` every appended trace is selected. No step.
void V_FusionnerDessin(VectorEditorState& state, bool addSelection, bool withColours, bool withBackground);

// V_MemoriserTexte: the memo's lines joined by blanks become the text of the
// designated trace (designatedTrace) when they differ from it, each separator
// of the drawing's text a blank (vtgtext::withoutSeparators), as it is saved. True when the
// text changed (the caller then records step 47); an unchanged text records
// nothing.
bool V_MemoriserTexte(VectorEditorState& state, const QStringList& lines);

// The history count of a recorded commit: the modified flag, one more step
// (the redo steps dropped) with its operation code, its caption at the top of
// the undo list, the redo list emptied.
void compterEtape(VectorEditorState& state, int operation, const QString& caption);
