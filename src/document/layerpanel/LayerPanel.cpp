/*
 * Builds and drives the layer panel: a scroll area with one row per layer, the new-field choice,
 * the tincture list with its sample, and the layer menu actions. AfficherImagesDocument rebuilds
 * every row from the active document and binds its controls to the IM00_ handlers. Those handlers
 * change the current layer, visibility or groups, then redraw through redisplay or the window.
 * m_boundRow is the selected row, and only its swatch and width edit the drawing. RenommageAnnule
 * lets each rename edit commit at most once.
 */
#include "document/layerpanel/LayerPanel.h"

#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/model/LayerGroups.h"
#include "document/layerpanel/LayerPanelHost.h"
#include "document/layerpanel/LayerPanelTexts.h"
#include "document/model/LayerRenaming.h"
#include "document/window/TFD.h"
#include "document/model/VectorLayers.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"
#include "widgets/KeyFilterInstaller.h"
#include "widgets/LiteralText.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/PictureBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
using namespace layerpaneltexts;

// The tincture sample beside the tincture list.
constexpr int kSampleWidth = 40;
constexpr int kSampleHeight = 22;
// The rows the layer list keeps in view.
constexpr int kRowsShown = 8;

// An action whose caption is text `tag` of the table, in the current language
// now and in every language chosen later.
QAction* command(QObject* owner, const char* name, int tag, const QString& caption)
{
    // The owner parents the action and deletes it with itself. setNameAndTag keeps the tag, so the
    // caption follows later language changes.
    auto* action = new QAction(caption, owner);
    translation::setNameAndTag(action, QLatin1String(name), tag);
    return action;
}
} // namespace

