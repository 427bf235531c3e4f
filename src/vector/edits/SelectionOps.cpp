/*
 * Works on the first drawing record's traces, which hold points in triples: incoming handle,
 * anchor, outgoing handle, so anchors sit at 1, 4, 7 and so on. Queries go through the selection
 * index. The clear, keep and reselect functions move TracesSelect and AncresSelect into and out of
 * their Prec copies, and keeping one kind drops the other. Copy, cut and delete share
 * splitSelection, which sorts whole traces or runs of anchors into taken and kept.
 * V_PreparerTransf fills PointsTransf, the preview traces and the frame. V_TournerPointsSelect
 * then reads PointsTransf, and V_DeplacerSelection offsets from positions it saved in its phase 0.
 */
#include "vector/edits/SelectionOps.h"

#include "vector/model/EditorHistory.h"
#include "vector/edits/TransformEngine.h"

#include <algorithm>
#include <cmath>

namespace {

Tracet& tracesOf(VectorEditorState& state)
{
    // The non-const lookup creates an empty first record when there is none, so writers always get
    // a list; the const overload returns null instead.
    if (state.DessinVtg.empty())
        state.DessinVtg.resize(1);
    return state.DessinVtg.front().Traces;
}

const Tracet* tracesOf(const VectorEditorState& state)
{
    return state.DessinVtg.empty() ? nullptr : &state.DessinVtg.front().Traces;
}

// The anchors a walk may read: the anchor and both its handles held.
int anchorLimit(const Segm& trace) { return std::max(0, std::min(trace.NbPoints, int(trace.Points.size()))); }

template <typename F>
void forEachAnchor(const Segm& trace, F f)
{
    // Anchors are visited only when their outgoing handle is within the limit. With 9 points these
    // are 1, 4 and 7; a negative NbPoints gives no anchor.
    const int n = anchorLimit(trace);
    for (int a = 1; a + 1 < n; a += 3)
        f(a);
}

// A trace made of some anchors of `source` (point indexes, in order) with
// their handles: the source's name, text, format and length; closed only when
// it is the whole closed trace. A segment keeps its measured length when it
// joined the same two anchors in the source.
Segm runOf(const VectorEditorState& state, const Segm& source, const std::vector<int>& anchors)
{
    Segm run;
    run.Nom = source.Nom;
    run.Texte = source.Texte;
    run.Format = source.Format;
    run.Longueur = source.Longueur;
    const int count = int(anchors.size());
    run.Ferme = count == source.nombreAncres() ? source.Ferme : 0;
    // Each anchor brings both handles, so 3 anchors give 9 points and 2 segments.
    run.NbPoints = 3 * count;
    run.NbSegments = count - 1;
    run.Points.reserve(std::size_t(run.NbPoints));
    for (int a : anchors)
        for (int q = a - 1; q <= a + 1; ++q)
            run.Points.push_back(source.Points[std::size_t(q)]);
    for (int k = 0; k + 1 < count; ++k) {
        // The segment leaving anchor a in the source has index (a-1)/3. For anchors 4 and 7, which
        // are adjacent, the run keeps LongueursSegments[1]; for anchors 4 and 10 it gets 0.
        const std::size_t joined = std::size_t(anchors[std::size_t(k)] - 1) / 3;
        const bool sameSegment = anchors[std::size_t(k) + 1] == anchors[std::size_t(k)] + 3;
        run.LongueursSegments.push_back(sameSegment && joined < source.LongueursSegments.size()
                                            ? source.LongueursSegments[joined]
                                            : 0);
    }
    // Screen points are computed from the drawing points at the current view, not taken from the
    // source.
    run.PointsEcran.resize(run.Points.size());
    for (std::size_t i = 0; i < run.Points.size(); ++i)
        run.PointsEcran[i] = state.ImageVersEcran(run.Points[i]);
    return run;
}

SelectedAnchorScreen screenEntry(const Segm& trace, int t, int a)
{
    SelectedAnchorScreen e;
    e.trace = t;
    e.point = a;
    const auto at = [&](int q) {
        // PointsEcran may be shorter than Points, so out-of-range indexes give a null QPoint.
        // drawingEntry has no such check and relies on forEachAnchor having bounded a by Points.
        return q >= 0 && std::size_t(q) < trace.PointsEcran.size() ? trace.PointsEcran[std::size_t(q)] : QPoint();
    };
    e.entree = at(a - 1);
    e.ancre = at(a);
    e.sortie = at(a + 1);
    return e;
}

SelectedAnchorDrawing drawingEntry(const Segm& trace, int t, int a)
{
    SelectedAnchorDrawing e;
    e.trace = t;
    e.point = a;
    e.entree = trace.Points[std::size_t(a - 1)];
    e.ancre = trace.Points[std::size_t(a)];
    e.sortie = trace.Points[std::size_t(a + 1)];
    return e;
}

// The walk of a copy, cut or delete: what is selected goes into `taken`, the
// rest into `kept`. False when nothing is selected.
bool splitSelection(const VectorEditorState& state, Tracet& taken, Tracet& kept)
{
    const Tracet* traces = tracesOf(state);
    if (!traces)
        return false;
    bool anyTrace = false;
    for (std::size_t t = 0; t < traces->size() && !anyTrace; ++t)
        anyTrace = V_TraceSelectionnee(state, int(t));
    // A trace selection takes precedence: when any trace is selected, the anchor selection is
    // ignored and every trace goes whole into taken or kept.
    if (anyTrace) {
        for (std::size_t t = 0; t < traces->size(); ++t) {
            Segm copy;
            V_CopierTraceProfonde(state, (*traces)[t], copy);
            (V_TraceSelectionnee(state, int(t)) ? taken : kept).push_back(std::move(copy));
        }
        return true;
    }
    bool anyAnchor = false;
    for (const SelectedAnchorScreen& a : state.AncresSelect)
        anyAnchor = anyAnchor || state.designe(a.trace, a.point);
    if (!anyAnchor)
        return false;
    // Runs: consecutive anchors of one trace in the same selection state.
    for (std::size_t t = 0; t < traces->size(); ++t) {
        const Segm& trace = (*traces)[t];
        std::vector<int> run;
        bool runSelected = false;
        const auto close = [&] {
            if (!run.empty())
                (runSelected ? taken : kept).push_back(runOf(state, trace, run));
            run.clear();
        };
        forEachAnchor(trace, [&](int a) {
            const bool selected = V_PointSelectionne(state, int(t), a);
            if (!run.empty() && selected != runSelected)
                close();
            runSelected = selected;
            run.push_back(a);
        });
        close();
    }
    return true;
}

// After a cut or delete: the selection and every kept index are forgotten.
void clearAfterRemoval(VectorEditorState& state)
{
    // Traces were removed, so the kept trace list, the working copy, the hover record and the
    // segment state are reset along with the selection.
    V_ViderSelectionTraces(state);
    state.TracesTravail.clear();
    V_ViderSelectionPoints(state);
    state.SurvolVtg = HoverRecord{};
    state.EtatSegment = -1;
    state.oublierIndexPerimes();
}

PointS plus(PointS a, PointS d) { return PointS{a.x + d.x, a.y + d.y}; }

} // namespace

