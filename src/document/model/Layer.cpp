/*
 * Implements the small rules of a layer record: finding and renumbering its links, naming its work
 * files from the document and layer names, placing the eight frame handles and the centre, and
 * making a layer name unique. All of these work on plain values, with no disk access.
 */
#include "document/model/Layer.h"

#include <QSet>

#include <algorithm>

bool Insv::isLinkedTo(int index) const
{
    // The search starts after Liens[0], so the layer's own index never counts. With Liens = {3, 5,
    // -1, …}, isLinkedTo(5) is true and isLinkedTo(3) is false.
    return std::find(Liens.begin() + 1, Liens.end(), index) != Liens.end();
}

WorkFileNames workFileNames(const QString& documentName, const QString& layerName)
{
    const QString base = documentName + layerName;
    return {base + QStringLiteral("cl.bmp"), base + QStringLiteral("sv.bmp"), base + QStringLiteral("at.bmp"),
            base + QStringLiteral("T.bmp")};
}

void nameWorkFiles(Insv& layer, const QString& documentName)
{
    const WorkFileNames names = workFileNames(documentName, layer.Nom);
    layer.FichierCl = names.cl;
    layer.FichierSv = names.sv;
    layer.FichierAt = names.at;
    layer.FichierMasque = names.masque;
}

FramePoints FramePoints::of(const Insv& layer)
{
    const int x = layer.X;
    const int y = layer.Y;
    const int w = layer.width();
    const int h = layer.height();
    FramePoints f;
    // Middle points use integer halves: a layer at x = 0 with width 5 has its top-middle handle at
    // x = 2. Width and height come from Image.
    f.P = {QPoint(x, y),         QPoint(x + w / 2, y),     QPoint(x + w, y),
           QPoint(x, y + h / 2), QPoint(x + w, y + h / 2), QPoint(x, y + h),
           QPoint(x + w / 2, y + h), QPoint(x + w, y + h)};
    f.centre = QPoint((f.P[0].x() + f.P[7].x()) / 2, (f.P[0].y() + f.P[7].y()) / 2);
    return f;
}

QString NomCalqueUnique(const TInsv& layers, const QString& name, int ignored)
{
    QSet<QString> taken;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (int(i) != ignored)
            taken.insert(layers[i].Nom);
    QString candidate = name;
    // The suffix is always added to the original name. If "a" and "a (1)" are taken, the result is
    // "a (2)", never "a (1) (1)".
    for (int n = 1; taken.contains(candidate); ++n)
        candidate = name + QStringLiteral(" (") + QString::number(n) + u')';
    return candidate;
}

void Insv::renumberLinksAfterRemoval(std::array<std::int32_t, kLinkCount>& links, int removed)
{
    // Liens[0] is renumbered too. With removed = 2, {4, 2, 5, -1} becomes {3, -1, 4, -1}. Free
    // slots stay -1 because -1 is below any removed index.
    for (std::int32_t& link : links) {
        if (link == removed)
            link = -1;
        else if (link > removed)
            --link;
    }
}
