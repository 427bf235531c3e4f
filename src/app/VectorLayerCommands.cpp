#include "VectorLayerCommands.h"

#include "AppTexts.h"
#include "ModuleSwitch.h"

#include "catalogues/DrawingsCatalogue.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "document/model/DocumentTexts.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/TFD.h"
#include "document/model/CompositionSnapshots.h"
#include "document/model/VectorLayers.h"
#include "records/ElementList.h"
#include "language/Translation.h"
#include "pictures/Pixels.h"
#include "text/NumbersInline.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"
#include "vector/model/DrawingFiles.h"
#include "vector/model/EditorZoom.h"
#include "vector/model/InkExtent.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/EditorHost.h"
#include "vector/page/EditorToolbox.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/model/VtgText.h"
#include "widgets/UpDown.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOnlyVectorLayers = 363;  // "La Pixellisation n'est applicable qu'aux images au format VTG."
constexpr int kPixeliseQuestion = 331;  // "La Pixellisation supprime le caractère vtg de l'image. Continuer ?"
constexpr int kPixeliseMenu = 1066;
constexpr int kFullFieldMenu = 1067;
constexpr int kEditCurvesMenu = 1068;
constexpr int kFullFieldName = 1214; // "Champ plein": the full field's layer
// The pixels left free about a layer's drawing fitted to the editor's canvas.
constexpr int kFitMargin = 10;

const QString kFullField = QStringLiteral(":/tables/ChampPlein");
const QString kSeparator = QString::fromUtf16(kDrawingsFieldSeparator);

template <typename F, typename... A>
void call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

} // namespace

VectorLayerCommands::VectorLayerCommands(MainEnvironment& env, DocumentCommands& documents, VectorEditorArea& editor,
                                         ModuleSwitch& modules, QObject* parent)
    : QObject(parent), m_env(env), m_documents(documents), m_editor(editor), m_modules(modules)
{
}

void VectorLayerCommands::addMenuItems(QMenu* menu)
{
    const auto item = [&](QAction*& action, const char* name, int text, void (VectorLayerCommands::*handler)()) {
        action = new QAction(menu);
        translation::setNameAndTag(action, QLatin1String(name), text);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    item(mnVT10, "mnVT10", kFullFieldMenu, &VectorLayerCommands::E_ChampVTG);
    item(mnTC07, "mnTC07", kPixeliseMenu, &VectorLayerCommands::E_Pixelliser);
    item(mnTC08, "mnTC08", kEditCurvesMenu, &VectorLayerCommands::E_TC08_ModifierVtg);
}

void VectorLayerCommands::message(const QString& text) const
{
    m_env.dialogs().showMessage(text, DialogKind::Warning);
}

// ---- adding drawings ----------------------------------------------------------

QStringList VectorLayerCommands::builtInEntries(const QStringList& catalogueLines)
{
    QStringList entries;
    for (const QString& line : catalogueLines) {
        const QStringList fields = drawingsCatalogueFields(line);
        if (fields.size() == 4)
            entries.append(fields.at(2) + kSeparator + fields.at(3));
    }
    return entries;
}

void VectorLayerCommands::E_ChampVTG()
{
    if (!m_documents.documentForCommand())
        return;
    QStringList stored;
    if (!textfile::readLines(kFullField, stored) || stored.isEmpty())
        return;
    addBuiltIn(DecoderTexte(stored.front()), m_env.context().text(kFullFieldName));
}

void VectorLayerCommands::E_VtgIntAjout(const QString& plainText, const QString& name)
{
    if (plainText.isEmpty())
        return;
    // The drawing editor in front takes the drawing into its own; the
    // document behind it is not what the user works on. Under the file panel
    // it cannot yet.
    if (m_env.context().flags.ModeVectoriel) {
        if (m_env.filePanelShown())
            m_env.dialogs().showMessage(m_env.context().text(apptexts::kFilePanelOverEditor), DialogKind::Information);
        else
            m_editor.boards().ajouterDessin(plainText, name, name);
        return;
    }
    if (!m_documents.DocumentActif())
        return;
    addBuiltIn(plainText, name);
}

namespace {

// The view's centre, from the display picture, in document units.
QPointF viewCentre(const Document& doc)
{
    const QSize shown = doc.Fond.isNull() ? QSize(doc.Largeur, doc.Hauteur) : doc.Fond.size();
    return {shown.width() / 2.0, shown.height() / 2.0};
}

} // namespace

void VectorLayerCommands::addBuiltIn(const QString& plainText, const QString& name)
{
    TFD* window = m_documents.DocumentActif();
    QString error;
    int index = -1;
    {
        WaitCursor busy;
        index = m_documents.vectorLayers().AjouterDessinInterne(window->document(), plainText, name,
                                                               viewCentre(window->document()), &error);
    }
    showAdded(window, index, error);
}

bool VectorLayerCommands::AjouterImageVtg()
{
    TFD* window = m_documents.DocumentActif();
    if (!window)
        return false;
    QString error;
    // A drawing never saved names its layer as its first save would.
    QString path = m_editor.state().NomDessinVtg;
    if (path.isEmpty() || dessinSansNom(path))
        path = m_editor.files().nomPropose() + QStringLiteral(".vtg");
    const int index =
        m_documents.vectorLayers().AjouterImageVtg(window->document(), viewCentre(window->document()), path, &error);
    return showAdded(window, index, error);
}

bool VectorLayerCommands::showAdded(TFD* window, int index, const QString& error)
{
    if (index < 0) {
        message(error);
        return false;
    }
    window->document().RecomposerImages(true);
    m_documents.host().AfficherImagesDocument();
    // A drawing added from the side board while the file panel is in front
    // leaves the menus to the panel.
    if (!m_env.filePanelShown())
        m_env.ActiverMenus(true);
    window->redraw();
    return true;
}

// ---- pixelising -----------------------------------------------------------------

void VectorLayerCommands::E_Pixelliser()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    Document& doc = window->document();
    DialogService& dialogs = m_env.dialogs();
    const AppContext& ctx = m_env.context();
    if (doc.ImageCourante < 1) {
        dialogs.showMessage(ctx.text(documenttexts::kShieldNotMerged), DialogKind::Warning);
        return;
    }
    Insv* layer = doc.currentLayer();
    if (!layer || !layer->isVector()) {
        dialogs.showMessage(ctx.text(kOnlyVectorLayers), DialogKind::Warning);
        return;
    }
    if (dialogs.ask(ctx.text(kPixeliseQuestion), DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel)
        != DialogButton::Yes)
        return;
    layer->Dessin.clear();
    doc.Modifie = 1;
    m_documents.host().AfficherImagesDocument();
}

