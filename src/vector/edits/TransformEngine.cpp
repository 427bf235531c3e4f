#include "vector/edits/TransformEngine.h"

#include "vector/model/EditorHistory.h"
#include "vector/edits/SelectionOps.h"

#include <algorithm>
#include <cmath>
#include <optional>

const std::array<LignePoignee, 8> TablePoignees = {{
    {8, 1, 3, 8, 6},
    {7, 1, 3, 8, 6},
    {6, 3, 8, 6, 1},
    {5, 6, 1, 3, 8},
    {4, 3, 8, 6, 1},
    {3, 6, 1, 3, 8},
    {2, 8, 6, 1, 3},
    {1, 8, 6, 1, 3},
}};

namespace {

constexpr double kPi = 3.14159265358979323846;

// Also false for infinities and NaN, which compare false.
bool coordonneeSaine(double v) { return std::abs(v) <= double(kLimiteCoordonnee); }
bool pointSain(PointS p) { return coordonneeSaine(p.x) && coordonneeSaine(p.y); }

bool cadreSain(const CadreTransf& frame)
{
    for (const CadreTransfPoint& record : frame.points)
        if (!pointSain(record.dessin))
            return false;
    return true;
}

bool estCoin(int handle) { return handle == 1 || handle == 3 || handle == 6 || handle == 8; }

PointS milieu(PointS a, PointS b) { return PointS{(a.x + b.x) / 2, (a.y + b.y) / 2}; }
PointS plus(PointS a, double dx, double dy) { return PointS{float(a.x + dx), float(a.y + dy)}; }

// The direction of p seen from the centre (radians, y downwards), as the
// arc cosine of the normalised x, negated above the centre; nothing when p is
// on the centre.
std::optional<double> direction(PointS centre, PointS p)
{
    const double dx = double(p.x) - centre.x, dy = double(p.y) - centre.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r == 0.0 || !std::isfinite(r))
        return std::nullopt;
    const double phi = std::acos(std::clamp(dx / r, -1.0, 1.0));
    return dy < 0 ? -phi : phi;
}

// Sets the frame's side middles, the centre when `recentre` (the middle of
// corners 1 and 8), and every screen position; the frame becomes the state's.
void poserCadre(VectorEditorState& state, CadreTransf frame, bool recentre)
{
    const auto d = [&](int k) { return frame.at(k).dessin; };
    frame.at(2).dessin = milieu(d(1), d(3));
    frame.at(4).dessin = milieu(d(1), d(6));
    frame.at(5).dessin = milieu(d(3), d(8));
    frame.at(7).dessin = milieu(d(6), d(8));
    if (recentre) {
        frame.at(9).dessin = milieu(d(1), d(8));
        state.DecalagePivot = PointS{};
    }
    const ZoomView view = state.vue();
    for (CadreTransfPoint& record : frame.points)
        record.ecran = view.ImageVersEcranReel(record.dessin);
    state.CadreTransfVtg = frame;
}

// Every moved point mapped onto the frame from its relative position (an
// affine map through corners 1, 3 and 6); a point that would leave the
// coordinate range keeps its place.
void placerSelection(VectorEditorState& state)
{
    if (state.DessinVtg.empty())
        return;
    Tracet& traces = state.DessinVtg.front().Traces;
    const CadreTransf& f = state.CadreTransfVtg;
    const double x1 = f.at(1).dessin.x, y1 = f.at(1).dessin.y;
    const double ux = f.at(3).dessin.x - x1, uy = f.at(3).dessin.y - y1;
    const double vx = f.at(6).dessin.x - x1, vy = f.at(6).dessin.y - y1;
    const ZoomView view = state.vue();
    // The records come trace by trace: the trace is looked up when it changes.
    std::int32_t current = -1;
    Segm* trace = nullptr;
    for (const PositionRelative& r : state.PositionsRelatives) {
        if (r.trace != current) {
            current = r.trace;
            trace = r.trace >= 0 && std::size_t(r.trace) < traces.size() ? &traces[std::size_t(r.trace)] : nullptr;
        }
        const std::size_t q = std::size_t(r.point);
        if (!trace || r.point < 0 || q >= trace->Points.size())
            continue;
        const double x = x1 + r.u * ux + r.v * vx;
        const double y = y1 + r.u * uy + r.v * vy;
        if (!coordonneeSaine(x) || !coordonneeSaine(y))
            continue;
        const PointS to{float(x), float(y)};
        trace->Points[q] = to;
        if (q < trace->PointsEcran.size())
            trace->PointsEcran[q] = view.ImageVersEcran(to);
    }
}