bool V_PointSelectionne(const VectorEditorState& state, int trace, int point)
{
    // ancre gives a negative value for an anchor that is not selected.
    return state.indexSelection().ancre(trace, point) >= 0;
}

bool V_TraceSelectionnee(const VectorEditorState& state, int trace)
{
    return state.indexSelection().trace(trace);
}

void V_ReconstruireSelection(VectorEditorState& state)
{
    // Entries that do not parse or that name no trace are skipped. Each copy is cut to NbPoints (a
    // negative count counts as 0) and to the arrays' sizes. These copies are the start positions
    // that V_DeplacerSelection offsets.
    state.TracesTravail.clear();
    for (const QString& item : state.TracesSelect) {
        bool ok = false;
        const int t = item.toInt(&ok);
        if (!ok || !state.designe(t))
            continue;
        const Segm& trace = state.DessinVtg.front().Traces[std::size_t(t)];
        const std::size_t n = std::size_t(std::max(trace.NbPoints, 0));
        yTrwc& w = state.TracesTravail.emplace_back();
        w.trace = t;
        w.PointsEcran.assign(trace.PointsEcran.begin(), trace.PointsEcran.begin() + std::min(n, trace.PointsEcran.size()));
        w.Points.assign(trace.Points.begin(), trace.Points.begin() + std::min(n, trace.Points.size()));
    }
}

