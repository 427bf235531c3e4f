// The editor's trace editing commands: each runs its operation on the drawing
// and commits the step it returns.
#include "VectorEditorArea.h"

#include "EditorTools.h"
#include "TraceEditing.h"
#include "VectorEditorPage.h"

#include <QToolButton>

namespace {

void engager(VectorEditorArea& area, const Engagement& e)
{
    if (e.operation != 0)
        area.V_EnregEtape(e.operation, e.enregistrer);
}

} // namespace

void VectorEditorArea::V_ScinderTrace(int anchor) { engager(*this, traceediting::V_ScinderTrace(m_state, anchor)); }

void VectorEditorArea::V_InsererPointClic(PointS p) { engager(*this, traceediting::V_InsererPointClic(m_state, p)); }

void VectorEditorArea::V_SupprimerPoint(int anchor) { engager(*this, traceediting::V_SupprimerPoint(m_state, anchor)); }

// The caller commits the join (or the continued trace) itself.
void VectorEditorArea::V_ReunirTraces()
{
    traceediting::V_ReunirTraces(m_state);
    // The join tool ends when nothing is left to join; continuing a trace keeps its tool.
    if (m_state.ModeOutil == editortools::kJoindre && !aDesTraces(2)) {
        editorPage()->btreun->setChecked(false);
        definirCurseur(0);
    }
}

void VectorEditorArea::V_DecouperTrace(PointS p)
{
    engager(*this, traceediting::V_DecouperTrace(m_state, p, [this](const Engagement& e) { engager(*this, e); }));
}

void VectorEditorArea::V_SouderTraces(const std::array<HoverRecord, 2>& ends)
{
    engager(*this, traceediting::V_SouderTraces(m_state, ends));
}

void VectorEditorArea::V_FaireAngle(int anchor) { engager(*this, traceediting::V_FaireAngle(m_state, anchor)); }
