/*
 * Mirrors, flips and quarter-turns traces of the first drawing in DessinVtg, either in place or as
 * appended copies, and derives the numbers the panel shows for a frame. Each trace edit gets the
 * selected traces by index through V_TraceSelectionnee and changes their drawing points. It then
 * rebuilds every screen point from those points with recalculerEcran and refreshes the selection's
 * working copies: V_ReconstruireSelection after a symmetry, V_ReporterPoints then
 * V_SauverCopieTraces after a flip or turn. The frame helpers only read a CadreTransf and a
 * centre.
 */
#include "vector/edits/Symmetries.h"

#include "vector/model/InkExtent.h"
#include "vector/edits/SelectionOps.h"

#include "text/Numbers.h"

#include <algorithm>

namespace {

// No check here: DessinVtg must hold a drawing, which callers make sure of through designe or a
// non-empty tracesSelectionnees.
Tracet& tracesOf(VectorEditorState& state) { return state.DessinVtg.front().Traces; }

// Selected trace indexes in increasing order; empty when there is no drawing, so a non-empty
// result also means tracesOf may be called.
std::vector<int> tracesSelectionnees(const VectorEditorState& state)
{
    std::vector<int> selected;
    if (state.DessinVtg.empty())
        return selected;
    const int count = int(state.DessinVtg.front().Traces.size());
    for (int t = 0; t < count; ++t)
        if (V_TraceSelectionnee(state, t))
            selected.push_back(t);
    return selected;
}

void recalculerEcran(const VectorEditorState& state, Segm& trace)
{
    // Resizing first keeps one screen point per drawing point even when the point count has just
    // changed.
    trace.PointsEcran.resize(trace.Points.size());
    for (std::size_t i = 0; i < trace.Points.size(); ++i)
        trace.PointsEcran[i] = state.ImageVersEcran(trace.Points[i]);
}

} // namespace

bool symetrieJointive(VectorEditorState& state, int index, bool axeHorizontal)
{
    if (!state.designe(index))
        return false;
    Segm& trace = tracesOf(state)[std::size_t(index)];
    const int n = trace.NbPoints;
    if (n < 3 || int(trace.Points.size()) < n)
        return false;
    const int last = n - 2; // the last anchor
    const PointS axis = trace.Points[std::size_t(last)];
    // Points from index last onward are overwritten or added. With n = 6 (anchors 1 and 4), last
    // is 4 and the size becomes 9. Then k = 1..4 writes 5←3, 6←2, 7←1 and 8←0: the old out-handle
    // 5 mirrors in-handle 3 and the new anchor 7 mirrors anchor 1.
    trace.Points.resize(std::size_t(2 * n - 3));
    for (int k = 1; k <= n - 2; ++k) {
        PointS p = trace.Points[std::size_t(last - k)];
        if (axeHorizontal)
            p.y = 2 * axis.y - p.y;
        else
            p.x = 2 * axis.x - p.x;
        trace.Points[std::size_t(last + k)] = p;
    }
    trace.NbPoints = 2 * n - 3;
    recalculerEcran(state, trace);
    // max keeps a negative stored count from doubling below zero.
    trace.NbSegments = std::max(trace.NbSegments, 0) * 2;
    trace.LongueursSegments.resize(trace.LongueursSegments.size() * 2, 0);
    V_ReconstruireSelection(state);
    return true;
}

bool V_SymetrieJointiveH(VectorEditorState& state) { return symetrieJointive(state, state.designatedTrace(), true); }
bool V_SymetrieJointiveV(VectorEditorState& state) { return symetrieJointive(state, state.designatedTrace(), false); }

