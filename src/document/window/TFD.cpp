/*
 * Builds a document window: the widget paints the rulers, and the panel pnav holds the scroll box
 * ScriM with the canvas ImFond, which shows the model's display picture. The window listens to the
 * model's events and rebuilds the layers popup from them. It routes the canvas mouse either to its
 * own tools or to a module, depending on whether the mouse is attached. A resize or a show sizes
 * pnav and then places the picture through zoom::place, after which the host redraws the grid, the
 * marks and the reframing borders, as far as the zoom flags allow.
 */
#include "document/window/TFD.h"

#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/DocumentScrollBox.h"
#include "document/model/PlaneOrder.h"
#include "document/window/WindowPictures.h"
#include "document/model/WorkLayer.h"
#include "document/window/ZoomLayout.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "pictures/QtColours.h"

#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The panel colour while no module is open.
constexpr ColorRef kPanelNormal = 14412528;
// The modules whose reframing borders follow the zoom: the layer's (1 and 2) or
// the document's (5).
constexpr int kLayerReframingModule1 = 1;
constexpr int kLayerReframingModule2 = 2;
constexpr int kDocumentReframingModule = 5;
} // namespace

TFD::TFD(DocumentCommands& commands, std::unique_ptr<Document> document, QWidget* parent)
    : QWidget(parent), m_commands(commands), m_document(std::move(document))
{
    setObjectName(QStringLiteral("FD"));
    jmc = windowpictures::rulerCorner();
    jmh = windowpictures::rulerTopTile();
    jmg = windowpictures::rulerLeftTile();

    pnav = new QWidget(this);
    pnav->setObjectName(QStringLiteral("pnav"));
    // With a custom policy, a right-click on the panel emits customContextMenuRequested, and the
    // handler below opens the layers popup only while the mouse is attached.
    pnav->setContextMenuPolicy(Qt::CustomContextMenu);
    ScriM = new DocumentScrollBox(pnav);
    ImFond = new DocumentCanvas;
    ScriM->setPicture(ImFond);
    // The scroll box calls this hook to paint the reframing guides where they fall on the panel
    // around the picture.
    ScriM->paintAround = [this](QPainter& painter, const QRect& around) { paintGuidesAround(painter, around); };
    // The canvas points at the model's own picture, which lives in m_document as long as the
    // window does.
    ImFond->setPicture(&m_document->Fond);

    ImPP = new QMenu(this);
    ImPP->setObjectName(QStringLiteral("ImPP"));
    // A null command is skipped, so the menu holds only the commands that exist.
    for (QAction* item : {m_commands.mpop10, m_commands.mpop11})
        if (item)
            ImPP->addAction(item);
    PopImages = new QMenu(this);
    PopImages->setObjectName(QStringLiteral("PopImages"));
    // Rebuilt before it shows, so that it always lists the layers as they are.
    connect(PopImages, &QMenu::aboutToShow, this, &TFD::RemplirMenuImages);
    connect(pnav, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_mouseAttached)
            PopImages->exec(pnav->mapToGlobal(at));
    });
    // A click around the picture takes the keys too (ANEX_ScriMClic).
    connect(ScriM, &DocumentScrollBox::clicked, this, [this] { ImFond->setFocus(Qt::MouseFocusReason); });

    // The window sees the keys before its children do.
    for (QObject* part : {static_cast<QObject*>(this), static_cast<QObject*>(pnav), static_cast<QObject*>(ScriM),
                          static_cast<QObject*>(ScriM->viewport()), static_cast<QObject*>(ImFond)})
        part->installEventFilter(this);
    // The canvas calls this hook as it paints, so the overlay is drawn over the picture; the
    // rectangle it passes is not used.
    ImFond->overlay = [this](QPainter& painter, const QRect&) { paintOverlay(painter); };

    setPanelColour(kPanelNormal);
    setMouseAttached(true);
    // The callbacks are in place before the first composition and the first popup fill.
    followDocument();
    m_document->RecomposerImages(true);
    RemplirMenuImages();
}

TFD::~TFD()
{
    // The model outlives the widgets for a moment: it must not call them back.
    m_document->events = {};
}

