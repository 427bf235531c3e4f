/*
 * Edits the anchors of the first drawing's traces: inserting by Bézier subdivision, cutting,
 * deleting an anchor or a trace, splitting, joining, welding and folding handles. Each public
 * routine first validates its indexes with designe, ancreValide and entier. It then reshapes
 * Points, PointsEcran, NbPoints, NbSegments and LongueursSegments together and clears the previous
 * selection. Removing a trace goes through retirerEtSuivre, so every stored trace index follows
 * its trace. Most routines end in etape, which asks for a redraw and returns a recorded Engagement
 * for the caller to commit.
 */
#include "vector/edits/TraceEditing.h"

#include "vector/model/BezierTables.h"
#include "vector/look/HoverTests.h"
#include "vector/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace traceediting {

namespace {

constexpr int kInsertion = 48;
constexpr int kDecoupe = 55;
constexpr int kSuppressionPoint = 38;
constexpr int kScission = 9;
constexpr int kSoudure = 56;
constexpr int kAngle = 57;

// Null on an empty DessinVtg; retirerEtSuivre and retirerTrace rely on this.
Tracet* tracesOf(VectorEditorState& state)
{
    return state.DessinVtg.empty() ? nullptr : &state.DessinVtg.front().Traces;
}

// Unchecked: callers validate the index with designe or ancreValide first.
Segm& traceAt(VectorEditorState& state, int trace) { return state.DessinVtg.front().Traces[std::size_t(trace)]; }

// Whether i names an anchor of the trace (its two handles included).
bool ancreValide(const VectorEditorState& state, int trace, int i)
{
    // Anchor i has an out-handle at i + 1 only when i + 1 < NbPoints, so a truncated last anchor
    // is rejected.
    return state.designe(trace, i) && Segm::estAncre(i) &&
           i + 1 < state.DessinVtg.front().Traces[std::size_t(trace)].NbPoints;
}

// The segment lengths first..last-1 of a trace, whatever the stored count.
std::vector<std::int32_t> longueurs(const Segm& t, int first, int last)
{
    std::vector<std::int32_t> out;
    // Missing stored lengths read as 0 and a negative first starts at 0, so the result always has
    // last - first entries when first ≥ 0.
    for (int k = std::max(first, 0); k < last; ++k)
        out.push_back(std::size_t(k) < t.LongueursSegments.size() ? t.LongueursSegments[std::size_t(k)] : 0);
    return out;
}

// A trace of the points first..last-1 of t, with t's text and format, open.
Segm morceau(const Segm& t, int first, int last, std::vector<std::int32_t> lengths)
{
    Segm s;
    s.Nom = t.Nom;
    s.Texte = t.Texte;
    s.Format = t.Format;
    s.Ferme = 0;
    s.Points.assign(t.Points.begin() + first, t.Points.begin() + last);
    s.PointsEcran.assign(t.PointsEcran.begin() + first, t.PointsEcran.begin() + last);
    s.NbPoints = last - first;
    // The piece's counts come from its own points: first 0, last 9 gives 3 anchors and 2 segments,
    // and the lengths are padded or cut to match.
    s.NbSegments = s.NbPoints / 3 - 1;
    lengths.resize(std::size_t(std::max(s.NbSegments, 0)), 0);
    s.LongueursSegments = std::move(lengths);
    s.Longueur = std::accumulate(s.LongueursSegments.begin(), s.LongueursSegments.end(), 0);
    return s;
}

QString nomNouveau(std::size_t count) { return QStringLiteral("Tr ") + QString::number(count); }

void renommerParPosition(Tracet& traces)
{
    for (std::size_t k = 0; k < traces.size(); ++k)
        traces[k].Nom = nomNouveau(k + 1);
}

// Removes every trace whose flag is set and keeps every kept index (selection
// lists, traces being made or joined, selected anchors) on the same traces; a
// removed trace's entries go. False when nothing was removed.
bool retirerEtSuivre(VectorEditorState& state, const std::vector<char>& retirees)
{
    Tracet* traces = tracesOf(state);
    if (!traces)
        return false;
    // New index of each old one, -1 for a removed trace.
    std::vector<int> nouveau(traces->size(), -1);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < traces->size(); ++k) {
        if (k < retirees.size() && retirees[k])
            continue;
        // Compaction in place: removing index 1 of four traces gives nouveau = {0, -1, 1, 2}.
        nouveau[k] = int(kept);
        if (kept != k)
            (*traces)[kept] = std::move((*traces)[k]);
        ++kept;
    }
    // Nothing flagged, or flags only past the end: the state is left untouched.
    if (kept == traces->size())
        return false;
    traces->resize(kept);
    // Indexes of removed traces become -1; out-of-range indexes are left as they are.
    const auto suivre = [&](std::int32_t& t) {
        if (t >= 0 && std::size_t(t) < nouveau.size())
            t = nouveau[std::size_t(t)];
    };
    const auto liste = [&](QStringList& list) {
        QStringList out;
        for (const QString& item : list) {
            bool ok = false;
            // Items that do not parse, or that name no trace or a removed one, are dropped from
            // the list.
            int t = item.toInt(&ok);
            if (!ok || t < 0 || std::size_t(t) >= nouveau.size())
                continue;
            t = nouveau[std::size_t(t)];
            if (t >= 0)
                out.append(QString::number(t));
        }
        list = out;
    };
    liste(state.TracesSelect);
    liste(state.TracesSelectPrec);
    suivre(state.TraceEnCreation);
    suivre(state.JonctionTrace1);
    suivre(state.JonctionTrace2);
    suivre(state.TraceSegment);
    if (state.TraceSegment < 0)
        state.EtatSegment = -1;
    const auto retiree = [&](std::int32_t t) {
        return t >= 0 && std::size_t(t) < nouveau.size() && nouveau[std::size_t(t)] < 0;
    };
    // Erasing before remapping is needed: once remapped, a removed trace's anchors would carry -1,
    // and retiree(-1) is false.
    std::erase_if(state.AncresSelect, [&](const SelectedAnchorScreen& a) { return retiree(a.trace); });
    std::erase_if(state.AncresSelectF, [&](const SelectedAnchorDrawing& a) { return retiree(a.trace); });
    for (auto& a : state.AncresSelect)
        suivre(a.trace);
    for (auto& a : state.AncresSelectF)
        suivre(a.trace);
    state.selectionChangee();
    state.oublierIndexPerimes();
    V_ReconstruireSelection(state);
    return true;
}

