/*
 * Carries out the edit menu's commands on a document, each a free function that checks its guards,
 * asks or informs through the DialogService, then hands the work to the Document's own copy,
 * paste, cut and remove methods. Internal pastes read the environment's PressePapiersImages slots,
 * external ones take the picture that clipboardpictures reads from the system clipboard, and the
 * arms paste takes the environment's CopieArmes. Pictures from outside all go through
 * appendOutsidePicture, which forces append mode for one call. Pastes mark the document modified
 * only when a layer was added.
 */
#include "document/model/EditCommands.h"

#include "document/model/ClipboardPictures.h"
#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/model/LayerGroups.h"
#include "document/model/MemoryBudget.h"

#include "common/DialogService.h"
#include "pictures/Pixels.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace editcommands {
namespace {

using namespace documenttexts;

// Picks the text numbered n for the document's language; the French wording travels with the
// number to documenttexts::text.
QString text(const Document& doc, int n, const char16_t* french)
{
    return documenttexts::text(doc.environment().language, n, french);
}

// The background is never cut nor removed: says so by document kind.
bool refuseBackground(const Document& doc, DialogService& dialogs)
{
    // Any index but 0 passes, negative ones included, which is why every caller tests
    // ImageCourante < 0 before calling this.
    if (doc.ImageCourante != 0)
        return false;
    // EstEcu picks the shield wording over the background wording; either way the caller stops
    // once this returns true.
    dialogs.showMessage(doc.EstEcu ? text(doc, kShieldNotRemovable, u"L'image ECU ne peut être supprimée.")
                                   : text(doc, kBackgroundFixed, u"Le Fond ne peut être supprimé ou déplacé."),
                        DialogKind::Information);
    return true;
}

bool confirmed(const Document& doc, DialogService& dialogs, int n, const char16_t* french)
{
    // Only the Yes button counts as consent; any other answer returns false.
    return dialogs.ask(text(doc, n, french), DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
        == DialogButton::Yes;
}

// Appends a picture from outside (keyed on the transparent colour) on top,
// whatever the insertion mode says; the document is modified.
int appendOutsidePicture(Document& doc, const QImage& picture, QString* error)
{
    DocumentEnvironment& env = doc.environment();
    // The user's mode is saved and put back after the call, so the new layer lands on top for this
    // call alone.
    const int mode = env.ModeInsertion;
    env.ModeInsertion = DocumentEnvironment::kAppend;
    const int slot = doc.AjouterImage(picture, QImage(), nullptr, QStringLiteral("ex"), QString(), error);
    env.ModeInsertion = mode;
    // A negative slot is a refusal, and the document is then left unmarked.
    if (slot >= 0)
        doc.Modifie = 1;
    return slot;
}

// The current layer's group as indexes, in slot order.
QList<int> groupOf(const Document& doc)
{
    QList<int> out;
    // No current layer yields an empty group, which callers refuse like any group of fewer than
    // two.
    const Insv* current = doc.currentLayer();
    if (!current)
        return out;
    for (const QString& entry : layergroups::nonFreeLinks(*current)) {
        // toInt gives 0 for an entry that is not a number, and isLayerIndex then decides whether
        // that 0 is kept.
        const int index = entry.toInt();
        // Links read from a file may list a layer twice or one that is gone.
        if (doc.isLayerIndex(index) && !out.contains(index))
            out.append(index);
    }
    return out;
}

} // namespace

bool ED01_CouperInterne(Document* doc, DialogService& dialogs)
{
    // Order matters: the negative-index test runs before refuseBackground, so nothing is shown
    // when no layer is chosen.
    if (!doc || doc->ImageCourante < 0 || refuseBackground(*doc, dialogs) || !doc->currentLayer())
        return false;
    if (!confirmed(*doc, dialogs, kCutLayer, u"Couper l'image sélectionnée ?"))
        return false;
    // The copy is taken first, while ImageCourante still names the layer about to go.
    doc->CopierImage(0, doc->ImageCourante);
    return doc->CouperImageCourante();
}

void ED02_CopierInterne(Document* doc)
{
    // The background (index 0) and negative indexes are skipped silently, unlike the cut, which
    // shows a message.
    if (doc && doc->ImageCourante >= 1 && doc->currentLayer())
        doc->CopierImage(0, doc->ImageCourante);
}

int ED03_CollerInterne(Document* doc, QString* error)
{
    if (!doc)
        return -1;
    const TInsv& copied = doc->environment().PressePapiersImages;
    // Only slot 0 is checked, the one CollerImage is asked for below; it needs a name and a
    // non-null picture.
    if (copied.empty() || copied.front().Nom.isEmpty() || copied.front().Image.isNull()) {
        if (error)
            *error = text(*doc, kNoPictureCopied, u"Aucune image n'a été copiée : copiez d'abord une image.");
        return -1;
    }
    const int slot = doc->CollerImage(0, error);
    if (slot >= 0)
        doc->Modifie = 1;
    return slot;
}

bool ED04_Supprimer(Document* doc, DialogService& dialogs)
{
    if (!doc || doc->ImageCourante < 0 || refuseBackground(*doc, dialogs) || !doc->currentLayer())
        return false;
    if (!confirmed(*doc, dialogs, kRemoveLayer, u"Supprimer l'image sélectionnée ?"))
        return false;
    return doc->CouperImageCourante();
}

bool ED10_CouperExterne(Document* doc, DialogService& dialogs)
{
    // Only the null check is done here; everything else is left to SupprimerImageCourante.
    return doc && doc->SupprimerImageCourante(dialogs);
}

bool ED11_CopierExterne(Document* doc)
{
    // ImageCourante is tested before currentLayer, so the background never reaches the system
    // clipboard.
    const Insv* layer = doc && doc->ImageCourante >= 1 ? doc->currentLayer() : nullptr;
    return layer && clipboardpictures::putLayer(*layer);
}

int ED12_CollerExterne(Document* doc, QString* error)
{
    // qGuiApp is null when there is no QGuiApplication, and QGuiApplication::clipboard needs one.
    if (!doc || !qGuiApp)
        return -1;
    using clipboardpictures::Offer;
    const Offer offer = clipboardpictures::readOffer(QGuiApplication::clipboard()->mimeData(),
                                                     doc->environment().TeinteTransparente);
    QString why;
    switch (offer.status) {
    case Offer::Status::None:
        // The system's clipboard holds no picture (nothing, or a text).
        why = text(*doc, kNoPictureCopied, u"Aucune image n'a été copiée : copiez d'abord une image.");
        break;
    case Offer::Status::TooLarge:
        why = text(*doc, kClipboardTooLarge,
                   u"L'image du presse-papiers (%1 x %2 pixels) dépasse les limites : "
                   u"%3 pixels de côté et %4 millions de pixels au plus.")
                  .arg(offer.width)
                  .arg(offer.height)
                  .arg(pixels::kMaxSide)
                  .arg(pixels::kMaxPixels / 1000000);
        break;
    case Offer::Status::Unreadable:
        why = text(*doc, kClipboardUnreadable, u"L'image du presse-papiers est illisible : abîmée ou format incorrect.");
        break;
    case Offer::Status::Taken:
        // The new layer's pictures and mask must fit the document's budget.
        if (!memorybudget::fitsNewLayer(*doc, offer.width, offer.height))
            why = text(*doc, kClipboardNoMemory,
                       u"Mémoire insuffisante pour coller l'image du presse-papiers (%1 x %2 pixels).")
                      .arg(offer.width)
                      .arg(offer.height);
        break;
    }
    // A non-empty reason is the one failure path for all three refusals and the memory check; a
    // Taken picture that fits leaves it empty.
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return -1;
    }
    // Any depth: the layer is the system's 24-bit picture, its transparent part
    // the key colour, which the layer's mask leaves out.
    return appendOutsidePicture(*doc, offer.picture, error);
}

