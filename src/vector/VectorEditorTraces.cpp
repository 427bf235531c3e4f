// The editor's trace editing commands: each runs its operation on the drawing
// and commits the step it returns.
#include "VectorEditorArea.h"

#include "EditorToolbox.h"

#include "AnchorCommands.h"
#include "AutoWeld.h"
#include "DrawingOperations.h"
#include "EditorRendering.h"
#include "EditorTools.h"
#include "TextFormat.h"
#include "TraceEditing.h"
#include "VectorEditorPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"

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

void VectorEditorArea::V_DE09_soudure()
{
    if (!aDesTraces())
        return;
    autoweld::V_CompterSoudures(m_state);
    V_EnregEtape(0, false);
    const AppContext& ctx = m_env.context();
    if (m_state.NbSoudures == 0 && m_state.NbFermetures == 0) {
        m_env.dialogs().showMessage(ctx.text(1278), DialogKind::Information);
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    // 1043 "soudure(s)", 1044 "fermeture(s)".
    const QString question = ctx.text(1275) + crlf + crlf + QString::number(m_state.NbSoudures) + u' ' +
                             ctx.textOr(1043, "soudure(s)") + crlf + crlf + QString::number(m_state.NbFermetures) +
                             u' ' + ctx.textOr(1044, "fermeture(s)");
    if (m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) !=
        DialogButton::Yes)
        return;
    // The whole weld is one step of the history, as it is one command for the
    // user; the view is painted once, at the end.
    const Engagement e = autoweld::V_SouderTout(m_state);
    if (e.operation != 0) {
        compterEtape(m_state, e.operation, caption(e.operation));
        V_PhotoEtape(m_state.EtapeCourante);
        if (VectorEditorPage* p = editorPage())
            p->btrefa->setEnabled(false);
    }
    m_state.CandidatsSoudure.clear();
    remplirListesHistorique();
    m_state.ModeRedessin = 8;
    V_EnregEtape(0, false);
    m_env.dialogs().showMessage(ctx.text(1276), DialogKind::Information);
    // The weld's step is already recorded: a second one would make one undo
    // land on the same drawing.
    if (plainView()) {
        V_DessinerTracesSeuls();
    } else {
        m_state.ModeRedessin = 0;
        V_EnregEtape(0, false);
    }
}

void VectorEditorArea::V_DE10_InitPT()
{
    VectorEditorPage* p = editorPage();
    m_state.EtatSegment = -1;
    switch (anchorcommands::initialiserPoints(m_state)) {
    case anchorcommands::Initialise::Ancres:
        p->btdepl->setChecked(true);
        m_tools->V_ChoixOutil(editortools::kPoints, p->btdepl);
        m_state.ModeRedessin = 7;
        V_EnregEtape(57, true);
        return;
    case anchorcommands::Initialise::Traces:
        p->btdept->setChecked(true);
        m_tools->V_ChoixOutil(editortools::kTraces, p->btdept);
        m_state.ModeRedessin = 10;
        V_EnregEtape(57, true);
        return;
    case anchorcommands::Initialise::Rien:
        break;
    }
    // Nothing selected: the button chooses the initialise-point tool like the other tools.
    m_tools->relacherAutresOutils(p->btinip);
    if (!p->btinip->isChecked() || !aDesTraces()) {
        const bool redraw = p->btinip->isChecked() || m_state.ModeOutil == editortools::kInitialiser;
        p->btinip->setChecked(false);
        definirCurseur(0);
        m_state.ModeOutil = 0;
        if (redraw && aDesTraces()) {
            m_state.ModeRedessin = 7;
            V_EnregEtape(0, false);
        }
        return;
    }
    definirCurseur(editortools::kInitialiser);
    m_state.ModeOutil = editortools::kInitialiser;
    m_state.ModeRedessin = 7;
    V_EnregEtape(0, false);
}

void VectorEditorArea::V_DE11_Coord()
{
    if (aDesTraces())
        engager(*this, anchorcommands::V_DE11_Coord(m_state));
}

void VectorEditorArea::V_DE12_Ajust()
{
    if (aDesTraces())
        engager(*this, anchorcommands::V_DE12_Ajust(m_state));
}

void VectorEditorArea::V_InverserTrace(int trace)
{
    if (!m_state.designe(trace))
        return;
    Segm& t = m_state.DessinVtg.front().Traces[std::size_t(trace)];
    textformat::V_InverserTrace(t);
    if (t.aUneCourbe())
        editorpaint::measureTrace(t);
}
