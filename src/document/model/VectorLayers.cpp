/*
 * Keeps the working state of vector layers (a copy of a drawing, its element list and the last
 * render) and runs the operations that fill it from a document's current layer and write the
 * render back. The usual path copies the layer's drawing into DessinCalque and rebuilds the
 * document's fill pictures at the box plus a margin. It then parses header string 3 into
 * ClicsTravail, renders through renderDrawing into Rendu, and finally replaces the layer's
 * pictures and recomposes the document. Geometry edits go through installDrawing, which hands the
 * layer a copy. The editor state is held by reference and must outlive this object.
 */
#include "document/model/VectorLayers.h"

#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/model/VectorGeometry.h"

#include "text/Numbers.h"
#include "vector/model/VectorEditorState.h"

namespace {

// The size the fill pictures are prepared at, beyond the render's (w + 20) x
// (h + 20).
constexpr int kFillMargin = 40;

constexpr int kDrawingTooCostly = 948; // "Le dessin de l'image « %1 » demande trop de travail pour être rendu…"

} // namespace

VectorLayers::VectorLayers(VectorEditorState& editor) : m_editor(editor) {}

// The FillSource over the folders and the document's Clics lives only for this call; a null
// document leaves the picture unchanged.
void VectorLayers::AppliquerElements(const Document* doc, QImage& picture, bool maskPass) const
{
    if (!doc)
        return;
    FillSource fills(dossiers, &doc->Clics);
    ::AppliquerElements(picture, maskPass, ClicsTravail, fills);
}

QString VectorLayers::renderFailure(const Document& doc, const QString& name, const QString& otherwise) const
{
    // Only a render flagged as too costly gets the specific message; a render that failed on size,
    // or one that succeeded, gets `otherwise`.
    if (!Rendu.tooCostly)
        return otherwise;
    // The size given is the box plus its 20-pixel margins, widened to qint64 first so that a huge
    // box cannot overflow; a box of 300 x 200 reports 320 x 220.
    const CadreVtg box = LireCadreVtg(DessinCalque);
    return documenttexts::text(doc.environment().language, kDrawingTooCostly,
                               u"Le dessin de l'image « %1 » demande trop de travail pour être rendu : %2 clics sur une "
                               u"image de %3 x %4 pixels.")
        .arg(name, QString::number(ClicsTravail.size()), QString::number(qint64(box.largeur) + 20),
             QString::number(qint64(box.hauteur) + 20));
}

void VectorLayers::RendreDessinCalque(const Document* doc)
{
    // Any list already in ClicsTravail is discarded: an empty drawing gives an empty list,
    // otherwise the first record's string 3 is parsed.
    ClicsTravail = DessinCalque.empty() ? LesClics{} : TexteVersElements(DessinCalque.front().Chaines[3]);
    renderWithClicks(doc);
}

void VectorLayers::renderWithClicks(const Document* doc)
{
    // This must come before the render, because traces are drawn from their screen points and
    // points left at the editor's zoom would draw scaled. Afterwards the points stay at zoom 1
    // until PointsTracesVersEcran is called.
    recomputeScreenPoints(DessinCalque, ZoomView{});
    if (!doc) {
        Rendu = renderDrawing(DessinCalque, ClicsTravail, nullptr);
        return;
    }
    FillSource fills(dossiers, &doc->Clics);
    Rendu = renderDrawing(DessinCalque, ClicsTravail, &fills);
}

void VectorLayers::PointsTracesVersEcran() { recomputeScreenPoints(DessinCalque, m_editor.vue()); }

void VectorLayers::PreparerMotifsCalque(Document& doc, int width, int height, const EqVTG& drawing)
{
    doc.Clics = ::PreparerMotifsCalque(width, height, drawing, dossiers, &ClicsMotifs);
}

bool VectorLayers::RendreImageVtg(Document* doc, QString* error)
{
    // Only a vector layer has a drawing to render.
    const Insv* layer = doc ? doc->currentLayer() : nullptr;
    if (!layer || !layer->isVector()) {
        if (error)
            *error = QStringLiteral("no current vector layer");
        return false;
    }
    // The render works on a copy, so a failed render leaves the layer's drawing as it was.
    DessinCalque = CopierVtg(layer->Dessin);
    const CadreVtg box = LireCadreVtg(DessinCalque);
    // The fill pictures are 40 pixels wider and taller than the box: a 100 x 60 box prepares them
    // at 140 x 100, while the render is 120 x 80.
    PreparerMotifsCalque(*doc, box.largeur + kFillMargin, box.hauteur + kFillMargin, DessinCalque);
    RendreDessinCalque(doc);
    if (Rendu.isNull()) {
        if (error)
            *error = renderFailure(*doc, layer->Nom,
                                   QStringLiteral("a picture of %1 x %2 cannot be rendered")
                                       .arg(box.largeur + 20)
                                       .arg(box.hauteur + 20));
        return false;
    }
    // The document is recomposed and marked modified whatever RemplacerImageCourante returns; its
    // result is what this method returns.
    const bool written = doc->RemplacerImageCourante(Rendu.couleur, Rendu.masque, error);
    doc->RecomposerImages(true);
    doc->Modifie = 1;
    return written;
}

