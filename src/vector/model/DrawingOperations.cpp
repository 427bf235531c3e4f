/*
 * Edits the drawing held in VectorEditorState as a whole: resets it for a new drawing, builds the
 * centred copy a save writes, merges an imported drawing, stores a trace's text and advances the
 * undo history. V_NormaliserDessin takes the header size from cadreDessin and the shift from
 * normalisationCentre. normalisationCentre moves the reading centre by whole units toward the
 * middle of the drawn extent. compterEtape keeps Historique, EtapeCourante and the caption lists
 * in step, and these functions only change state, leaving repainting to the caller.
 */
#include "vector/model/DrawingOperations.h"

#include "pictures/Pixels.h"
#include "text/Names.h"
#include "text/Numbers.h"
#include "vector/model/VtgText.h"

#include <cmath>
#include <limits>

void V_NouveauDessin(VectorEditorState& state, const NewDrawingSettings& settings)
{
    ++state.NbNouveauxDessins;
    state.NomDessinVtg = settings.drawingsFolder + kPendingDrawingName;

    // History restarts with one empty entry and step index -1, so the next compterEtape lands on
    // index 0 and keeps one entry.
    state.Historique.assign(1, yT3TracD{});
    state.TracesSelect.clear();
    state.TracesSelectPrec.clear();
    state.ListeAnnuler.clear();
    state.ListeRefaire.clear();
    state.AncresSelect.clear();
    state.AncresSelectF.clear();
    state.TracesTravail.clear();
    state.EtapeCourante = -1;

    state.ZoomVtg = 1.0f;
    // An invalid or empty canvas falls back to a 1 × 1 page, so the work bitmap is never sized
    // zero.
    const QSize page = settings.canvas.isValid() && !settings.canvas.isEmpty() ? settings.canvas : QSize(1, 1);
    state.PageVtgLargeur = page.width();
    state.PageVtgHauteur = page.height();
    state.ImageFondVtg = QImage();
    state.BmpTravailVtg = pixels::newPicture(page, CouleurVersRGB(settings.backgroundColour));

    icVTG record;
    record.Epaisseur = settings.penWidth;
    record.CoulTrace = settings.traceColour;
    record.CoulFond = settings.backgroundColour;
    record.CoulVue = settings.viewColour;
    state.DessinVtg.assign(1, record);
    // The editor's current colours follow the new header, so later writes and merges agree with
    // it.
    state.CouleurTraceVtg = settings.traceColour;
    state.CouleurFondVtg = settings.backgroundColour;

    state.SurvolVtg = HoverRecord{};
    state.NouveauTraceEnAttente = true;
    state.TraceEnCreation = -1;
    state.TransfLibreActive = false;
    state.PanneauTransfOuvert = false;
    state.ModeRedessin = 0;
}

bool cadreDessin(const VectorEditorState& state, CadreTransf& frame)
{
    if (state.DessinVtg.empty())
        return false;
    const InkBounds ink = V_MesurerEncre(state.DessinVtg.front().Traces, state.vue());
    // kNoInkBound in the first entry marks a drawing with no point.
    if (ink[0] == kNoInkBound)
        return false;
    // Only entries 0, 1, 4 and 5 of the ink bounds feed the frame.
    frame = construireCadre(ink[0], ink[1], ink[4], ink[5], state.vue());
    return true;
}

namespace {

// `from` moved by the whole units that bring `to` within half a unit of it, a
// half (give or take a thousandth) left as it is; `from` itself when the move
// would leave the singles.
float movedByWholeUnits(float from, double to)
{
    constexpr double kTolerance = 1e-3;
    const double offset = to - double(from);
    // A non-finite target leaves the value as it is.
    if (!std::isfinite(offset))
        return from;
    // Example from 10: to 13.7 gives ceil(3.199) = 4 and 14; to 12.5 gives ceil(1.999) = 2 and 12,
    // the half left; to 10.4 gives ceil(-0.101) = 0, unchanged.
    const double units = std::ceil(std::fabs(offset) - 0.5 - kTolerance);
    const double moved = double(from) + (units > 0 ? std::copysign(units, offset) : 0);
    // A result beyond the float range keeps the original value.
    return std::fabs(moved) <= double(std::numeric_limits<float>::max()) ? float(moved) : from;
}

} // namespace

PointS normalisationCentre(const VectorEditorState& state)
{
    const PointS reading{state.CentreImageX, state.CentreImageY};
    if (state.DessinVtg.empty())
        return reading;
    const DrawnExtent extent = drawnExtent(state.DessinVtg.front().Traces);
    if (extent.empty)
        return reading;
    return PointS{movedByWholeUnits(reading.x, extent.centreX()), movedByWholeUnits(reading.y, extent.centreY())};
}