// Shifts the frame and every moved point by (dx, dy); refused when anything
// would leave the coordinate range.
bool decaler(VectorEditorState& state, double dx, double dy)
{
    CadreTransf frame = state.CadreTransfVtg;
    for (CadreTransfPoint& record : frame.points)
        record.dessin = plus(record.dessin, dx, dy);
    if (!cadreSain(frame) || state.DessinVtg.empty())
        return false;
    poserCadre(state, frame, false);
    Tracet& traces = state.DessinVtg.front().Traces;
    const ZoomView view = state.vue();
    for (const PositionRelative& r : state.PositionsRelatives) {
        if (r.trace < 0 || std::size_t(r.trace) >= traces.size())
            continue;
        Segm& trace = traces[std::size_t(r.trace)];
        const std::size_t q = std::size_t(r.point);
        if (r.point < 0 || q >= trace.Points.size())
            continue;
        const PointS to = plus(trace.Points[q], dx, dy);
        if (!pointSain(to))
            continue;
        trace.Points[q] = to;
        if (q < trace.PointsEcran.size())
            trace.PointsEcran[q] = view.ImageVersEcran(to);
    }
    return true;
}

// The selected anchors' working copies (drawing and screen) from the traces.
void rafraichirAncres(VectorEditorState& state)
{
    const auto refresh = [&](auto& entry, auto pick) {
        if (!state.designe(entry.trace, entry.point + 1) || entry.point < 1)
            return;
        const Segm& trace = state.DessinVtg.front().Traces[std::size_t(entry.trace)];
        entry.entree = pick(trace, entry.point - 1);
        entry.ancre = pick(trace, entry.point);
        entry.sortie = pick(trace, entry.point + 1);
    };
    for (SelectedAnchorDrawing& a : state.AncresSelectF)
        refresh(a, [](const Segm& t, int q) { return t.Points[std::size_t(q)]; });
    for (SelectedAnchorScreen& a : state.AncresSelect)
        refresh(a, [](const Segm& t, int q) {
            return std::size_t(q) < t.PointsEcran.size() ? t.PointsEcran[std::size_t(q)] : QPoint();
        });
}

// The point where the line through p of slope m1 meets the line through q of
// slope m2 (slopes may be the vertical marker); none for parallel lines.
std::optional<PointS> croisement(PointS p, float m1, PointS q, float m2)
{
    const bool v1 = m1 == kPenteVerticale, v2 = m2 == kPenteVerticale;
    if (m1 == m2)
        return std::nullopt;
    if (v1)
        return PointS{p.x, float(q.y + double(m2) * (double(p.x) - q.x))};
    if (v2)
        return PointS{q.x, float(p.y + double(m1) * (double(q.x) - p.x))};
    const double x = (double(q.y) - q.x * double(m2) - p.y + p.x * double(m1)) / (double(m1) - double(m2));
    const double y = std::abs(m1) <= std::abs(m2) ? p.y + double(m1) * (x - p.x) : q.y + double(m2) * (x - q.x);
    return PointS{float(x), float(y)};
}

// The scale-about-the-centre step (Alt), from the saved frame: the dragged
// handle's side (or corner) follows the pointer and the opposite one moves
// the other way.
bool etirerSymetrique(VectorEditorState& state, const LignePoignee& row, int h, PointS p, CadreTransf& frame)
{
    const CadreTransf& saved = state.CadreTransfSauve;
    const double dx = double(p.x) - saved.at(h).dessin.x, dy = double(p.y) - saved.at(h).dessin.y;
    const auto s = [&](int k) { return saved.at(k).dessin; };
    if (!estCoin(h)) {
        frame.at(row.a).dessin = plus(s(row.a), dx, dy);
        frame.at(row.b).dessin = plus(s(row.b), dx, dy);
        frame.at(row.c).dessin = plus(s(row.c), -dx, -dy);
        frame.at(row.d).dessin = plus(s(row.d), -dx, -dy);
        return true;
    }
    // Corners a and c move by opposite amounts; b and d close the
    // parallelogram on the side lines through them. On an upright frame this
    // moves b and d by (-dx, +dy) and (+dx, -dy) about handles 1 and 8 and the
    // other way about 3 and 6, and it holds for any turn of the frame.
    const PointS a = plus(s(row.a), dx, dy);
    const PointS c = plus(s(row.c), -dx, -dy);
    const std::array<DroiteCadre, 4>& lines = state.DroitesCadre;
    const std::optional<PointS> b = croisement(a, lines[0].pente, c, lines[1].pente);
    const std::optional<PointS> d = croisement(a, lines[3].pente, c, lines[2].pente);
    if (!b || !d)
        return false;
    frame.at(row.a).dessin = a;
    frame.at(row.b).dessin = *b;
    frame.at(row.c).dessin = c;
    frame.at(row.d).dessin = *d;
    return true;
}

} // namespace