void TFD::followDocument()
{
    // Every window rebuilds its own popup, but only the active window refreshes the host's layer
    // rows, so a background window never overwrites the rows of the active one.
    m_document->events.layersChanged = [this] {
        RemplirMenuImages();
        if (m_commands.DocumentActif() == this)
            m_commands.host().AfficherImagesDocument();
    };
    // The canvas repaint and the memory display follow every rebuild; the transformation fields
    // follow only for the active window.
    m_document->events.displayRebuilt = [this] {
        ImFond->update();
        m_commands.mainEnvironment().AfficherMemoire();
        if (m_commands.DocumentActif() == this)
            m_commands.host().RemplirTransformation();
    };
}

// ---- DocumentWindowInterface ---------------------------------------------------

void TFD::setPanelColour(ColorRef colour) { ScriM->setPanelColour(toQColor(colour)); }

void TFD::redraw()
{
    // The model is composed again first, so the repaint shows the new picture.
    m_document->RecomposerImages(true);
    ImFond->update();
}

void TFD::applyGeneralFilter(int profileIndex, int strengthIndex)
{
    // The two indices are stored on the model before redraw() composes the picture again.
    m_document->IndexFiltreGeneralN = profileIndex;
    m_document->IndexFiltreGeneralA = strengthIndex;
    redraw();
}

void TFD::setMouseAttached(bool attached)
{
    m_mouseAttached = attached;
    // While the mouse is detached, the canvas has no popup.
    ImFond->setPopup(attached ? ImPP : nullptr);
    if (attached) {
        // Each SoleConnection replaces its previous listener, so switching between attached and
        // detached never stacks handlers.
        canvasPress.connect(ImFond, &DocumentCanvas::mousePressed, this,
                            [this](QMouseEvent* event) { FOND_MDown(event); });
        canvasMove.connect(ImFond, &DocumentCanvas::mouseMoved, this,
                           [this](QMouseEvent* event) { FOND_MMove(event); });
        canvasRelease.connect(ImFond, &DocumentCanvas::mouseReleased, this,
                              [this](QMouseEvent* event) { FOND_MUp(event); });
        ImFond->unsetCursor();
        // The cursor follows what lies under the pointer, button or not.
        ImFond->setMouseTracking(true);
    } else {
        // A module painting on the layer takes the press and the release.
        canvasPress.connect(ImFond, &DocumentCanvas::mousePressed, this, [this](QMouseEvent* event) {
            // The canvas point is scaled to document pixels: with a ratio of 2 (picture shown at
            // half size), a click at (10, 15) reaches the module as (20, 30).
            m_commands.host().C_MouseDown(event->button(), event->position() * documentRatio());
        });
        // A module gets no move events; mouse tracking is also turned off, so moves without a
        // button send nothing.
        canvasMove.drop();
        canvasRelease.connect(ImFond, &DocumentCanvas::mouseReleased, this,
                              [this](QMouseEvent*) { m_commands.host().C_MouseUp(); });
        ImFond->setMouseTracking(false);
    }
}

bool TFD::currentLayerForWork(WorkLayerSource& layer) const { return ::currentLayerForWork(*m_document, layer); }

QString TFD::TexteBlason() const { return m_document->TexteBlason; }

void TFD::changeTexteBlason(const QString& blazon)
{
    m_document->TexteBlason = blazon;
    // The document is marked as changed.
    m_document->Modifie = 1;
}

// ---- painting and layout ---------------------------------------------------------

void TFD::paintEvent(QPaintEvent*)
{
    // The rulers, from which reference marks are drawn out.
    QPainter painter(this);
    // The corner is a 15-pixel square; each strip is filled with its tiled image, so a
    // 400-pixel-wide window gets a top strip 385 pixels wide.
    painter.fillRect(QRect(0, 0, kRuler, kRuler), QBrush(jmc));
    painter.fillRect(QRect(kRuler, 0, width() - kRuler, kRuler), QBrush(jmh));
    painter.fillRect(QRect(0, kRuler, kRuler, height() - kRuler), QBrush(jmg));
}

