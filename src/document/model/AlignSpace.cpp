/*
 * Lines up or spaces out the layers linked to the current one, on one edge that the action number
 * chooses. AlignerEspacer gets the group as decimal texts from groupOfCurrentLayer, turns them
 * back into indexes and passes them to align or space. Both read and write one coordinate of each
 * layer through Edge. Only the X or Y of the group's Images change, and Modifie is set only once
 * one of the two has run.
 */
#include "document/model/AlignSpace.h"

#include "document/model/Document.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The edge an action works on, read and written on one coordinate.
struct Edge {
    bool vertical; // Y and heights, else X and widths
    int kind;      // 0 near edge, 1 centre, 2 far edge

    // The units digit chooses the edge, so 1 and 11 give the same one: digits 1..3 are vertical
    // and 4..6 horizontal, and (digit-1)%3 gives 0, 1 or 2 within each; e.g. 15 gives horizontal,
    // kind (5-1)%3 = 1, the centre on X.
    static Edge of(int action) { return {((action % 10) <= 3), ((action % 10) - 1) % 3}; }

    int size(const Insv& layer) const { return vertical ? layer.height() : layer.width(); }
    std::int32_t& coordinate(Insv& layer) const { return vertical ? layer.Y : layer.X; }
    // Worked in 64 bits, so a coordinate plus a size cannot overflow.
    qint64 of(const Insv& layer) const
    {
        const qint64 c = vertical ? layer.Y : layer.X;
        return kind == 0 ? c : kind == 1 ? c + size(layer) / 2 : c + size(layer);
    }
    void place(Insv& layer, qint64 edge) const
    {
        // The inverse of of(): half the size is truncated the same way, so of() on the placed
        // layer gives back `edge` while it fits in 32 bits.
        const qint64 c = kind == 0 ? edge : kind == 1 ? edge - size(layer) / 2 : edge - size(layer);
        coordinate(layer) = std::int32_t(c);
    }
};

void align(Document& doc, const std::vector<int>& group, int action)
{
    const Edge edge = Edge::of(action);
    const Insv& current = doc.Images[std::size_t(doc.ImageCourante)];
    const int base = edge.vertical ? current.Y : current.X;
    const int size = edge.size(current);
    for (const int j : group) {
        // The current layer is the reference and never moves, even when its own links name it.
        if (j == doc.ImageCourante)
            continue;
        Insv& layer = doc.Images[std::size_t(j)];
        const int other = edge.size(layer);
        // Example: current X 100, width 50, and a layer of width 20: near edge 100, centre
        // 100+(50-20)/2 = 115, far edge 100+50-20 = 130.
        edge.coordinate(layer) = edge.kind == 0 ? base
            : edge.kind == 1                    ? base + (size - other) / 2
                                                : base + size - other;
    }
}

void space(Document& doc, std::vector<int> group, int action)
{
    const Edge edge = Edge::of(action);
    const auto edgeOf = [&](int j) { return edge.of(doc.Images[std::size_t(j)]); };
    const qint64 n = qint64(group.size());
    // The true extremes, however far a layer lies.
    qint64 largest = LLONG_MIN, smallest = LLONG_MAX;
    for (const int j : group) {
        largest = std::max(largest, edgeOf(j));
        smallest = std::min(smallest, edgeOf(j));
    }
    // Here n is at least 3, so the division never meets zero; e.g. edges 0, 10 and 31 give step
    // (31-0+1)/2 = 16.
    const qint64 step = (largest - smallest + 1) / (n - 1);
    qint64 running = largest;

    // First pass up to the layer with the largest edge: the first one with the
    // smallest edge goes to the far end; the one with the largest stays.
    std::vector<bool> out(group.size(), false);
    bool smallestPlaced = false;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const qint64 e = edgeOf(group[i]);
        // A smallest edge met before the first largest goes to largest-(n-1)*step, 31-32 = -1 in
        // the example; one met after it is placed by the loop below.
        if (!smallestPlaced && e == smallest && e != largest) {
            edge.place(doc.Images[std::size_t(group[i])], largest - (n - 1) * step);
            out[i] = true;
            smallestPlaced = true;
        } else if (e == largest) {
            out[i] = true;
            // Only the first layer at the largest edge stays where it is; any other at that edge
            // joins the rest and moves one step back.
            break;
        }
    }
    std::vector<int> rest;
    for (std::size_t i = 0; i < group.size(); ++i)
        if (!out[i])
            rest.push_back(group[i]);
    // Then the largest remaining edges, one step before the previous each.
    while (!rest.empty()) {
        qint64 top = LLONG_MIN;
        for (const int j : rest)
            top = std::max(top, edgeOf(j));
        std::vector<int> next;
        std::vector<int> atTop;
        for (const int j : rest)
            (edgeOf(j) == top ? atTop : next).push_back(j);
        // Layers that share an edge each take a step of their own, in group order; in the example,
        // running goes from 31 to 15 for the layer at 10.
        for (const int j : atTop) {
            running -= step;
            edge.place(doc.Images[std::size_t(j)], running);
        }
        rest = std::move(next);
    }
}

} // namespace

QStringList groupOfCurrentLayer(const Document& doc)
{
    QStringList out;
    const Insv* current = doc.currentLayer();
    if (!current)
        return out;
    std::vector<int> indexes;
    // Links outside 0..DerniereImage are dropped; sorting and unique then leave each index once,
    // in increasing order.
    for (const std::int32_t link : current->Liens)
        if (link >= 0 && link <= doc.DerniereImage())
            indexes.push_back(link);
    std::stable_sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (const int i : indexes)
        out << QString::number(i);
    return out;
}

void AlignerEspacer(Document& doc, int action)
{
    const bool aligning = action >= 1 && action <= 6;
    const bool spacing = action >= 11 && action <= 16;
    if (!doc.currentLayer() || (!aligning && !spacing))
        return;
    std::vector<int> group;
    for (const QString& text : groupOfCurrentLayer(doc))
        group.push_back(text.toInt());
    // With fewer layers than these, nothing moves and the document is not marked.
    if (aligning && group.size() >= 2)
        align(doc, group, action);
    else if (spacing && group.size() >= 3)
        space(doc, group, action);
    else
        return;
    doc.Modifie = 1;
}