void V_ViderSelectionPoints(VectorEditorState& state)
{
    state.AncresSelect.clear();
    state.AncresSelectF.clear();
    state.selectionChangee();
}

void V_ViderSelectionCopie(VectorEditorState& state)
{
    state.AncresSelect.clear();
    state.AncresSelectF.clear();
    state.TracesSelectPrec.clear();
    state.selectionChangee();
}

void V_GarderSelectionPoints(VectorEditorState& state)
{
    // An empty anchor selection leaves the kept copies untouched. Keeping anchors drops the kept
    // trace list, so only one kind waits for V_Reselectionner.
    if (state.AncresSelect.empty())
        return;
    state.AncresSelectPrec = state.AncresSelect;
    state.AncresSelectPrecF = state.AncresSelectF;
    state.TracesSelectPrec.clear();
}

void V_ViderSelectionTraces(VectorEditorState& state)
{
    // Nothing selected means nothing is kept and no change is signalled. Otherwise the trace list
    // becomes the kept one and the kept anchors are dropped.
    if (state.TracesSelect.isEmpty())
        return;
    state.TracesSelectPrec = state.TracesSelect;
    state.TracesSelect.clear();
    state.AncresSelectPrec.clear();
    state.AncresSelectPrecF.clear();
    state.selectionChangee();
}

void V_Reselectionner(VectorEditorState& state)
{
    state.oublierIndexPerimes();
    if (!state.AncresSelectPrec.empty()) {
        state.AncresSelect = state.AncresSelectPrec;
        state.AncresSelectF = state.AncresSelectPrecF;
    }
    if (!state.TracesSelectPrec.isEmpty()) {
        state.TracesSelect = state.TracesSelectPrec;
        V_ReconstruireSelection(state);
    }
    state.selectionChangee();
}

void V_SelectionnerTout(VectorEditorState& state)
{
    // This binds to the non-const overload, so a state without a record gets an empty one here.
    const Tracet& traces = tracesOf(state);
    if (traces.empty()) {
        state.TracesSelect.clear();
        state.TracesSelectPrec.clear();
        state.AncresSelectPrec.clear();
        state.AncresSelectPrecF.clear();
        state.TracesTravail.clear();
        V_ViderSelectionPoints(state);
        return;
    }
    // The current trace selection is kept in TracesSelectPrec before every trace and every anchor
    // is selected.
    V_ViderSelectionTraces(state);
    state.AncresSelect.clear();
    state.AncresSelectF.clear();
    for (std::size_t t = 0; t < traces.size(); ++t) {
        const Segm& trace = traces[t];
        state.TracesSelect.append(QString::number(t));
        forEachAnchor(trace, [&](int a) {
            state.AncresSelect.push_back(screenEntry(trace, int(t), a));
            state.AncresSelectF.push_back(drawingEntry(trace, int(t), a));
        });
    }
    state.selectionChangee();
    V_ReconstruireSelection(state);
}

