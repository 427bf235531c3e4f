// The free transformation on the editor page: opening the frame over the
// selection, the mouse steps (the engine moves, the view is repainted from
// the work bitmap) and the end, and the numeric transformation.
#include "vector/page/EditorTransforms.h"

#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorUndo.h"
#include "vector/page/EditorHost.h"

#include "vector/page/EditorToolbox.h"
#include "vector/tools/EditorTools.h"
#include "vector/edits/SelectionOps.h"
#include "vector/edits/TransformEngine.h"
#include "vector/page/VectorEditorPage.h"

#include <QWidget>

void EditorTransforms::V_DemarrerTransfLibre()
{
    VectorEditorState& s = m_area.m_state;
    m_area.releaseHeldKeys();
    if (!transformable())
        return;
    m_area.undo().V_CopierTraces();
    V_PreparerTransf(s, false);
    if (s.PointsTransf.empty())
        return;
    m_area.tools().chooseWaiting(editortools::kTraceTool);
    // On a document's vector layer only the screen points are recomputed; on
    // the editor page the zoom routine places the background as well.
    if (m_area.modeElementsDocument())
        s.PointsTracesVersEcran();
    else
        m_area.V_AppliquerZoom();
    V_ReconstruireSelection(s);
    s.PoigneeTransf = 0;
    s.ModeRotation = s.DeplacementCentre = false;
    const bool wasFree = !s.TransfLibreActive;
    s.TransfLibreActive = true;
    if (wasFree)
        m_area.host().BloquerInterface(false);
    if (m_area.m_page && m_area.m_page->p30_Vtgs3)
        m_area.m_page->p30_Vtgs3->setEnabled(false);
    m_area.host().ActiverActionsAutor(true);
    s.ModeRedessin = 0;
    m_area.V_RafraichirVue();
}

void EditorTransforms::V_TransfLibreSouris(PointS p, int phase)
{
    if (!m_area.m_state.TransfLibreActive)
        return;
    // The keys are read once per step.
    const TouchesTransf keys{m_area.shiftHeld(), m_area.altHeld()};
    ::V_TransfLibreSouris(m_area.m_state, p, phase, keys);
    // The move handler repaints: the traces and the frame over the clean
    // work bitmap.
    if (phase != 0)
        m_area.m_state.ModeRedessin = 0;
}

void EditorTransforms::V_TerminerTransfLibre()
{
    VectorEditorState& s = m_area.m_state;
    V_TerminerEtapeTransf(s);
    s.PointsTransf.clear();
    s.PositionsRelatives.clear();
    s.PositionsRelativesSauve.clear();
    s.PoigneeTransf = 0;
    s.DecalagePivot = PointS{};
    s.InsertionEnCours = false;
    const bool wasActive = s.TransfLibreActive;
    s.TransfLibreActive = false;
    if (wasActive)
        m_area.host().BloquerInterface(true);
}

void EditorTransforms::V_AppliquerTransfParam(const TransfParam& param)
{
    ::V_AppliquerTransfParam(m_area.m_state, param);
}