// ---- the editor on a document ---------------------------------------------------

void VectorLayerCommands::E_TC08_ModifierVtg()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    const Document& doc = window->document();
    const Insv* layer = doc.currentLayer();
    if (doc.ImageCourante < 1 || !layer || !layer->isVector()) {
        m_env.dialogs().showMessage(m_env.context().text(documenttexts::kVtgLayerNeeded), DialogKind::Information);
        return;
    }
    // The editor's mode string is the letter of the menu groups it works under:
    // "u", it works on a layer of a document.
    m_env.context().flags.GroupeMenus = QStringLiteral("u");
    m_edited.reset();
    EditerDessinCalque(layer->Dessin);
    const VectorEditorState& state = m_editor.state();
    if (!state.DessinVtg.empty() && !state.DessinVtg.front().Traces.empty())
        m_edited = EditedLayer{window, doc.NomDocument, layer->Nom, m_editor.numeroDessin(),
                               PointS{state.CentreImageX, state.CentreImageY}};
}

void VectorLayerCommands::openEditorForDocument()
{
    // The editor is the page again: a file panel's cancel comes back to it,
    // whatever command brought the document page back before.
    m_editor.files().retourDessin = false;
    VectorEditorState& state = m_editor.state();
    state.CalculerCentre(state.BmpTravailVtg.size(), m_editor.centrageOrigine);
    // The work panel comes forward with the editor's page: the canvas then has
    // its laid-out size when the new drawing and its centre are made from it.
    VectorEditorPage* page = m_editor.editorPage();
    page->p30_Vgts1->hide();
    page->p00_VtgsG->show();
    m_editor.showForDocument();
}

void VectorLayerCommands::showEditorMenusAndZoom()
{
    m_modules.AfficherGroupeMenu(QStringLiteral("u"));
    m_editor.editorPage()->updZv->setPosition(numbers::roundToInt(m_editor.state().ZoomVtg * 100.0));
}

void VectorLayerCommands::fitDrawingToCanvas()
{
    const VectorEditorState& state = m_editor.state();
    if (state.DessinVtg.empty())
        return;
    const DrawnExtent extent = drawnExtent(state.DessinVtg.front().Traces);
    if (extent.empty)
        return;
    // The zoom keeps the view's centre in place, where the drawing's origin was read.
    const double halfWidth = std::max(std::abs(extent.left - state.CentreVtgX), std::abs(extent.right - state.CentreVtgX));
    const double halfHeight = std::max(std::abs(extent.top - state.CentreVtgY), std::abs(extent.bottom - state.CentreVtgY));
    const int percent = editorzoom::zoomQuiContient(halfWidth, halfHeight, state.BmpTravailVtg.size(), kFitMargin);
    m_editor.editorPage()->updZv->setPosition(percent);
}

