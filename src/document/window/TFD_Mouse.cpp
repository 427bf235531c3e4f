// The mouse on a document's picture: the hit test of the current layer's frame,
// moving layers, the resize and rotation drags, panning and magnetism.
#include "document/window/TFD.h"

#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/DocumentScrollBox.h"
#include "document/model/DocumentTexts.h"
#include "document/model/VectorLayers.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "pictures/QtColours.h"
#include "widgets/CursorTable.h"
#include "widgets/WaitCursor.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace {

// The module that re-places the reframing borders of the layer as the pointer moves.
constexpr int kLayerReframingModule = 2;
// A release this close to the press (document pixels, strictly, on both axes)
// applies nothing.
constexpr int kNoDragReach = 2;
// A resize applies only while both sides exceed this.
constexpr int kSmallestSide = 10;
// How much of the scroll box's size the scroll bars take, in the panning formula.
constexpr int kScrollBarAllowance = 22;
// The colour of the preview frame of a drag.
constexpr ColorRef kPreviewColour = 0x0000FF; // red

bool checked(const QCheckBox* box) { return box && box->isChecked(); }

} // namespace

double TFD::documentRatio() const
{
    const int shown = ImFond->height();
    return shown > 0 ? double(m_document->Hauteur) / double(shown) : 1.0;
}

QPoint TFD::toDocument(QPoint canvasPoint) const
{
    const double ratio = documentRatio();
    return QPoint(int(std::trunc(canvasPoint.x() * ratio)), int(std::trunc(canvasPoint.y() * ratio)));
}

void TFD::setToolCursor(int number)
{
    static const CursorTable noCursors;
    const CursorTable* table = m_commands.cursorTable ? m_commands.cursorTable : &noCursors;
    table->setToolMode(ImFond, number);
}

void TFD::TesterPoignees(QPoint canvasPoint)
{
    const Insv* layer = m_document->currentLayer();
    if (!layer)
        return;
    const DocumentControls& c = m_commands.controls();
    handles::HitRules rules;
    rules.vectorLayer = layer->isVector();
    rules.rotationAllowed = checked(c.ckRotat);
    rules.resizeAllowed = checked(c.ckAgran);
    const handles::Hit hit = handles::hitTest(m_document->PointsCadre, toDocument(canvasPoint), rules);
    ZonePoignee = hit.zone;
    CodePoignee = hit.code;
    if (CodePoignee != m_commands.CurseurOutil)
        m_commands.CurseurOutil = CodePoignee;
}

void TFD::showPosition(QPoint p)
{
    QLabel* panel = m_commands.controls().positionPanel;
    if (!panel)
        return;
    const QString label = documenttexts::text(m_document->environment().language, documenttexts::kPosition,
                                              u"Position: X: ");
    panel->setText(label + QString::number(p.x()) + QStringLiteral(" - Y: ") + QString::number(p.y()));
}

void TFD::FOND_MDown(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Shift held: the press starts panning, and nothing else.
    const HeldKeys& keys = m_commands.context().keys;
    if (keys.shift()) {
        DefilementEnCours = true;
        DepartDefilement = {p, ScriM->horizontalScrollBar()->value(), ScriM->verticalScrollBar()->value()};
        ImFond->setCursor(Qt::OpenHandCursor);
        return;
    }
    // Ctrl held: the picture takes no press; a press on a mark line or a grid
    // shape starts dragging it.
    if (keys.ctrl() || (event->modifiers() & Qt::ControlModifier)) {
        if (event->button() == Qt::LeftButton)
            REPE_tsaDown(p, true);
        return;
    }

    const DocumentControls& c = m_commands.controls();
    if ((checked(c.ckFilt3D) || checked(c.ckFiltG)) && !m_commands.AvisFiltresMasque) {
        const LanguageState* language = m_document->environment().language;
        const QString text =
            documenttexts::text(language, documenttexts::kFiltersUseMemory,
                                u"L'affichage des filtres utilise de la mémoire.")
            + QStringLiteral("\r\n")
            + documenttexts::text(language, documenttexts::kBetterSwitchedOff,
                                  u"Il est préférable de désactiver ces options pour travailler.");
        bool noMore = false;
        m_commands.mainEnvironment().dialogs().askWithCheckBox(
            text, documenttexts::text(language, documenttexts::kDoNotShowAgain, u"Ne plus afficher ce message"),
            noMore, DialogKind::Information, DialogButton::Ok);
        m_commands.AvisFiltresMasque = noMore;
    }
    setToolCursor(m_commands.CurseurOutil);
    if (event->button() != Qt::LeftButton)
        return;

    TesterPoignees(p);
    GlissementActif = true;
    dragPhase(DragPhase::Press, p);
}