void V_PositionsRelatives(VectorEditorState& state)
{
    state.PositionsRelatives.clear();
    const CadreTransf& f = state.CadreTransfVtg;
    const double x1 = f.at(1).dessin.x, y1 = f.at(1).dessin.y;
    const double width = double(f.at(3).dessin.x) - x1, height = double(f.at(6).dessin.y) - y1;
    const auto ratio = [](double offset, double length) {
        const double r = length != 0.0 ? offset / length : 0.0;
        return std::isfinite(r) ? float(r) : 0.0f;
    };
    state.PositionsRelatives.reserve(3 * state.PointsTransf.size());
    for (const auto& [t, i] : state.PointsTransf) {
        if (i < 1 || !state.designe(t, i + 1))
            continue;
        const Segm& trace = state.DessinVtg.front().Traces[std::size_t(t)];
        for (int q = i - 1; q <= i + 1; ++q) {
            const PointS pt = trace.Points[std::size_t(q)];
            state.PositionsRelatives.push_back(
                PositionRelative{t, q, ratio(pt.x - x1, width), ratio(pt.y - y1, height)});
        }
    }
    state.PositionsRelativesSauve = state.PositionsRelatives;
}

DroiteCadre DroiteParDeuxPoints(int i, int j, const CadreTransf& frame)
{
    const PointS a = frame.at(i).dessin, b = frame.at(j).dessin;
    if (a.y == b.y)
        return DroiteCadre{0.0f, a.y};
    if (a.x == b.x)
        return DroiteCadre{kPenteVerticale, kPenteVerticale};
    const float slope = float((double(b.y) - a.y) / (double(b.x) - a.x));
    return DroiteCadre{slope, float(a.y - double(slope) * a.x)};
}

void V_TournerPoint(const VectorEditorState& state, const CadreTransfPoint& source, CadreTransfPoint& target)
{
    const PointS centre = state.CadreTransfVtg.at(9).dessin;
    const double c = std::cos(double(state.AngleRotation)), s = std::sin(double(state.AngleRotation));
    const double vx = double(source.dessin.x) - centre.x, vy = double(source.dessin.y) - centre.y;
    target.dessin = PointS{float(centre.x + vx * c - vy * s), float(centre.y + vx * s + vy * c)};
    target.ecran = state.ImageVersEcranReel(target.dessin);
}

void V_AngleDepart(VectorEditorState& state, PointS p)
{
    state.AngleDepart = float(direction(state.CadreTransfVtg.at(9).dessin, p).value_or(0.0));
    state.CadreTransfSauve = state.CadreTransfVtg;
}

int angleAccroche(float degrees)
{
    int d = int(std::nearbyint(double(degrees))) * 10;
    if (d < 0)
        d += 3600;
    const int sector = d >= 225 && d < 3600 ? d / 225 : 16;
    return sector * 225 / 10;
}

bool V_TournerCadre(VectorEditorState& state, PointS p, bool maj)
{
    const std::optional<double> phi = direction(state.CadreTransfVtg.at(9).dessin, p);
    if (!phi)
        return false;
    double angle = *phi - double(state.AngleDepart);
    if (maj)
        angle = angleAccroche(float(angle * 180.0 / kPi)) * kPi / 180.0;
    state.AngleRotation = float(angle);
    CadreTransf frame = state.CadreTransfVtg;
    for (int k : {1, 3, 6, 8})
        V_TournerPoint(state, state.CadreTransfSauve.at(k), frame.at(k));
    if (!cadreSain(frame))
        return false;
    poserCadre(state, frame, false);
    V_TournerPointsSelect(state, state.AngleRotation);
    return true;
}

