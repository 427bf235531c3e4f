#pragma once

#include "SampleCatalogue.h"

#include <QString>

namespace sample {

class PackTree;

// The plain .vtg text of a drawing: its figure normalised (centred on the origin,
// box in header string 4, the outside and holes transparent).
bool drawingPlainText(const SampleDrawing& drawing, QString& text, QString* error);

// vtg/Dessins.txt of the first-run pack: one scrambled line per drawing,
// category $!!$ sub-folder $!!$ file name $!!$ scrambled drawing text.
bool writeDrawingsCatalogue(const PackTree& sources, QString* error);

} // namespace sample