EqVTG V_NormaliserDessin(VectorEditorState& state)
{
    if (state.DessinVtg.empty())
        state.DessinVtg.resize(1);
    icVTG& record = state.DessinVtg.front();
    state.TracesSelect.clear();
    // Each trace is selected by its index written as text.
    for (std::size_t i = 0; i < record.Traces.size(); ++i)
        state.TracesSelect.append(QString::number(i));

    CadreTransf frame;
    if (cadreDessin(state, frame)) {
        const PointS c1 = frame.at(1).dessin, c3 = frame.at(3).dessin, c6 = frame.at(6).dessin;
        // Width runs from corner 1 to corner 3 and height from corner 1 to corner 6; example w =
        // 101, h = 40 writes "101!40!-50!-20".
        const int w = numbers::roundToInt(double(c3.x) - double(c1.x));
        const int h = numbers::roundToInt(double(c6.y) - double(c1.y));
        record.Chaines[4] = QStringLiteral("%1!%2!%3!%4").arg(w).arg(h).arg(-(w / 2)).arg(-(h / 2));
    }
    // The copy is taken after string 4 is written, so it carries the size; only the copy is
    // shifted and the live drawing keeps its positions.
    EqVTG copy = CopierVtg(state.DessinVtg);
    if (!record.Traces.empty()) {
        const PointS centre = normalisationCentre(state);
        // The centre is mapped to the screen once, so every screen point moves by the same amount,
        // with rounding done per point.
        const PointS screenCentre = state.vue().ImageVersEcranReel(centre);
        for (Segm& trace : copy.front().Traces) {
            for (PointS& p : trace.Points)
                p = PointS{p.x - centre.x, p.y - centre.y};
            for (QPoint& p : trace.PointsEcran)
                p = QPoint(numbers::roundToInt(double(p.x()) - double(screenCentre.x)),
                           numbers::roundToInt(double(p.y()) - double(screenCentre.y)));
        }
    }
    state.AncresSelect.clear();
    state.AncresSelectF.clear();
    state.ModeRedessin = 7;
    state.TransfLibreActive = false;
    state.PanneauTransfOuvert = false;
    return copy;
}

void V_FusionnerDessin(VectorEditorState& state, bool addSelection, bool withColours, bool withBackground)
{
    if (state.DessinVtg.empty())
        state.DessinVtg.resize(1);
    // Nothing to merge: the header stays, though an empty drawing has already gained its first
    // record.
    if (state.DessinImporte.empty())
        return;
    icVTG& target = state.DessinVtg.front();
    const icVTG& source = state.DessinImporte.front();
    target.Supplement = source.Supplement;
    target.Etiquette = source.Etiquette;
    // Strings 1 to 3 are always taken; string 0 only with withBackground, and any other string
    // stays the target's.
    for (const int s : {1, 2, 3})
        target.Chaines[std::size_t(s)] = source.Chaines[std::size_t(s)];
    target.Option = source.Option;
    if (withBackground)
        target.Chaines[0] = source.Chaines[0];
    if (withColours) {
        target.Epaisseur = source.Epaisseur;
        target.CoulTrace = source.CoulTrace;
        target.CoulFond = source.CoulFond;
        target.CoulVue = source.CoulVue;
    }
    // The previous selection is replaced only when there is a current one to keep.
    if (!state.TracesSelect.isEmpty()) {
        state.TracesSelectPrec = state.TracesSelect;
        state.TracesSelect.clear();
    }
    for (const Segm& trace : source.Traces) {
        target.Traces.push_back(trace);
        // After push_back, size - 1 is the index of the trace just appended.
        if (addSelection)
            state.TracesSelect.append(QString::number(target.Traces.size() - 1));
    }
    // The editor's colours follow the target header whether or not withColours changed it.
    state.CouleurTraceVtg = target.CoulTrace;
    state.CouleurFondVtg = target.CoulFond;
}

bool V_MemoriserTexte(VectorEditorState& state, const QStringList& lines)
{
    // With no designated trace there is nothing to store.
    const int current = state.designatedTrace();
    if (current < 0)
        return false;
    // The trace keeps what its drawing file can hold: a separator of the
    // file's text (as "$" or "%" in a text chosen from a list) is a blank.
    const QString text = vtgtext::withoutSeparators(JoindreLignes(lines));
    Segm& trace = state.DessinVtg.front().Traces[std::size_t(current)];
    // Comparison happens after separators are blanked, so a memo that differs only by separators
    // changes nothing.
    if (trace.Texte == text)
        return false;
    trace.Texte = text;
    state.ModeRedessin = 0;
    return true;
}

void compterEtape(VectorEditorState& state, int operation, const QString& caption)
{
    state.DessinModifie = true;
    // The max keeps an index below -1 from counting. Example: at step 3 the new step is 4 and
    // Historique is resized to 5 entries, dropping any redo steps beyond it.
    state.EtapeCourante = std::max(state.EtapeCourante, -1) + 1;
    state.Historique.resize(std::size_t(state.EtapeCourante) + 1);
    state.Historique.back().operation = operation;
    // One caption per step, empty when the code has none, so that the undo
    // list stays entry for entry with the steps.
    state.ListeAnnuler.prepend(caption);
    state.ListeRefaire.clear();
}
