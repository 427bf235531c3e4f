// The mouse handlers of imDV: a state machine whose state is the cursor
// number on imDV. Moving arms the waiting tool's cursor over a target, a press
// runs the armed operation or starts a drag, a move drives the drag and a
// release ends it with one commit.
#include "VectorEditorArea.h"

#include "BackgroundPicture.h"
#include "EditorCanvas.h"
#include "EditorTools.h"
#include "HoverTests.h"
#include "SelectionOps.h"
#include "TransformPanel.h"
#include "VectorEditorPage.h"
#include "VectorEditorText.h"

#include "text/Numbers.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace editortools;

namespace {

// Step numbers the release handler records for each committed change.
constexpr int kJoinStep = 8;
constexpr int kTracesMoved = 41;
constexpr int kPointsMoved = 42;
constexpr int kAnchorAdded = 43;
constexpr int kInflexion = 44;
constexpr int kHandleMoved = 45;
constexpr int kTraceClosed = 46;
constexpr int kTransformed = 49;

// Text that does not parse, empty text included, gives 0; e.g. " 12.5 " gives 12.5.
float number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? float(v) : 0.0f;
}

// Tools whose cursor depends on what lies under the pointer, so hover tests run on every move even
// without Ctrl or Alt.
bool waitingForHover(int tool)
{
    switch (tool) {
    case kCreer: case kAjouter: case kSupprimer: case kJoindre: case kScinder: case kDecouper: case kSouder:
    case kInitialiser:
        return true;
    default:
        return false;
    }
}

} // namespace

void VectorEditorArea::bindTools()
{
    VectorEditorPage* p = m_page;
    lierBoutonsDessin();
    // Qt gives press, release, double click, release; the handlers expect press,
    // click, release and, for a double click, double click, press, release.
    connect(p->imDV, &EditorCanvas::pressed, this,
            [this](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers) { V_IMDV_MouseDown(at, button); });
    connect(p->imDV, &EditorCanvas::moved, this, &VectorEditorArea::V_IMDV_MouseMove);
    connect(p->imDV, &EditorCanvas::released, this, [this](QPoint at, Qt::MouseButton button) {
        // The release after a double click skips the click handler; the flag is reset on every
        // release.
        if (!m_apresDblClic)
            V_IMDV_Clic();
        m_apresDblClic = false;
        V_IMDV_MouseUp(at, button);
    });
    connect(p->imDV, &EditorCanvas::doubleClicked, this, [this](QPoint at) {
        V_IMDV_DblClic();
        // Set after the double-click handler runs, so the release that follows skips V_IMDV_Clic.
        m_apresDblClic = true;
        // The creation tool's first press put the anchor down: its second is no second anchor there.
        if (curseur() != kCreer)
            V_IMDV_MouseDown(at, Qt::LeftButton);
    });
}

void VectorEditorArea::survolerAuMouvement(QPoint at)
{
    // With manual hover no test runs here.
    if (survolManuel)
        return;
    // The hover index is prepared before each test.
    m_indexSurvol.prepare(m_state);
    V_TestsSurvol(m_state, at.x(), at.y(), &m_indexSurvol);
    // The hit curve's segment or the hit point's trace is drawn in the
    // highlight colour; the view is repainted only when that changes.
    const editorpaint::Highlight lit = surbrillanceSurvol(m_state.SurvolPoints);
    // The view is repainted only when the lit trace, kind or segment changes.
    if (lit.trace == highlight.trace && lit.kind == highlight.kind && lit.segment == highlight.segment)
        return;
    highlight = lit;
    rafraichirAuMouvement();
}

bool VectorEditorArea::survolerPoigneeChoisie(QPoint at)
{
    // The handles of the selected anchors are shown with the points tool; the
    // one under the pointer becomes the handle the inflexion tools take.
    const HoverRecord hit = m_state.AncresSelect.empty() ? HoverRecord{}
                                                         : V_TestPoigneesSelection(m_state, at.x(), at.y());
    if (!hit.Touche) {
        // Leaving a handle resets the inflexion fields to -1 once, not on every move.
        if (m_poigneeSurvolee) {
            m_poigneeSurvolee = false;
            m_state.TraceInflexion = m_state.PoigneeActive1 = m_state.PoigneeActive2 = -1;
        }
        return false;
    }
    m_poigneeSurvolee = true;
    m_state.TraceInflexion = hit.Trace;
    m_state.PoigneeActive1 = hit.Point;
    m_state.PoigneeActive2 = -1;
    return true;
}