LayerPanel::LayerPanel(DocumentCommands& commands, QWidget* parent)
    : QWidget(parent), m_commands(commands)
{
    setHost(nullptr);
    setObjectName(QStringLiteral("pnImages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    Scbi = new QScrollArea(this);
    Scbi->setObjectName(QStringLiteral("Scbi"));
    Scbi->setFocusPolicy(Qt::StrongFocus);
    // Not resizable: m_rowsHolder keeps the height AfficherImagesDocument gives it, and the scroll
    // bar spans all rows.
    Scbi->setWidgetResizable(false);
    Scbi->setMinimumWidth(LayerRowFrame::kWidth + 24);
    // Eight rows in view: a shield of a few pieces and charges is seen whole.
    Scbi->setMinimumHeight(kRowsShown * kRowSpacing + 2 + 2 * Scbi->frameWidth());
    m_rowsHolder = new QWidget;
    m_rowsHolder->setObjectName(QStringLiteral("ScbiRows"));
    // Two pixels high until the rows are built; clearRows returns it to this height.
    m_rowsHolder->resize(LayerRowFrame::kWidth + 2, 2);
    Scbi->setWidget(m_rowsHolder);
    layout->addWidget(Scbi, 1);

    // The new field: its opacity and "Valider".
    auto* field = new QHBoxLayout;
    tsxc_rgDN = new RadioGroup(this);
    tsxc_rgDN->setObjectName(QStringLiteral("tsxc_rgDN"));
    tsxc_rgDN->setItems({text(772), text(771)});
    tsxc_rgDN->setItemIndex(0);
    field->addWidget(tsxc_rgDN, 1);
    layout->addLayout(field);

    // The uniform colouring: a tincture of the palette shown, its sample, and
    // the button that colours the current layer (and its group) with it.
    auto* tincture = new QHBoxLayout;
    tsxh_cbMotif = new QComboBox(this);
    tsxh_cbMotif->setObjectName(QStringLiteral("tsxh_cbMotif"));
    imgbtOK = new PictureBox(this);
    imgbtOK->setObjectName(QStringLiteral("imgbtOK"));
    imgbtOK->setFixedSize(kSampleWidth, kSampleHeight);
    imgbtOK->setStretch(true);
    tsxc_btOK = new QToolButton(this);
    // The tag keeps the caption in step with later languages; the text is set now for the current
    // one.
    translation::setNameAndTag(tsxc_btOK, QStringLiteral("tsxc_btOK"), kColourLayer);
    tsxc_btOK->setText(text(kColourLayer));
    connect(tsxc_btOK, &QToolButton::clicked, this, &LayerPanel::IM00_PaletteOK);
    tincture->addWidget(tsxh_cbMotif, 1);
    tincture->addWidget(imgbtOK);
    tincture->addWidget(tsxc_btOK);
    layout->addLayout(tincture);
    // While a module works on the document the layer entries are disabled: the
    // uniform colouring waits with them.
    Scbi->installEventFilter(this);

    cnIMAG = command(this, "cnIMAG", menutexts::kConfirm, text(menutexts::kConfirm));
    mnIM02 = command(this, "mnIM02", menutexts::kImportPicture, text(menutexts::kImportPicture));
    mnIM40 = command(this, "mnIM40", menutexts::kSaveSelectedPicture, text(menutexts::kSaveSelectedPicture));
    mnIM10 = command(this, "mnIM10", menutexts::kPrintSelectedPicture, text(menutexts::kPrintSelectedPicture));
    mnIM05 = command(this, "mnIM05", menutexts::kBringForward, text(menutexts::kBringForward));
    mnIM06 = command(this, "mnIM06", menutexts::kSendBackward, text(menutexts::kSendBackward));
    mnIM07 = command(this, "mnIM07", menutexts::kReframeAuto, text(menutexts::kReframeAuto));
    mnIM08 = command(this, "mnIM08", menutexts::kReframeByNumbers, text(menutexts::kReframeByNumbers));
    // setDefaultAction makes the button show and trigger cnIMAG, so both share caption and enabled
    // state.
    auto* validate = new QToolButton(this);
    validate->setObjectName(QStringLiteral("btIMAG"));
    validate->setDefaultAction(cnIMAG);
    field->addWidget(validate, 0, Qt::AlignBottom);
    connect(cnIMAG, &QAction::triggered, this, &LayerPanel::IM00_NouvImage);
    connect(mnIM02, &QAction::triggered, this, &LayerPanel::IM02_ImporterPlanche);
    connect(mnIM40, &QAction::triggered, this, &LayerPanel::IM03_Enregistrer);
    connect(mnIM10, &QAction::triggered, this, &LayerPanel::IM10_ImpressionISel);
    connect(mnIM05, &QAction::triggered, this, &LayerPanel::IM06_PlanAvant);
    connect(mnIM06, &QAction::triggered, this, &LayerPanel::IM07_PlanArriere);
    connect(mnIM07, &QAction::triggered, this, &LayerPanel::IM08_RecadrageAuto);
    connect(mnIM08, &QAction::triggered, this, &LayerPanel::IM09_RecadrageParametre);
}

// Rows are released through clearRows, so their rename filters are removed first.
LayerPanel::~LayerPanel() { clearRows(); }

// May be null; document() passes the null on.
TFD* LayerPanel::window() const { return m_commands.DocumentActif(); }

Document* LayerPanel::document() const
{
    TFD* w = window();
    return w ? &w->document() : nullptr;
}

QString LayerPanel::text(int n) const { return m_commands.context().text(n); }

void LayerPanel::message(int n) { m_commands.mainEnvironment().dialogs().showMessage(text(n), DialogKind::Information); }

// Linear search by the layer index each row carries; null when no row carries it.
LayerRowFrame* LayerPanel::rowOf(int layer) const
{
    for (LayerRowFrame* row : m_rows)
        if (row->identifier() == layer)
            return row;
    return nullptr;
}

// ---- rows ------------------------------------------------------------------------

void LayerPanel::clearRows()
{
    // The rename edits must not commit while their rows go.
    for (LayerRowFrame* row : m_rows) {
        row->edCALQ->removeEventFilter(this);
        row->hide();
        // deleteLater leaves the deletion to the event loop, so a row whose signal is being
        // handled is not destroyed under it.
        row->deleteLater();
    }
    m_rows.clear();
    // The bound row was one of the rows just dropped; clearing it stops the swatch and width
    // handlers from matching a row on its way out.
    m_boundRow = nullptr;
    m_rowsHolder->resize(m_rowsHolder->width(), 2);
}

void LayerPanel::AfficherImagesDocument()
{
    // Rows are rebuilt from scratch on each call; without a document the list stays empty.
    clearRows();
    Document* doc = document();
    if (!doc)
        return;
    const int last = doc->DerniereImage();
    // Room for last + 1 rows: five layers (last 4) take 5 x kRowSpacing + 2 pixels.
    m_rowsHolder->resize(LayerRowFrame::kWidth + 2, (last + 1) * kRowSpacing + 2);
    Scbi->verticalScrollBar()->setValue(0);
    const bool colouring = m_commands.context().flags.ModuleCourant == modules::kColouring;
    // Row r shows layer last - r, so the highest layer is on top. With last 3, layer 3 is row 0
    // and layer 0 is row 3.
    for (int r = 0, i = last; i >= 0; ++r, --i) {
        const Insv& layer = doc->Images[std::size_t(i)];
        auto* row = new LayerRowFrame(m_rowsHolder);
        row->setObjectName(QStringLiteral("fn") + QString::number(r));
        row->move(1, r * kRowSpacing + 1);
        // Only a vector layer passes its first drawing's view colour and width; other layers show
        // colour 0 and width 3.
        const icVTG* drawing = layer.isVector() ? &layer.Dessin.front() : nullptr;
        row->Remplir(i, layer.Nom, drawing ? drawing->CoulVue : 0, drawing ? drawing->Epaisseur : 3, drawing != nullptr,
                     layer.Visible != 0, layer.Selection == 1);
        m_rows.append(row);
        // While colouring, layer 0's row is disabled and left unbound. The selection loops skip
        // disabled rows, so it can be neither chosen nor renamed.
        if (colouring && i == 0)
            row->setEnabled(false);
        else
            bindRow(row, i, i == 0 && doc->EstEcu);
        row->show();
    }
    // Once the rows exist, the view is redrawn for the current module, group marks are set from
    // the current layer, and the window's layer menu is refilled.
    redisplay();
    AfficherAssociations();
    if (TFD* w = window())
        w->RemplirMenuImages();
}

// The lambdas capture the layer index, so a row acts on the layer it showed when built until the
// next rebuild.
void LayerPanel::bindRow(LayerRowFrame* row, int layer, bool shieldBackground)
{
    connect(row, &LayerRowFrame::rowClicked, this, &LayerPanel::IM00_ClicLabel);
    connect(row->cxCALQ, &QCheckBox::clicked, this, [this, layer](bool on) { IM00_VisibleCK(layer, on); });
    installKeyFilter(row->evCALQ, FiltreToucheChiffres);
    // The rename edit's tool tip is the row's object name, fn followed by the row number.
    row->edCALQ->setToolTip(row->objectName());
    // The background of a shield keeps its name: its edit commits nothing.
    row->edCALQ->setProperty("commits", !shieldBackground);
    // The panel sees the edit's events: eventFilter commits on focus-out and reacts to Return,
    // Enter and Escape.
    row->edCALQ->installEventFilter(this);
    // Layer 0's group icons stay unconnected; IM00_ClicAssoc also refuses layer 0.
    if (layer > 0) {
        connect(row->iaCALQ, &PictureBox::clicked, this, [this, layer] { IM00_ClicAssoc(layer); });
        connect(row->ipCALQ, &PictureBox::clicked, this, [this, layer] { IM00_ClicDesAssoc(layer); });
    }
    // Only the selected row's swatch and width act on the drawing.
    connect(row->svCALQ, &ShapeBox::pressed, this, [this, row] {
        if (row == m_boundRow)
            E_ModCoulTrace();
    });
    connect(row->upCALQ, &UpDown::positionChanged, this, [this, row](int width) {
        if (row == m_boundRow)
            E_ModEpaisTrace(width);
    });
    // A row built with the selected look becomes the bound row. If several have it, the last one
    // bound, the lowest in the list, wins.
    if (row->isSelectedLook())
        m_boundRow = row;
    row->lbCALQ->setToolTip(row->lbCALQ->text());
}

void LayerPanel::redisplay()
{
    // The drawing and colouring modules redraw through the host; any other module redraws the
    // active window, if there is one.
    const int module = m_commands.context().flags.ModuleCourant;
    if (module == modules::kDrawing)
        host().AfficherCalquesDessin();
    else if (module == modules::kColouring)
        host().RecomposerAffichage();
    else if (TFD* w = window())
        w->redraw();
}

void LayerPanel::AfficherAssociations()
{
    // Every mark is cleared first, so rows that left the group lose theirs.
    for (LayerRowFrame* row : m_rows)
        row->setAssociated(false);
    const Document* doc = document();
    const Insv* current = doc ? doc->currentLayer() : nullptr;
    if (!current)
        return;
    // Only non-negative links whose layer has a row get a mark.
    for (const std::int32_t link : current->Liens)
        if (link >= 0)
            if (LayerRowFrame* row = rowOf(link))
                row->setAssociated(true);
}

void LayerPanel::showCurrentLayerRow()
{
    const Document* doc = document();
    if (!doc)
        return;
    // Disabled rows are skipped and keep their look. m_boundRow changes only when the current
    // layer's row is found; otherwise the previous one stays.
    for (LayerRowFrame* row : m_rows) {
        if (!row->isEnabled())
            continue;
        if (row->identifier() == doc->ImageCourante) {
            row->Selectionner();
            m_boundRow = row;
        } else {
            row->Deselectionner();
        }
    }
    AfficherAssociations();
}

// ---- selecting -------------------------------------------------------------------

void LayerPanel::IM00_ClicLabel(int k)
{
    TFD* w = window();
    if (!w)
        return;
    Document& doc = w->document();
    if (!doc.isLayerIndex(k))
        return;
    const bool colouring = m_commands.context().flags.ModuleCourant == modules::kColouring;
    // Reset before the loop, so no row stays bound when k's row is disabled or absent.
    m_boundRow = nullptr;
    for (LayerRowFrame* row : m_rows) {
        if (!row->isEnabled())
            continue;
        if (row->identifier() == k) {
            row->Selectionner();
            m_boundRow = row;
        } else {
            row->Deselectionner();
        }
    }
    // A click cancels any rename in progress: the edit's later focus-out commits nothing.
    RenommageAnnule = 1;
    Scbi->setFocus();
    // While colouring, a click on layer 0 stops here. The document, the current layer and
    // ImageColoree stay as they were.
    if (colouring && k == 0)
        return;

    // The selected row's box is ticked: a hidden layer is shown, so that the
    // tick and the layer never disagree.
    Insv& chosen = doc.Images[std::size_t(k)];
    const bool shown = !chosen.Visible;
    if (shown) {
        chosen.Visible = 1;
        doc.Modifie = 1;
    }

    // When the current layer changes and it is a vector layer, its drawing is copied into the
    // vector work state. Its work clicks are parsed from the fourth string of its first drawing.
    if (k != doc.ImageCourante) {
        doc.setCurrentLayer(k);
        if (chosen.isVector()) {
            VectorLayers& vectors = m_commands.vectorLayers();
            vectors.DessinCalque = CopierVtg(chosen.Dessin);
            vectors.ClicsTravail = TexteVersElements(chosen.Dessin.front().Chaines[3]);
        }
        // Outside colouring, view 6 is disabled, the window redrawn and the group marks refreshed.
        // In colouring the host validates the colouring in progress instead.
        if (!colouring) {
            host().enableView6(false);
            w->redraw();
            AfficherAssociations();
        } else {
            host().ValiderColorationEnCours();
        }
        doc.Modifie = 1;
        w->RemplirMenuImages();
    } else if (shown) {
        w->redraw();
    }
    // ImageColoree follows the current layer after every click that gets this far.
    ImageColoree = doc.ImageCourante;
}

void LayerPanel::IM00_VisibleCK(int k, bool visible)
{
    TFD* w = window();
    if (!w || !w->document().isLayerIndex(k))
        return;
    Document& doc = w->document();
    // The box's state is stored as 0 or 1. The document is marked modified even when the value did
    // not change.
    doc.Images[std::size_t(k)].Visible = visible ? 1 : 0;
    w->redraw();
    doc.Modifie = 1;
}

// ---- groups ------------------------------------------------------------------------

void LayerPanel::afterGroupChange()
{
    // The redraw and the modified flag need a window; the marks are refreshed even without one.
    if (TFD* w = window()) {
        w->redraw();
        w->document().Modifie = 1;
    }
    AfficherAssociations();
}

void LayerPanel::IM00_ClicAssoc(int k)
{
    Document* doc = document();
    if (!doc)
        return;
    // The mark is cleared before the checks, so a click that is then refused (layer 0) still loses
    // it.
    if (LayerRowFrame* row = rowOf(k))
        row->setAssociated(false);
    if (k == 0 || !doc->isLayerIndex(k))
        return;
    layergroups::DissocierImage(doc->Images, k);
    afterGroupChange();
}

void LayerPanel::IM00_ClicDesAssoc(int k)
{
    Document* doc = document();
    // Needs a current layer above 0 and a valid k other than it.
    if (!doc || doc->ImageCourante <= 0 || k == doc->ImageCourante || !doc->isLayerIndex(k))
        return;
    const Insv& current = *doc->currentLayer();
    // A group holds 30 layers at most: a full one takes no other, and the layer
    // clicked stays where it was.
    if (!layergroups::hasFreeSlot(current) && !current.isLinkedTo(k)) {
        message(kGroupFull);
        return;
    }
    // The mark is set before the document changes. k goes through DissocierImage, then
    // AssocierImage links it to the current layer with ListeAssociation.
    if (LayerRowFrame* row = rowOf(k))
        row->setAssociated(true);
    layergroups::DissocierImage(doc->Images, k);
    layergroups::AssocierImage(doc->Images, doc->ImageCourante, k, ListeAssociation);
    afterGroupChange();
}

// ---- renaming ------------------------------------------------------------------------

bool LayerPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Scbi && event->type() == QEvent::EnabledChange) {
        tsxh_cbMotif->setEnabled(Scbi->isEnabled());
        tsxc_btOK->setEnabled(Scbi->isEnabled());
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    auto* row = edit ? qobject_cast<LayerRowFrame*>(edit->parentWidget()) : nullptr;
    // Only edits of rows still in m_rows are handled. Rows waiting for deleteLater have left the
    // list and lost the filter.
    if (row && m_rows.contains(row)) {
        // Keys are handled on release. A focus-out commits only when the edit is shown and its row
        // allows commits, which rules out a shield background.
        if (event->type() == QEvent::KeyRelease)
            TouchesRenommer(row, static_cast<QKeyEvent*>(event)->key());
        else if (event->type() == QEvent::FocusOut && edit->isVisible() && edit->property("commits").toBool())
            IM04_Renommer(row);
    }
    // Events always pass on: the filter watches and consumes nothing.
    return QWidget::eventFilter(watched, event);
}

void LayerPanel::TouchesRenommer(LayerRowFrame* row, int key)
{
    // Any other key re-arms the rename, so a later focus-out commits the typed name.
    RenommageAnnule = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        RenommageAnnule = key == Qt::Key_Escape ? 1 : 0;
        // When the focus moves, the edit's focus-out either commits or, after Escape, is refused,
        // and RenommageAnnule becomes 1. The explicit commit below then runs only when no
        // focus-out came.
        Scbi->setFocus();
        // Without a focus to move (the window inactive) the edit is left all the same.
        if (row->edCALQ->isVisible()) {
            if (RenommageAnnule == 0 && row->edCALQ->property("commits").toBool())
                IM04_Renommer(row);
            row->FrameExit();
        }
    }
}

