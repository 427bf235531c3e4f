/*
 * Copies layers into numbered clipboard slots kept in the document environment, and pastes a slot
 * back as a new top layer. Copying stores a full layer value, taking the sv and at pictures
 * through pictureOrFile and the drawing through CopierVtg. Pasting gives the layer a fresh unique
 * name and work files, writes every picture and the mask, and keeps the source position. If memory
 * runs out, the partly pasted layer is removed with its files.
 */
#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/model/StoredPictures.h"

#include "text/Names.h"
#include "pictures/PictureLoader.h"

#include <algorithm>
#include <new>

namespace {

// The clipboard has a slot per copy command; far more would only be a mistake.
constexpr int kMaxClipboardSlots = 1000;

} // namespace

void Document::CopierImage(int k, int n)
{
    // Slot numbers run from 0 to 999, and the layer must exist. Anything else does nothing.
    if (k < 0 || k >= kMaxClipboardSlots || !isLayerIndex(n))
        return;
    TInsv& clipboard = m_env.PressePapiersImages;
    // The clipboard is sized to exactly k + 1 slots. Copying to slot 2 when 5 slots exist drops
    // slots 3 and 4.
    clipboard.resize(std::size_t(k) + 1);
    const Insv& layer = Images[std::size_t(n)];
    // A layer is a value: pictures are copied on write, the mask and the drawing
    // are copied outright.
    Insv slot = layer;
    slot.ImageSv = pictureOrFile(layer.ImageSv, DossierTravail, layer.FichierSv);
    slot.ImageAt = pictureOrFile(layer.ImageAt, DossierTravail, layer.FichierAt);
    slot.Dessin = CopierVtg(layer.Dessin);
    clipboard[std::size_t(k)] = std::move(slot);
}

int Document::CollerImage(int k, QString* error)
{
    const TInsv& clipboard = m_env.PressePapiersImages;
    // An out-of-range slot gives -1 without touching the error string.
    if (k < 0 || std::size_t(k) >= clipboard.size())
        return -1;
    const Insv source = clipboard[std::size_t(k)];
    // Slots never filled (left by the resize in CopierImage) have no name and no picture, so
    // pasting them gives -1.
    if (source.Nom.isEmpty() || source.Image.isNull())
        return -1;

    const int before = ImageCourante;
    // With false, a paste always appends; it never replaces the background.
    const int slot = placeForNewLayer(false);
    QString first;
    try {
        Insv& layer = Images[std::size_t(slot)];
        // The copy word is appended and the name made unique: "sky" becomes "sky copie", then "sky
        // copie (1)" on the next paste.
        layer.Nom = NomCalqueUnique(Images, source.Nom + u' ' + documenttexts::text(m_env.language, commontexts::kCopyWord, u"copie"), slot);
        nameWorkFiles(layer, NomDocument);
        layer.Genre = source.Genre;
        layer.X = source.X;
        layer.Y = source.Y;

        QString why;
        const auto note = [&](bool ok) {
            if (!ok && first.isEmpty())
                first = why;
        };
        layer.Image = source.Image;
        note(writeWorkPicture(layer.FichierCl, layer.Image, &why));
        // A missing sv or at picture falls back to the main picture.
        layer.ImageSv = source.ImageSv.isNull() ? source.Image : source.ImageSv;
        note(writeWorkPicture(layer.FichierSv, layer.ImageSv, &why));
        layer.ImageAt = source.ImageAt.isNull() ? source.Image : source.ImageAt;
        note(writeWorkPicture(layer.FichierAt, layer.ImageAt, &why));
        layer.Liens = Insv::freeLinks(slot);
        layer.Masque = source.Masque;
        // A mask whose size does not match the picture is replaced by a fully opaque one.
        if (layer.Masque.width() != layer.width() || layer.Masque.height() != layer.height())
            layer.Masque = Trans(layer.width(), layer.height(), 100);
        note(EnregistrerMasque(layer.height(), layer.width(), slot, &why));
        layer.Dessin = CopierVtg(source.Dessin);
        layer.Visible = 1;
        setCurrentLayer(slot);
    } catch (const std::bad_alloc&) {
        // The layer begun goes with whatever files it has; the others stay.
        SupprimerFichiersImage(slot);
        removeRecord(slot);
        setCurrentLayer(std::min(before, DerniereImage()));
        if (error)
            *error = QStringLiteral("not enough memory");
        return -1;
    }
    // The error receives the first failed write, or an empty string. The slot is returned even
    // when a write failed.
    if (error)
        *error = first;
    return slot;
}
