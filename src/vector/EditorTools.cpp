/*
 * Applies the vector editor's tool actions directly to the VectorEditorState. It reads the hover
 * records into a SousPointeur, turns a tool and its modifiers into a cursor number, snaps with
 * Shift, and makes the point edits and selections of presses and drags. Every point write goes
 * through setPoint, which also refreshes the matching screen point with ImageVersEcran;
 * placerPoint adds the tie between the first and last anchors of closed traces. Anchor selection
 * lives in two parallel arrays, AncresSelect (screen points) and AncresSelectF (drawing points),
 * which every function here grows, shrinks or refreshes at the same index. glisserPoints and
 * glisserTraces add the whole offset d to the positions handed in, so repeated calls during a drag
 * do not accumulate, while translaterSelection moves things from where they are now.
 */
#include "EditorTools.h"

#include "EditorTexts.h"
#include "SelectionOps.h"

#include <algorithm>
#include <cmath>

namespace editortools {

namespace {

// Returns the trace of the first drawing, or null when designe rejects the index; the tools here
// check through it or through designe before indexing Traces.
Segm* traceAt(VectorEditorState& state, int trace)
{
    if (!state.designe(trace))
        return nullptr;
    return &state.DessinVtg.front().Traces[std::size_t(trace)];
}

// An index outside Points is ignored. PointsEcran is grown first when it is shorter than Points,
// so the screen write never runs past its end.
void setPoint(VectorEditorState& state, Segm& t, int i, PointS p)
{
    if (i < 0 || std::size_t(i) >= t.Points.size())
        return;
    t.Points[std::size_t(i)] = p;
    if (t.PointsEcran.size() < t.Points.size())
        t.PointsEcran.resize(t.Points.size());
    t.PointsEcran[std::size_t(i)] = state.ImageVersEcran(p);
}

PointS plus(PointS a, PointS d) { return PointS{a.x + d.x, a.y + d.y}; }

} // namespace

SousPointeur lireSurvol(const VectorEditorState& state)
{
    SousPointeur s;
    const HoverRecord& p = state.SurvolPoints;
    s.ancre = p.SurAncre;
    s.poignee = p.SurPoignee;
    s.quelqueChose = p.Touche;
    // extremite is withheld from the first join trace while PremierePrise is set, so the join
    // cursor only lights on an end of another trace.
    s.extremite = p.SurAncre && p.AncreExtreme && (!state.PremierePrise || p.Trace != state.JonctionTrace1);
    s.interieure = p.SurAncre && p.AncreInterieure;
    s.courbe = p.Touche && p.Segment >= 1;
    // ancreRetenue needs an anchor number above 0 on SurvolAncres; soudure needs both end records
    // hit at once.
    s.ancreRetenue = state.SurvolAncres.Touche && state.SurvolAncres.Ancre > 0;
    s.soudure = state.SurvolExtremites[0].Touche && state.SurvolExtremites[1].Touche;
    return s;
}

int choisirCurseur(int outil, bool ctrl, bool alt, const SousPointeur& s)
{
    const bool point = s.ancre || s.poignee;
    int c = outil;
    // With Ctrl or Alt held, the tool's modifier cursor is returned at once, so no "Ici" cursor
    // shows then. Within a case, later tests override earlier ones: kCreer with both keys over an
    // anchor fails the !point test and then takes kPoints.
    if (ctrl || alt) {
        const bool ctrlSeul = ctrl && !alt;
        const bool altSeul = alt && !ctrl;
        const bool lesDeux = ctrl && alt;
        switch (outil) {
        case kCreer:
            if (ctrlSeul)
                c = point ? kInflexionSym : kPoints;
            if (lesDeux && !point)
                c = kTraces;
            if (lesDeux && s.ancre)
                c = kPoints;
            if (altSeul && s.poignee)
                c = kInflexionAsym;
            break;
        case kInflexionSym:
            if (ctrlSeul && s.ancre)
                c = kPoints;
            if (altSeul && s.poignee)
                c = kInflexionAsym;
            if (lesDeux && !point)
                c = kTraces;
            break;
        case kInflexionAsym:
            if (ctrlSeul && s.ancre)
                c = kPoints;
            if (lesDeux && !point)
                c = kTraces;
            break;
        case kPoints:
            if (altSeul && s.poignee)
                c = kInflexionAsym;
            // The Ctrl-only test comes last, so with Ctrl alone kPoints gives kInflexionSym
            // whatever lies under the pointer.
            if (lesDeux)
                c = kTraces;
            if (ctrlSeul)
                c = kInflexionSym;
            break;
        case kAjouter:
        case kSupprimer:
        case kInitialiser:
            if (ctrlSeul && s.quelqueChose)
                c = outil == kAjouter ? kAjouterCtrl : outil == kSupprimer ? kSupprimerCtrl : kInitialiserCtrl;
            break;
        case kDecouper:
            if (ctrlSeul && s.quelqueChose)
                c = kDecouperCtrl;
            if (altSeul && s.quelqueChose)
                c = kTraces;
            break;
        default: break;
        }
        return c;
    }
    // Without modifiers, the armed "Ici" variant (kContinuer for the create tool) replaces the
    // tool only when the hover fits it.
    switch (outil) {
    case kCreer: return s.extremite ? kContinuer : c;
    case kSupprimer: return s.ancreRetenue ? kSupprimerIci : c;
    case kInitialiser: return s.ancreRetenue ? kInitialiserIci : c;
    case kAjouter: return s.courbe ? kAjouterIci : c;
    case kDecouper: return s.courbe ? kDecouperIci : c;
    case kSouder: return s.soudure ? kSouderIci : c;
    case kScinder: return s.interieure ? kScinderIci : c;
    case kJoindre: return s.extremite ? kJoindreIci : c;
    default: return c;
    }
}

int texteAide(int curseur)
{
    // Only the add-point and cut families have a hint, whether waiting, armed or with Ctrl; every
    // other cursor gives 0.
    switch (curseur) {
    case kAjouter: case kAjouterIci: case kAjouterCtrl: return editortexts::kAddPointHint;
    case kDecouper: case kDecouperIci: case kDecouperCtrl: return editortexts::kCutHint;
    default: return 0;
    }
}

PointS contraindre(PointS a, PointS p)
{
    const float dx = std::fabs(p.x - a.x);
    const float dy = std::fabs(p.y - a.y);
    // Worked: a = (0,0) and p = (10,2) give dx 10 and dy 2, and 10/3 ≈ 3.3 <= 8, so the result is
    // horizontal, (10,0). p = (10,9) fails (3.3 > 1) and goes diagonal. A zero move takes this
    // branch (0 <= 0) and returns a.
    if (std::max(dx, dy) / 3 <= std::fabs(dx - dy))
        return dx >= dy ? PointS{p.x, a.y} : PointS{a.x, p.y};
    // unSeul is true when x and y move in opposite directions. The diagonal keeps p.x: from (0,0),
    // p = (10,9) gives (10,10) and p = (10,-9) gives (10,-10).
    const bool unSeul = (p.x <= a.x) != (p.y <= a.y);
    return PointS{p.x, unSeul ? a.y - (p.x - a.x) : a.y + (p.x - a.x)};
}

void ajouterSegment(VectorEditorState& state, PointS p, bool shift)
{
    Segm* t = traceAt(state, state.SurvolVtg.Trace);
    if (!t)
        return;
    // Points is first cut to NbPoints (a negative count is taken as 0). Then three points are
    // appended (in-handle, anchor, out-handle), and all three are set to the anchor below.
    t->Points.resize(std::size_t(std::max(t->NbPoints, 0)));
    t->PointsEcran.resize(t->Points.size());
    t->NbPoints = std::int32_t(t->Points.size()) + 3;
    // The segment count rises by one, so any count at or below -1 becomes 0. LongueursSegments is
    // sized to match, with zeros for new entries.
    t->NbSegments = std::max(t->NbSegments, -1) + 1;
    t->Points.resize(std::size_t(t->NbPoints));
    t->PointsEcran.resize(std::size_t(t->NbPoints));
    t->LongueursSegments.resize(std::size_t(std::max(t->NbSegments, 0)), 0);
    const int n = t->NbPoints;
    PointS ancre = p;
    // The previous anchor sits five places before the end: after the second append n = 6 and it is
    // point 1. On the first append n = 3, so there is nothing to snap from.
    if (shift && n > 3)
        ancre = contraindre(t->Points[std::size_t(n - 5)], p);
    for (int i = n - 3; i < n; ++i)
        setPoint(state, *t, i, ancre);
}

void tirerPoignees(VectorEditorState& state, int trace, PointS p, bool shift)
{
    Segm* t = traceAt(state, trace);
    if (!t || t->NbPoints < 3 || t->Points.size() < std::size_t(t->NbPoints))
        return;
    const int n = t->NbPoints;
    // The last three points are in-handle n - 3, anchor n - 2 and out-handle n - 1. Worked: with
    // the anchor at (5,5) and the out-handle dragged to (8,6), the in-handle goes to (2,4).
    const PointS a = t->Points[std::size_t(n - 2)];
    const PointS sortie = shift ? contraindre(a, p) : p;
    setPoint(state, *t, n - 1, sortie);
    setPoint(state, *t, n - 3, PointS{2 * a.x - sortie.x, 2 * a.y - sortie.y});
}

void placerPoint(VectorEditorState& state, int trace, int i, PointS p)
{
    Segm* t = traceAt(state, trace);
    if (!t || i < 0 || i >= t->NbPoints || std::size_t(i) >= t->Points.size())
        return;
    setPoint(state, *t, i, p);
    const int n = t->NbPoints;
    // On a closed trace (Ferme 1) of at least six points, the first and last triples are twins.
    // Each write is repeated on the twin with setPoint, not placerPoint, so it does not bounce
    // back. With n = 9, point 1 also sets point 7, and point 7 also sets point 1.
    if (t->Ferme != 1 || n < 6)
        return;
    if (i <= 2)
        setPoint(state, *t, n - 3 + i, p);
    else if (i >= n - 3)
        setPoint(state, *t, i - (n - 3), p);
}

void tirerPoigneeInflexion(VectorEditorState& state, int trace, int poignee, PointS p, bool shift, bool symetrique,
                           float longueurOpposee)
{
    Segm* t = traceAt(state, trace);
    if (!t || poignee < 0 || poignee >= t->NbPoints || Segm::estAncre(poignee))
        return;
    // An in-handle precedes its anchor and an out-handle follows it.
    const int ancreIndex = Segm::estPoigneeEntree(poignee) ? poignee + 1 : poignee - 1;
    if (ancreIndex < 0 || ancreIndex >= t->NbPoints)
        return;
    const PointS a = t->Points[std::size_t(ancreIndex)];
    const PointS h = shift ? contraindre(a, p) : p;
    placerPoint(state, trace, poignee, h);
    if (!symetrique)
        return;
    // The opposite handle is the mirror index, 2 × anchor − handle: anchor 4 and handle 3 give 5.
    // Both writes go through placerPoint, so closed traces stay linked.
    const int opposee = 2 * ancreIndex - poignee;
    if (opposee < 0 || opposee >= t->NbPoints)
        return;
    const float vx = h.x - a.x;
    const float vy = h.y - a.y;
    const float d = std::sqrt(vx * vx + vy * vy);
    // The opposite handle lies along -(h - a), scaled to the chosen length. With a = (0,0) and h =
    // (3,4), d is 5: a length of −1 puts it at (−3,−4) and a length of 10 at (−6,−8). A zero or
    // NaN distance leaves it where it was.
    if (!(d > 0))
        return;
    const float length = longueurOpposee < 0 ? d : longueurOpposee;
    placerPoint(state, trace, opposee, PointS{a.x - vx / d * length, a.y - vy / d * length});
}

void glisserPoints(VectorEditorState& state, const yF3pts& depart, PointS d)
{
    for (std::size_t k = 0; k < depart.size(); ++k) {
        const SelectedAnchorDrawing& a = depart[k];
        // Records that are not a designated anchor are skipped. The others get in-handle, anchor
        // and out-handle from depart plus d.
        if (!state.designe(a.trace, a.point) || !Segm::estAncre(a.point))
            continue;
        placerPoint(state, a.trace, a.point - 1, plus(a.entree, d));
        placerPoint(state, a.trace, a.point, plus(a.ancre, d));
        placerPoint(state, a.trace, a.point + 1, plus(a.sortie, d));
        // Entry k of depart is taken to match entry k of AncresSelectF and AncresSelect. Their
        // stored positions are refreshed from the moved trace so the selection markers follow.
        if (k < state.AncresSelectF.size()) {
            const Segm& t = state.DessinVtg.front().Traces[std::size_t(a.trace)];
            SelectedAnchorDrawing& f = state.AncresSelectF[k];
            f.entree = t.Points[std::size_t(a.point - 1)];
            f.ancre = t.Points[std::size_t(a.point)];
            f.sortie = t.Points[std::size_t(a.point + 1)];
            if (k < state.AncresSelect.size()) {
                SelectedAnchorScreen& e = state.AncresSelect[k];
                e.entree = t.PointsEcran[std::size_t(a.point - 1)];
                e.ancre = t.PointsEcran[std::size_t(a.point)];
                e.sortie = t.PointsEcran[std::size_t(a.point + 1)];
            }
        }
    }
}

void glisserTraces(VectorEditorState& state, const yTTrwc& depart, PointS d)
{
    for (const yTrwc& w : depart) {
        Segm* t = traceAt(state, w.trace);
        if (!t)
            continue;
        // Each working copy gives its trace's points as copy plus d, up to the shorter of the two
        // point lists; copies whose trace no longer exists are skipped.
        const std::size_t n = std::min(w.Points.size(), t->Points.size());
        for (std::size_t i = 0; i < n; ++i)
            setPoint(state, *t, int(i), plus(w.Points[i], d));
    }
}

bool translaterSelection(VectorEditorState& state, PointS d)
{
    bool moved = false;
    QList<int> traces;
    // TracesSelect holds decimal indices. Items that do not parse, that repeat, or that name no
    // trace are skipped, so each trace moves once, by d from its present points.
    for (const QString& item : state.TracesSelect) {
        bool ok = false;
        const int trace = item.toInt(&ok);
        if (!ok || traces.contains(trace))
            continue;
        Segm* t = traceAt(state, trace);
        if (!t)
            continue;
        traces.append(trace);
        for (std::size_t i = 0; i < t->Points.size(); ++i)
            setPoint(state, *t, int(i), plus(t->Points[i], d));
        moved = true;
    }
    yF3pts depart;
    // An empty record takes the place of each anchor of a moved trace. This keeps depart aligned
    // index by index with AncresSelectF without moving those anchors a second time.
    for (const SelectedAnchorDrawing& a : state.AncresSelectF)
        depart.push_back(traces.contains(a.trace) ? SelectedAnchorDrawing{} : a);
    glisserPoints(state, depart, d);
    for (const SelectedAnchorDrawing& a : depart)
        moved = moved || state.designe(a.trace, a.point);
    for (std::size_t k = 0; k < state.AncresSelectF.size(); ++k) {
        // The anchors of moved traces keep up with them.
        SelectedAnchorDrawing& f = state.AncresSelectF[k];
        if (!traces.contains(f.trace) || !state.designe(f.trace, f.point) || !Segm::estAncre(f.point))
            continue;
        const Segm& t = state.DessinVtg.front().Traces[std::size_t(f.trace)];
        f.entree = t.Points[std::size_t(f.point - 1)];
        f.ancre = t.Points[std::size_t(f.point)];
        f.sortie = t.Points[std::size_t(f.point + 1)];
        if (k < state.AncresSelect.size()) {
            SelectedAnchorScreen& e = state.AncresSelect[k];
            e.entree = t.PointsEcran[std::size_t(f.point - 1)];
            e.ancre = t.PointsEcran[std::size_t(f.point)];
            e.sortie = t.PointsEcran[std::size_t(f.point + 1)];
        }
    }
    return moved;
}

QRect rectangleBande(QPoint a, QPoint b)
{
    // QRect corners are inclusive: a = (10,5) and b = (2,8) give the rectangle from (2,5) to
    // (10,8), 9 wide and 4 high.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

bool selectionnerAncresDansBande(VectorEditorState& state, const QRect& band)
{
    if (state.DessinVtg.empty())
        return false;
    bool found = false;
    const Tracet& traces = state.DessinVtg.front().Traces;
    for (std::size_t ti = 0; ti < traces.size(); ++ti) {
        const Segm& t = traces[ti];
        // Anchors are points 1, 4, 7 and so on. An anchor is only taken when its out-handle exists
        // in both NbPoints and PointsEcran.
        for (int i = 1; i + 1 < t.NbPoints && std::size_t(i + 1) < t.PointsEcran.size(); i += 3) {
            if (!band.contains(t.PointsEcran[std::size_t(i)]))
                continue;
            // An already-selected anchor is found by a linear scan. Both arrays are appended in
            // step so their indices keep matching.
            const bool already = std::any_of(state.AncresSelect.begin(), state.AncresSelect.end(),
                                             [&](const SelectedAnchorScreen& a) { return a.trace == int(ti) && a.point == i; });
            if (already)
                continue;
            state.AncresSelect.push_back(SelectedAnchorScreen{std::int32_t(ti), i, t.PointsEcran[std::size_t(i - 1)],
                                                              t.PointsEcran[std::size_t(i)],
                                                              t.PointsEcran[std::size_t(i + 1)]});
            state.AncresSelectF.push_back(SelectedAnchorDrawing{std::int32_t(ti), i, t.Points[std::size_t(i - 1)],
                                                                t.Points[std::size_t(i)], t.Points[std::size_t(i + 1)]});
            found = true;
        }
    }
    return found;
}

bool selectionnerTracesDansBande(VectorEditorState& state, const QRect& band)
{
    if (state.DessinVtg.empty())
        return false;
    bool found = false;
    const Tracet& traces = state.DessinVtg.front().Traces;
    for (std::size_t ti = 0; ti < traces.size(); ++ti) {
        const Segm& t = traces[ti];
        bool inside = false;
        // The scan stops at the first anchor inside the band.
        for (int i = 1; i < t.NbPoints && std::size_t(i) < t.PointsEcran.size() && !inside; i += 3)
            inside = band.contains(t.PointsEcran[std::size_t(i)]);
        const QString index = QString::number(ti);
        // The result is true only when a trace was newly added, not when every trace inside was
        // already selected.
        if (inside && !state.TracesSelect.contains(index)) {
            state.TracesSelect.append(index);
            found = true;
        }
    }
    return found;
}

void selectionnerPoint(VectorEditorState& state, const HoverRecord& record, bool shift)
{
    if (!record.SurAncre && !record.SurPoignee)
        return;
    // A handle stands for its anchor: an in-handle for the next point, an out-handle for the
    // previous one.
    const int anchor = record.SurAncre ? record.Ancre
                       : Segm::estPoigneeEntree(record.Point) ? record.Point + 1
                                                              : record.Point - 1;
    // The anchor is refused unless its out-handle is designated and has a screen point, so the
    // three indexed reads below stay in range.
    if (!Segm::estAncre(anchor) || !state.designe(record.Trace, anchor + 1)
        || state.DessinVtg.front().Traces[std::size_t(record.Trace)].PointsEcran.size() <= std::size_t(anchor + 1))
        return;
    // kept is the anchor's position in both arrays, or negative. Without Shift, a press on a
    // selected anchor changes nothing; with Shift, the anchor leaves both arrays at the same
    // index. selectionChangee follows every change, and only a change.
    const int kept = state.indexSelection().ancre(record.Trace, anchor);
    if (kept >= 0) {
        if (shift) {
            state.AncresSelect.erase(state.AncresSelect.begin() + kept);
            state.AncresSelectF.erase(state.AncresSelectF.begin() + kept);
            state.selectionChangee();
        }
        return;
    }
    const Segm& t = state.DessinVtg.front().Traces[std::size_t(record.Trace)];
    const std::size_t a = std::size_t(anchor);
    state.AncresSelect.push_back(
        SelectedAnchorScreen{record.Trace, anchor, t.PointsEcran[a - 1], t.PointsEcran[a], t.PointsEcran[a + 1]});
    state.AncresSelectF.push_back(
        SelectedAnchorDrawing{record.Trace, anchor, t.Points[a - 1], t.Points[a], t.Points[a + 1]});
    state.selectionChangee();
}

void selectionnerTrace(VectorEditorState& state, int trace)
{
    if (!state.designe(trace))
        return;
    const QString index = QString::number(trace);
    if (!state.TracesSelect.contains(index))
        state.TracesSelect.append(index);
    // The working copy is rebuilt even when the trace was already selected.
    V_ReconstruireSelection(state);
}

} // namespace editortools
