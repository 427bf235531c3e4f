// The layer panel's commands on the current layer as a whole: new field, uniform
// colouring, import, save and print of the layer, plane order, reframing, and the
// trace colour and width of a vector layer.

#include "document/layerpanel/LayerPanel.h"

#include "document/layerpanel/ColouringGroup.h"
#include "document/model/CompositionSnapshots.h"
#include "document/model/Document.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/model/FieldLayers.h"
#include "document/model/LayerGroups.h"
#include "document/layerpanel/LayerPanelHost.h"
#include "document/layerpanel/LayerPanelTexts.h"
#include "document/window/TFD.h"
#include "document/layerpanel/TraceColour.h"
#include "document/model/VectorLayers.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "pictures/PictureLoader.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/RadioGroup.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QSignalBlocker>

namespace {
using namespace layerpaneltexts;

// Operation codes of the file panel.
constexpr FileOperation kImportPicture = FileOperation::InsertPicture;
// Import, save and print each name the mode the file panel opens in; prepareOutput and
// IM02_ImporterPlanche pass these to ConfigurerGestion.
constexpr FileOperation kSaveLayer = FileOperation::SaveLayer;
constexpr FileOperation kPrintLayer = FileOperation::PrintLayer;
// All three 8-bit channels at 255 (0xFFFFFF), the fill of every new field made by IM00_NouvImage.
constexpr ColorRef kWhite = 16777215;

} // namespace

// ---- new field, memory picture -----------------------------------------------------

void LayerPanel::IM00_NouvImage()
{
    TFD* w = m_commands.documentForCommand();
    if (!w)
        return;
    const DocumentControls& controls = m_commands.controls();
    // When the document controls lack the height or width spinner, the new field falls back to
    // 1100 by 860.
    const int height = controls.upedH ? controls.upedH->position() : 1100;
    const int width = controls.upedL ? controls.upedL->position() : 860;
    // The radio index becomes the opacity: "Transparente" (0) gives 0, "Opaque" (1) gives 100, and
    // no selection (-1) is clamped to 0.
    const int opacity = std::max(0, tsxc_rgDN->itemIndex()) * 100;
    QString why;
    const int slot = AjouterChamp(w->document(), kWhite, opacity, height, width, &why);
    // A reason is shown whenever AjouterChamp gives one, whether or not a slot was made, so a
    // warning can come with a new field.
    if (!why.isEmpty())
        m_commands.mainEnvironment().dialogs().showMessage(why, DialogKind::Warning);
    // A negative slot means no field was added, so the rows are left as they were.
    if (slot >= 0)
        AfficherImagesDocument();
}

void LayerPanel::InsererImageMemoire(const QImage& first, const QImage& second)
{
    TFD* w = window();
    // A null first picture has width 0, so the second picture is taken instead.
    const QImage& picture = first.width() >= 1 ? first : second;
    if (!w || picture.isNull())
        return;
    Document& doc = w->document();
    DocumentEnvironment& env = doc.environment();
    // The user's insertion mode is saved, forced to append so the picture lands as the top layer,
    // and put back right after AjouterImage, before any early return.
    const int mode = env.ModeInsertion;
    env.ModeInsertion = DocumentEnvironment::kAppend;
    QString why;
    const int slot = doc.AjouterImage(picture, QImage(), nullptr, QStringLiteral("ex"), QString(), &why);
    env.ModeInsertion = mode;
    if (!why.isEmpty())
        m_commands.mainEnvironment().dialogs().showMessage(why, DialogKind::Warning);
    if (slot < 0)
        return;
    AfficherImagesDocument();
    // The document is marked changed only once a layer was actually added and the rows rebuilt.
    doc.Modifie = 1;
}

// ---- uniform colouring ---------------------------------------------------------------