void TFD::dragPhase(DragPhase phase, QPoint p)
{
    // The handle code says which drag it is: a move, a rotation or a resize.
    if (CodePoignee == handles::kMove) {
        moveLayers(phase, p);
    } else if (handles::isRotation(CodePoignee)) {
        ModeRotation = 1;
        dragHandle(phase, p);
    } else if (handles::isResize(CodePoignee)) {
        ModeRotation = 0;
        dragHandle(phase, p);
    }
}

void TFD::FOND_MMove(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    showPosition(toDocument(p));
    if (m_commands.context().flags.ModuleCourant == kLayerReframingModule)
        m_commands.host().PlacerBordsImage();

    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (ctrl && shift) {
        ImFond->setCursor(Qt::OpenHandCursor);
        if (DefilementEnCours)
            pan(p);
        return;
    }
    if (ctrl) {
        if (!m_dragged.isEmpty())
            FormDragDrop(p);
        return;
    }
    if (m_commands.context().keys.ctrl())
        return;
    if (GlissementActif) {
        setToolCursor(m_commands.CurseurOutil);
        dragPhase(DragPhase::Move, p);
    } else {
        // The cursor follows what lies under the pointer.
        TesterPoignees(p);
        setToolCursor(m_commands.CurseurOutil);
    }
}

void TFD::FOND_MUp(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (!m_dragged.isEmpty()) {
        // The drop of a dragged mark or grid shape, wherever Ctrl now is.
        FormDragDrop(p);
        REPE_tsaUp();
        return;
    }
    if (ctrl && shift) {
        if (DefilementEnCours) {
            DefilementEnCours = false;
            DepartDefilement = {};
        }
        return;
    }
    if (ctrl) {
        // A drag that Ctrl interrupted ends here: a move keeps where it went
        // (hovering must not carry the layers on), a handle drag applies
        // nothing and its frame goes.
        GlissementActif = false;
        if (DeplacementEnCours)
            moveLayers(DragPhase::Release, p);
        if (previewFrame) {
            previewFrame.reset();
            m_handleDragStarted = false;
            ImFond->update();
        }
        return;
    }
    if (event->button() == Qt::LeftButton) {
        GlissementActif = false;
        if (!m_commands.context().keys.ctrl()) {
            QPoint end = p;
            const DocumentControls& c = m_commands.controls();
            if (checked(c.ckMagn))
                end = magnetise(end, QStringLiteral("rv"), QStringLiteral("rh"));
            if (checked(c.ckMagnG))
                end = magnetise(end, QStringLiteral("gv"), QStringLiteral("gh"));
            dragPhase(DragPhase::Release, end);
        }
    }
    // A release without Ctrl: Ctrl is up, whatever missed its release (a
    // shortcut's page took the keys).
    m_commands.context().keys.release(Qt::Key_Control);
}

void TFD::pan(QPoint p)
{
    // The picture follows the hand: the scroll positions move against the
    // pointer, in proportion to how much of the picture the box shows.
    const auto moved = [](int start, int offset, int pictureSize, int boxSize) {
        if (pictureSize <= 0)
            return start;
        return start - int(std::nearbyint(double(offset) / double(pictureSize) * double(boxSize - kScrollBarAllowance)));
    };
    const PanStart& s = DepartDefilement;
    ScriM->horizontalScrollBar()->setValue(
        moved(s.horizontal, p.x() - s.pointer.x(), ImFond->width(), ScriM->width()));
    ScriM->verticalScrollBar()->setValue(
        moved(s.vertical, p.y() - s.pointer.y(), ImFond->height(), ScriM->height()));
}

QPoint TFD::magnetise(QPoint p, const QString& vertical, const QString& horizontal)
{
    const Insv* layer = m_document->currentLayer();
    if (!layer)
        return p;
    handles::SnapLines snap;
    snap.vertical = lines.positionsNamed(vertical);
    snap.horizontal = lines.positionsNamed(horizontal);
    const double scale = 1.0 / documentRatio();
    const QPoint end =
        handles::magnetised(p, handles::edgesOnScreen(layer->X, layer->Y, layer->width(), layer->height(), scale), snap);
    moveLayers(DragPhase::Move, end);
    return end;
}

