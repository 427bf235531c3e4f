#pragma once

#include "vector/model/VectorEditorState.h"

#include <QString>

#include <vector>

// The background picture of the drawing being edited: loaded, placed on the
// page and painted into the work bitmap under the traces.

// What loading a background came to. A file that is missing or does not load
// (damaged, unknown format) leaves the background as it was; a file that exists
// but does not load carries the loader's message.
struct BackgroundLoad {
    bool loaded = false;
    std::vector<int> messageTexts; // language-table entries to show, in order
    QString reason;
};

// V_ChargerFond: keeps the path in header string 0, loads the picture (24-bit)
// and, unless `keepOffset`, centres it on the page (FondVtgX/Y in drawing
// units, header strings 5 and 6 their screen offsets) and marks the drawing
// modified. The caller repaints.
BackgroundLoad V_ChargerFond(VectorEditorState& state, const QString& path, bool keepOffset);

// V_PlacerFond (state share): the zoom centre from the work bitmap's size and
// header strings 5 and 6 as the screen offsets of FondVtgX/Y at the zoom.
void V_PlacerFond(VectorEditorState& state);

// V_DessinerFond: the work bitmap filled with the background colour, then, when
// a background is loaded and `shown`, the picture scaled by the zoom without
// smoothing at its screen offsets (only the area that falls on the bitmap is
// scaled, so no picture of page × zoom is ever made).
void V_DessinerFond(VectorEditorState& state, bool shown);