SurvolCadre VectorEditorArea::V_CurseurSurvol(int x, int y)
{
    const SurvolCadre hover = ::V_CurseurSurvol(m_state, x, y);
    // The cursor given by the hover test is applied before the result is returned to the caller.
    definirCurseur(hover.curseur);
    return hover;
}

void VectorEditorArea::V_IMDV_MouseMove(QPoint at, Qt::MouseButtons buttons)
{
    VectorEditorPage* p = editorPage();
    const PointS here = m_state.EcranEntierVersImage(at);
    if (hooks.showPointerPosition)
        hooks.showPointerPosition(here);
    // Without the left button, or when no left-button press started here, the move only updates
    // hover and cursor.
    if (!(buttons & Qt::LeftButton) || !m_bouton) {
        m_dernierSurvol = at;
        // During a free transformation only the frame cursor is updated.
        if (m_state.TransfLibreActive) {
            V_CurseurSurvol(at.x(), at.y());
            return;
        }
        if (m_espace)
            return;
        const bool ctrl = toucheCtrl();
        const bool alt = toucheAlt();
        // With no traces the tool's own cursor is shown.
        if (!aDesTraces()) {
            definirCurseur(m_state.ModeOutil);
            return;
        }
        if (waitingForHover(m_state.ModeOutil) || ctrl || alt)
            survolerAuMouvement(at);
        // The points tool without Ctrl over a selected anchor's handle shows the inflexion cursor,
        // asymmetric when Alt is held.
        if (m_state.ModeOutil == kPoints && !ctrl && survolerPoigneeChoisie(at)) {
            definirCurseur(alt ? kInflexionAsym : kInflexionSym);
            return;
        }
        definirCurseur(choisirCurseur(m_state.ModeOutil, ctrl, alt, lireSurvol(m_state)));
        return;
    }
    // m_deplace is set once the pointer leaves the press position and stays set until the release.
    if (at != m_state.AppuiEcran)
        m_deplace = true;
    // The offset is taken from the press point in drawing coordinates; the drags apply it to the
    // positions saved at the press, not to the last move.
    const PointS d{here.x - m_state.AppuiDessin.x, here.y - m_state.AppuiDessin.y};
    const bool shift = toucheMaj();
    switch (m_geste) {
    case Geste::Aucun:
        return;
    case Geste::Cadre:
        V_TransfLibreSouris(here, 1);
        break;
    case Geste::Creation:
        tirerPoignees(m_state, m_state.TraceEnCreation, here, shift);
        m_state.ModeRedessin = 13;
        break;
    case Geste::Poignee:
        tirerPoigneeInflexion(m_state, m_tracePrise, m_poigneePrise, here, shift, curseur() == kInflexionSym,
                              m_longueurOpposee);
        // 7 with the points tool; otherwise 4 or 3 by cursor when the hover record hit something,
        // else 1.
        m_state.ModeRedessin = m_state.ModeOutil == kPoints ? 7
                               : m_state.SurvolVtg.Touche   ? (curseur() == kInflexionSym ? 4 : 3)
                                                            : 1;
        break;
    case Geste::Segment: {
        const int s = m_state.SurvolVtg.Segment;
        // The first inner handle follows the offset, constrained when Shift is held, and the
        // second moves by the same resulting offset; e.g. segment 2 moves points 5 and 6.
        const PointS d0 = shift ? contraindre(m_segmentDepart[0], PointS{m_segmentDepart[0].x + d.x,
                                                                          m_segmentDepart[0].y + d.y})
                                : PointS{m_segmentDepart[0].x + d.x, m_segmentDepart[0].y + d.y};
        const PointS moved{d0.x - m_segmentDepart[0].x, d0.y - m_segmentDepart[0].y};
        placerPoint(m_state, m_tracePrise, 3 * s - 1, d0);
        placerPoint(m_state, m_tracePrise, 3 * s,
                    PointS{m_segmentDepart[1].x + moved.x, m_segmentDepart[1].y + moved.y});
        m_state.ModeRedessin = 4;
        break;
    }
    case Geste::Points:
        glisserPoints(m_state, m_ancresDepart, d);
        m_state.ModeRedessin = 7;
        break;
    case Geste::Traces:
    case Geste::Main:
        glisserTraces(m_state, m_tracesDepart, d);
        // The hand also moves the background when tsxw_fixe is checked.
        if (m_geste == Geste::Main)
            if (auto* fixe = p->findChild<QCheckBox*>(QStringLiteral("tsxw_fixe")); fixe && fixe->isChecked())
                deplacerFond(at - m_state.AppuiEcran);
        m_state.ModeRedessin = 10;
        break;
    case Geste::Fond:
        deplacerFond(at - m_state.AppuiEcran);
        break;
    case Geste::Bande:
        // The band is drawn on the canvas and the handler returns without repainting the traces.
        m_bandeFin = at;
        p->imDV->setRubberBand(m_state.AppuiEcran, at, m_state.CouleurTraceVtg);
        return;
    }
    rafraichirAuMouvement();
}

