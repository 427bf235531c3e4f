/*
 * Lines up, spaces and places anchors of the first drawing record, working either on the selected
 * anchors or on every anchor of each selected trace. V_AlignerEspacer checks the code and the
 * counts, sets the redraw mode and picks one of the four workers. Each worker takes its targets
 * from pointsSelectionnes or tracesSelectionnees and moves each anchor with V_DecalerPoignees,
 * computing new places with projeter or by even steps. They finish with terminerPoints or
 * terminerTraces, which reclose moved rings before recalculating traces and measuring lengths.
 */
#include "vector/edits/AlignSpace.h"

#include "vector/look/EditorRendering.h"

#include "text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace alignspace {

namespace {

Segm& traceAt(VectorEditorState& state, int t) { return state.DessinVtg.front().Traces[std::size_t(t)]; }
const Segm& traceAt(const VectorEditorState& state, int t) { return state.DessinVtg.front().Traces[std::size_t(t)]; }

// The points a trace really holds (its count, within its array).
int tailleSure(const Segm& s) { return std::max(0, std::min<int>(s.NbPoints, int(s.Points.size()))); }

// The point index of the trace's last anchor whose handles exist, or -1.
int derniereAncre(const Segm& s)
{
    const int n = tailleSure(s);
    // Anchors sit at 1, 4, 7 and so on. Nine or ten points give (3 * 3) - 2 = 7; fewer than three
    // give -1.
    return n >= 3 ? (n / 3) * 3 - 2 : -1;
}

int nombreAncres(const Segm& s) { return tailleSure(s) / 3; }

// A ring needs two anchors (six points) to have a closing anchor distinct from its first.
bool estFerme(const Segm& s) { return s.Ferme == 1 && tailleSure(s) >= 6; }

// The selected traces that the drawing has, each once, in the order of selection.
std::vector<int> tracesSelectionnees(const VectorEditorState& state)
{
    std::vector<int> traces;
    std::set<int> vues;
    for (const QString& item : state.TracesSelect) {
        bool ok = false;
        const int t = item.toInt(&ok);
        // Unparsable items, indexes the drawing does not name, and repeats are all dropped.
        if (ok && state.designe(t) && vues.insert(t).second)
            traces.push_back(t);
    }
    return traces;
}

void remesurer(VectorEditorState& state, const std::vector<int>& traces)
{
    for (int t : traces) {
        Segm& s = traceAt(state, t);
        // Only traces whose screen points cover every drawing point are measured.
        if (s.aUneCourbe() && s.PointsEcran.size() >= std::size_t(tailleSure(s)))
            editorpaint::measureTrace(s);
    }
}

std::vector<int> tracesDesPoints(const PointsChoisis& points)
{
    std::vector<int> traces;
    for (const PointChoisi& p : points)
        if (std::find(traces.begin(), traces.end(), p.trace) == traces.end())
            traces.push_back(p.trace);
    return traces;
}

// The work done on selected anchors: the closed traces closed again, the
// selection's copies refreshed, the lengths measured.
void terminerPoints(VectorEditorState& state, const PointsChoisis& points)
{
    // Each trace is taken once even when several of its anchors moved.
    const std::vector<int> traces = tracesDesPoints(points);
    for (int t : traces)
        V_RefermerAnneau(state, t);
    // The rings are closed again before the recalculation, so it sees the closing anchor back on
    // the first.
    V_RecalculerTraces(state);
    remesurer(state, traces);
}

void terminerTraces(VectorEditorState& state, const std::vector<int>& traces)
{
    V_ReconstruireSelection(state);
    remesurer(state, traces);
}

} // namespace

int codeDuTag(qint64 tag)
{
    // A tag below 10000 has too few digits for the fifth and sixth to be read.
    if (tag < 10000)
        return -1;
    const QString digits = QString::number(tag);
    int code = -1;
    // Reading fails on a five-digit tag, which has only one character at offset 4.
    if (!numbers::parseInt(QStringView(digits).mid(4, 2), code) || !codeConnu(code))
        return -1;
    return code;
}

