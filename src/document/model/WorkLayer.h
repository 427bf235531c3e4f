#pragma once

#include "document/model/DocumentEnvironment.h"

#include "pictures/WorkBitmaps.h"

class Document;

// The document's current layer as the work pictures of a module need it: its
// picture, mask and place, and its stored cl and sv pictures in the document's
// working folder. False when the document has no current layer.
bool currentLayerForWork(const Document& document, WorkLayerSource& layer);

// What the display reads while module `module` works on the layer: the layer
// under work (filled into `layerUnderWork`, which must outlive the result) and
// the coloured and working line pictures as the tools leave them.
ModuleWork moduleWorkFrom(int module, const WorkBitmaps& work, Insv& layerUnderWork);
