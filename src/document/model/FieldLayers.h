#pragma once

#include "pictures/Colours.h"

#include <QString>

class Document;

// Adds a field layer: a program-made ("in") picture of height x width filled with
// the colour, appended above the other layers under a default "imag<n>" name, its
// mask all `maskValue` (100 opaque, 0 transparent). The document is marked
// modified. Returns the new layer's index, or -1 (nothing added) for a size the
// document cannot take. A layer whose files could not be written is kept and
// `error` says why.
int AjouterChamp(Document& doc, ColorRef colour, int maskValue, int height, int width, QString* error = nullptr);