bool ED21_GroupeCopier(Document* doc, DialogService& dialogs)
{
    // currentLayer is not checked here: with no layer, groupOf returns an empty list and the size
    // test below refuses it.
    if (!doc || doc->ImageCourante < 1)
        return false;
    const QList<int> group = groupOf(*doc);
    if (group.size() < 2) {
        dialogs.showMessage(text(*doc, kTwoLayersLinked, u"Au moins deux images doivent être associées."),
                            DialogKind::Information);
        return false;
    }
    // The first copy into slot 0 leaves the clipboard one slot long: what an
    // earlier, larger group left there is never pasted with this one.
    for (int k = 0; k < group.size(); ++k)
        doc->CopierImage(k, group[k]);
    return true;
}

bool ED20_GroupeCouper(Document* doc, DialogService& dialogs)
{
    // The shield's picture or the background is no group's: it says so, as
    // the cut of one picture does.
    if (!doc || doc->ImageCourante < 0 || refuseBackground(*doc, dialogs) || !doc->currentLayer())
        return false;
    // The group is read again after the copy; nothing changes the layers in between.
    if (groupOf(*doc).size() < 2) {
        dialogs.showMessage(text(*doc, kTwoLayersLinked, u"Au moins deux images doivent être associées."),
                            DialogKind::Information);
        return false;
    }
    if (!confirmed(*doc, dialogs, kRemoveGroup, u"Supprimer toutes les images associées ?"))
        return false;
    // Its own guards were already passed above, so its result is not needed.
    ED21_GroupeCopier(doc, dialogs);
    QList<int> group = groupOf(*doc);
    // Sorted ascending and listed as decimal strings for SupprimerImages.
    std::sort(group.begin(), group.end());
    QStringList listed;
    for (const int index : group)
        listed << QString::number(index);
    doc->SupprimerImages(listed);
    doc->Modifie = 1;
    return true;
}

