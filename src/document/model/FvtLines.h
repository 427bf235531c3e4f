#pragma once

#include "records/DrawingRecords.h"
#include "vector/model/VtgText.h"

#include <QString>

// The lines of the drawings list of a document (the member "<document>.fvt"):
// one line per layer, empty for a layer without drawing, else the first record of
// the layer's drawing as drawing text, scrambled. Layers keep their drawings at
// zoom 1 about the origin, so the text holds them as they are.
namespace fvtlines {

// The line of a layer's drawing (empty for an empty drawing). False, with an
// empty line and the reason, when the record cannot be written.
bool lineOf(const EqVTG& drawing, QString& line, QString* error = nullptr);

// The drawing a line holds (the pen width as written), its first record only;
// an empty drawing for an empty line. `stop`, when given, tells whether the
// reading ended on a value that does not convert (see vtgtext::readDrawing).
EqVTG drawingOf(const QString& line, vtgtext::ReadStop* stop = nullptr);

} // namespace fvtlines
