/*
 * Finds welds between the open traces of the first drawing record and applies them. A weld pairs
 * an end anchor of one trace with an end of a later trace that lies in its weld box. A closing
 * pairs a trace's own first and last anchors. IndexFins files trace ends by grid cell, so chercher
 * tests only nearby ends and returns one candidate per call. V_CompterSoudures only lists
 * candidates and uses each end once, while V_SouderTout applies them through
 * traceediting::V_SouderTraces and updates the index after each weld.
 */
#include "AutoWeld.h"

#include "HoverTests.h"
#include "TraceEditing.h"

#include "text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace autoweld {

namespace {

// A scan stops once more welds than this were found.
constexpr int kMaxSoudures = 5000;
// Clamping rounded coordinates and the precision by this bound keeps cell indexes and the cell
// width far from the int limits.
constexpr int kBorne = 1 << 28;

struct Fin {
    int trace;
    int point;
};

using Cle = std::uint64_t;

Cle cle(int a, int b) { return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b); }

int arrondi(float v) { return std::clamp(numbers::roundToInt(double(v)), -kBorne, kBorne); }

QPoint arrondi(PointS p) { return QPoint(arrondi(p.x), arrondi(p.y)); }

// Divides rounding towards minus infinity for b > 0, so negative coordinates fall in the right
// cell: floorDiv(-1, 4) = -1 and floorDiv(-5, 4) = -2, where plain division gives 0 and -1.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Only an unclosed trace whose points form whole triples matching NbPoints takes part. Its anchors
// then sit at 1, 4, ..., NbPoints - 2.
bool ouvert(const Segm& t)
{
    return t.Ferme == 0 && t.NbPoints >= 3 && t.NbPoints % 3 == 0 && t.Points.size() == std::size_t(t.NbPoints);
}

// The ends of the open traces, by cells of their rounded positions. A cell is
// wider than a weld box, so a box meets at most two cells on each axis. Traces
// are known by a number that outlives welds: removing a trace renumbers the
// later traces' indexes only, and a welded trace's ends are listed again.
class IndexFins {
public:
    // Every trace starts with a number equal to its index and version 0. The cell width is
    // 2·precision + 2, so a precision of 3 gives cells 8 units wide.
    IndexFins(const Tracet& traces, int precision)
        : m_w(std::max(0, precision)), m_cellule(2 * std::clamp(precision, 0, kBorne / 4) + 2)
    {
        const int n = int(traces.size());
        m_ids.resize(std::size_t(n));
        m_pos.resize(std::size_t(n));
        m_version.assign(std::size_t(n), 0);
        for (int t = 0; t < n; ++t) {
            m_ids[std::size_t(t)] = t;
            m_pos[std::size_t(t)] = t;
            ajouterTrace(traces, t);
        }
    }

    // Calls f(trace, point) for every end that may lie in the weld box about centre.
    template <typename F>
    void visiter(const Tracet& traces, PointS centre, F&& f) const
    {
        const double w = double(m_w) + 1.0;
        const auto borne = [](double v) { return int(std::clamp(v, double(-kBorne), double(kBorne))); };
        const int x0 = floorDiv(borne(std::floor(centre.x - w)), m_cellule);
        const int x1 = floorDiv(borne(std::ceil(centre.x + w)), m_cellule);
        const int y0 = floorDiv(borne(std::floor(centre.y - w)), m_cellule);
        const int y1 = floorDiv(borne(std::ceil(centre.y + w)), m_cellule);
        for (int cx = x0; cx <= x1; ++cx)
            for (int cy = y0; cy <= y1; ++cy) {
                const auto it = m_cellules.find(cle(cx, cy));
                if (it == m_cellules.end())
                    continue;
                for (const Entree& e : it->second) {
                    // An entry listed under an older version was made before a weld changed or
                    // removed its trace, so it is skipped. The trace's current ends were listed
                    // again under the new version.
                    if (m_version[std::size_t(e.id)] != e.version)
                        continue;
                    const int t = m_pos[std::size_t(e.id)];
                    const Segm& s = traces[std::size_t(t)];
                    f(Fin{t, e.dernier ? s.NbPoints - 2 : 1});
                }
            }
    }

