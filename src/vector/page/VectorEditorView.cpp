/*
 * Paints and refreshes the vector editor's view for VectorEditorArea and records its steps.
 * rafraichir is the hub: it tells the hover index and the kept picture (m_gardee) which traces
 * changed, then repaintView draws. When traces are hidden, absent or replaced by texts,
 * repaintView copies the work bitmap and adds the grid and texts, skipping pointer moves that
 * change nothing. Otherwise m_gardee repaints only the changed region. The other redraw, zoom and
 * resize methods call oublierVueGardee first, because they replace the work bitmap or the trace
 * positions that the kept layers were built from.
 */
#include "vector/page/VectorEditorArea.h"
#include "vector/model/BackgroundPicture.h"

#include "vector/page/EditorUndo.h"

#include "vector/page/EditorToolbox.h"

#include "vector/model/EditorHistory.h"

#include "vector/model/DrawingOperations.h"
#include "vector/page/EditorCanvas.h"
#include "vector/tools/EditorTools.h"
#include "vector/model/EditorZoom.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/page/VectorEditorText.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "common/Preferences.h"
#include "pictures/Pixels.h"
#include "pictures/QtColours.h"
#include "text/Numbers.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <utility>

editorpaint::PaintContext VectorEditorArea::paintContext() const
{
    editorpaint::PaintContext ctx;
    // The context holds pointers into m_state, so it stays valid only as long as those members are
    // not replaced.
    ctx.traces = m_state.DessinVtg.empty() ? nullptr : &m_state.DessinVtg.front().Traces;
    ctx.traceColour = m_state.CouleurTraceVtg;
    ctx.backgroundColour = m_state.CouleurFondVtg;
    // The pen width comes from the page's updT control, or 1 when there is no page.
    ctx.penWidth = m_page ? m_page->updT->position() : 1;
    ctx.highlight = highlight;
    ctx.hover = m_state.SurvolVtg;
    ctx.selectedTraces = &m_state.TracesSelect;
    ctx.selectedAnchors = &m_state.AncresSelect;
    ctx.selectionIndex = &m_state.indexSelection();
    ctx.creatingTrace = m_state.TraceEnCreation;
    // The transform frame is drawn while free transform is active or its panel is open; handles
    // only during free transform.
    if (m_state.TransfLibreActive || m_state.PanneauTransfOuvert)
        ctx.frame = &m_state.CadreTransfVtg;
    ctx.frameColour = m_state.CouleurCadreTransf;
    ctx.frameHandles = m_state.TransfLibreActive;
    const int c = curseur();
    const auto isInflexion = [](int tool) {
        return tool == editortools::kSymmetricInflexion || tool == editortools::kAsymmetricInflexion;
    };
    // Under the points tool the selected anchors show their handles already.
    const bool inflexion =
        isInflexion(m_tools->waiting()) || (isInflexion(c) && m_tools->waiting() != editortools::kPointTool);
    if (inflexion) {
        ctx.inflexionTrace = m_state.TraceInflexion;
        ctx.activeHandles[0] = m_state.PoigneeActive1;
        ctx.activeHandles[1] = m_state.PoigneeActive2;
    }
    return ctx;
}

EditorGridSettings VectorEditorArea::gridSettings() const
{
    const Preferences& prefs = m_env.context().preferences;
    EditorGridSettings grid;
    // QStringList::value gives the default when the preference index is out of range, e.g. a stale
    // index gives step "10" and subdivisions "1".
    grid.step = prefs::editorDivisionItems().value(prefs.editorDivisionsIndex, QStringLiteral("10")).toInt();
    grid.subdivisions = prefs::editorSubdivisionItems().value(prefs.editorSubdivisionsIndex, QStringLiteral("1")).toInt();
    grid.zoom = m_state.ZoomVtg;
    grid.showSubdivisions = prefs.secondaryGrid;
    grid.colour = prefs.gridColour1;
    grid.subdivisionColour = prefs.gridColour2;
    return grid;
}

// These three read the page's buttons and are false without a page.
bool VectorEditorArea::tracesHidden() const { return m_page && m_page->btmasq->isChecked(); }
bool VectorEditorArea::plainView() const { return m_page && m_page->btoeil->isChecked(); }
bool VectorEditorArea::gridShown() const { return m_page && m_page->ckacg->isChecked(); }