// Removes trace r and keeps every kept index on the same traces.
void retirerTrace(VectorEditorState& state, int r)
{
    const Tracet* traces = tracesOf(state);
    if (!traces || r < 0 || std::size_t(r) >= traces->size())
        return;
    std::vector<char> retiree(traces->size(), 0);
    retiree[std::size_t(r)] = 1;
    retirerEtSuivre(state, retiree);
}

Engagement etape(VectorEditorState& state, int operation)
{
    // Every step this file commits sets the same redraw mode before returning a recorded
    // Engagement.
    state.ModeRedessin = 8;
    return Engagement{operation, true};
}

// Points 3s+1 .. 3s+4 of the trace as a cubic at parameter t.
struct Subdivision {
    PointS p01, p012, p0123, p123, p23;
};

PointS lerp(PointS a, PointS b, float t) { return PointS{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Subdivision deCasteljau(PointS a, PointS h1, PointS h2, PointS b, float t)
{
    const PointS p01 = lerp(a, h1, t), p12 = lerp(h1, h2, t), p23 = lerp(h2, b, t);
    const PointS p012 = lerp(p01, p12, t), p123 = lerp(p12, p23, t);
    // Standard split: a, p01, p012, p0123 is the curve before t and p0123, p123, p23, b the curve
    // after it. At t = 0.5 with a = 0 and b = 8 on a line whose handles are at 2 and 6, p0123 is
    // 4.
    return Subdivision{p01, p012, lerp(p012, p123, t), p123, p23};
}

// Joins trace g after trace f (f's points first), reversing f when `inverserF`
// and g when `inverserG`; `souder` makes f's last anchor and g's first one a
// single anchor, else a new segment of length 0 links them.
void assembler(Segm& f, Segm g, bool inverserF, bool inverserG, bool souder)
{
    if (inverserF)
        textformat::V_InverserTrace(f);
    if (inverserG)
        textformat::V_InverserTrace(g);
    // Lengths are cut or padded to the segment counts first, so g's lengths land after exactly
    // f's.
    f.LongueursSegments.resize(std::size_t(std::max(f.NbSegments, 0)), 0);
    g.LongueursSegments.resize(std::size_t(std::max(g.NbSegments, 0)), 0);
    if (souder) {
        // f keeps its last anchor with its in-handle; g gives its out-handle on.
        f.Points.resize(std::size_t(f.NbPoints - 1));
        f.PointsEcran.resize(std::size_t(f.NbPoints - 1));
        f.Points.insert(f.Points.end(), g.Points.begin() + 2, g.Points.end());
        f.PointsEcran.insert(f.PointsEcran.end(), g.PointsEcran.begin() + 2, g.PointsEcran.end());
        f.NbPoints += g.NbPoints - 3;
        f.NbSegments += g.NbSegments;
    } else {
        f.Points.insert(f.Points.end(), g.Points.begin(), g.Points.end());
        f.PointsEcran.insert(f.PointsEcran.end(), g.PointsEcran.begin(), g.PointsEcran.end());
        f.NbPoints += g.NbPoints;
        // The unwelded join adds one linking segment of length 0 between f's last anchor and g's
        // first.
        f.NbSegments += g.NbSegments + 1;
        f.LongueursSegments.push_back(0);
    }
    f.LongueursSegments.insert(f.LongueursSegments.end(), g.LongueursSegments.begin(), g.LongueursSegments.end());
    f.Longueur += g.Longueur;
}

// Whether a trace's point arrays hold its NbPoints entries (a whole number of anchors).
bool entier(const Segm& t)
{
    return t.NbPoints >= 3 && t.NbPoints % 3 == 0 && t.Points.size() == std::size_t(t.NbPoints) &&
           t.PointsEcran.size() == std::size_t(t.NbPoints);
}

} // namespace

float parametreTable(int j, int n)
{
    // Summing the float step j times, rather than computing j / n, reproduces the tables' own
    // parameters to the last bit.
    const float step = 1.0f / float(n);
    float t = 0.0f;
    for (int k = 0; k < j; ++k)
        t += step;
    return t;
}

void viderSelectionCopie(VectorEditorState& state)
{
    state.AncresSelect.clear();
    state.AncresSelectF.clear();
    state.TracesSelectPrec.clear();
    // Notifies the state so anything derived from the selection is refreshed.
    state.selectionChangee();
}

Engagement V_PointProcheCourbe(VectorEditorState& state, PointS p)
{
    const int T = state.SurvolVtg.Trace;
    const int seg = state.SurvolVtg.Segment;
    if (!state.designe(T, -1, seg) || !entier(traceAt(state, T)))
        return {};
    Segm& t = traceAt(state, T);
    // SurvolVtg.Segment counts from 1: segment 2 gives s = 1 and starting anchor a = 4, with
    // control points 4..7.
    const int s = seg - 1;
    const int a = 3 * s + 1;
    // The segment needs its end anchor, at a + 3, to lie inside NbPoints.
    if (a + 3 >= t.NbPoints)
        return {};
    const BezierTables& bez = coefBez();
    const int found = echantillonLePlusProche(t.PointsEcran.data() + a, state.ImageVersEcranReel(p));
    if (found < 0) {
        state.InsertionEchouee = true;
        return {};
    }
    state.InsertionEchouee = false;
    const float tj = parametreTable(found, bez.NbPasBez);
    const Subdivision d =
        deCasteljau(t.Points[a], t.Points[a + 1], t.Points[a + 2], t.Points[a + 3], tj);
    // Three slots open at a + 2, so the old a + 2 and end anchor shift to a + 5 and a + 6. Points
    // a + 1..a + 5 are then written: the new out-handle of a, the new anchor at a + 3 with its two
    // handles, and the end anchor's new in-handle.
    t.Points.insert(t.Points.begin() + a + 2, 3, PointS{});
    t.PointsEcran.insert(t.PointsEcran.begin() + a + 2, 3, QPoint{});
    t.NbPoints += 3;
    state.setPoint(t, a + 1, d.p01);
    state.setPoint(t, a + 2, d.p012);
    state.setPoint(t, a + 3, d.p0123);
    state.setPoint(t, a + 4, d.p123);
    state.setPoint(t, a + 5, d.p23);
    t.NbSegments += 1;
    // The added length is appended as 0 at the end of the list.
    t.LongueursSegments.resize(std::size_t(t.NbSegments), 0);
    return etape(state, kInsertion);
}

Engagement V_InsererPointClic(VectorEditorState& state, PointS p)
{
    if (!state.designe(state.SurvolVtg.Trace, -1, state.SurvolVtg.Segment))
        return {};
    return V_PointProcheCourbe(state, p);
}

Engagement V_DecouperTrace(VectorEditorState& state, PointS p,
                           const std::function<void(const Engagement&)>& engagerInsertion)
{
    const int T = state.SurvolVtg.Trace;
    // Segment s starts at anchor 3(s - 1) + 1, so the inserted anchor lands at point 3s + 1.
    const int s = state.SurvolVtg.Segment; // the new anchor's number
    const Engagement inserted = V_InsererPointClic(state, p);
    if (inserted.operation == 0)
        return {};
    // The insertion is handed over as its own step before the cut changes the trace.
    if (engagerInsertion)
        engagerInsertion(inserted);
    if (!state.designe(T, 3 * s + 1))
        return {};
    Tracet& traces = *tracesOf(state);
    Segm& t = traces[std::size_t(T)];
    const int m = t.NbSegments;
    if (t.Ferme == 0) {
        // The two pieces overlap on points 3s..3s + 2, so each holds the new anchor. After
        // inserting into 3 anchors with s = 1, first is points 0..5 and second is points 3..8.
        Segm first = morceau(t, 0, 3 * s + 3, longueurs(t, 0, s));
        Segm second = morceau(t, 3 * s, t.NbPoints, longueurs(t, s, m));
        second.Nom = nomNouveau(traces.size() + 1);
        traces[std::size_t(T)] = std::move(first);
        // push_back may move the traces, so t is not used after this in this branch.
        traces.push_back(std::move(second));
    } else {
        // Open the ring at the new anchor: from it round to the end, then from
        // the second anchor (the last one duplicates the first) back to it.
        const Segm old = t;
        std::vector<int> order;
        for (int k = 3 * s; k < old.NbPoints; ++k)
            order.push_back(k);
        for (int k = 3; k < 3 * s; ++k)
            order.push_back(k);
        // A closed trace's last anchor repeats its first, so points 0..2 are skipped. The new
        // anchor's three points are appended again to close the order: (n - 3s) + (3s - 3) + 3 = n
        // entries, so the counts are unchanged.
        for (int k = 0; k < 3; ++k)
            order.push_back(order[std::size_t(k)]);
        for (std::size_t k = 0; k < order.size(); ++k) {
            t.Points[k] = old.Points[std::size_t(order[k])];
            t.PointsEcran[k] = old.PointsEcran[std::size_t(order[k])];
        }
        std::vector<std::int32_t> lengths = longueurs(old, s, m);
        const std::vector<std::int32_t> before = longueurs(old, 0, s);
        lengths.insert(lengths.end(), before.begin(), before.end());
        t.LongueursSegments = std::move(lengths);
        t.Ferme = 0;
        state.NoSegment = 1;
    }
    viderSelectionCopie(state);
    V_ReconstruireSelection(state);
    return etape(state, kDecoupe);
}

void V_SupprimerTrace(VectorEditorState& state, int trace)
{
    if (!state.designe(trace))
        return;
    retirerTrace(state, trace);
    // The hover record named the removed trace.
    state.SurvolVtg.Trace = -1;
    viderSelectionCopie(state);
}

Engagement V_SupprimerPoint(VectorEditorState& state, int i)
{
    const int T = state.SurvolAncreClic.Trace;
    if (!ancreValide(state, T, i) || !entier(traceAt(state, T)))
        return {};
    Segm& t = traceAt(state, T);
    // A one-anchor trace cannot lose its anchor and keep a trace, so the whole trace goes.
    if (t.NbPoints == 3) {
        V_SupprimerTrace(state, T);
        state.PointSupprime = true;
        return etape(state, kSuppressionPoint);
    }
    const int n = t.NbPoints;
    // Closure is judged by the screen points: the first three equal to the last three.
    const bool ferme = std::equal(t.PointsEcran.begin(), t.PointsEcran.begin() + 3, t.PointsEcran.end() - 3);
    // The last length is dropped, whichever anchor goes.
    t.LongueursSegments.resize(std::size_t(std::max(t.NbSegments - 1, 0)), 0);
    if (!ferme || (i != 1 && i != n - 2)) {
        t.Points.erase(t.Points.begin() + (i - 1), t.Points.begin() + (i + 2));
        t.PointsEcran.erase(t.PointsEcran.begin() + (i - 1), t.PointsEcran.begin() + (i + 2));
    } else {
        // At the first or closing anchor of a closed trace, the last three points are dropped and
        // the new last anchor is copied over the first. With n = 12 and anchors 1, 4, 7, 10,
        // deleting 1 leaves 9 points, with anchor 1 becoming the old anchor 7.
        t.Points.resize(std::size_t(n - 3));
        t.PointsEcran.resize(std::size_t(n - 3));
        std::copy(t.Points.end() - 3, t.Points.end(), t.Points.begin());
        std::copy(t.PointsEcran.end() - 3, t.PointsEcran.end(), t.PointsEcran.begin());
    }
    t.NbPoints -= 3;
    t.NbSegments -= 1;
    state.PointSupprime = true;
    viderSelectionCopie(state);
    V_ReconstruireSelection(state);
    return etape(state, kSuppressionPoint);
}

Engagement V_ScinderTrace(VectorEditorState& state, int i)
{
    const int T = state.SurvolVtg.Trace;
    if (!ancreValide(state, T, i) || !entier(traceAt(state, T)))
        return {};
    Tracet& traces = *tracesOf(state);
    // A copy, since push_back below may move the traces.
    const Segm t = traces[std::size_t(T)];
    const int k = i / 3;
    const int m = t.NbPoints / 3 - 1;
    // Only an inner anchor splits: at an end anchor one piece would have no anchor.
    if (k < 1 || k >= m)
        return {};
    // With 4 anchors (n = 12) and i = 7: k = 2 and m = 3. The first piece is points 0..5 (anchors
    // 0 and 1); the second is points 9..11 (anchor 3) with lengths from index 3 up to m, here
    // none.
    Segm first = morceau(t, 0, 3 * k, longueurs(t, 0, k - 1));
    Segm second = morceau(t, 3 * k + 3, t.NbPoints, longueurs(t, k + 1, m));
    second.Nom = nomNouveau(traces.size() + 1);
    traces[std::size_t(T)] = std::move(first);
    traces.push_back(std::move(second));
    viderSelectionCopie(state);
    V_ReconstruireSelection(state);
    return etape(state, kScission);
}

int V_ReunirTraces(VectorEditorState& state)
{
    const int F = state.JonctionTrace1, G = state.JonctionTrace2;
    if (F == G || !ancreValide(state, F, state.JonctionPoint1) || !ancreValide(state, G, state.JonctionPoint2) ||
        !entier(traceAt(state, F)) || !entier(traceAt(state, G)))
        return -1;
    Tracet& traces = *tracesOf(state);
    const Segm& g = traces[std::size_t(G)];
    // F is reversed when picked at its first anchor and g when picked at its last, so F ends and g
    // starts at the picked anchors. assembler takes g by value before F changes.
    assembler(traces[std::size_t(F)], g, state.JonctionPoint1 == 1, state.JonctionPoint2 == g.NbPoints - 2, false);
    retirerTrace(state, G);
    renommerParPosition(traces);
    // Removing G moves every later trace down by one.
    const int joined = G < F ? F - 1 : F;
    state.SurvolVtg.Trace = joined;
    viderSelectionCopie(state);
    return joined;
}

bool souderSurPlace(VectorEditorState& state, const PaireSurvol& ends)
{
    const int F = ends[0].Trace, G = ends[1].Trace;
    if (F == G || !ancreValide(state, F, ends[0].Ancre) || !ancreValide(state, G, ends[1].Ancre) ||
        !entier(traceAt(state, F)) || !entier(traceAt(state, G)))
        return false;
    Tracet& traces = *tracesOf(state);
    const Segm& g = traces[std::size_t(G)];
    // Welded in place: G stays in the drawing until the caller removes it.
    assembler(traces[std::size_t(F)], g, ends[0].Ancre == 1, ends[1].Ancre == g.NbPoints - 2, true);
    return true;
}

void retirerTraces(VectorEditorState& state, const std::vector<char>& retirees)
{
    // Renaming runs only when a trace was actually removed.
    if (retirerEtSuivre(state, retirees))
        renommerParPosition(*tracesOf(state));
}

Engagement V_SouderTraces(VectorEditorState& state, const PaireSurvol& ends)
{
    if (!souderSurPlace(state, ends))
        return {};
    retirerTrace(state, ends[1].Trace);
    renommerParPosition(*tracesOf(state));
    viderSelectionCopie(state);
    return etape(state, kSoudure);
}

Engagement V_FaireAngle(VectorEditorState& state, int i)
{
    const int T = state.SurvolAncreClic.Trace;
    if (!ancreValide(state, T, i) || !entier(traceAt(state, T)))
        return {};
    const PointS p = traceAt(state, T).Points[std::size_t(i)];
    // placePoint moves a closed trace's first and closing anchors as one.
    state.placePoint(T, i - 1, p);
    state.placePoint(T, i, p);
    state.placePoint(T, i + 1, p);
    V_ReconstruireSelection(state);
    viderSelectionCopie(state);
    return etape(state, kAngle);
}

} // namespace traceediting
