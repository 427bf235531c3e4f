#pragma once

class Document;

// Exchanges the current layer and layer t (one plane forward or back): the whole
// records swap places, the links of layers 1..last are renumbered (t and the old
// current index trade places in every slot, link 0 included; the background's
// links are left alone) and t becomes the current layer. The work files keep
// their names (they follow the layer names). False, nothing changed, when either
// index is the background or not a layer, or they are the same.
bool ChangerPlan(Document& doc, int t);