void LayerPanel::IM00_PaletteOK()
{
    TFD* w = m_commands.documentForCommand();
    if (!w)
        return;
    Document& doc = w->document();
    if (doc.ImageCourante < 0)
        return;
    DialogService& dialogs = m_commands.mainEnvironment().dialogs();
    // Layer 0 is the background, which the uniform colouring refuses with a message.
    if (doc.ImageCourante == 0) {
        message(kShieldNotColoured);
        return;
    }

    // The current layer and its group: the pictures the tincture cannot
    // change and the drawings are left as they were; with nothing left to
    // colour, a message names them and that is all the command does.
    ListeTravail = layergroups::nonFreeLinks(*doc.currentLayer());
    const ColouringGroup group = sortColouringGroup(doc, ListeTravail, colouringColours);
    const auto textOf = [this](int entry) { return text(entry); };
    if (group.pictures.isEmpty()) {
        // With no reason text the command ends silently.
        const QString why = leftAsTheyWere(doc, group.unchanged, group.drawings, textOf);
        if (!why.isEmpty())
            dialogs.showMessage(why, DialogKind::Information);
        return;
    }

    // A palette without its tinctures leaves none to choose.
    const int tincture = tsxh_cbMotif->currentIndex();
    // The default host gives no tincture files, so until the window gives its own host every index
    // fails here and the message names the current layer.
    const QStringList tinctureFiles = host().tinctureFiles();
    // A combo index of 3 against two tincture files, or no selection (-1), ends here.
    if (tincture < 0 || tincture >= tinctureFiles.size()) {
        dialogs.showMessage(text(kNoTincture).arg(doc.currentLayer()->Nom), DialogKind::Information);
        return;
    }
    // The notice shows until its box is ticked; the tick is kept even when the user cancels.
    if (!noticeColouringOff) {
        bool off = noticeColouringOff;
        const DialogButton answer = dialogs.askWithCheckBox(text(kColourEvenly), text(kDoNotShowAgain), off,
                                                            DialogKind::Confirmation,
                                                            DialogButton::Ok | DialogButton::Cancel);
        noticeColouringOff = off;
        if (answer != DialogButton::Ok)
            return;
    }
    // Only asked when the group holds drawings; any answer but Yes stops before anything is
    // loaded.
    if (!group.drawings.isEmpty() && dialogs.ask(text(kVtgNotColoured), DialogKind::Confirmation,
                                                 DialogButton::Yes | DialogButton::Cancel) != DialogButton::Yes)
        return;

    const pictures::LoadResult loaded = ChargerImage(tinctureFiles.at(tincture), false);
    if (!loaded.ok()) {
        dialogs.showMessage(loaded.reason, DialogKind::Warning);
        return;
    }
    {
        WaitCursor wait;
        QString why;
        // The document as it was stays a composition to go back to.
        if (!snapshots::memoriseUnsaved(doc, &why)) {
            dialogs.showMessage(why, DialogKind::Warning);
            return;
        }
        // A picture that fails to be tiled gives its own message, and the loop goes on with the
        // rest of the group.
        for (const int i : group.pictures)
            if (!PaverImage(doc, i, loaded.image, colouringColours, &why))
                dialogs.showMessage(text(kCannotWriteFile) + why, DialogKind::Warning);
        // The redraw and the changed mark follow even when some pictures failed.
        w->redraw();
        doc.Modifie = 1;
    }
    // The pictures of the group left as they were, named once the others are
    // coloured (the question above said the drawings are left).
    if (!group.unchanged.isEmpty())
        dialogs.showMessage(leftAsTheyWere(doc, group.unchanged, {}, textOf), DialogKind::Information);
}

// ---- import, save and print of the layer ---------------------------------------------

void LayerPanel::IM02_ImporterPlanche()
{
    if (!m_commands.documentForCommand())
        return;
    // The file panel adds the file chosen (DocumentCommands::InsererImageFichier).
    m_commands.mainEnvironment().ConfigurerGestion(kImportPicture);
}

void LayerPanel::prepareOutput(FileOperation operation, const QString& baseName)
{
    Document* doc = document();
    const Insv* layer = doc ? doc->currentLayer() : nullptr;
    if (!layer)
        return;
    // The host prepares the layer's picture and mask before the file panel switches mode; with the
    // default host nothing is prepared but the panel still opens.
    host().PreparerSortie(baseName, layer->Image, layer->Masque);
    m_commands.mainEnvironment().ConfigurerGestion(operation);
}

void LayerPanel::IM03_Enregistrer()
{
    const TFD* w = m_commands.documentForCommand();
    // The save proposes the current layer's name; the print below proposes the document's name.
    if (const Document* doc = w ? &w->document() : nullptr; doc && doc->currentLayer())
        prepareOutput(kSaveLayer, doc->currentLayer()->Nom);
}

void LayerPanel::IM10_ImpressionISel()
{
    if (const TFD* w = m_commands.documentForCommand())
        prepareOutput(kPrintLayer, w->document().NomDocument);
}

// ---- plane order ----------------------------------------------------------------------

