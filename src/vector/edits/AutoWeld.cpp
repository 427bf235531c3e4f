#include "vector/edits/AutoWeld.h"

#include "vector/look/HoverTests.h"
#include "vector/edits/TraceEditing.h"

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
constexpr int kBorne = 1 << 28;
// The operation code of a weld.
constexpr int kOperationSoudure = 56;

struct Fin {
    int trace;
    int point;
};

using Cle = std::uint64_t;

Cle cle(int a, int b) { return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b); }

int arrondi(float v) { return std::clamp(numbers::roundToInt(double(v)), -kBorne, kBorne); }

QPoint arrondi(PointS p) { return QPoint(arrondi(p.x), arrondi(p.y)); }

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool ouvert(const Segm& t)
{
    return t.Ferme == 0 && t.NbPoints >= 3 && t.NbPoints % 3 == 0 && t.Points.size() == std::size_t(t.NbPoints);
}

// The ends of the open traces, by cells of their rounded positions. A cell is
// wider than a weld box, so a box meets at most two cells on each axis. A
// welded trace's ends are listed again; an absorbed trace's are dropped (the
// weld-all removes absorbed traces only at its end, so indexes never move).
class IndexFins {
public:
    IndexFins(const Tracet& traces, int precision)
        : m_w(std::max(0, precision)), m_cellule(2 * std::clamp(precision, 0, kBorne / 4) + 2)
    {
        const int n = int(traces.size());
        m_version.assign(std::size_t(n), 0);
        for (int t = 0; t < n; ++t)
            ajouterTrace(traces, t);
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
                    if (m_version[std::size_t(e.trace)] != e.version)
                        continue;
                    const Segm& s = traces[std::size_t(e.trace)];
                    f(Fin{e.trace, e.dernier ? s.NbPoints - 2 : 1});
                }
            }
    }

    // Trace `absorbee` was welded onto trace `soudee` and is no longer listed.
    void souder(const Tracet& traces, int soudee, int absorbee)
    {
        m_version[std::size_t(absorbee)] = -1;
        ++m_version[std::size_t(soudee)];
        ajouterTrace(traces, soudee);
    }

    // A trace closed: its ends are no longer listed.
    void retirer(int trace) { ++m_version[std::size_t(trace)]; }

private:
    struct Entree {
        int trace;
        int version;
        bool dernier;
    };

    void ajouterTrace(const Tracet& traces, int t)
    {
        const Segm& s = traces[std::size_t(t)];
        if (!ouvert(s))
            return;
        ajouter(t, false, s.Points[1]);
        if (s.NbPoints > 3)
            ajouter(t, true, s.Points[std::size_t(s.NbPoints - 2)]);
    }

    void ajouter(int trace, bool dernier, PointS p)
    {
        const QPoint r = arrondi(p);
        m_cellules[cle(floorDiv(r.x(), m_cellule), floorDiv(r.y(), m_cellule))].push_back(
            Entree{trace, m_version[std::size_t(trace)], dernier});
    }

    int m_w;
    int m_cellule;
    std::vector<int> m_version; // entries of an older version are stale; -1 once absorbed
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
    for (const int bout : {premier, dernier}) {
        if (listee(i, bout) || (bout == dernier && dernier == premier))
            continue;
        const PointS centre = t.Points[std::size_t(bout)];
        std::optional<Fin> meilleur;
        index.visiter(traces, centre, [&](const Fin& f) {
            if (f.trace <= i || (meilleur && (f.trace > meilleur->trace ||
                                               (f.trace == meilleur->trace && f.point >= meilleur->point))))
                return;
            const Segm& g = traces[std::size_t(f.trace)];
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

Engagement V_SouderTout(VectorEditorState& state)
{
    state.NbSoudures = 0;
    state.NbFermetures = 0;
    if (state.DessinVtg.empty())
        return {};
    const auto jamais = [](int, int) { return false; };
    IndexFins index(state.DessinVtg.front().Traces, state.PrecisionSoudure);
    // Absorbed traces stay in place until the end, then go in one pass: a
    // removal per weld would move every later trace each time.
    std::vector<char> absorbees(state.DessinVtg.front().Traces.size(), 0);
    const auto finir = [&] {
        if (state.NbSoudures > 0)
            traceediting::retirerTraces(state, absorbees);
        traceediting::viderSelectionCopie(state);
        state.ModeRedessin = 8;
        return state.NbSoudures + state.NbFermetures > 0 ? Engagement{kOperationSoudure, true} : Engagement{};
    };
    for (int i = 0; i < int(state.DessinVtg.front().Traces.size()); ++i) {
        if (absorbees[std::size_t(i)])
            continue;
        for (;;) {
            Tracet& traces = state.DessinVtg.front().Traces;
            const auto c = chercher(traces, i, index, state.PrecisionSoudure, jamais);
            if (!c)
                break;
            if (!c->EstSoudure) {
                Segm& t = traces[std::size_t(i)];
                const int n = t.NbPoints;
                for (const auto& [to, from] : {std::pair{0, n - 3}, std::pair{n - 2, 1}, std::pair{n - 1, 2}}) {
                    t.Points[std::size_t(to)] = t.Points[std::size_t(from)];
                    t.PointsEcran[std::size_t(to)] = state.ImageVersEcran(t.Points[std::size_t(to)]);
                }
                t.Ferme = 1;
                index.retirer(i);
                ++state.NbFermetures;
                continue;
            }
            HoverRecord r1, r2;
            r1.Touche = r2.Touche = true;
            r1.Trace = c->trace1;
            r1.Ancre = c->point1;
            r2.Trace = c->trace2;
            r2.Ancre = c->point2;
            if (!traceediting::souderSurPlace(state, {r1, r2}))
                break;
            absorbees[std::size_t(c->trace2)] = 1;
            index.souder(state.DessinVtg.front().Traces, c->trace1, c->trace2);
            if (++state.NbSoudures > kMaxSoudures)
                return finir();
        }
    }
    return finir();
}

} // namespace autoweld
