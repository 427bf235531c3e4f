/*
 * Holds the anchor commands that act on the first drawing record: folding handles, gathering
 * anchors on their mean, and snapping them onto the nearest curve sample. The moving commands
 * check each selected entry with ancreValide and move an anchor and both handles by one offset
 * through deplacerAncre. They save a copy of the traces before the first move and recalculate
 * afterwards. V_BornesAncres stands apart: it reads every record and returns a padded,
 * step-aligned extent.
 */
#include "vector/edits/AnchorCommands.h"

#include "vector/model/BezierTables.h"

#include "text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace anchorcommands {

namespace {

constexpr int kCoordonner = 59;
constexpr int kAjuster = 60;

// The valid selected anchors (trace, point index of an anchor whose handles exist).
bool ancreValide(const VectorEditorState& state, const SelectedAnchorDrawing& a)
{
    // The out-handle index must be designated as well, so both handles around the anchor exist.
    return state.designe(a.trace, a.point + 1) && Segm::estAncre(a.point);
}

const Segm& traceAt(const VectorEditorState& state, int t) { return state.DessinVtg.front().Traces[std::size_t(t)]; }

// Moves anchor i of trace t to p, its handles by the same offset from `depuis`.
void deplacerAncre(VectorEditorState& state, int t, int i, PointS depuis, PointS p)
{
    const Segm& s = traceAt(state, t);
    // The offset is taken from `depuis`, not from the stored anchor, so a caller can give the
    // place the anchor had when it was selected.
    const PointS d{p.x - depuis.x, p.y - depuis.y};
    const PointS in = s.Points[std::size_t(i - 1)], out = s.Points[std::size_t(i + 1)];
    state.placePoint(t, i - 1, PointS{in.x + d.x, in.y + d.y});
    state.placePoint(t, i, p);
    state.placePoint(t, i + 1, PointS{out.x + d.x, out.y + d.y});
}


// Folds the two handles of anchor i onto it; false when both lay there already.
bool plier(VectorEditorState& state, int t, int i)
{
    const Segm& s = traceAt(state, t);
    const PointS p = s.Points[std::size_t(i)];
    // When both handles already lie on the anchor nothing is changed, and false tells the caller
    // so.
    const bool folded = s.Points[std::size_t(i - 1)] == p && s.Points[std::size_t(i + 1)] == p;
    state.placePoint(t, i - 1, p);
    state.placePoint(t, i + 1, p);
    return !folded;
}

// The distance from p to the box of the four points (0 inside).
float distanceBoite(PointS p, const PointS (&c)[4])
{
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const PointS& q : c) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // With p (5,-3) and a box of x 0 to 10 and y 0 to 4, dx is 0 and dy is 3, giving 3.
    const float dx = std::max({x0 - p.x, 0.0f, p.x - x1});
    const float dy = std::max({y0 - p.y, 0.0f, p.y - y1});
    return std::hypot(dx, dy);
}

} // namespace

Initialise initialiserPoints(VectorEditorState& state)
{
    bool moved = false;
    if (!state.AncresSelect.empty()) {
        for (const SelectedAnchorDrawing& a : state.AncresSelectF)
            if (ancreValide(state, a))
                moved = plier(state, a.trace, a.point) || moved;
        if (!moved)
            return Initialise::AlreadyFolded;
        V_RecalculerTraces(state);
        return Initialise::Ancres;
    }
    if (!state.TracesSelect.isEmpty()) {
        for (const QString& item : state.TracesSelect) {
            bool ok = false;
            const int t = item.toInt(&ok);
            if (!ok || !state.designe(t))
                continue;
            const int n = std::min<int>(traceAt(state, t).NbPoints, int(traceAt(state, t).Points.size()));
            // Nine points give anchors 1, 4 and 7; the bound i + 1 < n requires the out-handle to
            // exist.
            for (int i = 1; i + 1 < n; i += 3)
                moved = plier(state, t, i) || moved;
        }
        if (!moved)
            return Initialise::AlreadyFolded;
        // The traces branch rebuilds the selection, while the anchors branch only recalculates the
        // traces.
        V_ReconstruireSelection(state);
        return Initialise::Traces;
    }
    return Initialise::Rien;
}

Engagement V_DE11_Coord(VectorEditorState& state)
{
    if (state.AncresSelect.size() < 2 || state.DessinVtg.empty())
        return {};
    double sx = 0, sy = 0;
    int count = 0;
    for (const SelectedAnchorDrawing& a : state.AncresSelectF)
        if (ancreValide(state, a)) {
            // The mean uses the positions copied into the selection, and is summed in double.
            // Anchors (0,0) and (10,4) give (5,2).
            sx += a.ancre.x;
            sy += a.ancre.y;
            ++count;
        }
    // The guard at 635 counts raw entries, while this one counts only the valid anchors.
    if (count < 2)
        return {};
    V_SauverCopieTraces(state);
    const PointS c{float(sx / count), float(sy / count)};
    for (const SelectedAnchorDrawing& a : state.AncresSelectF)
        if (ancreValide(state, a))
            deplacerAncre(state, a.trace, a.point, a.ancre, c);
    V_RecalculerTraces(state);
    state.ModeRedessin = 7;
    return Engagement{kCoordonner, true};
}