bool codeConnu(int code) { return (code >= 1 && code <= 5) || (code >= 11 && code <= 13); }

PointsChoisis pointsSelectionnes(const VectorEditorState& state)
{
    PointsChoisis points;
    std::set<std::pair<int, int>> vus;
    for (const SelectedAnchorDrawing& a : state.AncresSelectF) {
        if (!state.designe(a.trace, a.point + 1) || !Segm::estAncre(a.point))
            continue;
        const Segm& s = traceAt(state, a.trace);
        int point = a.point;
        // The closing anchor of a ring is folded onto index 1, so selecting both the first and the
        // closing anchor gives one entry.
        if (estFerme(s) && point == derniereAncre(s))
            point = 1;
        if (!vus.insert({a.trace, point}).second)
            continue;
        // The position is copied here, so later moves do not change what the workers read as the
        // starting place.
        points.push_back(PointChoisi{a.trace, point, s.Points[std::size_t(point)]});
    }
    return points;
}

Droite V_DroiteExtremites(const Segm& trace)
{
    const int last = derniereAncre(trace);
    return last < 0 ? Droite{} : Droite{1, last};
}

PointsChoisis V_TrierPoints(const PointsChoisis& points, int code)
{
    PointsChoisis sorted = points;
    // Code 11 sorts by x; every other code, including 12 and 13, sorts by y.
    const bool parX = code == 11;
    std::stable_sort(sorted.begin(), sorted.end(), [parX](const PointChoisi& a, const PointChoisi& b) {
        return parX ? a.position.x < b.position.x : a.position.y < b.position.y;
    });
    return sorted;
}

PointS projeter(int code, PointS p, PointS f, PointS l)
{
    // In double: the rules divide by differences of coordinates.
    const double x = p.x, y = p.y, x0 = f.x, y0 = f.y;
    const double dx = double(l.x) - x0, dy = double(l.y) - y0;
    switch (code) {
    case 1:
        return PointS{p.x, f.y};
    case 2:
        return PointS{f.x, p.y};
    case 3:
        // Code 3 solves the line for x at p's y. With f (0,0), l (10,20) and p (3,10), x = 10 * 10
        // / 20 = 5, giving (5,10). A horizontal line has no such x, so the first point's x is
        // used.
        if (dy == 0 || y == y0)
            return PointS{f.x, p.y};
        return PointS{float(x0 + (y - y0) * dx / dy), p.y};
    case 4: {
        // A vertical or horizontal line makes the perpendicular the plain vertical or horizontal
        // move, which also avoids a zero denominator.
        if (dx == 0)
            return PointS{f.x, p.y};
        if (dy == 0)
            return PointS{p.x, f.y};
        // The foot of the perpendicular from p to the line.
        const double t = ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy);
        return PointS{float(x0 + t * dx), float(y0 + t * dy)};
    }
    case 5:
        // With f (0,0), l (10,20) and p (4,7), y = 4 * 20 / 10 = 8, giving (4,8).
        if (dx == 0 || x == x0)
            return PointS{p.x, f.y};
        return PointS{p.x, float(y0 + (x - x0) * dy / dx)};
    default:
        return p;
    }
}

void V_DecalerPoignees(VectorEditorState& state, int trace, int point, PointS p)
{
    // Returns without change unless the out-handle index is one the state designates and the index
    // is an anchor's, so both point - 1 and point + 1 are read only after this check.
    if (!state.designe(trace, point + 1) || !Segm::estAncre(point))
        return;
    const Segm& s = traceAt(state, trace);
    // The old anchor and handles are read before any placePoint, since the offset must come from
    // where the anchor was.
    const PointS a = s.Points[std::size_t(point)];
    const PointS in = s.Points[std::size_t(point - 1)], out = s.Points[std::size_t(point + 1)];
    const float dx = p.x - a.x, dy = p.y - a.y;
    state.placePoint(trace, point - 1, PointS{in.x + dx, in.y + dy});
    state.placePoint(trace, point, p);
    state.placePoint(trace, point + 1, PointS{out.x + dx, out.y + dy});
}