void VectorEditorArea::deplacerFond(QPoint offset)
{
    // Nothing to move without a first record.
    if (m_state.DessinVtg.empty())
        return;
    // Strings 5 and 6 hold the background's screen position; FondVtgX and
    // FondVtgY, which the painter reads, its drawing position.
    icVTG& record = m_state.DessinVtg.front();
    // The screen offset is added to the position saved at the press; e.g. FondAppuiX 120 and an
    // offset of 30 store "150", which is then converted to drawing coordinates.
    const float x = m_state.FondAppuiX + float(offset.x());
    const float y = m_state.FondAppuiY + float(offset.y());
    record.Chaines[5] = QString::number(std::lround(x));
    record.Chaines[6] = QString::number(std::lround(y));
    const PointS drawing = m_state.EcranVersImage(PointS{x, y});
    m_state.FondVtgX = drawing.x;
    m_state.FondVtgY = drawing.y;
    ::V_DessinerFond(m_state, editorPage()->ckarp->isChecked());
}

void VectorEditorArea::appuiTraceEnCreation(PointS p)
{
    Tracet& traces = m_state.DessinVtg.front().Traces;
    // A new empty trace is started when one is pending or TraceEnCreation names no trace; it takes
    // the current text format.
    if (m_state.NouveauTraceEnAttente || !m_state.designe(m_state.TraceEnCreation)) {
        Segm trace;
        trace.NbPoints = 0;
        trace.NbSegments = -1;
        trace.Format = texts().V_FormatTexte().Format;
        traces.push_back(trace);
        m_state.TraceEnCreation = std::int32_t(traces.size()) - 1;
        m_state.NouveauTraceEnAttente = false;
    }
    // The hover record is reset to name the trace in creation, where V_AjouterSegment adds the
    // press point.
    m_state.SurvolVtg = HoverRecord{};
    m_state.SurvolVtg.Trace = m_state.TraceEnCreation;
    V_AjouterSegment(p);
    m_geste = Geste::Creation;
}

