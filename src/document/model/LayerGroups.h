#pragma once

#include "document/model/Layer.h"

#include <QStringList>

// Association groups of layers. A group is stored redundantly: every member lists
// every other member in its links 1..29 (link 0 is the layer's own index, -1 a
// free slot), so a group holds at most 30 layers. Headless: the layer panel calls
// these on the active document's layers.
namespace layergroups {

// The non-free links 0..29 of the layer as decimal strings, in slot order (the
// layer itself first, through link 0).
QStringList nonFreeLinks(const Insv& layer);
// True when one of the links 1..29 is free.
bool hasFreeSlot(const Insv& layer);
// True when the layer lists no other layer (EstIsolee of the current layer).
bool EstIsolee(const Insv& layer);

// Puts layer n into the group of layer `current`: n takes the first free slot
// 1..29 of the current layer, `ListeAssociation` becomes the current layer's
// non-free links, and every member listed in links 1..29 gets the whole group
// (CopierLiensGroupe). Refused (false, nothing changed) when the current layer
// has no free slot, or either index is not a layer.
bool AssocierImage(TInsv& layers, int current, int n, QStringList& ListeAssociation);
// Links 1..29 of layer j are freed, then each entry of the list other than j
// takes the first free slot (link 0 stays). Entries that are not layer indexes
// are skipped.
void CopierLiensGroupe(TInsv& layers, int j, const QStringList& ListeAssociation);
// Takes layer n out of its group: its links 1..29 are freed, and the first link
// 1..29 holding n is freed in every layer.
void DissocierImage(TInsv& layers, int n);

} // namespace layergroups
