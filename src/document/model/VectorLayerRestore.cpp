/*
 * Restores a saved vector layer. The text is read to its first record with pen widths kept,
 * rendered with the clicks given or parsed from string 3, and appended as a layer. That layer then
 * takes the described position, selection, visibility and links.
 */
#include "document/model/VectorLayers.h"

#include "document/model/Document.h"
#include "document/model/PtgDescriptor.h"

#include "vector/model/VtgText.h"

int VectorLayers::RestaurerImageVtg(Document& doc, const QString& text, const DescribedLayer& described,
                                    QString* error)
{
    vtgtext::ReadSettings reading;
    reading.keepPenWidth = true;
    reading.maxRecords = 1;
    // This read serves only to take the clicks from string 3; an empty drawing gives an empty
    // list. The other overload reads the text again.
    const EqVTG drawing = vtgtext::readDrawing(text, reading);
    LesClics clicks = drawing.empty() ? LesClics{} : TexteVersElements(drawing.front().Chaines[3]);
    return RestaurerImageVtg(doc, text, std::move(clicks), described, error);
}

int VectorLayers::RestaurerImageVtg(Document& doc, const QString& text, LesClics clicks,
                                    const DescribedLayer& described, QString* error)
{
    vtgtext::ReadSettings reading;
    reading.keepPenWidth = true;
    reading.maxRecords = 1; // a layer keeps the first record
    DessinCalque = vtgtext::readDrawing(text, reading);
    // The clicks passed in are used as given, even when string 3 holds others.
    ClicsTravail = std::move(clicks);
    // A list read from text reads back the same from the text written for it, so
    // it is rendered as it is, not read again.
    giveFirstElements();
    renderWithClicks(&doc);
    if (Rendu.isNull()) {
        if (error)
            *error = renderFailure(doc, described.Nom,
                                   QStringLiteral("the drawing of layer \"%1\" cannot be rendered").arg(described.Nom));
        return -1;
    }

    DocumentEnvironment& env = doc.environment();
    const int savedMode = env.ModeInsertion;
    env.ModeInsertion = DocumentEnvironment::kAppend;
    const int index = doc.AjouterImage(Rendu.couleur, Rendu.masque, &DessinCalque, QStringLiteral("in"),
                                       described.Nom, error);
    env.ModeInsertion = savedMode;
    // All of Rendu is reset, colour and mask, whatever the result.
    Rendu = RenduVtg{};
    if (index < 0)
        return -1;

    Insv& layer = doc.Images[std::size_t(index)];
    layer.X = described.X;
    layer.Y = described.Y;
    layer.Selection = described.Selection;
    layer.Visible = described.Visible;
    layer.Liens = described.Liens;
    // The links are copied from the description, then their first entry takes the new layer's own
    // index.
    layer.Liens[0] = index;
    doc.Modifie = 1;
    return index;
}