void VectorEditorArea::showPicture()
{
    if (m_page)
        m_page->imDV->setPicture(m_picture);
}

void VectorEditorArea::V_EnregEtape(int operation, bool record)
{
    // Recording a step updates the history and undo buttons; without recording, undo is only
    // enabled when a step exists. Both paths refresh the view.
    if (record)
        enregistrerEtape(operation);
    else if (m_page && m_state.EtapeCourante > 0)
        m_page->btannu->setEnabled(true);
    V_RafraichirVue();
}

void VectorEditorArea::enregistrerEtape(int operation)
{
    compterEtape(m_state, operation, caption(operation));
    // The snapshot first: beyond the history's bound it drops the oldest
    // steps, and the undo list then shows them gone.
    m_undo->V_PhotoEtape(m_state.EtapeCourante);
    // The undo lists are refilled after the snapshot, as the existing comment says, so they show
    // the steps that remain.
    m_undo->remplirListesHistorique();
    if (m_page) {
        // A new step leaves nothing to redo.
        m_page->btrefa->setEnabled(false);
        // The first step of a drawing (a new one after one with a history)
        // has nothing before it to go back to.
        m_page->btannu->setEnabled(m_state.EtapeCourante > 0);
    }
}

QString VectorEditorArea::caption(int operation) const
{
    return history::captionOf(m_env.context().language, operation);
}

void VectorEditorArea::V_RafraichirVue() { rafraichir(false); }

void VectorEditorArea::oublierVueGardee()
{
    // The kept layers still hold; the drawing may have changed with the picture.
    m_gardee.pictureReplaced();
    m_gardee.drawingChanged();
    m_indexSurvol.drawingChanged();
    // Reset so the next traceless repaint copies the work bitmap again instead of keeping the old
    // picture.
    m_tracelessView.reset();
}

void VectorEditorArea::rafraichirAuMouvement() { rafraichir(true); }

void VectorEditorArea::rafraichir(bool mouvement)
{
    // A drag moves its traces: the hover index follows them at its next use
    // (the kept picture paints them apart while they move). A change the
    // caller named is followed in those traces alone; any other is found by
    // comparing every trace.
    if (mouvement && m_tools->dragging()) {
        if (m_tools->movingTraces().empty())
            m_indexSurvol.drawingChanged();
        else
            m_indexSurvol.tracesChanged(m_tools->movingTraces());
    }
    if (!mouvement) {
        // std::exchange empties m_onlyChanged, so a named set of traces applies to this one
        // refresh only; the next falls back to comparing every trace.
        if (const std::optional<std::vector<int>> named = std::exchange(m_onlyChanged, std::nullopt)) {
            m_indexSurvol.tracesChanged(*named);
            m_gardee.tracesChanged(*named);
        } else {
            m_indexSurvol.drawingChanged();
            m_gardee.drawingChanged();
        }
        // A change of the drawing or its texts: the text panel says whether
        // the current trace's text still fits.
        if (m_texts)
            m_texts->V_SignalerTexteLong();
    }
    // Repainting comes after both indexes learn of the change, so it draws from their updated
    // state.
    repaintView(mouvement);
    // The index follows a change at once, not at the next pointer move.
    if (!mouvement && m_indexSurvol.valid())
        m_indexSurvol.prepare(m_state);
}

