#pragma once

#include "document/model/UniformColouring.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Document;

// The current layer's group as the uniform colouring sees it: the pictures the
// tincture colours, and the layers it leaves as they were.
struct ColouringGroup {
    QList<int> pictures;  // pictures the tincture changes: coloured
    QList<int> unchanged; // pictures it cannot change (imported, or nothing visible to colour)
    QList<int> drawings;  // vector drawings, coloured zone by zone in the colouring tool only
};

// The layers listed in `links` (a group's links, as text), each once, in their
// order; an entry that names no layer is skipped.
ColouringGroup sortColouringGroup(const Document& doc, const QStringList& links, const ColouringColours& colours);

// The message naming the layers the colouring leaves as they were, and why: one
// picture (of `unchanged`) by its own reason, several by their names (the short
// list), the drawings by their names; one line for each. Empty when it names none.
QString leftAsTheyWere(const Document& doc, const QList<int>& unchanged, const QList<int>& drawings,
                       const std::function<QString(int entry)>& text);
