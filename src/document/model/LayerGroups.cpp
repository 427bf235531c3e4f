/*
 * Keeps association groups in the links of each layer record. AssocierImage adds a layer to the
 * current layer's group and then sends the full member list to each listed member through
 * CopierLiensGroupe. DissocierImage frees a layer's own links and its entry in every other layer.
 * The helpers read and write only links 1..29 and leave link 0 as it is, with -1 marking a free
 * slot.
 */
#include "document/model/LayerGroups.h"

namespace layergroups {

namespace {
constexpr int kFree = -1;

bool isIndex(const TInsv& layers, int index) { return index >= 0 && index < int(layers.size()); }

// The first free link 1..29, or -1.
int firstFreeSlot(const Insv& layer)
{
    for (int s = 1; s < Insv::kLinkCount; ++s)
        if (layer.Liens[std::size_t(s)] == kFree)
            return s;
    return -1;
}
} // namespace

QStringList nonFreeLinks(const Insv& layer)
{
    QStringList links;
    for (const std::int32_t link : layer.Liens)
        if (link != kFree)
            links.append(QString::number(link));
    return links;
}

bool hasFreeSlot(const Insv& layer) { return firstFreeSlot(layer) >= 0; }

bool EstIsolee(const Insv& layer) { return nonFreeLinks(layer).size() < 2; }

bool AssocierImage(TInsv& layers, int current, int n, QStringList& ListeAssociation)
{
    if (!isIndex(layers, current) || !isIndex(layers, n))
        return false;
    Insv& owner = layers[std::size_t(current)];
    const int slot = firstFreeSlot(owner);
    if (slot < 0)
        return false;
    owner.Liens[std::size_t(slot)] = n;
    ListeAssociation = nonFreeLinks(owner);
    // A copy: CopierLiensGroupe may rewrite the current layer's links too.
    const auto members = owner.Liens;
    // Example: current layer 2 holds links 2 and 5, and n is 7. Slot 2 takes 7, the list becomes
    // 2, 5, 7, and layers 5 and 7 are rewritten to list 2, 7 and 2, 5.
    for (int s = 1; s < Insv::kLinkCount; ++s)
        if (members[std::size_t(s)] != kFree)
            CopierLiensGroupe(layers, members[std::size_t(s)], ListeAssociation);
    return true;
}

void CopierLiensGroupe(TInsv& layers, int j, const QStringList& ListeAssociation)
{
    if (!isIndex(layers, j))
        return;
    Insv& layer = layers[std::size_t(j)];
    for (int s = 1; s < Insv::kLinkCount; ++s)
        layer.Liens[std::size_t(s)] = kFree;
    for (const QString& entry : ListeAssociation) {
        bool ok = false;
        const int member = entry.toInt(&ok);
        // Skipping j keeps a layer from listing itself in its links 1..29.
        if (!ok || member == j || !isIndex(layers, member))
            continue;
        const int slot = firstFreeSlot(layer);
        if (slot < 0)
            return;
        layer.Liens[std::size_t(slot)] = member;
    }
}

void DissocierImage(TInsv& layers, int n)
{
    if (!isIndex(layers, n))
        return;
    for (int s = 1; s < Insv::kLinkCount; ++s)
        layers[std::size_t(n)].Liens[std::size_t(s)] = kFree;
    for (Insv& layer : layers)
        for (int s = 1; s < Insv::kLinkCount; ++s)
            if (layer.Liens[std::size_t(s)] == n) {
                layer.Liens[std::size_t(s)] = kFree;
                // The break frees only the first slot holding n in each layer.
                break;
            }
}

} // namespace layergroups
