#pragma once

#include <QStringList>

class Document;

// The layers that line up with the current one: its links 0..29 that are not
// free, as decimal texts in increasing numeric order (the current layer first
// among equals, as link 0 is itself).
QStringList groupOfCurrentLayer(const Document& doc);

// Lines up the current layer's group (actions 1..6: top edges, horizontal
// centres, bottom edges, left edges, vertical centres, right edges, on the
// current layer, which does not move) or spreads it at equal steps (actions
// 11..16, the same edges: the layer with the largest edge keeps its place, the
// others follow in decreasing order of edge, each one step before the previous).
// Only X or Y change; every division truncates toward zero. Another action
// number changes nothing. Marks the document modified when an action ran.
void AlignerEspacer(Document& doc, int action);