bool V_SymetrieNonJointive(VectorEditorState& state, bool axeHorizontal)
{
    const std::vector<int> selected = tracesSelectionnees(state);
    if (selected.empty())
        return false;
    Tracet work;
    work.reserve(selected.size());
    for (const int t : selected)
        work.push_back(tracesOf(state)[std::size_t(t)]);
    // The ink is measured on the copies before any is appended, so the axis is the selection's own
    // edge.
    const InkBounds ink = V_MesurerEncre(work, state.vue());
    if (ink[0] == kNoInkBound)
        return false;
    // ink[4] and ink[5] are used as the right and bottom edges. With bottom = 100, a point at y =
    // 80 maps to y = 120.
    const float right = ink[4];
    const float bottom = ink[5];
    Tracet& traces = tracesOf(state);
    for (Segm copy : work) {
        for (PointS& p : copy.Points) {
            if (axeHorizontal)
                p.y = 2 * bottom - p.y;
            else
                p.x = 2 * right - p.x;
        }
        recalculerEcran(state, copy);
        // traces.size() + 1 is the trace count once this copy is pushed.
        copy.Nom = QStringLiteral("Tr ") + QString::number(traces.size() + 1);
        traces.push_back(std::move(copy));
    }
    V_ReconstruireSelection(state);
    return true;
}

bool V_RetournerPivoter(VectorEditorState& state, int kind)
{
    if (kind < 1 || kind > 4)
        return false;
    const std::vector<int> selected = tracesSelectionnees(state);
    if (selected.empty())
        return false;
    Tracet& traces = tracesOf(state);
    // Sentinel bounds: when no selected trace has an anchor they stay crossed, and the centre
    // comes out at (0, 0).
    float left = 100000, top = 100000, right = -100000, bottom = -100000;
    for (const int t : selected) {
        const Segm& trace = traces[std::size_t(t)];
        const int n = std::min(trace.NbPoints, int(trace.Points.size()));
        // Only anchors (indexes 1, 4, 7, ... below NbPoints) set the box; handles and any points
        // past NbPoints are turned below but not measured.
        for (int a = 1; a < n; a += 3) {
            const float x = float(numbers::roundToInt(trace.Points[std::size_t(a)].x));
            const float y = float(numbers::roundToInt(trace.Points[std::size_t(a)].y));
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const float cx = (left + right) / 2;
    const float cy = (top + bottom) / 2;
    const auto turn = [&](PointS p) {
        switch (kind) {
        case 1: return PointS{p.x, 2 * cy - p.y};
        case 2: return PointS{2 * cx - p.x, p.y};
        // Quarter turns about (cx, cy). With the centre at (0, 0), kind 3 sends (10, 0) to (0, 10)
        // and kind 4 sends it to (0, -10).
        case 3: return PointS{cx - (p.y - cy), cy + (p.x - cx)};
        default: return PointS{cx + (p.y - cy), cy - (p.x - cx)};
        }
    };
    for (const int t : selected) {
        Segm& trace = traces[std::size_t(t)];
        for (PointS& p : trace.Points)
            p = turn(p);
        recalculerEcran(state, trace);
    }
    if (state.TransfLibreActive) {
        for (CadreTransfPoint& record : state.CadreTransfVtg.points) {
            // The frame's records use the same turn, so the frame stays on the turned traces.
            record.dessin = turn(record.dessin);
            record.ecran = state.ImageVersEcranReel(record.dessin);
        }
    }
    // The working copies are refreshed from the turned traces before the traces are saved.
    V_ReporterPoints(state);
    V_SauverCopieTraces(state);
    return true;
}

CadreAffiche cadreAffiche(const CadreTransf& frame, PointS centre)
{
    CadreAffiche shown;
    shown.largeurCadre = frame.at(3).dessin.x - frame.at(1).dessin.x;
    shown.hauteurCadre = frame.at(6).dessin.y - frame.at(1).dessin.y;
    shown.largeur = numbers::roundToInt(shown.largeurCadre);
    shown.hauteur = numbers::roundToInt(shown.hauteurCadre);
    shown.x = numbers::roundToInt(frame.at(1).dessin.x - centre.x);
    shown.y = numbers::roundToInt(frame.at(1).dessin.y - centre.y);
    return shown;
}

TransfParam parametresCentrage(const CadreTransf& frame, PointS centre)
{
    const CadreAffiche shown = cadreAffiche(frame, centre);
    TransfParam param;
    param.position = true;
    // Integer division truncates: a largeur of 7 gives X = centre.x - 3.
    param.X = float(-(shown.largeur / 2)) + centre.x;
    param.Y = float(-(shown.hauteur / 2)) + centre.y;
    return param;
}
