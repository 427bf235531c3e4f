#include "VectorLayerCommands.h"

#include "catalogues/DrawingsCatalogue.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/Document.h"
#include "document/DocumentCommands.h"
#include "document/TFD.h"
#include "document/VectorLayers.h"
#include "language/Translation.h"
#include "pictures/Pixels.h"
#include "text/NumbersInline.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"
#include "vector/VectorEditorArea.h"
#include "vector/VtgText.h"
#include "widgets/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kShieldCannotMerge = 800; // "L'écu ne peut être fusionné."
constexpr int kOnlyVectorLayers = 363;  // "La Pixellisation n'est applicable qu'aux images au format VTG."
constexpr int kPixeliseQuestion = 331;  // "La Pixellisation supprime le caractère vtg de l'image. Continuer ?"
constexpr int kPixeliseMenu = 1066;
constexpr int kFullFieldMenu = 1067;
constexpr int kEditCurvesMenu = 1068;
// Board cells: 87 x 111 pixels, 4 apart, so one column per 91 pixels; each
// holds a thumbnail of 83 x 107.
constexpr int kCellWidth = 87;
constexpr int kCellHeight = 111;
constexpr int kCellGap = 4;
constexpr int kThumbWidth = 83;
constexpr int kThumbHeight = 107;
// The hint is the name less its last 7 characters (" 01.vtg").
constexpr int kHintCut = 7;

const QString kFullField = QStringLiteral(":/tables/ChampPlein");
const QString kSeparator = QString::fromUtf16(kDrawingsFieldSeparator);

struct Hourglass {
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

template <typename F, typename... A>
void call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

} // namespace

VectorLayerCommands::VectorLayerCommands(MainEnvironment& env, DocumentCommands& documents, VectorEditorArea& editor,
                                         QObject* parent)
    : QObject(parent), m_env(env), m_documents(documents), m_editor(editor)
{
    scbVtgInt = new QScrollArea;
    scbVtgInt->setObjectName(QStringLiteral("scbVtgInt"));
    m_boardContent = new QWidget;
    scbVtgInt->setWidget(m_boardContent);
    scbVtgInt->setWidgetResizable(false);
    // The board takes the room its page gives it and asks for none: its
    // thumbnails never widen the panel it sits in.
    scbVtgInt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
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

int VectorLayerCommands::builtInColumns(int boxWidth) { return std::max(1, boxWidth / (kCellWidth + kCellGap)); }

QPoint VectorLayerCommands::builtInPlace(int i, int columns)
{
    const int row = i / columns, column = i % columns;
    return {(kCellWidth - kThumbWidth) / 2 + (kCellWidth + kCellGap) * column + 2,
            (kCellHeight - kThumbHeight) / 2 + (kCellHeight + kCellGap) * row};
}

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
    if (!m_documents.DocumentActif())
        return;
    QStringList stored;
    if (!textfile::readLines(kFullField, stored) || stored.isEmpty())
        return;
    addBuiltIn(DecoderTexte(stored.front()));
}

void VectorLayerCommands::E_VtgIntAjout(int tag)
{
    if (tag < 0 || tag >= dessinsInternes.size() || !m_documents.DocumentActif())
        return;
    addBuiltIn(dessinsInternes.at(tag));
}

namespace {

// The view's centre, from the display picture, in document units.
QPointF viewCentre(const Document& doc)
{
    const QSize shown = doc.Fond.isNull() ? QSize(doc.Largeur, doc.Hauteur) : doc.Fond.size();
    return {shown.width() / 2.0, shown.height() / 2.0};
}

} // namespace