    // Trace `absorbee` was welded onto trace `soudee` (an earlier one) and removed.
    void souder(const Tracet& traces, int soudee, int absorbee)
    {
        // The removed trace's number must be read before its slot is erased. soudee must be below
        // absorbee so that m_ids[soudee] still names the same trace after the erase.
        const int gone = m_ids[std::size_t(absorbee)];
        ++m_version[std::size_t(gone)];
        m_pos[std::size_t(gone)] = -1;
        m_ids.erase(m_ids.begin() + absorbee);
        for (std::size_t k = std::size_t(absorbee); k < m_ids.size(); ++k)
            m_pos[std::size_t(m_ids[k])] = int(k);
        ++m_version[std::size_t(m_ids[std::size_t(soudee)])];
        ajouterTrace(traces, soudee);
    }

private:
    struct Entree {
        int id;
        int version;
        bool dernier;
    };

    void ajouterTrace(const Tracet& traces, int t)
    {
        const Segm& s = traces[std::size_t(t)];
        if (!ouvert(s))
            return;
        ajouter(t, false, s.Points[1]);
        // A one-anchor trace has its first and last anchor both at point 1, so it is listed once.
        if (s.NbPoints > 3)
            ajouter(t, true, s.Points[std::size_t(s.NbPoints - 2)]);
    }

    void ajouter(int trace, bool dernier, PointS p)
    {
        const QPoint r = arrondi(p);
        const int id = m_ids[std::size_t(trace)];
        m_cellules[cle(floorDiv(r.x(), m_cellule), floorDiv(r.y(), m_cellule))].push_back(
            Entree{id, m_version[std::size_t(id)], dernier});
    }

    int m_w;
    int m_cellule;
    std::vector<int> m_ids;     // index -> number
    std::vector<int> m_pos;     // number -> index, -1 once removed
    std::vector<int> m_version; // entries of an older version are stale
    std::unordered_map<Cle, std::vector<Entree>> m_cellules;
};

// What trace i finds: the closing of its own ends, else the first later open
// trace (its first anchor before its last) with an end in the box of i's first
// anchor, else of i's last anchor. Ends for which `listee` answers true are
// skipped.
template <typename Listee>
std::optional<CandidatSoudure> chercher(const Tracet& traces, int i, const IndexFins& index, int precision,
                                        Listee&& listee)
{
    const Segm& t = traces[std::size_t(i)];
    if (!ouvert(t))
        return std::nullopt;
    const int premier = 1, dernier = t.NbPoints - 2;
    // A closing needs two anchors: a lone anchor always lies in its own box.
    if (t.NbPoints >= 6 && !listee(i, premier) && !listee(i, dernier) &&
        dansBoiteSoudure(t.Points[premier], arrondi(t.Points[std::size_t(dernier)]), precision))
        return CandidatSoudure{i, premier, i, dernier, false};
    // The first anchor is tried before the last, and the first hit returns. A trace with
    // candidates at both ends therefore reports one per call, and callers call again.
    for (const int bout : {premier, dernier}) {
        if (listee(i, bout) || (bout == dernier && dernier == premier))
            continue;
        const PointS centre = t.Points[std::size_t(bout)];
        std::optional<Fin> meilleur;
        index.visiter(traces, centre, [&](const Fin& f) {
            // Only later traces count, so a pair is never found from both sides. Among the hits,
            // the lowest trace wins, then its lower point, whatever order the cells are visited
            // in.
            if (f.trace <= i || (meilleur && (f.trace > meilleur->trace ||
                                               (f.trace == meilleur->trace && f.point >= meilleur->point))))
                return;
            const Segm& g = traces[std::size_t(f.trace)];
            // The index can still hold ends of traces closed since they were listed, so openness
            // and the point range are checked again here.
            if (!ouvert(g) || f.point >= g.NbPoints || listee(f.trace, f.point) ||
                !dansBoiteSoudure(centre, arrondi(g.Points[std::size_t(f.point)]), precision))
                return;
            meilleur = f;
        });
        if (meilleur)
            return CandidatSoudure{i, bout, meilleur->trace, meilleur->point, true};
    }
    return std::nullopt;
}

} // namespace

