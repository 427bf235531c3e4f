/*
 * Adds a vector layer to the document, either from the drawing and rendering VectorLayers already
 * holds (AjouterImageVtg) or from drawing text (AjouterDessinInterne), which reads and renders the
 * text first and then hands over to AjouterImageVtg. The layer takes a unique name built from the
 * drawing's own name or the editor path. Insertion is forced to append for the duration of the
 * call.
 */
#include "document/model/VectorLayers.h"

#include "document/model/Document.h"
#include "document/model/DocumentEnvironment.h"
#include "document/model/LayerRenaming.h"

#include "text/Names.h"
#include "text/NumbersInline.h"
#include "vector/model/DrawingReading.h"

// An empty string 0 names the layer from the editor path, a path-like name goes through
// nomCalqueDeFichier, and a plain name is kept if isSafeFileName accepts it, otherwise its dots
// become underscores first.
QString VectorLayers::nomCalqueDuDessin(const EqVTG& drawing, const QString& editorPath)
{
    QString given = drawing.empty() ? QString() : drawing.front().Chaines[0];
    if (given.isEmpty())
        return nomCalqueDeFichier(QString(editorPath).replace(u'\\', u'/'));
    if (given.contains(u'/') || given.contains(u'\\'))
        return nomCalqueDeFichier(given.replace(u'\\', u'/'));
    // A plain name is kept whole (a dot in it is not an extension).
    return isSafeFileName(given) ? given : nomCalqueDeFichier(given.replace(u'.', u'_'));
}

int VectorLayers::AjouterImageVtg(Document& doc, QPointF viewCentre, const QString& editorPath, QString* error)
{
    if (Rendu.isNull() || DessinCalque.empty()) {
        if (error)
            *error = QStringLiteral("the drawing has no rendered picture");
        return -1;
    }
    const QString name = NomCalqueUnique(doc.Images, nomCalqueDuDessin(DessinCalque, editorPath));
    DocumentEnvironment& env = doc.environment();
    // The mode is forced to append so the new layer goes last, and it is restored whether or not
    // AjouterImage succeeds.
    const int savedMode = env.ModeInsertion;
    env.ModeInsertion = DocumentEnvironment::kAppend;
    const int index = doc.AjouterImage(Rendu.couleur, Rendu.masque, &DessinCalque, QStringLiteral("in"), name, error);
    env.ModeInsertion = savedMode;
    // The mask is dropped after every attempt, whether it succeeded or not; the colour picture
    // stays in Rendu.
    Rendu.masque = QImage();
    if (index < 0)
        return -1;
    const CadreVtg box = LireCadreVtg(DessinCalque);
    Insv& layer = doc.Images[std::size_t(index)];
    // The layer's top-left is the view centre offset by the box's left and top, which places a box
    // centred on the origin around the view centre.
    layer.X = numbers::roundToInt(viewCentre.x() + box.x);
    layer.Y = numbers::roundToInt(viewCentre.y() + box.y);
    doc.setCurrentLayer(index);
    doc.Modifie = 1;
    return index;
}

int VectorLayers::AjouterDessinInterne(Document& doc, const QString& text, const QString& name, QPointF viewCentre,
                                       QString* error)
{
    vtgtext::ReadSettings reading;
    reading.keepPenWidth = false;
    reading.maxRecords = 1;
    const DrawingReading read = readWholeDrawing(text, reading);
    if (!read.ok()) {
        if (error)
            *error = drawingRefusal(doc.environment().language, name, read);
        return -1;
    }
    DessinCalque = CopierVtg(read.drawing);
    // A drawing with no name of its own takes the one it is listed under.
    if (DessinCalque.front().Chaines[0].isEmpty())
        DessinCalque.front().Chaines[0] = name;
    // The clicks come from string 3 of the copied record. Rendu is checked after
    // InitialiserElementsVtg, the step this path relies on to render.
    ClicsTravail = TexteVersElements(DessinCalque.front().Chaines[3]);
    InitialiserElementsVtg(&doc);
    if (Rendu.isNull()) {
        if (error)
            *error = QStringLiteral("the built-in drawing cannot be rendered");
        return -1;
    }
    // An empty editor path is enough here, because string 0 was filled with the listed name above.
    return AjouterImageVtg(doc, viewCentre, QString(), error);
}
