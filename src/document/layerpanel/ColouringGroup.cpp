/*
 * Sorts a group's linked layers for the uniform colouring and builds the message about those it
 * leaves alone. sortColouringGroup reads each link as a layer index and files it as a drawing
 * (isVector), a picture the tincture can colour (canColourEvenly) or an unchanged one.
 * leftAsTheyWere takes the unchanged and drawing lists and turns them into at most two lines.
 */
#include "document/layerpanel/ColouringGroup.h"

#include "document/layerpanel/LayerPanelTexts.h"
#include "document/model/Document.h"

#include "language/ShortList.h"

using namespace layerpaneltexts;

ColouringGroup sortColouringGroup(const Document& doc, const QStringList& links, const ColouringColours& colours)
{
    ColouringGroup group;
    QList<int> seen;
    for (const QString& entry : links) {
        bool ok = false;
        // Entries that are not integers, or that name no layer of the document, are dropped
        // without a trace.
        const int i = entry.toInt(&ok);
        // A layer listed twice (links read from a file) counts once.
        if (!ok || !doc.isLayerIndex(i) || seen.contains(i))
            continue;
        seen.append(i);
        const Insv& layer = doc.Images[std::size_t(i)];
        if (layer.isVector())
            group.drawings.append(i);
        else if (canColourEvenly(layer, colours))
            group.pictures.append(i);
        else
            group.unchanged.append(i);
    }
    return group;
}

QString leftAsTheyWere(const Document& doc, const QList<int>& unchanged, const QList<int>& drawings,
                       const std::function<QString(int entry)>& text)
{
    // Without a text function every message text is empty.
    const auto textOf = [&text](int entry) { return text ? text(entry) : QString(); };
    const auto names = [&doc](const QList<int>& layers) {
        QStringList all;
        for (const int i : layers)
            all.append(doc.Images[std::size_t(i)].Nom);
        return all;
    };
    QStringList lines;
    // A single unchanged picture gets its own reason: nothing to colour when the program made it,
    // not coloured when imported. Two or more are named through the short list.
    if (unchanged.size() == 1) {
        const Insv& layer = doc.Images[std::size_t(unchanged.first())];
        lines.append(textOf(layer.isProgramMade() ? kNothingToColour : kImportedNotColoured).arg(layer.Nom));
    } else if (!unchanged.isEmpty()) {
        lines.append(textOf(kPicturesLeft).arg(shortlist::names(names(unchanged), text)));
    }
    if (!drawings.isEmpty())
        lines.append(textOf(kDrawingsLeft).arg(shortlist::names(names(drawings), text)));
    return lines.join(u'\n');
}