PointS V_PlacerCoinAdjacent(const VectorEditorState& state, int index, PointS p, float ordonnee, float pente,
                            float penteCoteDeplace)
{
    const int h = state.PoigneeTransf;
    if (index == h)
        return p;
    const CadreTransf& saved = state.CadreTransfSauve;
    const PointS corner = saved.at(index).dessin;
    const PointS opposite = saved.at(TablePoignees[std::size_t(h - 1)].opposee).dessin;
    // The degenerate cases scale the corner about the opposite handle by how
    // far the pointer is from it against the handle's start.
    const auto scaled = [&](double from, double about) {
        return float(about + double(RapportDistances(saved.at(h).dessin, opposite, p)) * (from - about));
    };
    const bool movedVertical = penteCoteDeplace == kPenteVerticale;
    const bool targetVertical = pente == kPenteVerticale;
    if (movedVertical && targetVertical)
        return PointS{corner.x, scaled(corner.y, opposite.y)};
    if (movedVertical)
        return PointS{p.x, float(double(pente) * p.x + ordonnee)};
    if (targetVertical)
        return PointS{corner.x, float(p.y + double(penteCoteDeplace) * (double(corner.x) - p.x))};
    if (pente == penteCoteDeplace)
        return PointS{scaled(corner.x, opposite.x), scaled(corner.y, opposite.y)};
    const double x = (double(ordonnee) - (double(p.y) - double(penteCoteDeplace) * p.x)) /
                     (double(penteCoteDeplace) - double(pente));
    // y from the flatter of the two lines: a steep line's intercept is a large
    // number whose rounding would show in y.
    const double y = std::abs(pente) <= std::abs(penteCoteDeplace) ? double(pente) * x + ordonnee
                                                                    : p.y + double(penteCoteDeplace) * (x - p.x);
    return PointS{float(x), float(y)};
}

bool V_EtirerCadre(VectorEditorState& state, PointS p, TouchesTransf keys)
{
    const int h = state.PoigneeTransf;
    if (h < 1 || h > 8)
        return false;
    const LignePoignee& row = TablePoignees[std::size_t(h - 1)];
    const CadreTransf& saved = state.CadreTransfSauve;
    // Shift keeps a corner on the diagonal through the fixed corner c. A frame
    // of zero width has no diagonal to slide on: the pointer is taken as it is.
    const bool zeroWidth = saved.at(row.a).dessin.x == saved.at(row.c).dessin.x;
    if (keys.maj && estCoin(h) && !zeroWidth) {
        const PointS c = saved.at(row.c).dessin;
        p.y = float(std::nearbyint(double(c.y) - (double(c.x) - p.x) * double(state.PenteDiagonale)));
    }
    if (!pointSain(p))
        return false;
    CadreTransf frame = saved;
    const std::array<DroiteCadre, 4>& lines = state.DroitesCadre;
    if (keys.alt) {
        if (!etirerSymetrique(state, row, h, p, frame))
            return false;
    } else if (estCoin(h)) {
        frame.at(row.a).dessin = p;
        frame.at(row.b).dessin = V_PlacerCoinAdjacent(state, row.b, p, lines[1].ordonnee, lines[1].pente, lines[0].pente);
        frame.at(row.d).dessin = V_PlacerCoinAdjacent(state, row.d, p, lines[2].ordonnee, lines[2].pente, lines[3].pente);
    } else {
        frame.at(row.b).dessin = V_PlacerCoinAdjacent(state, row.b, p, lines[1].ordonnee, lines[1].pente, lines[0].pente);
        frame.at(row.a).dessin = V_PlacerCoinAdjacent(state, row.a, p, lines[3].ordonnee, lines[3].pente, lines[0].pente);
    }
    if (!cadreSain(frame))
        return false;
    poserCadre(state, frame, true);
    placerSelection(state);
    return true;
}

void V_TerminerEtapeTransf(VectorEditorState& state)
{
    state.ModeRotation = false;
    state.DeplacementCentre = false;
    V_ReporterPoints(state);
    rafraichirAncres(state);
}