// Returns 1 when the point is an end in a weld candidate, 2 when it is in a closing, and 0
// otherwise. The first matching candidate decides.
int V_EtatCandidat(const VectorEditorState& state, int trace, int point)
{
    for (const CandidatSoudure& c : state.CandidatsSoudure)
        if ((c.trace1 == trace && c.point1 == point) || (c.trace2 == trace && c.point2 == point))
            return c.EstSoudure ? 1 : 2;
    return 0;
}

void V_CompterSoudures(VectorEditorState& state)
{
    state.CandidatsSoudure.clear();
    state.NbSoudures = 0;
    state.NbFermetures = 0;
    state.ModeRedessin = 20;
    if (state.DessinVtg.empty())
        return;
    const Tracet& traces = state.DessinVtg.front().Traces;
    const IndexFins index(traces, state.PrecisionSoudure);
    std::unordered_set<Cle> listees;
    const auto listee = [&](int t, int p) { return listees.contains(cle(t, p)); };
    for (int i = 0; i < int(traces.size()); ++i) {
        // Listing both ends of each candidate makes later searches skip them, so trace i yields at
        // most two candidates. A closing uses both of its own ends, and a weld uses one.
        while (const auto c = chercher(traces, i, index, state.PrecisionSoudure, listee)) {
            state.CandidatsSoudure.push_back(*c);
            listees.insert(cle(c->trace1, c->point1));
            listees.insert(cle(c->trace2, c->point2));
            if (!c->EstSoudure) {
                ++state.NbFermetures;
            } else if (++state.NbSoudures > kMaxSoudures) {
                return;
            }
        }
    }
}

void V_SouderTout(VectorEditorState& state, const std::function<void(const Engagement&)>& engagerSoudure)
{
    state.NbSoudures = 0;
    state.NbFermetures = 0;
    if (state.DessinVtg.empty())
        return;
    const auto jamais = [](int, int) { return false; };
    IndexFins index(state.DessinVtg.front().Traces, state.PrecisionSoudure);
    for (int i = 0; i < int(state.DessinVtg.front().Traces.size()); ++i) {
        for (;;) {
            Tracet& traces = state.DessinVtg.front().Traces;
            const auto c = chercher(traces, i, index, state.PrecisionSoudure, jamais);
            if (!c)
                break;
            if (!c->EstSoudure) {
                Segm& t = traces[std::size_t(i)];
                const int n = t.NbPoints;
                // The closing snaps the last anchor onto the first. Point n-2 takes the first
                // anchor, n-1 takes its outgoing handle, and point 0 takes the last anchor's
                // incoming handle n-3. With n = 9, this copies 6 to 0, 1 to 7 and 2 to 8.
                for (const auto& [to, from] : {std::pair{0, n - 3}, std::pair{n - 2, 1}, std::pair{n - 1, 2}}) {
                    t.Points[std::size_t(to)] = t.Points[std::size_t(from)];
                    t.PointsEcran[std::size_t(to)] = state.ImageVersEcran(t.Points[std::size_t(to)]);
                }
                // Once closed, the trace fails ouvert, so the next search for i ends the loop. The
                // index is not told, because chercher rejects closed traces itself.
                t.Ferme = 1;
                ++state.NbFermetures;
                continue;
            }
            HoverRecord r1, r2;
            r1.Touche = r2.Touche = true;
            r1.Trace = c->trace1;
            r1.Ancre = c->point1;
            r2.Trace = c->trace2;
            r2.Ancre = c->point2;
            const Engagement e = traceediting::V_SouderTraces(state, {r1, r2});
            // On operation 0 the index is left as it was and the search moves on to the next
            // trace, since the same candidate would be found again.
            if (e.operation == 0)
                break;
            index.souder(state.DessinVtg.front().Traces, c->trace1, c->trace2);
            if (engagerSoudure)
                engagerSoudure(e);
            if (++state.NbSoudures > kMaxSoudures) {
                traceediting::viderSelectionCopie(state);
                state.ModeRedessin = 8;
                return;
            }
        }
    }
    traceediting::viderSelectionCopie(state);
    state.ModeRedessin = 8;
}

} // namespace autoweld
