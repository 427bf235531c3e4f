#pragma once

#include "records/FilterSettings.h"

#include <QImage>

// The entry point of the filter engine: renders the document's filters (blur,
// shadow, field filters, shapes for shields only, texture) over a picture of
// document size and returns a new picture of the same size; the caller draws it
// back over its work picture at (0, 0). Until the engine exists the picture comes
// back unchanged.
QImage AppliquerFiltres(bool shieldDocument, const EnsFIL& filters, const QImage& picture);