void VectorEditorArea::V_IMDV_MouseDown(QPoint at, Qt::MouseButton button)
{
    VectorEditorPage* p = editorPage();
    const int c = curseur();
    // With no cursor a press only empties the trace selection, and not even that in the eye view.
    if (c == kAucun) {
        if (!p->btoeil->isChecked()) {
            V_ViderSelectionTraces(m_state);
            m_state.ModeRedessin = 0;
            V_EnregEtape(0, false);
        }
        return;
    }
    // A press in the eye view leaves it first, restoring the panels.
    if (p->btoeil->isChecked()) {
        p->btoeil->setChecked(false);
        p->p30_Vgts1->hide();
        p->p20_VtgsD->setEnabled(true);
        m_state.ModeRedessin = 0;
        V_EnregEtape(0, false);
    }
    // Only a left-button press sets m_bouton, so moves drive gestures only after a left press.
    m_bouton = button == Qt::LeftButton;
    m_deplace = false;
    m_geste = Geste::Aucun;
    m_state.AppuiEcran = at;
    const PointS here = m_state.EcranEntierVersImage(at);
    m_state.AppuiDessin = here;
    const icVTG* record = m_state.DessinVtg.empty() ? nullptr : &m_state.DessinVtg.front();
    if (c == kMain) {
        // The hand selects every trace and saves the screen and drawing points of each as the
        // drag's start.
        m_state.TracesSelect.clear();
        for (std::size_t i = 0; record && i < record->Traces.size(); ++i)
            m_state.TracesSelect.append(QString::number(i));
        V_ReconstruireSelection(m_state);
        m_tracesDepart.clear();
        for (std::size_t i = 0; record && i < record->Traces.size(); ++i)
            m_tracesDepart.push_back(yTrwc{std::int32_t(i), record->Traces[i].PointsEcran, record->Traces[i].Points});
        if (record) {
            // The background's screen position at the press is read from strings 5 and 6.
            m_state.FondAppuiX = number(record->Chaines[5]);
            m_state.FondAppuiY = number(record->Chaines[6]);
        }
        m_geste = Geste::Main;
        return;
    }
    if (c == kFond) {
        // The background drag starts only when the background is shown.
        if (p->ckarp->isChecked() && record) {
            m_state.FondAppuiX = number(record->Chaines[5]);
            m_state.FondAppuiY = number(record->Chaines[6]);
            m_geste = Geste::Fond;
        }
        return;
    }
    if (m_state.TransfLibreActive) {
        // Right-button presses are ignored during a free transformation.
        if (button == Qt::RightButton)
            return;
        // The cursor under the pointer says what the press takes: a rotation
        // cursor (41 to 48, anywhere outside the frame) turns it, the centre
        // (49) moves the pivot, a handle scales or stretches, the inside (16)
        // drags the selection.
        const SurvolCadre hover = V_CurseurSurvol(at.x(), at.y());
        m_state.PoigneeTransf = hover.poignee;
        m_state.ModeRotation = hover.curseur >= 41 && hover.curseur <= 48;
        m_state.DeplacementCentre = hover.poignee == 9;
        // A press with handle 0 outside the rotation cursors starts nothing.
        if (hover.poignee == 0 && !m_state.ModeRotation)
            return;
        V_TransfLibreSouris(here, 0);
        m_geste = Geste::Cadre;
        return;
    }
    if (!survolManuel) {
        // Without manual hover the point and anchor hits are taken at the press position.
        m_state.SurvolVtg = V_TestPointsTrace(m_state, at.x(), at.y());
        m_state.SurvolAncreClic = V_TestAncresTrace(m_state, at.x(), at.y());
    }
    if (c != kCreer && c != kInflexionSym && c != kInflexionAsym && c != kContinuer) {
        // Tools other than creation, inflexion and continue make the next creation start a new
        // trace, except for points with Alt or traces while the creation tool waits, which only
        // clear the highlight.
        const bool onlyHighlight = m_state.ModeOutil == kCreer && ((c == kPoints && toucheAlt()) || c == kTraces);
        if (onlyHighlight)
            highlight.trace = -1;
        else
            m_state.NouveauTraceEnAttente = true;
    }
    const HoverRecord& hover = m_state.SurvolVtg;
    switch (c) {
    case kCreer:
        if (record)
            appuiTraceEnCreation(here);
        break;
    case kInflexionSym:
    case kInflexionAsym: {
        if (!survolManuel) {
            // The trace searched is the one in creation with the creation tool, the hovered
            // handle's trace, or else the hovered trace.
            const int trace = m_state.ModeOutil == kCreer   ? m_state.TraceEnCreation
                              : m_poigneeSurvolee ? m_state.TraceInflexion
                                                  : hover.Trace;
            m_state.SurvolPoignee = c == kInflexionSym ? V_TestPoigneesInflexionSym(m_state, at.x(), at.y(), trace)
                                                       : V_TestPoigneesInflexion(m_state, at.x(), at.y(), trace);
        }
        HoverRecord picked = m_state.SurvolPoignee;
        // With the creation tool and no handle hit, the last point of the trace in creation is
        // taken once it has at least three points.
        if (!picked.Touche && m_state.ModeOutil == kCreer && m_state.designe(m_state.TraceEnCreation)) {
            // The handles of the anchor just created.
            const Segm& t = record->Traces[std::size_t(m_state.TraceEnCreation)];
            if (t.NbPoints >= 3) {
                picked = HoverRecord{};
                picked.Touche = picked.SurPoignee = true;
                picked.Trace = m_state.TraceEnCreation;
                picked.Point = t.NbPoints - 1;
            }
        }
        m_tracePrise = -1;
        m_poigneePrise = -1;
        if (picked.Touche && m_state.designe(picked.Trace, picked.Point)) {
            const Segm& t = record->Traces[std::size_t(picked.Trace)];
            int point = picked.Point;
            // Folded handles: the anchor was taken; its out-handle is pulled out
            // and the in-handle mirrors it.
            const bool folded = Segm::estAncre(point);
            if (folded && point + 1 < t.NbPoints)
                point += 1;
            m_tracePrise = picked.Trace;
            m_poigneePrise = point;
            // E.g. if point 5 is an in-handle its anchor is 6 and the opposite handle 7; if point
            // 4 is not, the anchor is 3 and the opposite 2.
            const int anchor = Segm::estPoigneeEntree(point) ? point + 1 : point - 1;
            const int opposite = 2 * anchor - point;
            m_longueurOpposee = 0;
            if (opposite >= 0 && opposite < t.NbPoints) {
                const PointS a = t.Points[std::size_t(anchor)];
                const PointS o = t.Points[std::size_t(opposite)];
                // Folded handles pass -1; otherwise the opposite handle's length is kept for the
                // drag.
                m_longueurOpposee = folded ? -1.0f : std::hypot(o.x - a.x, o.y - a.y);
            }
            m_geste = Geste::Poignee;
        } else if (hover.Segment >= 1 && m_state.designe(hover.Trace, -1, hover.Segment)) {
            // A press on a curve segment makes its two inner handles the ones
            // the inflexion tools may take next; the symmetric one drags them.
            const int s = hover.Segment;
            m_state.TraceInflexion = hover.Trace;
            // Segment s has its inner handles at 3s-1 and 3s; e.g. segment 1 gives points 2 and 3.
            m_state.PoigneeActive1 = 3 * s - 1;
            m_state.PoigneeActive2 = 3 * s;
            if (c == kInflexionSym) {
                const Segm& t = record->Traces[std::size_t(hover.Trace)];
                m_tracePrise = hover.Trace;
                m_segmentDepart = {t.Points[std::size_t(3 * s - 1)], t.Points[std::size_t(3 * s)]};
                m_geste = Geste::Segment;
            }
        }
        break;
    }
    case kPoints: {
        V_ViderSelectionTraces(m_state);
        const bool onPoint = hover.SurAncre || hover.SurPoignee;
        // With the points tool, Ctrl without Alt on a point only marks a new trace as pending and
        // leaves the selection.
        if (toucheCtrl() && !toucheAlt() && onPoint && m_state.ModeOutil == kPoints) {
            m_state.NouveauTraceEnAttente = true;
            break;
        }
        // Without Shift and with at most one selected anchor the point selection is emptied; with
        // several, pressing one keeps them all so they drag together.
        if (!toucheMaj() && m_state.AncresSelect.size() <= 1)
            V_ViderSelectionPoints(m_state);
        if (onPoint) {
            selectionnerPoint(m_state, hover, toucheMaj());
            // The selected anchors' starting positions are saved for the drag.
            m_ancresDepart = m_state.AncresSelectF;
            m_geste = Geste::Points;
        } else {
            m_bandeFin = at;
            m_geste = Geste::Bande;
        }
        break;
    }
    case kTraces:
        if (hover.Touche && m_state.designe(hover.Trace)) {
            selectionnerTrace(m_state, hover.Trace);
            // The text panel takes the chosen trace's format.
            texts().V_TraceVersFormat(hover.Trace);
            m_tracesDepart = m_state.TracesTravail;
            m_geste = Geste::Traces;
        } else {
            m_bandeFin = at;
            m_geste = Geste::Bande;
        }
        break;
    case kScinderIci:
        V_ScinderTrace(hover.Ancre);
        break;
    case kJoindreIci:
        // The first press keeps the first end when it names a valid anchor; a later press keeps
        // the second; the join itself happens on release.
        if (!m_state.PremierePrise) {
            m_state.JonctionTrace1 = hover.Trace;
            m_state.JonctionPoint1 = hover.Ancre;
            m_state.PremierePrise = m_state.designe(hover.Trace, hover.Ancre);
        } else {
            m_state.JonctionTrace2 = hover.Trace;
            m_state.JonctionPoint2 = hover.Ancre;
        }
        break;
    case kAjouterIci:
        V_InsererPointClic(here);
        break;
    case kSupprimerIci:
        V_SupprimerPoint(m_state.SurvolAncreClic.Ancre);
        break;
    case kContinuer:
        if (m_state.designe(hover.Trace, hover.Ancre)) {
            if (m_state.designe(m_state.TraceEnCreation) && m_state.TraceEnCreation != hover.Trace) {
                const Segm& own = record->Traces[std::size_t(m_state.TraceEnCreation)];
                m_state.JonctionTrace1 = m_state.TraceEnCreation;
                m_state.JonctionPoint1 = own.NbPoints - 2;
                m_state.JonctionTrace2 = hover.Trace;
                m_state.JonctionPoint2 = hover.Ancre;
                V_ReunirTraces();
                // After joining, creation continues on the trace the hover record names, if any.
                m_state.TraceEnCreation = m_state.designe(m_state.SurvolVtg.Trace) ? m_state.SurvolVtg.Trace : -1;
            } else {
                // Continuing from anchor 1 reverses the trace before it becomes the trace in
                // creation.
                if (hover.Ancre == 1)
                    V_InverserTrace(hover.Trace);
                m_state.TraceEnCreation = hover.Trace;
            }
            m_state.NouveauTraceEnAttente = false;
            m_geste = m_state.designe(m_state.TraceEnCreation) ? Geste::Creation : Geste::Aucun;
        }
        break;
    case kDecouperIci:
        V_DecouperTrace(here);
        break;
    case kSouderIci:
        V_SouderTraces(m_state.SurvolExtremites);
        // With fewer than two traces left, the weld button and tool are turned off.
        if (!aDesTraces(2)) {
            p->btsoud->setChecked(false);
            definirCurseur(0);
            m_state.ModeOutil = 0;
        }
        break;
    case kAjouterCtrl:
    case kDecouperCtrl:
        V_RetenirSegment(m_state, 1);
        break;
    case kSupprimerCtrl:
    case kInitialiserCtrl:
        V_RetenirSegment(m_state, 0);
        break;
    case kInitialiserIci:
        V_FaireAngle(m_state.SurvolAncreClic.Ancre);
        break;
    default:
        break;
    }
    // The traces the gesture can change are noted before the first repaint.
    retenirTracesMobiles();
    // No gesture or a band does not repaint at the press.
    if (m_geste != Geste::Aucun && m_geste != Geste::Bande)
        V_RafraichirVue();
}