bool V_TransfLibreSouris(VectorEditorState& state, PointS p, int phase, TouchesTransf keys)
{
    const int h = state.PoigneeTransf;
    if (phase == 0) {
        // Every gesture starts from the drawing as it is now: a rotation turns
        // the points from a copy taken here and a drag moves the selected
        // anchors from their working copy, so neither undoes an earlier step.
        if (state.ModeRotation && h != 12)
            history::copierTraces(state);
        rafraichirAncres(state);
    }
    if (h == 12) {
        // Inside the frame: the selection and the frame are dragged together.
        V_DeplacerSelection(state, p, phase);
        return phase != 0;
    }
    if (phase == 0) {
        if (state.DeplacementCentre) {
            state.CadreTransfSauve = state.CadreTransfVtg;
            state.DepartDeplacement = p;
        } else if (state.ModeRotation) {
            V_AngleDepart(state, p);
        } else if (h >= 1 && h <= 8) {
            const LignePoignee& row = TablePoignees[std::size_t(h - 1)];
            const CadreTransf& f = state.CadreTransfVtg;
            const PointS a = f.at(row.a).dessin, c = f.at(row.c).dessin;
            state.PenteDiagonale = a.x == c.x ? kPenteVerticale : float((double(c.y) - a.y) / (double(c.x) - a.x));
            state.DroitesCadre = {DroiteParDeuxPoints(row.a, row.b, f), DroiteParDeuxPoints(row.b, row.c, f),
                                  DroiteParDeuxPoints(row.c, row.d, f), DroiteParDeuxPoints(row.d, row.a, f)};
            state.CadreTransfSauve = f;
            if (keys.alt) {
                const PointS handle = f.at(h).dessin, centre = f.at(9).dessin;
                state.PenteDiagonale =
                    handle.x == centre.x ? 0.0f : float((double(centre.y) - handle.y) / (double(centre.x) - handle.x));
            }
        }
        return false;
    }
    if (state.DeplacementCentre) {
        const PointS start = state.CadreTransfSauve.at(9).dessin;
        const PointS centre = plus(start, double(p.x) - state.DepartDeplacement.x, double(p.y) - state.DepartDeplacement.y);
        if (!pointSain(centre))
            return false;
        CadreTransf frame = state.CadreTransfVtg;
        frame.at(9).dessin = centre;
        poserCadre(state, frame, false);
        const PointS middle = milieu(frame.at(1).dessin, frame.at(8).dessin);
        state.DecalagePivot = PointS{centre.x - middle.x, centre.y - middle.y};
        return true;
    }
    if (state.ModeRotation)
        return V_TournerCadre(state, p, keys.maj);
    return V_EtirerCadre(state, p, keys);
}

bool V_AppliquerTransfParam(VectorEditorState& state, const TransfParam& param)
{
    bool ran = false;
    // Grows (or shrinks) the frame about its centre by hw and hh on each side
    // and maps the selection onto it.
    const auto grow = [&](double hw, double hh) {
        CadreTransf frame = state.CadreTransfVtg;
        frame.at(1).dessin = plus(frame.at(1).dessin, -hw, -hh);
        frame.at(3).dessin = plus(frame.at(3).dessin, hw, -hh);
        frame.at(6).dessin = plus(frame.at(6).dessin, -hw, hh);
        frame.at(8).dessin = plus(frame.at(8).dessin, hw, hh);
        if (!cadreSain(frame))
            return;
        poserCadre(state, frame, true);
        placerSelection(state);
    };
    const auto corner = [&](int k) { return state.CadreTransfVtg.at(k).dessin; };
    if (param.dimensions) {
        grow((double(param.Largeur) - (double(corner(3).x) - corner(1).x)) / 2,
             (double(param.Hauteur) - (double(corner(6).y) - corner(1).y)) / 2);
        V_TerminerEtapeTransf(state);
        ran = true;
    }
    if (param.echelle && (param.Sx != 100 || param.Sy != 100)) {
        const double fx = double(param.Sx) / 100 - 1, fy = double(param.Sy) / 100 - 1;
        grow((double(corner(3).x) - corner(1).x) * fx / 2, (double(corner(6).y) - corner(1).y) * fy / 2);
        V_TerminerEtapeTransf(state);
        ran = true;
    }
    if (param.rotation) {
        CadreTransf frame = state.CadreTransfVtg;
        frame.at(9).dessin = milieu(frame.at(1).dessin, frame.at(8).dessin);
        poserCadre(state, frame, true);
        history::copierTraces(state);
        state.CadreTransfSauve = state.CadreTransfVtg;
        state.AngleRotation = float(double(param.Angle) * kPi / 180.0);
        if (std::isfinite(state.AngleRotation)) {
            for (int k : {1, 3, 6, 8})
                V_TournerPoint(state, state.CadreTransfSauve.at(k), frame.at(k));
            if (cadreSain(frame)) {
                poserCadre(state, frame, true);
                V_TournerPointsSelect(state, state.AngleRotation);
            }
        }
        V_TerminerEtapeTransf(state);
        ran = true;
    }
    if (param.position) {
        // X and Y are drawing coordinates already (the surface's centre added once).
        decaler(state, double(param.X) - corner(1).x, double(param.Y) - corner(1).y);
        V_TerminerEtapeTransf(state);
        ran = true;
    }
    if (param.deplacement) {
        decaler(state, double(param.Dx), double(param.Dy));
        V_TerminerEtapeTransf(state);
        ran = true;
    }
    if (ran) {
        CadreTransf frame = state.CadreTransfVtg;
        poserCadre(state, frame, true);
    }
    return ran;
}