Engagement V_DE12_Ajust(VectorEditorState& state)
{
    if (state.AncresSelect.empty() || state.DessinVtg.empty())
        return {};
    V_SauverCopieTraces(state);
    const BezierTables& bez = coefBez();
    const int N = bez.NbPasBez;
    // A copy is walked, so each anchor's starting place `a.ancre` stays the one from before any
    // move.
    const yF3pts entries = state.AncresSelectF;
    bool moved = false;
    for (const SelectedAnchorDrawing& a : entries) {
        if (!ancreValide(state, a))
            continue;
        const PointS A = a.ancre;
        // Samples 1000 units or farther are never taken; with none closer, bestPoint stays A and
        // the anchor moves by zero.
        float best = 1000.0f;
        PointS bestPoint = A;
        const Tracet& traces = state.DessinVtg.front().Traces;
        for (std::size_t t = 0; t < traces.size(); ++t) {
            const Segm& s = traces[t];
            const bool own = int(t) == a.trace;
            // Its own trace's ends are left out: the first and last tenth of each segment.
            const int j0 = own ? 100 : 0, j1 = own ? N - 100 : N - 1;
            if (s.NbSegments < 1 || j0 > j1)
                continue;
            const int n = std::min<int>(s.NbPoints, int(s.PointsEcran.size()));
            // Each segment uses screen points k to k + 3: the anchor, its out-handle, the next
            // in-handle and the next anchor.
            for (int k = 1; k + 3 < n; k += 3) {
                const QPoint* e = &s.PointsEcran[std::size_t(k)];
                const PointS box[4] = {state.EcranVersImage(ZoomView::PointVersReel(e[0])),
                                       state.EcranVersImage(ZoomView::PointVersReel(e[1])),
                                       state.EcranVersImage(ZoomView::PointVersReel(e[2])),
                                       state.EcranVersImage(ZoomView::PointVersReel(e[3]))};
                // Every sample lies in the control points' box (up to rounding).
                if (distanceBoite(A, box) - 0.01f >= best)
                    continue;
                for (int j = j0; j <= j1; ++j) {
                    // Samples are built from integer screen points and converted back, so their
                    // precision is that of the screen grid.
                    const PointS q = state.EcranVersImage(bez.point(j, e[0], e[1], e[2], e[3]));
                    const float d = std::hypot(q.x - A.x, q.y - A.y);
                    if (d < best) {
                        best = d;
                        bestPoint = q;
                    }
                }
            }
        }
        deplacerAncre(state, a.trace, a.point, A, bestPoint);
        // The step is returned for any valid anchor, even one that found no closer sample.
        moved = true;
    }
    if (!moved)
        return {};
    V_RecalculerTraces(state);
    state.ModeRedessin = 7;
    return Engagement{kAjuster, true};
}

std::array<int, 4> V_BornesAncres(const EqVTG& drawing)
{
    // Without anchor the extent runs from 100000 to -100000 (a length of 1).
    double minX = 100000, maxX = -100000, minY = 100000, maxY = -100000;
    bool any = false;
    for (const icVTG& record : drawing)
        for (const Segm& s : record.Traces) {
            const int n = std::min<int>(s.NbPoints, int(s.Points.size()));
            for (int i = 1; i < n; i += 3) {
                // Anchors are rounded to whole units before the extent is taken.
                const double x = numbers::roundToInt(double(s.Points[std::size_t(i)].x));
                const double y = numbers::roundToInt(double(s.Points[std::size_t(i)].y));
                if (!any) {
                    minX = maxX = x;
                    minY = maxY = y;
                    any = true;
                }
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    // Each axis padded to whole steps with at least three steps to spare, centred.
    const auto axe = [](double lo, double hi) {
        const double L = std::max(hi - lo, 1.0);
        const double g = PasCadreTexte;
        // With L 1000 and step 600, (1800 + 1000) / 600 floors to 4, giving 2400; the start is lo
        // - 700. With no anchor, L is 1, giving 1800 and a start of 99101.
        const double padded = std::floor((3 * g + L) / g) * g;
        const double start = lo - std::trunc((padded - L) / 2);
        const auto clamp = [](double v) {
            // Results beyond the int range are clamped, not wrapped.
            return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
        };
        return std::pair{clamp(start), clamp(padded)};
    };
    const auto [y, h] = axe(minY, maxY);
    const auto [x, w] = axe(minX, maxX);
    // The order is y, height, x, width.
    return {y, h, x, w};
}

} // namespace anchorcommands