void VectorEditorArea::retenirTracesMobiles()
{
    m_tracesMobiles.clear();
    const int count = m_state.DessinVtg.empty() ? 0 : int(m_state.DessinVtg.front().Traces.size());
    // Hand and background gestures count every trace as mobile.
    const auto tous = [&] {
        for (int t = 0; t < count; ++t)
            m_tracesMobiles.push_back(t);
    };
    switch (m_geste) {
    case Geste::Aucun:
    case Geste::Bande:
        break;
    case Geste::Creation:
        m_tracesMobiles.push_back(m_state.TraceEnCreation);
        break;
    case Geste::Poignee:
    case Geste::Segment:
        m_tracesMobiles.push_back(m_tracePrise);
        break;
    case Geste::Points:
        for (const SelectedAnchorDrawing& a : m_ancresDepart)
            m_tracesMobiles.push_back(a.trace);
        for (const SelectedAnchorScreen& a : m_state.AncresSelect)
            m_tracesMobiles.push_back(a.trace);
        break;
    case Geste::Traces:
        for (const yTrwc& w : m_tracesDepart)
            m_tracesMobiles.push_back(w.trace);
        break;
    case Geste::Cadre:
        for (const auto& [trace, point] : m_state.PointsTransf)
            m_tracesMobiles.push_back(trace);
        for (const PositionRelative& r : m_state.PositionsRelatives)
            m_tracesMobiles.push_back(r.trace);
        for (const SelectedAnchorScreen& a : m_state.AncresSelect)
            m_tracesMobiles.push_back(a.trace);
        // Selected traces are held as strings and converted back to indexes.
        for (const QString& t : m_state.TracesSelect)
            m_tracesMobiles.push_back(t.toInt());
        break;
    case Geste::Main:
    case Geste::Fond:
        tous();
        break;
    }
    // Sorted and deduplicated, so a trace named by several sources appears once.
    std::sort(m_tracesMobiles.begin(), m_tracesMobiles.end());
    m_tracesMobiles.erase(std::unique(m_tracesMobiles.begin(), m_tracesMobiles.end()), m_tracesMobiles.end());
}

