#pragma once

#include "vector/model/DrawingReading.h"
#include "vector/model/VectorEditorState.h"

#include <QImage>
#include <QString>

// The drawing being edited as a file and as a picture: the line a save writes,
// the name header string 0 takes, the picture the image export renders. No
// widget.

// True while the path names no drawing yet: its file name begins with
// "En attente" (the name a new drawing carries until it is saved).
bool dessinSansNom(const QString& path);

// The main window's title while a drawing is edited: the program's title, then
// the drawing's path or name once it has one; a drawing without a name yet
// shows the program's title alone, never its working name.
QString titreFenetre(const QString& programTitle, const QString& drawing);

// What header string 0 becomes when the drawing is saved under `path`: the
// file's base name when the string holds no folder part and differs from it;
// else the string as it is.
QString nomEnTeteApresEnregistrement(const QString& current, const QString& path);

// Reads a drawing file into DessinImporte (and EqVtgLu) at the state's zoom
// and reading centre, as opening or adding it does; refused, the state's
// drawing untouched, when the file does not read whole (see DrawingReading).
DrawingReading readDrawingFile(VectorEditorState& state, const QString& path);

// A normalised copy of the drawing (see V_NormaliserDessin) made on a copy of
// the state: the editor's selection and history are not touched.
EqVTG copieNormalisee(const VectorEditorState& state);

// Writes the normalised copy's record as the file's one line: the folder is
// made when missing, the record's text comes from the writer at the state's
// zoom (the header's colours from the editor's choices), the line is scrambled
// and the file replaced atomically. False with the reason when anything
// failed; the file is then as it was.
bool ecrireDessin(const VectorEditorState& state, EqVTG copy, const QString& path, QString* error);

// The drawing image: the normalised copy's text rendered at scale 1, plain
// traces in the plain-view colour on white, into a picture of the box the text
// carries with a free margin on every side (10 pixels, as a cropped text image
// has, beyond half the pen's width), so no stroke touches the edge. Null when
// the drawing has no trace or the box gives no picture.
QImage imageDuDessin(const VectorEditorState& state, EqVTG copy);
// Whether the drawing's box covers something to picture: a side of some
// length (a straight horizontal or vertical line has one), none negative.
// Traces that come down to single points have none.
bool hasExtent(const CadreVtg& box);
