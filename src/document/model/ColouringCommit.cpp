/*
 * Applies a colouring to one layer in memory, renders the composite again, then stages the layer's
 * four pictures, the composite bitmap and its JPEG in one FileTransaction that commits them
 * together. Before any change the layer, the composite and the modified flag are copied, and every
 * failure after that point puts those copies back.
 */
#include "document/model/ColouringCommit.h"

#include "document/model/Document.h"
#include "document/model/FileTransaction.h"
#include "document/model/MaskFiles.h"
#include "document/model/PtgMembers.h"

#include "pictures/PictureWriters.h"
#include "pictures/Thumbnails.h"

namespace {

// Stores the reason only when the caller gave a place for it, and returns false so each check ends
// in one line.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool commitColouring(Document& document, int index, const WorkBitmaps& work, const LesClics& clicks,
                     void (*prune)(LesClics&), QString* error)
{
    if (!document.isLayerIndex(index))
        return fail(error, QStringLiteral("no layer %1").arg(index));
    if (document.DossierTravail.isEmpty())
        return fail(error, QStringLiteral("the document has no working folder"));
    Insv& layer = document.Images[std::size_t(index)];
    const QSize size = layer.Image.size();
    if (work.isEmpty() || work.coloured.size() != size || work.workingLines.size() != size
        || work.mask.width() != size.width() || work.mask.height() != size.height())
        return fail(error, QStringLiteral("the coloured pictures are not of the layer's size"));

    // These three copies are all the failure branch restores; the layer is copied whole, its
    // drawing text included.
    const Insv before = layer;
    const QImage compositeBefore = document.Composite;
    const std::uint8_t modifiedBefore = document.Modifie;

    // copy() gives the layer pixels of its own, apart from the work pictures it came from.
    layer.Image = work.coloured.copy();
    layer.ImageAt = layer.Image;
    layer.ImageSv = work.workingLines.copy();
    layer.Masque = work.mask;
    if (layer.isVector()) {
        // The first drawing's fourth string holds the element list as text: the new clicks go
        // after the elements already there, and the rule prunes the combined list.
        QString& text = layer.Dessin.front().Chaines[3];
        LesClics list = TexteVersElements(text);
        list.insert(list.end(), clicks.begin(), clicks.end());
        if (prune)
            prune(list);
        text = ElementsVersTexte(list);
    }
    // Rendered before staging, so the composite files written are those of the new layer.
    document.RendreComposite(2);

    FileTransaction files(document.DossierTravail);
    QByteArray bytes;
    QString why;
    // Once `why` is set or the transaction has failed, later pictures are neither encoded nor
    // staged; `bytes` is reused for each encoding.
    const auto stagePicture = [&](const QString& name, const QImage& picture) {
        if (files.ok() && why.isEmpty() && pictures::encodeBmp(picture, bytes, &why))
            files.stage(name, bytes);
    };
    stagePicture(layer.FichierCl, layer.Image);
    stagePicture(layer.FichierAt, layer.ImageAt);
    stagePicture(layer.FichierSv, layer.ImageSv);
    stagePicture(layer.FichierMasque, maskToPicture(layer.Masque));
    stagePicture(ptgmembers::composite(document.NomDocument), document.Composite);
    if (files.ok())
        files.stage(ptgmembers::preview(document.NomDocument), BitmapVersJpeg(document.Composite));
    // The encoding's reason wins over the transaction's when both exist.
    if (!why.isEmpty() || !files.ok() || !files.commit()) {
        layer = before;
        document.Composite = compositeBefore;
        document.Modifie = modifiedBefore;
        return fail(error, why.isEmpty() ? files.error() : why);
    }
    // Set only once the files are committed.
    document.Modifie = 1;
    return true;
}