Engagement V_CopierSelection(VectorEditorState& state, bool copieSeule)
{
    // A copy is operation 3 and is not recorded; a cut is operation 2 and is recorded. When
    // nothing is selected, the operation stays but enregistrer is false.
    const Engagement done = copieSeule ? Engagement{3, false} : Engagement{2, true};
    Tracet taken, kept;
    if (!splitSelection(state, taken, kept))
        return Engagement{done.operation, false};
    state.PressePapiersVtg = std::move(taken);
    state.ModeRedessin = 0;
    if (!copieSeule) {
        // A cut keeps the unselected pieces of partly selected traces as separate traces.
        tracesOf(state) = std::move(kept);
        clearAfterRemoval(state);
    }
    return done;
}

Engagement V_SupprimerSelection(VectorEditorState& state)
{
    Tracet taken, kept;
    if (!splitSelection(state, taken, kept))
        return Engagement{62, false};
    tracesOf(state) = std::move(kept);
    // A delete also empties the editor's clipboard.
    state.PressePapiersVtg.clear();
    clearAfterRemoval(state);
    state.ModeRedessin = 0;
    return Engagement{62, true};
}

void V_CopierTraceProfonde(const VectorEditorState& state, const Segm& source, Segm& target)
{
    target.Nom = source.Nom;
    target.Texte = source.Texte;
    target.Format = source.Format;
    target.NbPoints = source.NbPoints;
    target.NbSegments = source.NbSegments;
    target.Ferme = source.Ferme;
    target.Longueur = source.Longueur;
    target.LongueursSegments = source.LongueursSegments;
    target.Points = source.Points;
    // Screen points are recomputed at the current view, so the copy matches the current zoom
    // whatever the source's screen points were.
    target.PointsEcran.resize(target.Points.size());
    for (std::size_t i = 0; i < target.Points.size(); ++i)
        target.PointsEcran[i] = state.ImageVersEcran(target.Points[i]);
}

void V_PreparerTransf(VectorEditorState& state, bool avecPositions)
{
    state.PointsTransf.clear();
    state.TracesApercu.clear();
    const Tracet& traces = tracesOf(state);
    // With two or more anchors, the preview runs include unselected anchors next to a selected
    // one. For anchors 1, 4, 7, 10 and 13 with only 7 selected, the run is [4, 7, 10] and
    // PointsTransf gets only (t, 7). Otherwise only selected traces are taken, whole.
    if (state.AncresSelect.size() >= 2) {
        for (std::size_t t = 0; t < traces.size(); ++t) {
            const Segm& trace = traces[t];
            const int ti = int(t);
            // The selected anchors with their unselected neighbours, by runs.
            std::vector<int> run;
            const auto close = [&] {
                if (!run.empty())
                    state.TracesApercu.push_back(runOf(state, trace, run));
                run.clear();
            };
            forEachAnchor(trace, [&](int a) {
                const bool selected = V_PointSelectionne(state, ti, a);
                const bool neighbour = V_PointSelectionne(state, ti, a - 3) || V_PointSelectionne(state, ti, a + 3);
                if (selected)
                    state.PointsTransf.emplace_back(ti, a);
                if (selected || neighbour)
                    run.push_back(a);
                else
                    close();
            });
            close();
        }
    } else {
        for (std::size_t t = 0; t < traces.size(); ++t) {
            if (!V_TraceSelectionnee(state, int(t)))
                continue;
            std::vector<int> run;
            forEachAnchor(traces[t], [&](int a) {
                run.push_back(a);
                state.PointsTransf.emplace_back(int(t), a);
            });
            if (!run.empty())
                state.TracesApercu.push_back(runOf(state, traces[t], run));
        }
    }
    if (state.TracesApercu.empty())
        return;
    // The preview's ink bounds are stored in BornesSelection and build the frame with the pivot
    // offset. The hooks then run in order: refresh, relative positions, and the frame display only
    // when avecPositions is set.
    const InkBounds bounds = V_MesurerEncre(state.TracesApercu, state.vue());
    std::copy(bounds.begin(), bounds.end(), state.BornesSelection.begin());
    state.CadreTransfVtg = construireCadre(bounds[0], bounds[1], bounds[4], bounds[5], state.vue(), state.DecalagePivot);
    const VectorEditorState::CrochetsTransf hooks = state.crochetsTransf;
    if (hooks.rafraichirOK)
        hooks.rafraichirOK();
    V_PositionsRelatives(state);
    if (avecPositions && hooks.V_AfficherCadreTransf)
        hooks.V_AfficherCadreTransf();
}