void VectorEditorArea::finirRelachement(int cursor, int step, bool record, int mode)
{
    // A mode of 0 becomes 7 with selected anchors, 10 with selected traces, else 0.
    if (mode == 0)
        mode = !m_state.AncresSelect.empty() ? 7 : !m_state.TracesSelect.isEmpty() ? 10 : 0;
    m_state.ModeRedessin = mode;
    const bool joinWaiting = m_state.ModeOutil == kJoindre;
    // A step is recorded when a cursor was armed, or when the join tool is waiting even without
    // one.
    if (cursor != kAucun || joinWaiting)
        V_EnregEtape(step, record);
    // The join tool is released once no cursor remains.
    if (joinWaiting && curseur() == kAucun) {
        editorPage()->btreun->setChecked(false);
        m_state.ModeOutil = 0;
    }
}

void VectorEditorArea::V_IMDV_MouseUp(QPoint at, Qt::MouseButton)
{
    VectorEditorPage* p = editorPage();
    const int c = curseur();
    const Geste geste = m_geste;
    // Gesture, mobile traces and the press flag are cleared first, so every return below leaves no
    // drag in progress.
    m_geste = Geste::Aucun;
    m_tracesMobiles.clear();
    const bool pressed = m_bouton;
    m_bouton = false;
    p->imDV->clearRubberBand();
    // Without a left-button press the release is ignored, except for the join cursor, whose join
    // completes here.
    if (!pressed && c != kJoindreIci)
        return;
    // Only a release away from the press point counts as a move; dragging back to the start
    // records nothing.
    const bool moved = m_deplace && at != m_state.AppuiEcran;
    int step = 0;
    bool record = false;
    int mode = m_state.ModeRedessin;
    switch (c) {
    case kTraces:
        if (geste == Geste::Bande) {
            selectionnerTracesDansBande(m_state, rectangleBande(m_state.AppuiEcran, at));
            V_ReconstruireSelection(m_state);
        } else if (geste == Geste::Traces && moved) {
            V_ReporterPoints(m_state);
            step = kTracesMoved;
            record = true;
        }
        texts().V_ActiverPanneauTexte();
        mode = 10;
        break;
    case kPoints:
        if (geste == Geste::Bande) {
            if (selectionnerAncresDansBande(m_state, rectangleBande(m_state.AppuiEcran, at)))
                V_GarderSelectionPoints(m_state);
        } else if (geste == Geste::Points && moved) {
            V_ReporterPoints(m_state);
            step = kPointsMoved;
            record = true;
        }
        mode = 7;
        break;
    case kCreer:
        step = kAnchorAdded;
        // Step 43 is recorded only when the press began a creation gesture.
        record = geste == Geste::Creation;
        mode = 13;
        break;
    case kInflexionSym:
    case kInflexionAsym:
        record = geste == Geste::Poignee || geste == Geste::Segment;
        step = c == kInflexionSym ? kInflexion : kHandleMoved;
        // The step is recorded only when a handle or segment was dragged.
        mode = record ? 3 : 6;
        if (m_state.ModeOutil == kPoints) {
            // A handle of a selected anchor: the selection follows its points.
            if (record)
                V_RecalculerTraces(m_state);
            mode = 7;
        }
        break;
    case kContinuer:
        record = moved && geste == Geste::Creation;
        step = record ? kTraceClosed : 0;
        mode = 7;
        break;
    case kJoindreIci:
        // Joins only with a valid second end on a different trace; the second end is then cleared
        // for the next join.
        if (m_state.PremierePrise && m_state.designe(m_state.JonctionTrace2, m_state.JonctionPoint2) &&
            m_state.JonctionTrace2 != m_state.JonctionTrace1) {
            V_ReunirTraces();
            m_state.PremierePrise = false;
            m_state.JonctionTrace2 = m_state.JonctionPoint2 = -1;
            step = kJoinStep;
            record = true;
            mode = 8;
        } else {
            mode = 6;
        }
        break;
    case kAjouter: case kSupprimer: case kJoindre: case kScinder: case kSouder:
    case kAjouterCtrl: case kSupprimerCtrl: case kDecouperCtrl:
        mode = 7;
        break;
    case kMain:
    case kFond:
        // Hand and background drags report their points; finirRelachement then repaints without
        // recording a step.
        V_ReporterPoints(m_state);
        break;
    default:
        break;
    }
    m_deplace = false;
    finirRelachement(c, step, record, mode);
}