void VectorLayerCommands::EditerDessinCalque(const EqVTG& drawing)
{
    if (drawing.empty())
        return;
    VectorEditorState& state = m_editor.state();
    // The editor gets the text of a copy: nothing it does reaches the layer.
    icVTG record = drawing.front();
    QString text;
    QString why;
    if (!state.V_EcrireEnregVtg(record, text, &why)) {
        message(m_env.context().text(apptexts::kCannotOpen) + record.Chaines[0] + u'\n' + why);
        return;
    }
    openEditorForDocument();
    state.DessinVtg.clear();
    if (m_editor.boards().vignettes.isEmpty())
        m_editor.boards().V_AfficherVignettes(builtInEntries(m_env.context().lists.ListeDessins));
    m_editor.V_NouveauDessin();
    showEditorMenusAndZoom();
    state.V_LireVtg(text, true);
    state.DessinImporte = CopierVtg(state.EqVtgLu);
    // Nothing is selected: a click on a trace selects that trace alone.
    m_editor.V_FusionnerDessin(false, true, true);
    m_editor.V_EffacerTravail();
    if (!state.DessinImporte.empty())
        m_editor.showHeaderSettings(state.DessinImporte.front(), true);
    m_editor.host().showEditorPage();
    fitDrawingToCanvas();
    // The keys go to the canvas, where the editor's shortcuts act.
    m_editor.editorPage()->imDV->setFocus();
    state.ModeRedessin = 0;
    m_editor.V_DemarrerHistorique();
    m_editor.V_EnregEtape(0, false);
    // The gesture in progress ends as the editor's own double click ends it.
    m_editor.tools().V_IMDV_DblClic();
}

// ---- the editor's drawing back on the shield -------------------------------------

std::optional<VectorLayerCommands::EditedLayer> VectorLayerCommands::editedLayer() const
{
    if (m_edited && m_edited->drawing == m_editor.numeroDessin())
        return m_edited;
    return std::nullopt;
}

bool VectorLayerCommands::destinationDessin() const
{
    return m_documents.DocumentActif() || editedLayer();
}

namespace {

// The plane of the vector layer of that name, -1 when there is none.
int vectorLayerNamed(const Document& doc, const QString& name)
{
    for (int i = 1; i <= doc.DerniereImage(); ++i) {
        const Insv& layer = doc.Images[std::size_t(i)];
        if (layer.Nom == name)
            return layer.isVector() ? i : -1;
    }
    return -1;
}

} // namespace

bool VectorLayerCommands::UtiliserDessin(const EqVTG& drawing, PointS centre)
{
    if (drawing.empty())
        return false;
    TFD* active = m_documents.DocumentActif();
    if (const std::optional<EditedLayer> edited = editedLayer()) {
        TFD* source = edited->window;
        const int plane = source ? vectorLayerNamed(source->document(), edited->layerName) : -1;
        if (plane >= 1)
            return retournerDansCalque(source, plane, drawing,
                                       PointS{centre.x - edited->origin.x, centre.y - edited->origin.y});
        const AppContext& ctx = m_env.context();
        const QString gone = ctx.text(apptexts::kLayerGone).arg(edited->layerName, edited->documentName);
        if (!active) {
            message(gone);
            return false;
        }
        const QString offer = ctx.text(apptexts::kAddAsNewLayer).arg(active->document().NomDocument);
        if (m_env.dialogs().ask(gone + u'\n' + offer, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
            != DialogButton::Yes)
            return false;
        m_edited.reset();
    }
    return active && ajouterDessin(active, drawing);
}

bool VectorLayerCommands::retournerDansCalque(TFD* window, int plane, const EqVTG& drawing, PointS moved)
{
    Document& doc = window->document();
    QString error;
    bool replaced = false;
    {
        WaitCursor busy;
        // The document as it was stays a composition to go back to.
        replaced = snapshots::memoriseUnsaved(doc, &error)
                && m_documents.vectorLayers().RemplacerDessinCalque(doc, plane, drawing, moved, &error);
    }
    if (!replaced) {
        message(error);
        return false;
    }
    // Its own document is the one shown, whichever was active.
    if (window != m_documents.DocumentActif())
        if (QMdiSubWindow* sub = m_documents.subWindowOf(window); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    m_documents.host().AfficherImagesDocument();
    m_env.ActiverMenus(true);
    window->redraw();
    return true;
}

bool VectorLayerCommands::ajouterDessin(TFD* window, const EqVTG& drawing)
{
    VectorLayers& layers = m_documents.vectorLayers();
    layers.DessinCalque = CopierVtg(drawing);
    layers.ClicsTravail = TexteVersElements(drawing.front().Chaines[3]);
    layers.InitialiserElementsVtg(&window->document());
    return AjouterImageVtg();
}

void VectorLayerCommands::AccesEditeurVtg()
{
    VectorEditorState& state = m_editor.state();
    openEditorForDocument();
    if (m_editor.boards().vignettes.isEmpty())
        m_editor.boards().V_AfficherVignettes(builtInEntries(m_env.context().lists.ListeDessins));
    if (!state.DessinVtg.empty() && state.DessinVtg.front().Traces.empty())
        m_editor.V_NouveauDessin();
    showEditorMenusAndZoom();
    m_editor.host().showEditorPage();
}