void TFD::AjusterDefilement()
{
    // The clamp keeps the size from going negative in a window smaller than the rulers.
    pnav->setGeometry(kRuler, kRuler, std::max(0, width() - kRuler), std::max(0, height() - kRuler));
    ScriM->setGeometry(0, 0, pnav->width(), pnav->height());
}

void TFD::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // pnav must be sized before the layout, because the placement reads ScriM's size.
    AjusterDefilement();
    layOutOnce();
}

void TFD::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    AjusterDefilement();
    layOutOnce();
}

void TFD::layOutOnce()
{
    DocumentEnvironment& env = m_document->environment();
    // The flag is consumed here: one layout is skipped and the next resize or show lays out again.
    if (env.ZoomSansGlissement) {
        env.ZoomSansGlissement = false;
        return;
    }
    layOut();
}

QRect TFD::currentLayerRect() const
{
    const Insv* layer = m_document->currentLayer();
    // Without a current layer, the rectangle is empty.
    return layer ? QRect(layer->X, layer->Y, layer->width(), layer->height()) : QRect();
}

void TFD::layOut()
{
    const Document& doc = *m_document;
    ScriM->setPlacement(
        zoom::place(QSize(doc.Largeur, doc.Hauteur), doc.Echelle, ScriM->size(), currentLayerRect()));

    DocumentHost& host = m_commands.host();
    const DocumentEnvironment& env = doc.environment();
    // The grid and the marks are redrawn only when none of the three zoom flags is set.
    if (!m_commands.zoomActivated && !env.ZoomSansGlissement && !m_commands.zoomOneShot) {
        const QCheckBox* grid = m_commands.controls().ckGRL;
        host.DessinerGrille(grid && grid->isChecked());
        host.placeMarks();
    }
    // The flag is cleared on every call, so it spares the grid for one layout only.
    m_commands.zoomActivated = false;

    // Modules 1 and 2 get the layer's borders, module 5 gets the document's, and any other module
    // gets neither.
    const int module = m_commands.context().flags.ModuleCourant;
    if (module == kLayerReframingModule1 || module == kLayerReframingModule2)
        host.PlacerBordsImage();
    else if (module == kDocumentReframingModule)
        host.PlacerBordsDocument();
}

// ---- the popup of the layers ----------------------------------------------------

void TFD::RemplirMenuImages()
{
    // The old items go once the event that chose one of them has ended.
    for (QAction* item : PopImages->actions()) {
        PopImages->removeAction(item);
        item->deleteLater();
    }
    const Document& doc = *m_document;
    // The loop counts down so the top layer comes first: with layers 0 to 3, the items read 3, 2,
    // 1, 0.
    for (int i = doc.DerniereImage(); i >= 0; --i) {
        const Insv& layer = doc.Images[std::size_t(i)];
        // The current layer's icon wins over its visibility icon.
        const int icon = i == doc.ImageCourante ? windowpictures::kCurrentLayerIcon
                                                : (layer.Visible ? windowpictures::kVisibleLayerIcon
                                                                 : windowpictures::kHiddenLayerIcon);
        QAction* item = PopImages->addAction(windowpictures::imLST0(icon), layer.Nom);
        item->setData(i);
        // The background cannot be chosen from here.
        if (i > 0)
            connect(item, &QAction::triggered, this, [this, i] { XD_SelectPopup(i); });
    }
}

bool TFD::ChangerPlan(int t)
{
    // When the plane change is refused, neither the popup nor the rows are touched.
    if (!::ChangerPlan(*m_document, t))
        return false;
    RemplirMenuImages();
    m_commands.host().AfficherImagesDocument();
    return true;
}

void TFD::XD_SelectPopup(int index)
{
    Document& doc = *m_document;
    // An index that is not a layer is ignored.
    if (!doc.isLayerIndex(index))
        return;
    doc.setCurrentLayer(index);
    m_commands.host().showCurrentLayerRow();
    redraw();
    doc.Modifie = 1;
    // The popup is rebuilt last so that the current-layer icon moves to the newly chosen layer.
    RemplirMenuImages();
}