void V_RefermerAnneau(VectorEditorState& state, int trace)
{
    if (!state.designe(trace))
        return;
    Segm& s = traceAt(state, trace);
    if (!estFerme(s))
        return;
    const int last = derniereAncre(s);
    // Points 0, 1 and 2 are copied onto last - 1, last and last + 1. With nine points, last is 7,
    // so points 6, 7 and 8 are rewritten.
    for (int k = -1; k <= 1; ++k)
        state.placePoint(trace, last + k, s.Points[std::size_t(1 + k)]);
}

void V_AlignerPoints(VectorEditorState& state, int code)
{
    const PointsChoisis points = pointsSelectionnes(state);
    if (points.empty())
        return;
    // First and last are taken in selection order, not sorted, so the line runs from the
    // first-selected anchor to the last-selected one.
    const PointS f = points.front().position, l = points.back().position;
    for (const PointChoisi& p : points)
        V_DecalerPoignees(state, p.trace, p.point, projeter(code, p.position, f, l));
    terminerPoints(state, points);
}

void V_EspacerPoints(VectorEditorState& state, int code)
{
    // A closed trace's first and closing anchors are already one point here,
    // so a whole ring is spaced over its distinct anchors and stays closed.
    const PointsChoisis points = V_TrierPoints(pointsSelectionnes(state), code);
    if (points.size() < 2)
        return;
    const int n = int(points.size()) - 1;
    const double x0 = points.front().position.x, y0 = points.front().position.y;
    // With three points from x 0 to x 10, n is 2 and sx is 5, giving x values 0, 5 and 10.
    const double sx = (double(points.back().position.x) - x0) / n;
    const double sy = (double(points.back().position.y) - y0) / n;
    for (int i = 0; i <= n; ++i) {
        const PointChoisi& p = points[std::size_t(i)];
        PointS to = p.position;
        // Code 11 also sets every y to the first point's y; code 13 does the same for x.
        if (code == 11)
            to = PointS{float(x0 + i * sx), float(y0)};
        else if (code == 12)
            to = PointS{float(x0 + i * sx), float(y0 + i * sy)};
        else if (code == 13)
            to = PointS{float(x0), float(y0 + i * sy)};
        V_DecalerPoignees(state, p.trace, p.point, to);
    }
    terminerPoints(state, points);
}

void V_AlignerTraces(VectorEditorState& state, int code)
{
    const std::vector<int> traces = tracesSelectionnees(state);
    for (int t : traces) {
        const Segm& s = traceAt(state, t);
        const Droite d = V_DroiteExtremites(s);
        // Closed traces and traces without an anchor are skipped.
        if (estFerme(s) || d.premier < 0)
            continue;
        // The ends are copied before the loop, so the line stays fixed while the trace's own
        // anchors move.
        const PointS f = s.Points[std::size_t(d.premier)], l = s.Points[std::size_t(d.dernier)];
        for (int i = d.premier; i <= d.dernier; i += 3)
            V_DecalerPoignees(state, t, i, projeter(code, traceAt(state, t).Points[std::size_t(i)], f, l));
    }
    terminerTraces(state, traces);
}