void VectorLayerCommands::addBuiltIn(const QString& plainText)
{
    TFD* window = m_documents.DocumentActif();
    QString error;
    int index = -1;
    {
        Hourglass busy;
        index = m_documents.vectorLayers().AjouterDessinInterne(window->document(), plainText,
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
    const int index = m_documents.vectorLayers().AjouterImageVtg(window->document(), viewCentre(window->document()),
                                                                 m_editor.state().NomDessinVtg, &error);
    return showAdded(window, index, error);
}

bool VectorLayerCommands::showAdded(TFD* window, int index, const QString& error)
{
    if (index < 0) {
        message(error);
        return false;
    }
    window->document().RecomposerImages(true);
    call(m_documents.hooks.AfficherImagesDocument);
    m_env.ActiverMenus(true);
    window->redraw();
    return true;
}

// ---- pixelising -----------------------------------------------------------------

void VectorLayerCommands::E_Pixelliser()
{
    TFD* window = m_documents.DocumentActif();
    if (!window)
        return;
    Document& doc = window->document();
    DialogService& dialogs = m_env.dialogs();
    const AppContext& ctx = m_env.context();
    if (doc.ImageCourante < 1) {
        dialogs.showMessage(ctx.text(kShieldCannotMerge), DialogKind::Warning);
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
    call(m_documents.hooks.AfficherImagesDocument);
}

// ---- the editor on a document ---------------------------------------------------

void VectorLayerCommands::E_TC08_ModifierVtg()
{
    TFD* window = m_documents.DocumentActif();
    if (!window)
        return;
    const Document& doc = window->document();
    const Insv* layer = doc.currentLayer();
    if (doc.ImageCourante < 1 || !layer || !layer->isVector())
        return;
    call(editorEntries.setEditorMode, QStringLiteral("u"));
    EditerDessinCalque(layer->Dessin);
}

void VectorLayerCommands::openEditorForDocument()
{
    VectorEditorState& state = m_editor.state();
    state.CalculerCentre(state.BmpTravailVtg.size(), m_editor.centrageOrigine);
    call(editorEntries.setDocumentMode);
    call(editorEntries.showWorkPanel);
}

void VectorLayerCommands::EditerDessinCalque(const EqVTG& drawing)
{
    if (drawing.empty())
        return;
    VectorEditorState& state = m_editor.state();
    // The editor gets the text of a copy: nothing it does reaches the layer.
    icVTG record = drawing.front();
    QString text;
    if (!state.V_EcrireEnregVtg(record, text)) {
        message(QStringLiteral("the drawing of the layer cannot be written"));
        return;
    }
    openEditorForDocument();
    state.DessinVtg.clear();
    if (m_editor.vignettes.isEmpty())
        m_editor.V_AfficherVignettes(builtInEntries(m_env.context().lists.ListeDessins));
    call(editorEntries.V_NouveauDessin);
    call(editorEntries.AfficherGroupeMenu, QStringLiteral("u"));
    call(editorEntries.setZoomUpDown, numbers::roundToInt(state.ZoomVtg * 100.0));
    state.V_LireVtg(text, true);
    state.DessinImporte = CopierVtg(state.EqVtgLu);
    call(editorEntries.V_FusionnerDessin, true, true, true);
    call(editorEntries.V_ReconstruireSelection);
    call(editorEntries.V_EffacerTravail);
    if (!state.DessinImporte.empty())
        call(editorEntries.showDrawingSettings, state.DessinImporte.front());
    call(editorEntries.showEditorPage);
    state.ModeRedessin = 0;
    call(editorEntries.V_EnregEtape, 0, true);
    call(editorEntries.V_EnregEtape, 1, true);
    call(editorEntries.V_IMDV_DblClic);
}

void VectorLayerCommands::AccesEditeurVtg()
{
    VectorEditorState& state = m_editor.state();
    openEditorForDocument();
    if (m_editor.vignettes.isEmpty())
        m_editor.V_AfficherVignettes(builtInEntries(m_env.context().lists.ListeDessins));
    if (!state.DessinVtg.empty() && state.DessinVtg.front().Traces.empty())
        call(editorEntries.V_NouveauDessin);
    call(editorEntries.AfficherGroupeMenu, QStringLiteral("u"));
    call(editorEntries.setZoomUpDown, numbers::roundToInt(state.ZoomVtg * 100.0));
    call(editorEntries.showEditorPage);
}

// ---- the board of built-in drawings ---------------------------------------------

QList<PictureBox*> VectorLayerCommands::thumbnails() const
{
    return m_boardContent->findChildren<PictureBox*>(QString(), Qt::FindDirectChildrenOnly);
}

QImage VectorLayerCommands::thumbnail(const QString& plainText) const
{
    if (editorEntries.V_DessinerVignette)
        return editorEntries.V_DessinerVignette(plainText, kThumbWidth, kThumbHeight);
    // The layer renderer's picture of the drawing, fitted and centred on white.
    QImage cell = pixels::newPicture(kThumbWidth, kThumbHeight);
    vtgtext::ReadSettings reading;
    reading.keepPenWidth = false;
    reading.maxRecords = 1;
    const EqVTG drawing = vtgtext::readDrawing(plainText, reading);
    if (drawing.empty())
        return cell;
    const RenduVtg rendered = renderDrawing(drawing, TexteVersElements(drawing.front().Chaines[3]), nullptr);
    if (rendered.isNull())
        return cell;
    const QSize fitted = rendered.couleur.size().scaled(cell.size(), Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return cell;
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint((cell.width() - fitted.width()) / 2, (cell.height() - fitted.height()) / 2), fitted),
                      rendered.couleur);
    return cell;
}

void VectorLayerCommands::AfficherVtgInternes()
{
    // The menus are left alone while a module page holds them.
    const bool busyMenus = m_env.context().flags.ModuleCourant < 0;
    Hourglass busy;
    if (busyMenus)
        m_env.ActiverMenus(false);
    for (PictureBox* box : thumbnails())
        delete box;
    dessinsInternes.clear();
    const int columns = builtInColumns(scbVtgInt->viewport()->width());
    const QStringList entries = builtInEntries(m_env.context().lists.ListeDessins);
    for (int i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        const qsizetype cut = entry.indexOf(kSeparator);
        const QString name = entry.left(cut);
        dessinsInternes.append(DecoderTexte(entry.mid(cut + kSeparator.size())));
        auto* box = new PictureBox(m_boardContent);
        box->setObjectName(QStringLiteral("vtg") + QString::number(i));
        box->setStretch(true);
        box->setSmooth(true);
        box->setPicture(thumbnail(dessinsInternes.last()));
        box->setGeometry(QRect(builtInPlace(i, columns), QSize(kThumbWidth, kThumbHeight)));
        box->setToolTip(name.left(std::max<qsizetype>(0, name.size() - kHintCut)));
        box->setProperty("Tag", i);
        connect(box, &PictureBox::clicked, this, [this, i] { E_VtgIntAjout(i); });
        box->show();
    }
    const int rows = (int(entries.size()) + columns - 1) / columns;
    m_boardContent->resize(columns * (kCellWidth + kCellGap) + 2, rows * (kCellHeight + kCellGap));
    if (busyMenus)
        m_env.ActiverMenus(true);
}