bool VectorLayers::RemplacerDessinCalque(Document& doc, int index, const EqVTG& drawing, PointS moved,
                                         QString* error)
{
    // Index 0 is never accepted. An empty drawing is refused because front() is read below.
    if (index < 1 || index > doc.DerniereImage() || drawing.empty()) {
        if (error)
            *error = QStringLiteral("no layer %1 to take the drawing").arg(index);
        return false;
    }
    const Insv& layer = doc.Images[std::size_t(index)];
    // The old frame is read before anything is changed; the scales and the new corner are measured
    // from it.
    const CadreVtg before = LireCadreVtg(layer.Dessin);
    // The scale the layer shows its drawing at: 1 unless its picture was
    // sized apart from its drawing.
    const double sx = before.largeur > 0 ? double(layer.width() - 20) / before.largeur : 1.0;
    const double sy = before.hauteur > 0 ? double(layer.height() - 20) / before.hauteur : 1.0;
    DessinCalque = CopierVtg(drawing);
    // giveFirstElements then ensures at least one click, writes the list back to string 3 and
    // resets the editor's zoom to 1.
    ClicsTravail = TexteVersElements(DessinCalque.front().Chaines[3]);
    giveFirstElements();
    const CadreVtg box = LireCadreVtg(DessinCalque);
    // The clicks stay on the zones they were made on, offsets from the centre
    // of the new box.
    if (moved.x != 0 || moved.y != 0 || box != before)
        vectorgeometry::moveClicks(DessinCalque, PointS{-moved.x, -moved.y});
    // The traces keep their place on the shield: the layer's corner moves by
    // the drawing's move and the change of its box's corner.
    const int left = layer.X + numbers::roundToInt(sx * (double(moved.x) + box.x - before.x));
    const int top = layer.Y + numbers::roundToInt(sy * (double(moved.y) + box.y - before.y));
    // The drawing is resized only when the layer was scaled; a 100-wide box at sx 2 becomes a
    // 220-pixel render (200 plus the margins).
    if (sx != 1.0 || sy != 1.0)
        vectorgeometry::resize(DessinCalque, numbers::roundToInt(box.largeur * sx) + 20,
                               numbers::roundToInt(box.hauteur * sy) + 20);
    // installDrawing and RendreImageVtg both act on the current layer, so the layer must be
    // selected first.
    doc.setCurrentLayer(index);
    installDrawing(&doc, DessinCalque);
    // On failure the layer already holds the new drawing, but its corner is not moved.
    if (!RendreImageVtg(&doc, error))
        return false;
    // The layer is fetched again by index after the render, and its corner is written last, only
    // on success.
    Insv& placed = doc.Images[std::size_t(index)];
    placed.X = left;
    placed.Y = top;
    return true;
}

void VectorLayers::InitialiserElementsVtg(const Document* doc)
{
    giveFirstElements();
    RendreDessinCalque(doc);
}

void VectorLayers::giveFirstElements()
{
    // The zoom is set to 1 so that the editor shows the drawing at the scale it is rendered at.
    m_editor.ZoomVtg = 1.0f;
    ModeElementsDocument = true;
    // An empty drawing gets one default record so that front() below is valid.
    if (DessinCalque.empty())
        DessinCalque.emplace_back();
    icVTG& record = DessinCalque.front();
    if (ClicsTravail.empty()) {
        const CadreVtg box = LireCadreVtg(DessinCalque);
        // With a box corner at (-50, -30), the click sits at (-45, -25), which lands at pixel (15,
        // 15) of the render: inside the margin, outside every trace.
        UnClic outside;
        outside.kind = clickkinds::kTransparent;
        outside.x = float(box.x + 5);
        outside.y = float(box.y + 5);
        ClicsTravail.push_back(outside);
    }
    // String 3 is rewritten even when the list was not empty, so the record and ClicsTravail
    // always agree.
    record.Chaines[3] = ElementsVersTexte(ClicsTravail);
}

bool VectorLayers::installDrawing(Document* doc, EqVTG& drawing)
{
    Insv* layer = doc ? doc->currentLayer() : nullptr;
    if (!layer)
        return false;
    // Unlike the render, this uses the editor's zoom, so the layer receives a drawing whose points
    // match what the editor shows.
    recomputeScreenPoints(drawing, m_editor.vue());
    ClicsTravail = drawing.empty() ? LesClics{} : TexteVersElements(drawing.front().Chaines[3]);
    layer->Dessin = CopierVtg(drawing);
    return true;
}

void VectorLayers::RedimensionnerDessin(Document* doc, EqVTG& drawing, int newWidth, int newHeight)
{
    // The check comes before resizing, so without a current layer the caller's drawing is not
    // touched.
    if (!doc || !doc->currentLayer())
        return;
    vectorgeometry::resize(drawing, newWidth, newHeight);
    installDrawing(doc, drawing);
}

void VectorLayers::TournerDessin(Document* doc, EqVTG& drawing, float angle)
{
    if (!doc || !doc->currentLayer())
        return;
    vectorgeometry::rotate(drawing, angle);
    installDrawing(doc, drawing);
    Insv& layer = *doc->currentLayer();
    const CadreVtg box = LireCadreVtg(drawing);
    // Centre kept: the new picture is the box plus the 10-pixel margins.
    layer.X += (layer.width() - (box.largeur + 20)) / 2;
    layer.Y += (layer.height() - (box.hauteur + 20)) / 2;
}

void VectorLayers::RetournerImageVtg(Document* doc, int mode)
{
    const Insv* current = doc ? doc->currentLayer() : nullptr;
    if (!current || !current->isVector() || mode < 1 || mode > 4)
        return;
    EqVTG drawing = CopierVtg(current->Dessin);
    vectorgeometry::flip(drawing, mode);
    installDrawing(doc, drawing);
    Insv& layer = *doc->currentLayer();
    // Modes 3 and 4 swap the frame's sides. For a 220 x 120 layer, X moves by 50 and Y by -50,
    // which keeps the centre in place.
    if (mode >= 3) {
        const int width = layer.width();
        const int height = layer.height();
        layer.X += (width - height) / 2;
        layer.Y += (height - width) / 2;
    }
    // The render's result is not checked here.
    RendreImageVtg(doc);
}