void VectorEditorArea::repaintView(bool mouvement)
{
    // No work bitmap gives an empty picture and forgets the traceless view.
    if (m_state.BmpTravailVtg.isNull()) {
        m_picture = QImage();
        m_tracelessView.reset();
        showPicture();
        return;
    }
    const bool grid = gridShown();
    // Grid and plain view exclude each other: showing the grid unticks the plain view.
    if (grid && m_page)
        m_page->btoeil->setChecked(false);
    const KeptPicture::Decor decor = grid ? KeptPicture::Decor([this](QImage& picture) {
        ::V_DessinerGrille(picture, gridSettings());
    }) : KeptPicture::Decor();
    // The kept layers hold the grid: another grid (zoom, step, colours) paints them again.
    const std::optional<EditorGridSettings> shownGrid = grid ? std::optional(gridSettings()) : std::nullopt;
    // The optional compares both on or off and every grid setting, so turning the grid on or off
    // also repaints the kept layers.
    if (shownGrid != m_shownGrid) {
        m_gardee.invalidate();
        m_shownGrid = shownGrid;
    }
    // Without traces shown (the texts along them instead, or none) a pointer
    // move that drags nothing changes nothing shown: the picture is kept.
    if (m_state.DessinVtg.empty() || tracesHidden() || textesAffiches) {
        // The kept traceless picture is identified by the bitmap's cache key, the grid flag and
        // whether texts are drawn, which needs a controller.
        const TracelessView view{m_state.BmpTravailVtg.cacheKey(), grid, textesAffiches && m_texts};
        // A pointer move with no drag, the same key and the same size leaves the picture as it is.
        if (mouvement && !m_tools->dragging() && m_tracelessView == view && m_picture.size() == m_state.BmpTravailVtg.size())
            return;
        // The kept layers are marked stale, since this path replaces m_picture without them.
        m_gardee.pictureReplaced();
        m_gardee.drawingChanged();
        m_picture = m_state.BmpTravailVtg.copy();
        if (decor)
            decor(m_picture);
        if (view.texts)
            m_texts->V_AfficherTextes(m_picture);
        m_tracelessView = view;
        showPicture();
        return;
    }
    m_tracelessView.reset();
    editorpaint::PaintContext ctx = paintContext();
    if (!m_tools->movingTraces().empty())
        ctx.moving = &m_tools->movingTraces();
    // The kept picture returns the region it changed; the marker mode follows ModeRedessin.
    const QRegion changed = m_gardee.repaint(m_picture, m_state.BmpTravailVtg, decor, ctx,
                                             editorpaint::markerModeOf(m_state.ModeRedessin));
    if (!m_page)
        return;
    // A full-picture change is shown whole, a partial one only in its region, an empty one not at
    // all.
    if (changed == QRegion(m_picture.rect()))
        showPicture();
    else if (!changed.isEmpty())
        m_page->imDV->showPart(m_picture, changed);
}

void VectorEditorArea::V_DessinerGrille()
{
    oublierVueGardee();
    // The work bitmap is copied only when no picture exists yet; the grid is drawn over whatever
    // the picture holds.
    if (m_picture.isNull())
        m_picture = m_state.BmpTravailVtg.copy();
    ::V_DessinerGrille(m_picture, gridSettings());
    showPicture();
}

void VectorEditorArea::V_Redessiner(bool filled, bool selection)
{
    oublierVueGardee();
    m_picture = m_state.BmpTravailVtg.copy();
    if (m_picture.isNull())
        return;
    if (gridShown())
        ::V_DessinerGrille(m_picture, gridSettings());
    if (!m_state.DessinVtg.empty()) {
        // Curve traces are measured before painting, so lengths match the current screen points.
        for (Segm& trace : m_state.DessinVtg.front().Traces)
            if (trace.aUneCourbe())
                editorpaint::measureTrace(trace);
        QPainter painter(&m_picture);
        editorpaint::V_Redessiner(painter, paintContext(), filled, selection);
    }
    showPicture();
}

void VectorEditorArea::V_DessinerTracesSeuls()
{
    oublierVueGardee();
    m_picture = m_state.BmpTravailVtg.copy();
    if (!m_picture.isNull() && !m_state.DessinVtg.empty()) {
        const icVTG& record = m_state.DessinVtg.front();
        QPainter painter(&m_picture);
        editorpaint::V_DessinerTracesSeuls(painter, record.Traces, record.CoulVue, record.Epaisseur);
    }
    showPicture();
}

void VectorEditorArea::V_EffacerTravail()
{
    oublierVueGardee();
    m_state.DessinModifie = false;
    // The drawing's background colour is used when there is a drawing, else the editor's default.
    const ColorRef background = m_state.DessinVtg.empty() ? m_state.CouleurFondVtg : m_state.DessinVtg.front().CoulFond;
    // Without a work bitmap a new one is made at the view's size; with one it is filled, keeping
    // its size.
    if (m_state.BmpTravailVtg.isNull() && m_page)
        m_state.BmpTravailVtg = pixels::newPicture(m_page->imDV->size(), CouleurVersRGB(background));
    else
        m_state.BmpTravailVtg.fill(toQColor(background));
    m_picture = m_state.BmpTravailVtg.copy();
    showPicture();
}