void VectorEditorArea::V_IMDV_Clic()
{
    VectorEditorPage* p = editorPage();
    // Focus is taken from the left panel so keys go to the canvas.
    if (QWidget* focus = p->focusWidget(); focus && p->p00_VtgsG->isAncestorOf(focus))
        p->imDV->setFocus();
    const int c = curseur();
    // The click comes before the release: a drag is still in progress then.
    const bool dragging = m_geste != Geste::Aucun && m_deplace;
    // With the traces tool, no drag and no free transformation, a click on a trace shows its text
    // in the memo with the memo's signals blocked.
    if (c == kTraces && !dragging && !m_state.TransfLibreActive && m_state.designe(m_state.SurvolVtg.Trace)) {
        const QSignalBlocker block(p->edTexte);
        p->edTexte->setPlainText(m_state.DessinVtg.front().Traces[std::size_t(m_state.SurvolVtg.Trace)].Texte);
    }
    // A points-tool click on nothing makes the next creation start a new trace.
    if (c == kPoints && !m_state.SurvolVtg.Touche)
        m_state.NouveauTraceEnAttente = true;
}

void VectorEditorArea::V_IMDV_DblClic()
{
    VectorEditorPage* p = editorPage();
    const bool active = m_state.TransfLibreActive;
    // Ending a free transformation unlocks the interface; a panel open
    // without one locked it too.
    const bool panelOnly = !active && m_state.PanneauTransfOuvert;
    if (active)
        V_TerminerTransfLibre();
    definirCurseur(m_state.ModeOutil);
    // The move button that matches the tool is checked again.
    if (m_state.ModeOutil == kPoints)
        p->btdepl->setChecked(true);
    else if (m_state.ModeOutil == kTraces)
        p->btdept->setChecked(true);
    m_state.TransfLibreActive = false;
    m_state.PanneauTransfOuvert = false;
    // The frame colour is reset to red for the next transformation.
    m_state.CouleurCadreTransf = editorpaint::kRed;
    if (m_transf)
        m_transf->setEnabled(false);
    m_geste = Geste::Aucun;
    m_tracesMobiles.clear();
    m_bouton = false;
    p->p20_VtgsD->setEnabled(true);
    if (panelOnly && hooks.BloquerInterface)
        hooks.BloquerInterface(true);
    // An ended free transformation records step 49; otherwise the view is only repainted.
    if (active) {
        m_state.ModeRedessin = 7;
        V_EnregEtape(kTransformed, true);
    } else {
        V_EnregEtape(0, false);
    }
}
