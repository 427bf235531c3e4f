#include "document/model/PlaneOrder.h"

#include "document/model/Document.h"

#include <utility>

bool ChangerPlan(Document& doc, int t)
{
    const int current = doc.ImageCourante;
    if (t == current || t < 1 || current < 1 || !doc.isLayerIndex(t) || !doc.isLayerIndex(current))
        return false;
    std::swap(doc.Images[std::size_t(t)], doc.Images[std::size_t(current)]);
    // t and the old current index trade places in every link of layers 1..last.
    for (int i = 1; i <= doc.DerniereImage(); ++i)
        for (std::int32_t& link : doc.Images[std::size_t(i)].Liens) {
            if (link == t)
                link = current;
            else if (link == current)
                link = t;
        }
    doc.setCurrentLayer(t);
    doc.Modifie = 1;
    return true;
}