void LayerPanel::planeMove(int step)
{
    TFD* w = m_commands.documentForCommand();
    const Document* doc = w ? &w->document() : nullptr;
    const Insv* current = doc ? doc->currentLayer() : nullptr;
    if (!current)
        return;
    // A layer in a group keeps its plane; only an isolated layer is moved.
    if (!layergroups::EstIsolee(*current)) {
        message(kGroupedFixed);
        return;
    }
    // Higher indices lie in front: with DerniereImage 5, layer 5 moving +1 gives 6 and "already in
    // front"; layer 1 moving -1 gives 0 and "already above the background".
    const int target = doc->ImageCourante + step;
    // The background is never exchanged; a layer that can go no further says so.
    if (doc->ImageCourante <= 0)
        message(kShieldKeepsItsPlane);
    else if (target > doc->DerniereImage())
        message(kAlreadyInFront);
    else if (target <= 0)
        message(kAlreadyAboveShield);
    else
        w->ChangerPlan(target);
}

void LayerPanel::IM06_PlanAvant() { planeMove(1); }

void LayerPanel::IM07_PlanArriere() { planeMove(-1); }

// ---- reframing --------------------------------------------------------------------------

void LayerPanel::IM08_RecadrageAuto()
{
    const TFD* w = m_commands.documentForCommand();
    const Document* doc = w ? &w->document() : nullptr;
    // No current layer (index below 0) means nothing to reframe.
    if (!doc || doc->ImageCourante < 0)
        return;
    if (doc->ImageCourante == 0) {
        message(kShieldNotReframed);
        return;
    }
    // Vector layers are refused here, after the background check; IM09 checks them in the other
    // order.
    if (doc->currentLayer()->isVector()) {
        message(kNotForVtg);
        return;
    }
    host().RecadrageAuto();
}

void LayerPanel::IM09_RecadrageParametre()
{
    const TFD* w = m_commands.documentForCommand();
    const Document* doc = w ? &w->document() : nullptr;
    const Insv* current = doc ? doc->currentLayer() : nullptr;
    if (!current)
        return;
    // Checked before the background, so a vector layer at index 0 gets the vector message.
    if (current->isVector()) {
        message(kNotForVtg);
        return;
    }
    if (doc->ImageCourante == 0) {
        message(kShieldNotReframed);
        return;
    }
    host().RecadrageParametre(text(kReframingTitle));
}

// ---- traces of a vector layer ---------------------------------------------------------------

icVTG* LayerPanel::boundDrawing() const
{
    Document* doc = document();
    Insv* layer = doc ? doc->currentLayer() : nullptr;
    // A drawing is given only when the current layer is vector and the bound row still exists
    // (QPointer is null once the row is deleted) and shows that same layer.
    if (!layer || !layer->isVector() || !m_boundRow || m_boundRow->identifier() != doc->ImageCourante)
        return nullptr;
    // The layer's first drawing is the one the swatch and width act on.
    return &layer->Dessin.front();
}

void LayerPanel::renderBoundDrawing()
{
    TFD* w = window();
    WaitCursor wait;
    QString why;
    // A failed render with no reason stays silent.
    if (!m_commands.vectorLayers().RendreImageVtg(&w->document(), &why) && !why.isEmpty())
        m_commands.mainEnvironment().dialogs().showMessage(why, DialogKind::Warning);
    // The background widget is repainted after the layer picture is rendered again.
    w->ImFond->update();
}

void LayerPanel::E_ModCoulTrace()
{
    icVTG* drawing = boundDrawing();
    if (!drawing)
        return;
    // The colour dialog opens on the swatch's current colour.
    ColorRef colour = m_boundRow->svCALQ->brushColour();
    bool chosen = false;
    {
        // No document window activation runs while the dialog is up.
        const QSignalBlocker quiet(m_commands.area());
        chosen = m_commands.mainEnvironment().dialogs().chooseColour(colour);
    }
    if (!chosen)
        return;
    // The chosen colour passes through couleurTraceSure before the swatch and the drawing take it,
    // so both hold the same value.
    colour = couleurTraceSure(colour);
    m_boundRow->svCALQ->setBrushColour(colour);
    drawing->CoulVue = colour;
    renderBoundDrawing();
}

// The width is stored as given and the layer rendered again; with no bound drawing nothing
// changes.
void LayerPanel::E_ModEpaisTrace(int width)
{
    if (icVTG* drawing = boundDrawing()) {
        drawing->Epaisseur = width;
        renderBoundDrawing();
    }
}