void VectorEditorArea::V_DimensionnerVue()
{
    oublierVueGardee();
    m_state.DessinModifie = false;
    // The background is placed before the trace points are converted to the screen and the
    // background is drawn, since both depend on the view.
    V_PlacerFond(m_state);
    m_state.PointsTracesVersEcran();
    ::V_DessinerFond(m_state, m_page && m_page->ckarp->isChecked());
    m_picture = m_state.BmpTravailVtg.copy();
    showPicture();
}

void VectorEditorArea::V_AppliquerZoom()
{
    m_state.PointsTracesVersEcran();
    if (!m_state.ImageFondVtg.isNull()) {
        V_PlacerFond(m_state);
        ::V_DessinerFond(m_state, m_page && m_page->ckarp->isChecked());
    }
    // A redraw mode left at 0 becomes 7 when anchors are selected, else 10 when traces are
    // selected.
    if (m_state.ModeRedessin == 0) {
        if (!m_state.AncresSelect.empty())
            m_state.ModeRedessin = 7;
        else if (!m_state.TracesSelect.isEmpty())
            m_state.ModeRedessin = 10;
    }
    if (plainView())
        V_DessinerTracesSeuls();
    else
        V_EnregEtape(0, false);
}

void VectorEditorArea::V_ZOOM_Change()
{
    if (!m_page)
        return;
    const QString text = m_page->edVoom->text();
    const QString normalised = editorzoom::normaliserTexteZoom(text);
    // Setting the normalised text re-enters through the box's signal, so this call stops and the
    // new call reads the zoom.
    if (normalised != text) {
        m_page->edVoom->setText(normalised); // comes back here with the new text
        return;
    }
    // The up-down position is in percent, e.g. 250 gives zoom 2.5; an unchanged zoom does nothing.
    const float zoom = float(m_page->updZv->position()) / 100.0f;
    if (zoom == m_state.ZoomVtg)
        return;
    m_state.ZoomVtg = zoom;
    V_AppliquerZoom();
}

void VectorEditorArea::V_ZOOM_100(int direction)
{
    if (!m_page)
        return;
    const int value = editorzoom::pasCentaine(m_page->updZv->position(), direction);
    // Both up-downs take the same stepped value before the zoom is read back from updZv.
    m_page->updZv->setPosition(value);
    m_page->updZv100->setPosition(value);
    V_ZOOM_Change();
}

void VectorEditorArea::V_MesurerTraces()
{
    if (!m_state.DessinVtg.empty())
        for (Segm& trace : m_state.DessinVtg.front().Traces)
            if (trace.aUneCourbe())
                editorpaint::measureTrace(trace);
    V_RafraichirVue();
}

void VectorEditorArea::V_RedimensionnerVue()
{
    oublierVueGardee();
    if (!m_page)
        return;
    const QSize size = m_page->imDV->size();
    // An empty view or an unchanged size keeps the current bitmap.
    if (size.isEmpty() || m_state.BmpTravailVtg.size() == size)
        return;
    const ColorRef background = m_state.DessinVtg.empty() ? m_state.CouleurFondVtg : m_state.DessinVtg.front().CoulFond;
    m_state.BmpTravailVtg = pixels::newPicture(size, CouleurVersRGB(background));
    if (m_state.BmpTravailVtg.isNull())
        return;
    V_PlacerFond(m_state);
    m_state.PointsTracesVersEcran();
    ::V_DessinerFond(m_state, m_page->ckarp->isChecked());
    // During free transform, or with no traces, the picture is the background plus the grid;
    // otherwise the view refreshes through V_EnregEtape without recording a step.
    if (m_state.TransfLibreActive || m_state.DessinVtg.empty() || m_state.DessinVtg.front().Traces.empty()) {
        m_picture = m_state.BmpTravailVtg.copy();
        if (gridShown())
            ::V_DessinerGrille(m_picture, gridSettings());
        showPicture();
        return;
    }
    V_EnregEtape(0, false);
}