void V_EspacerTraces(VectorEditorState& state, int code)
{
    const std::vector<int> traces = tracesSelectionnees(state);
    for (int t : traces) {
        const Segm& s = traceAt(state, t);
        const Droite d = V_DroiteExtremites(s);
        // Nine points give three anchors and two steps, and the last step lands on index 1 + 3 * 2
        // = 7, the last anchor.
        const int steps = nombreAncres(s) - 1;
        // One anchor has nothing to space between.
        if (estFerme(s) || d.premier < 0 || steps < 1)
            continue;
        const PointS f = s.Points[std::size_t(d.premier)], l = s.Points[std::size_t(d.dernier)];
        const double sx = (double(l.x) - f.x) / steps, sy = (double(l.y) - f.y) / steps;
        for (int k = 0; k <= steps; ++k) {
            PointS to = traceAt(state, t).Points[std::size_t(1 + 3 * k)];
            if (code == 11)
                to = PointS{float(f.x + k * sx), f.y};
            else if (code == 12)
                to = PointS{float(f.x + k * sx), float(f.y + k * sy)};
            else if (code == 13)
                to = PointS{f.x, float(f.y + k * sy)};
            V_DecalerPoignees(state, t, 1 + 3 * k, to);
        }
    }
    terminerTraces(state, traces);
}

Resultat V_AlignerEspacer(VectorEditorState& state, int code)
{
    if (!codeConnu(code) || state.DessinVtg.empty())
        return {};
    const int needed = estEspacement(code) ? 3 : 2;
    const int tooFew = estEspacement(code) ? kAuMoins3Points : kAuMoins2Points;
    if (!state.AncresSelect.empty()) {
        // The redraw mode is set before the count check, so a refused command still repaints the
        // anchor selection.
        state.ModeRedessin = kRedessinPoints;
        // The count is of distinct places, so a ring's first and closing anchors count once.
        if (int(pointsSelectionnes(state).size()) < needed)
            return Resultat{tooFew, Engagement{kOperation, false}};
        if (estEspacement(code))
            V_EspacerPoints(state, code);
        else
            V_AlignerPoints(state, code);
        return Resultat{0, Engagement{kOperation, true}};
    }
    const std::vector<int> traces = tracesSelectionnees(state);
    if (traces.empty())
        return {};
    int anchors = 0;
    bool closed = false;
    // The count is pooled over all selected traces, not taken per trace.
    for (int t : traces) {
        anchors += nombreAncres(traceAt(state, t));
        closed = closed || estFerme(traceAt(state, t));
    }
    // A too-small count is reported before a closed trace, so message 534 appears only once enough
    // anchors exist.
    if (anchors < needed) {
        state.ModeRedessin = kRedessinTraces;
        return Resultat{tooFew, Engagement{kOperation, false}};
    }
    // Refused as a whole before any trace moves.
    if (closed)
        return Resultat{kTracesNonFermes, {}};
    state.ModeRedessin = kRedessinTraces;
    if (estEspacement(code))
        V_EspacerTraces(state, code);
    else
        V_AlignerTraces(state, code);
    return Resultat{0, Engagement{kOperation, true}};
}

Engagement V_PositionnerPoints(VectorEditorState& state, const Position& position)
{
    const PointsChoisis points = pointsSelectionnes(state);
    if (points.empty())
        return {};
    for (const PointChoisi& p : points) {
        // The anchor moves with its handles; when the handles do not follow, they are then
        // overwritten with the typed places.
        V_DecalerPoignees(state, p.trace, p.point, position.ancre);
        if (!position.identique) {
            state.placePoint(p.trace, p.point - 1, position.entree);
            state.placePoint(p.trace, p.point + 1, position.sortie);
        }
    }
    terminerPoints(state, points);
    state.ModeRedessin = kRedessinPoints;
    return Engagement{kOperation, true};
}

bool lireCoordonnee(QStringView text, float& value)
{
    double v = 0;
    // NaN, infinity and values beyond kMaxBoxValue are refused, and `value` is left unchanged on
    // any failure.
    if (!numbers::parseDouble(text, v) || !std::isfinite(v) || std::abs(v) > double(kMaxBoxValue))
        return false;
    value = float(v);
    return true;
}

} // namespace alignspace