int ED22_GroupeColler(Document* doc, QString* error)
{
    if (!doc)
        return 0;
    // Every slot counts, so a single-layer internal copy (slot 0 alone) is refused here.
    const int slotCount = int(doc->environment().PressePapiersImages.size());
    // A group is two pictures at least; fewer copied is no group to paste.
    if (slotCount < 2) {
        if (error)
            *error = text(*doc, kNoGroupCopied, u"Aucun groupe d'images n'a été copié : copiez d'abord un groupe.");
        return 0;
    }
    const int before = doc->ImageCourante;
    int pasted = 0;
    for (int k = 0; k < slotCount; ++k) {
        // A fresh reason for each slot: only the first failure's text reaches `error`, and the
        // loop goes on after a failed slot, so a group may be pasted in part.
        QString why;
        if (doc->CollerImage(k, &why) >= 0)
            ++pasted;
        if (!why.isEmpty() && error && error->isEmpty())
            *error = why;
    }
    // A current index that was negative or is no longer a layer leaves the selection as
    // CollerImage left it.
    if (doc->isLayerIndex(before)) {
        doc->setCurrentLayer(before);
        for (Insv& layer : doc->Images)
            layer.Selection = 0;
        Insv* current = doc->currentLayer();
        current->Selection = 1;
        current->Visible = 1;
    }
    if (pasted > 0)
        doc->Modifie = 1;
    return pasted;
}

bool ED31_CopierArmes(Document* doc, DialogService& dialogs)
{
    if (!doc)
        return false;
    DocumentEnvironment& env = doc->environment();
    // A zero side is written back, so the document's size becomes the remembered copy size for
    // later copies.
    if (env.LargeurCopieArmes == 0)
        env.LargeurCopieArmes = doc->Largeur;
    if (env.HauteurCopieArmes == 0)
        env.HauteurCopieArmes = doc->Hauteur;
    const int width = env.LargeurCopieArmes;
    const int height = env.HauteurCopieArmes;
    // Negative sides end here silently; only a positive size the pictures library refuses gets
    // text 161.
    if (width < 1 || height < 1)
        return false;
    if (!pixels::isAcceptableSize(width, height)) {
        dialogs.showMessage(text(*doc, kInputError, u"Erreur de saisie."), DialogKind::Warning);
        return false;
    }
    doc->RendreComposite(2);
    const QImage copy = pixels::scaledNearest(doc->Composite, QSize(width, height));
    // A null scaled picture leaves the earlier CopieArmes in place.
    if (copy.isNull())
        return false;
    env.CopieArmes = copy;
    return true;
}

int ED32_CollerArmes(Document* doc, QString* error)
{
    if (!doc)
        return -1;
    // A width of 0 or less is taken to mean no arms were copied.
    if (doc->environment().CopieArmes.width() <= 0) {
        if (error)
            *error = text(*doc, kNoArmsCopied, u"Les armes n'ont pas été copiées : copiez-les d'abord.");
        return -1;
    }
    return appendOutsidePicture(*doc, doc->environment().CopieArmes, error);
}

} // namespace editcommands
