/*
 * Inverts the selection of the first drawing record, choosing the case by what is selected. With
 * nothing selected, every trace index is appended. With traces selected, the selected set is
 * recorded before clearing and only the other traces are appended. With anchors selected, the
 * unselected anchors replace the anchor arrays. Every case then signals the change and rebuilds
 * the working copy through V_ReconstruireSelection.
 */
#include "vector/edits/SelectionInversion.h"

#include "vector/edits/SelectionOps.h"

#include <QSet>

namespace {

// Appends anchor a of trace t with its handles at a-1 and a+1 to both arrays. The caller must
// ensure that those three indexes exist in Points and PointsEcran.
void ajouterAncre(VectorEditorState& state, const Segm& trace, int t, int a)
{
    const auto screen = [&](int i) { return trace.PointsEcran[std::size_t(i)]; };
    const auto drawing = [&](int i) { return trace.Points[std::size_t(i)]; };
    state.AncresSelect.push_back(SelectedAnchorScreen{t, a, screen(a - 1), screen(a), screen(a + 1)});
    state.AncresSelectF.push_back(SelectedAnchorDrawing{t, a, drawing(a - 1), drawing(a), drawing(a + 1)});
}

} // namespace

bool V_InverserSelection(VectorEditorState& state)
{
    if (state.DessinVtg.empty() || state.DessinVtg.front().Traces.empty())
        return false;
    const Tracet& traces = state.DessinVtg.front().Traces;
    const int count = int(traces.size());
    if (state.AncresSelect.empty() && state.TracesSelect.isEmpty()) {
        for (int t = 0; t < count; ++t)
            state.TracesSelect.append(QString::number(t));
    } else if (!state.TracesSelect.isEmpty()) {
        // Membership is read before V_ViderSelectionTraces empties TracesSelect, because
        // V_TraceSelectionnee reads that selection.
        QSet<int> before;
        for (int t = 0; t < count; ++t)
            if (V_TraceSelectionnee(state, t))
                before.insert(t);
        V_ViderSelectionTraces(state);
        // Anchors selected with the traces (select-all) go with them.
        V_ViderSelectionPoints(state);
        for (int t = 0; t < count; ++t)
            if (!before.contains(t))
                state.TracesSelect.append(QString::number(t));
    } else {
        std::vector<std::pair<int, int>> others;
        for (int t = 0; t < count; ++t) {
            const Segm& trace = traces[std::size_t(t)];
            // n is the smallest of the three counts, so a+1 < n keeps both handles in range. With
            // n = 7 the anchors visited are 1 and 4.
            const int n = std::min({trace.NbPoints, int(trace.Points.size()), int(trace.PointsEcran.size())});
            for (int a = 1; a + 1 < n; a += 3)
                if (!V_PointSelectionne(state, t, a))
                    others.emplace_back(t, a);
        }
        // The unselected anchors are gathered first because V_PointSelectionne reads the arrays
        // cleared here.
        state.AncresSelect.clear();
        state.AncresSelectF.clear();
        for (const auto& [t, a] : others)
            ajouterAncre(state, traces[std::size_t(t)], t, a);
    }
    state.selectionChangee();
    V_ReconstruireSelection(state);
    return true;
}