void LayerPanel::IM04_Renommer(LayerRowFrame* row)
{
    Document* doc = document();
    // 1 means cancelled or already committed: Escape, a label click or an earlier commit of this
    // edit.
    if (!doc || RenommageAnnule == 1)
        return;
    // One commit per edit: leaving it again commits nothing more.
    RenommageAnnule = 1;
    // The rename applies to the document's current layer; only the typed text comes from row.
    const RenameOutcome outcome = renommerCalqueCourant(*doc, row->edCALQ->text());
    DialogService& dialogs = m_commands.mainEnvironment().dialogs();
    switch (outcome.result) {
    case RenameOutcome::Result::Unchanged:
        return;
    case RenameOutcome::Result::Refused:
        // A refusal shows its reason text when there is one, else the table message it names.
        if (!outcome.reason.isEmpty())
            dialogs.showMessage(outcome.reason, DialogKind::Warning);
        else
            message(outcome.message);
        return;
    case RenameOutcome::Result::Failed:
        // The file that could not be written is named after the text.
        dialogs.showMessage(text(kCannotWriteFile) + outcome.file, DialogKind::Warning);
        return;
    case RenameOutcome::Result::Renamed:
        break;
    }
    // A prefixed name is still applied; the notice follows the rename.
    if (outcome.prefixed)
        message(kLetterFirst);
    // The label and its tool tip show the final name, which can differ from the typed one when it
    // was prefixed.
    if (LayerRowFrame* renamed = rowOf(doc->ImageCourante)) {
        renamed->lbCALQ->setText(outcome.name);
        renamed->lbCALQ->setToolTip(literalToolTip(outcome.name));
    }
}