// ---- moving layers ------------------------------------------------------------------

void TFD::moveLayers(DragPhase phase, QPoint canvasPoint)
{
    Document& doc = *m_document;
    Insv* current = doc.currentLayer();
    if (!current)
        return;
    switch (phase) {
    case DragPhase::Press: {
        if (!current->Visible) {
            m_commands.mainEnvironment().dialogs().showMessage(documenttexts::text(
                doc.environment().language, documenttexts::kLayerNotVisible, u"Image sélectionnée non visible !"));
            return;
        }
        // The background never moves with the mouse.
        DeplacementEnCours = doc.ImageCourante != 0;
        const QPoint at = toDocument(canvasPoint);
        m_movedLayers.clear();
        for (const std::int32_t link : current->Liens)
            if (link != -1 && doc.isLayerIndex(link)) {
                const Insv& moved = doc.Images[std::size_t(link)];
                m_movedLayers.push_back({link, QPoint(at.x() - moved.X, at.y() - moved.Y)});
            }
        if (DeplacementEnCours) {
            std::vector<int> moving;
            for (const MovedLayer& moved : m_movedLayers)
                moving.push_back(moved.index);
            doc.beginLayerDrag(std::move(moving));
        }
        break;
    }
    case DragPhase::Move: {
        if (!DeplacementEnCours)
            return;
        const QPoint at = toDocument(canvasPoint);
        for (const MovedLayer& moved : m_movedLayers) {
            if (!doc.isLayerIndex(moved.index))
                continue;
            Insv& layer = doc.Images[std::size_t(moved.index)];
            layer.X = at.x() - moved.offset.x();
            layer.Y = at.y() - moved.offset.y();
        }
        // Only what moves is composed again while the button is held.
        doc.recomposeDragStep();
        ImFond->update();
        break;
    }
    case DragPhase::Release:
        if (DeplacementEnCours) {
            DeplacementEnCours = false;
            doc.Modifie = 1;
            m_movedLayers.clear();
            // The filters left out while moving are drawn once, where it ended,
            // over the places the layers left and took.
            if (doc.endLayerDrag()) {
                doc.recomposeMoved();
                ImFond->update();
            }
        }
        break;
    }
}

void TFD::nudgeLayers(int x, int y)
{
    Document& doc = *m_document;
    Insv* current = doc.currentLayer();
    if (!current)
        return;
    const double ratio = documentRatio();
    const int dx = handles::keyboardStep(x, ratio);
    const int dy = handles::keyboardStep(y, ratio);
    // Copied first: the links name the layers, the current one among them.
    const auto links = current->Liens;
    for (const std::int32_t link : links)
        if (link != -1 && doc.isLayerIndex(link)) {
            doc.Images[std::size_t(link)].X += dx;
            doc.Images[std::size_t(link)].Y += dy;
        }
    // Only the places the layers left and took are composed again.
    doc.recomposeMoved();
    ImFond->update();
    doc.Modifie = 1;
}

// ---- resize and rotation drags --------------------------------------------------------

void TFD::dragHandle(DragPhase phase, QPoint canvasPoint)
{
    Document& doc = *m_document;
    const QPoint at = toDocument(canvasPoint);
    const bool shift = m_commands.context().keys.shift();
    if (phase == DragPhase::Press) {
        DepartGlissement = at;
        m_handleDragStarted = true;
        m_dragStartFrame = doc.PointsCadre;
        previewFrame.reset();
        if (ModeRotation == 0) {
            ZonePoignee = handles::zoneAt(doc.PointsCadre, at);
            m_resize.begin(doc.PointsCadre, ZonePoignee);
        } else {
            m_resize.disarm();
            m_startAngle = handles::pointerAngle(m_dragStartFrame.centre, at, 0.0f);
            m_pointerAngle = m_startAngle;
            m_commands.AngleRotation = 0;
        }
        return;
    }
    if (!m_handleDragStarted)
        return;

    // The frame follows the pointer (the release point too).
    if (ModeRotation == 0) {
        if (m_resize.armed())
            previewFrame = m_resize.frameFor(at, shift);
    } else {
        m_pointerAngle = handles::pointerAngle(m_dragStartFrame.centre, at, m_pointerAngle);
        float angle = m_pointerAngle - m_startAngle;
        if (shift)
            angle = handles::snappedAngle(angle);
        m_commands.AngleRotation = angle;
        previewFrame = handles::turnedFrame(m_dragStartFrame, m_dragStartFrame.centre, angle);
    }
    if (phase == DragPhase::Move) {
        ImFond->update();
        return;
    }

    m_handleDragStarted = false;
    if (!(std::abs(at.x() - DepartGlissement.x()) < kNoDragReach
          && std::abs(at.y() - DepartGlissement.y()) < kNoDragReach))
        applyHandleDrag();
    previewFrame.reset();
    m_resize.disarm();
    ModeRotation = 0;
    redraw();
}