void V_ReporterPoints(VectorEditorState& state)
{
    // Unlike V_ReconstruireSelection, the working copy receives the full arrays, not arrays cut to
    // NbPoints.
    for (yTrwc& w : state.TracesTravail) {
        if (!state.designe(w.trace))
            continue;
        const Segm& trace = state.DessinVtg.front().Traces[std::size_t(w.trace)];
        w.PointsEcran = trace.PointsEcran;
        w.Points = trace.Points;
    }
}

namespace {

// Entries naming no anchor with both handles are left as they are.
void suivreAncres(const VectorEditorState& state, yN3pts& screen, yF3pts& drawing)
{
    // An entry needs an anchor index and an existing outgoing handle. Screen entries also need
    // PointsEcran to reach that handle.
    const auto valide = [&state](int trace, int point) {
        return state.designe(trace, point + 1) && Segm::estAncre(point);
    };
    for (SelectedAnchorDrawing& a : drawing) {
        if (!valide(a.trace, a.point))
            continue;
        const Segm& s = state.DessinVtg.front().Traces[std::size_t(a.trace)];
        a.entree = s.Points[std::size_t(a.point - 1)];
        a.ancre = s.Points[std::size_t(a.point)];
        a.sortie = s.Points[std::size_t(a.point + 1)];
    }
    for (SelectedAnchorScreen& a : screen) {
        if (!valide(a.trace, a.point))
            continue;
        const Segm& s = state.DessinVtg.front().Traces[std::size_t(a.trace)];
        if (s.PointsEcran.size() <= std::size_t(a.point + 1))
            continue;
        a.entree = s.PointsEcran[std::size_t(a.point - 1)];
        a.ancre = s.PointsEcran[std::size_t(a.point)];
        a.sortie = s.PointsEcran[std::size_t(a.point + 1)];
    }
}

} // namespace

void V_RecalculerTraces(VectorEditorState& state)
{
    // Both the current and the kept anchor copies follow the traces, so later moves and
    // reselections start from the new positions.
    suivreAncres(state, state.AncresSelect, state.AncresSelectF);
    suivreAncres(state, state.AncresSelectPrec, state.AncresSelectPrecF);
    state.selectionChangee();
    V_ReconstruireSelection(state);
}

void V_SauverCopieTraces(VectorEditorState& state)
{
    state.PointsTracesVersEcran();
    history::copierTraces(state);
}

void V_DeplacerSelection(VectorEditorState& state, PointS P, int phase)
{
    // Phase 0 saves the start point, the frame and the working copy. Later phases place points at
    // saved position plus P minus start, so steps do not add up. From start (10, 10), P = (15, 12)
    // gives d = (5, 2), and then P = (16, 12) gives (6, 2), not a further (1, 0).
    if (phase == 0) {
        state.DepartDeplacement = P;
        state.CadreTransfSauve = state.CadreTransfVtg;
        V_ReconstruireSelection(state);
        return;
    }
    const PointS d{P.x - state.DepartDeplacement.x, P.y - state.DepartDeplacement.y};
    Tracet& traces = tracesOf(state);
    // Indexes past Points are ignored; the screen point is updated only when PointsEcran reaches
    // it.
    const auto place = [&](Segm& trace, std::size_t q, PointS at) {
        if (q >= trace.Points.size())
            return;
        trace.Points[q] = at;
        if (q < trace.PointsEcran.size())
            trace.PointsEcran[q] = state.ImageVersEcran(at);
    };
    if (!state.TracesSelect.isEmpty()) {
        for (const yTrwc& w : state.TracesTravail) {
            if (!state.designe(w.trace))
                continue;
            Segm& trace = traces[std::size_t(w.trace)];
            for (std::size_t q = 0; q < w.Points.size(); ++q)
                place(trace, q, plus(w.Points[q], d));
        }
    } else {
        for (const SelectedAnchorDrawing& a : state.AncresSelectF) {
            if (!state.designe(a.trace, a.point) || a.point < 1)
                continue;
            Segm& trace = traces[std::size_t(a.trace)];
            place(trace, std::size_t(a.point - 1), plus(a.entree, d));
            place(trace, std::size_t(a.point), plus(a.ancre, d));
            place(trace, std::size_t(a.point + 1), plus(a.sortie, d));
        }
    }
    // Frame points 1 to 9 move by d from the frame saved in phase 0. The middles are then
    // recomputed, and the history copy is refreshed.
    for (int k = 1; k <= 9; ++k) {
        const PointS at = plus(state.CadreTransfSauve.at(k).dessin, d);
        state.CadreTransfVtg.at(k) = CadreTransfPoint{at, state.ImageVersEcranReel(at)};
    }
    V_MilieuxCadre(state);
    history::copierTraces(state);
}

