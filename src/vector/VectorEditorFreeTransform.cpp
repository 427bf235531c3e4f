// The free transformation on the editor page: opening the frame over the
// selection, the mouse steps (the engine moves, the view is repainted from
// the work bitmap) and the end, and the numeric transformation.
#include "VectorEditorArea.h"

#include "EditorTools.h"
#include "SelectionOps.h"
#include "TransformEngine.h"
#include "VectorEditorPage.h"

#include <QWidget>

void VectorEditorArea::V_DemarrerTransfLibre()
{
    VectorEditorState& s = m_state;
    relacherTouches();
    if (!transformable())
        return;
    V_CopierTraces();
    V_PreparerTransf(s, false);
    if (s.PointsTransf.empty())
        return;
    s.ModeOutil = editortools::kTraces;
    definirCurseur(editortools::kTraces);
    // On a document's vector layer only the screen points are recomputed; on
    // the editor page the zoom routine places the background as well.
    if (modeElementsDocument())
        s.PointsTracesVersEcran();
    else
        V_AppliquerZoom();
    V_ReconstruireSelection(s);
    s.PoigneeTransf = 0;
    s.ModeRotation = s.DeplacementCentre = false;
    const bool wasFree = !s.TransfLibreActive;
    s.TransfLibreActive = true;
    if (wasFree && hooks.BloquerInterface)
        hooks.BloquerInterface(false);
    if (m_page)
        if (auto* panel = m_page->findChild<QWidget*>(QStringLiteral("p30_Vtgs3")))
            panel->setEnabled(false);
    if (hooks.ActiverActionsAutor)
        hooks.ActiverActionsAutor(true);
    s.ModeRedessin = 0;
    V_RafraichirVue();
}

void VectorEditorArea::V_TransfLibreSouris(PointS p, int phase)
{
    if (!m_state.TransfLibreActive)
        return;
    // The keys are read once per step.
    const TouchesTransf keys{toucheMaj(), toucheAlt()};
    ::V_TransfLibreSouris(m_state, p, phase, keys);
    // The move handler repaints: the traces and the frame over the clean
    // work bitmap.
    if (phase != 0)
        m_state.ModeRedessin = 0;
}

void VectorEditorArea::V_TerminerTransfLibre()
{
    VectorEditorState& s = m_state;
    V_TerminerEtapeTransf(s);
    s.PointsTransf.clear();
    s.PositionsRelatives.clear();
    s.PositionsRelativesSauve.clear();
    s.PoigneeTransf = 0;
    s.DecalagePivot = PointS{};
    s.InsertionEnCours = false;
    const bool wasActive = s.TransfLibreActive;
    s.TransfLibreActive = false;
    if (wasActive && hooks.BloquerInterface)
        hooks.BloquerInterface(true);
}

void VectorEditorArea::V_AppliquerTransfParam(const TransfParam& param)
{
    ::V_AppliquerTransfParam(m_state, param);
}
