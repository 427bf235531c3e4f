/*
 * Removes layers above the background: their work files, their records in Images, and the
 * associations the remaining layers keep to them. layerIndexes first turns lists of indexes, given
 * as decimal texts, into valid layers, sorted and without repeats, and these are walked from the
 * highest down. RetirerEnregistrements drops records only, and RetirerImages also deletes files.
 * SupprimerImages and the current-layer functions also write the descriptor, signal layersChanged
 * and mark the document modified. SupprimerImageCourante first copies the layer to the clipboard
 * and asks the user.
 */
#include "document/model/Document.h"

#include "document/model/ClipboardPictures.h"
#include "document/model/DocumentTexts.h"

#include "common/DialogService.h"
#include "text/Names.h"
#include "text/Numbers.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

// The layer indexes of a list of decimal texts, increasing and without repeats;
// entries that are not layers above the background are dropped (the background
// is never removed).
std::vector<int> layerIndexes(const QStringList& texts, int last)
{
    std::vector<int> out;
    for (const QString& text : texts) {
        int index = 0;
        // A text that does not parse is dropped, as are 0 and indexes past last: {"3", "1", "3",
        // "0", "x"} with last 4 gives 1 and 3.
        if (numbers::parseInt(text, index) && index >= 1 && index <= last)
            out.push_back(index);
    }
    // std::unique only drops adjacent repeats, so the sort must come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

void Document::removeRecord(int index)
{
    // No bounds check here: callers pass an index already checked against 1..DerniereImage().
    Images.erase(Images.begin() + index);
    // Every association follows the renumbering; those with the removed layer go.
    for (Insv& layer : Images)
        Insv::renumberLinksAfterRemoval(layer.Liens, index);
}

void Document::SupprimerFichiersImage(int n) const
{
    // Without a work folder there is no path to build, so nothing is deleted.
    if (!isLayerIndex(n) || DossierTravail.isEmpty())
        return;
    const Insv& layer = Images[std::size_t(n)];
    // An empty name is a file the layer lacks; a failed remove is not reported.
    for (const QString& name : {layer.FichierCl, layer.FichierSv, layer.FichierAt, layer.FichierMasque})
        if (!name.isEmpty())
            QFile::remove(joinPath(DossierTravail, name));
}

void Document::RetirerImages(const QStringList& indexes)
{
    const std::vector<int> list = layerIndexes(indexes, DerniereImage());
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        SupprimerFichiersImage(*it);
    RetirerEnregistrements(indexes);
}

void Document::RetirerEnregistrements(const QStringList& indexes)
{
    const std::vector<int> list = layerIndexes(indexes, DerniereImage());
    // Highest first, so each removal leaves the lower indexes still to come in place: removing 1
    // and then 3 would take the layer that stood at 4.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        removeRecord(*it);
    // The background becomes current, or -1 when no record is left.
    setCurrentLayer(Images.empty() ? -1 : 0);
}

void Document::SupprimerImages(const QStringList& indexes)
{
    const std::vector<int> list = layerIndexes(indexes, DerniereImage());
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        SupprimerFichiersImage(*it);
    RetirerImages(indexes);
    EcrireDescripteur();
    if (events.layersChanged)
        events.layersChanged();
    Modifie = 1;
}

bool Document::RetirerImageCourante()
{
    const int c = ImageCourante;
    // Refuses the background (0), no current layer (-1) and an index past the last.
    if (c <= 0 || c > DerniereImage())
        return false;
    removeRecord(c);
    // The nearest visible layer below, else the lowest visible one, else the
    // background.
    int next = -1;
    // After the removal, c - 1 is the layer just below the removed one: with layers 0..4 and 3
    // removed, 2, 1 and 0 are tried, then 0 upward, which reaches the old layer 4, now at 3.
    for (int i = c - 1; i >= 0 && next < 0; --i)
        if (Images[std::size_t(i)].Visible)
            next = i;
    for (int i = 0; i <= DerniereImage() && next < 0; ++i)
        if (Images[std::size_t(i)].Visible)
            next = i;
    setCurrentLayer(next < 0 ? 0 : next);
    return true;
}

bool Document::CouperImageCourante()
{
    // Checked before any file is deleted, so an invalid current layer loses nothing.
    if (ImageCourante <= 0 || ImageCourante > DerniereImage())
        return false;
    // Files before the record: SupprimerFichiersImage takes the file names from the record at that
    // index.
    SupprimerFichiersImage(ImageCourante);
    RetirerImageCourante();
    EcrireDescripteur();
    if (events.layersChanged)
        events.layersChanged();
    Modifie = 1;
    return true;
}

bool Document::SupprimerImageCourante(DialogService& dialogs)
{
    // The current picture goes to the system clipboard first, whatever follows:
    // a picture removed by mistake can be pasted back from there.
    if (const Insv* layer = currentLayer())
        clipboardpictures::putLayer(*layer);
    const LanguageState* language = m_env.language;
    if (ImageCourante == 0) {
        const QString message = EstEcu
            ? documenttexts::text(language, documenttexts::kShieldNotRemovable,
                                  u"L'image ECU ne peut être supprimée.")
            : documenttexts::text(language, documenttexts::kBackgroundFixed,
                                  u"Le Fond ne peut être supprimé ou déplacé.");
        dialogs.showMessage(message, DialogKind::Information);
        return false;
    }
    if (!isLayerIndex(ImageCourante))
        return false;
    const QString question =
        documenttexts::text(language, documenttexts::kRemoveLayer, u"Supprimer l'image sélectionnée ?");
    // Anything but Yes cancels; the clipboard already holds the picture either way.
    if (dialogs.ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return false;
    return CouperImageCourante();
}