void V_MilieuxCadre(VectorEditorState& state)
{
    CadreTransf& f = state.CadreTransfVtg;
    const auto middle = [&](int target, int a, int b) {
        const PointS m{(f.at(a).dessin.x + f.at(b).dessin.x) / 2, (f.at(a).dessin.y + f.at(b).dessin.y) / 2};
        f.at(target) = CadreTransfPoint{m, state.ImageVersEcranReel(m)};
    };
    // Points 1, 3, 6 and 8 are the corners. With 1 at (0, 0) and 3 at (10, 0), point 2 goes to (5,
    // 0).
    middle(2, 1, 3);
    middle(4, 1, 6);
    middle(5, 3, 8);
    middle(7, 6, 8);
}

void V_TournerPointsSelect(VectorEditorState& state, float angle)
{
    // Point 9 of the frame is the centre of the turn.
    const PointS centre = state.CadreTransfVtg.at(9).dessin;
    // One sine and cosine for the whole turn: every point is turned by the
    // same matrix about the centre.
    const double c = std::cos(double(angle)), s = std::sin(double(angle));
    const double cx = centre.x, cy = centre.y;
    const ZoomView view = state.vue();
    Tracet& traces = tracesOf(state);
    // The anchors come trace by trace: the trace and its saved copy are
    // looked up when the trace changes.
    std::int32_t current = -1;
    Segm* trace = nullptr;
    const Segm* saved = nullptr;
    // When TracesSauvees reaches a point, the point is turned from its saved position, so the
    // angle counts from there. Otherwise the turn starts from the current position. For centre (0,
    // 0), point (10, 0) and angle π/2, the point goes to (0, 10).
    for (const auto& [t, i] : state.PointsTransf) {
        if (t != current) {
            current = t;
            trace = t >= 0 && std::size_t(t) < traces.size() ? &traces[std::size_t(t)] : nullptr;
            saved = t >= 0 && std::size_t(t) < state.TracesSauvees.size() ? &state.TracesSauvees[std::size_t(t)] : nullptr;
        }
        // The loop covers i-1 to i+1, the anchor and both handles. Entries with i below 1, or with
        // the handle beyond NbPoints or Points, are skipped.
        const std::size_t last = std::size_t(i + 1);
        if (!trace || i < 1 || i + 1 >= trace->NbPoints || last >= trace->Points.size())
            continue;
        const bool fromSaved = saved && last < saved->Points.size();
        const bool withScreen = last < trace->PointsEcran.size();
        for (std::size_t q = last - 2; q <= last; ++q) {
            const PointS from = fromSaved ? saved->Points[q] : trace->Points[q];
            const double vx = double(from.x) - cx, vy = double(from.y) - cy;
            const PointS to{float(cx + vx * c - vy * s), float(cy + vx * s + vy * c)};
            trace->Points[q] = to;
            if (withScreen)
                trace->PointsEcran[q] = view.ImageVersEcran(to);
        }
    }
}