void TFD::applyHandleDrag()
{
    Document& doc = *m_document;
    Insv* layer = doc.currentLayer();
    if (!layer)
        return;
    const bool rotation = ModeRotation != 0;
    const FramePoints frame = previewFrame.value_or(m_dragStartFrame);
    const QPoint p1 = frame.P[0];
    const int width = frame.P[2].x() - p1.x();
    const int height = frame.P[5].y() - p1.y();
    // A side of 10 pixels or less, or a size the pictures library refuses (a
    // drag far off a zoomed-out canvas), is ignored.
    const bool resizable = width > kSmallestSide && height > kSmallestSide && pixels::isAcceptableSize(width, height);
    const float angle = m_commands.AngleRotation;
    const WaitCursor busy;

    if (!layer->isVector()) {
        if (!rotation && resizable) {
            if (doc.RedimensionnerImage(height, width)) {
                layer = doc.currentLayer();
                layer->X = p1.x();
                layer->Y = p1.y();
            }
        } else if (rotation) {
            doc.TournerImageCourante(angle, m_dragStartFrame.centre);
        }
    } else if (rotation || resizable) {
        VectorLayers& vectors = m_commands.vectorLayers();
        EqVTG drawing = CopierVtg(layer->Dessin);
        if (rotation) {
            vectors.TournerDessin(&doc, drawing, angle);
        } else {
            vectors.RedimensionnerDessin(&doc, drawing, width, height);
            layer = doc.currentLayer();
            layer->X = p1.x();
            layer->Y = p1.y();
        }
        vectors.RendreImageVtg(&doc);
    }
    doc.Modifie = 1;
    m_commands.host().AfficherImagesDocument();
}

// ---- what the canvas draws over the picture -------------------------------------------

void TFD::paintOverlay(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = ImFond->width();
    const int h = ImFond->height();
    for (const OverlayLine& line : lines.all()) {
        if (!line.visible)
            continue;
        const QRect r = line.area(QSize(w, h));
        if (line.boxed()) {
            painter.fillRect(r, toQColor(line.brush));
            painter.setPen(QPen(toQColor(line.colour), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            painter.fillRect(r, toQColor(line.colour));
        }
    }
    if (!moduleFrame.isEmpty()) {
        // The layer under work by a module: a dotted frame.
        const double s = 1.0 / documentRatio();
        const QRect r(QPoint(int(std::trunc(moduleFrame.left() * s)), int(std::trunc(moduleFrame.top() * s))),
                      QPoint(int(std::trunc((moduleFrame.right() + 1) * s)),
                             int(std::trunc((moduleFrame.bottom() + 1) * s))));
        painter.setPen(QPen(toQColor(m_document->environment().display.frameColour),
                            m_document->environment().display.frameWidth, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
    if (moduleOverlay)
        moduleOverlay(painter);
    if (!previewFrame)
        return;
    // The frame of the drag, on screen.
    const double scale = 1.0 / documentRatio();
    const auto screen = [scale](QPoint p) {
        return QPoint(int(std::trunc(p.x() * scale)), int(std::trunc(p.y() * scale)));
    };
    const FramePoints& f = *previewFrame;
    painter.setPen(QPen(toQColor(kPreviewColour), 1));
    painter.setBrush(Qt::NoBrush);
    const QPoint p1 = screen(f.P[0]), p3 = screen(f.P[2]), p6 = screen(f.P[5]), p8 = screen(f.P[7]);
    painter.drawLine(p1, p3);
    painter.drawLine(p1, p6);
    painter.drawLine(p3, p8);
    painter.drawLine(p6, p8);
}
