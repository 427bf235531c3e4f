// The editor's trace editing commands: each runs its operation on the drawing
// and commits the step it returns.
#include "vector/page/EditorTraceCommands.h"
#include "vector/model/EditorTexts.h"

#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorUndo.h"

#include "vector/page/EditorToolbox.h"

#include "vector/edits/AnchorCommands.h"
#include "vector/edits/AutoWeld.h"
#include "vector/model/DrawingOperations.h"
#include "vector/look/EditorRendering.h"
#include "vector/tools/EditorTools.h"
#include "vector/text/TextFormat.h"
#include "vector/edits/TraceEditing.h"
#include "vector/page/VectorEditorPage.h"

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

EditorTraceCommands::EditorTraceCommands(VectorEditorArea& area) : QObject(&area), m_area(area) {}

void EditorTraceCommands::V_ScinderTrace(int anchor) { engager(m_area, traceediting::V_ScinderTrace(m_area.m_state, anchor)); }

void EditorTraceCommands::V_InsererPointClic(PointS p) { engager(m_area, traceediting::V_InsererPointClic(m_area.m_state, p)); }

void EditorTraceCommands::V_SupprimerPoint(int anchor) { engager(m_area, traceediting::V_SupprimerPoint(m_area.m_state, anchor)); }

// The caller commits the join (or the continued trace) itself.
void EditorTraceCommands::V_ReunirTraces()
{
    traceediting::V_ReunirTraces(m_area.m_state);
    // The join tool ends when nothing is left to join; continuing a trace keeps its tool.
    if (m_area.tools().waiting() == editortools::kJoin && !m_area.aDesTraces(2)) {
        m_area.editorPage()->btreun->setChecked(false);
        m_area.definirCurseur(0);
    }
}

void EditorTraceCommands::V_DecouperTrace(PointS p)
{
    // engager is also handed to the cut as a callback, so any step it commits on the way follows
    // the same rule (operation 0 records nothing); the Engagement it returns is committed after
    // that.
    engager(m_area, traceediting::V_DecouperTrace(m_area.m_state, p, [this](const Engagement& e) { engager(m_area, e); }));
}

void EditorTraceCommands::V_SouderTraces(const std::array<HoverRecord, 2>& ends)
{
    engager(m_area, traceediting::V_SouderTraces(m_area.m_state, ends));
}

void EditorTraceCommands::V_FaireAngle(int anchor) { engager(m_area, traceediting::V_FaireAngle(m_area.m_state, anchor)); }

void EditorTraceCommands::V_DE09_soudure()
{
    if (!m_area.aDesTraces())
        return;
    // The count comes before the question, and the call with operation 0 and no record repaints
    // without adding a step.
    autoweld::V_CompterSoudures(m_area.m_state);
    m_area.V_EnregEtape(0, false);
    const AppContext& ctx = m_area.m_env.context();
    // Nothing to weld and nothing to close: the user gets text 1278 and is asked nothing.
    if (m_area.m_state.NbSoudures == 0 && m_area.m_state.NbFermetures == 0) {
        m_area.m_env.dialogs().showMessage(ctx.text(1278), DialogKind::Information);
        return;
    }
    // With 3 welds and 1 closing, the question reads text 1275, a blank line, "3 soudure(s)", a
    // blank line, "1 fermeture(s)"; the textOr words are used when the language table lacks 1043
    // or 1044.
    const QString crlf = QStringLiteral("\r\n");
    // 1043 "soudure(s)", 1044 "fermeture(s)".
    const QString question = ctx.text(1275) + crlf + crlf + QString::number(m_area.m_state.NbSoudures) + u' ' +
                             ctx.textOr(1043, "soudure(s)") + crlf + crlf + QString::number(m_area.m_state.NbFermetures) +
                             u' ' + ctx.textOr(1044, "fermeture(s)");
    if (m_area.m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) !=
        DialogButton::Yes)
        return;
    // The whole weld is one step of the history, as it is one command for the
    // user; the view is painted once, at the end.
    const Engagement e = autoweld::V_SouderTout(m_area.m_state);
    // The step is counted and photographed here directly rather than through V_EnregEtape, so the
    // weld makes exactly one step; btrefa is greyed only when a page exists.
    if (e.operation != 0) {
        compterEtape(m_area.m_state, e.operation, m_area.caption(e.operation));
        m_area.undo().V_PhotoEtape(m_area.m_state.EtapeCourante);
        if (VectorEditorPage* p = m_area.editorPage())
            p->btrefa->setEnabled(false);
    }
    // The candidates are cleared and the history lists refilled even when the weld changed
    // nothing.
    m_area.m_state.CandidatsSoudure.clear();
    m_area.undo().remplirListesHistorique();
    // The drawing is repainted in mode 8 before the closing message, with operation 0 so no step
    // is added.
    m_area.m_state.ModeRedessin = 8;
    m_area.V_EnregEtape(0, false);
    m_area.m_env.dialogs().showMessage(ctx.text(1276), DialogKind::Information);
    // The weld's step is already recorded: a second one would make one undo
    // land on the same drawing.
    if (m_area.plainView()) {
        // In plain view only the traces are redrawn; otherwise a full repaint in mode 0, again
        // without a step.
        m_area.V_DessinerTracesSeuls();
    } else {
        m_area.m_state.ModeRedessin = 0;
        m_area.V_EnregEtape(0, false);
    }
}

void EditorTraceCommands::V_DE10_InitPT()
{
    VectorEditorPage* p = m_area.editorPage();
    // Reset before any branch, so every path through this command leaves EtatSegment at -1.
    m_area.m_state.EtatSegment = -1;
    switch (anchorcommands::initialiserPoints(m_area.m_state)) {
    // Anchors selected: their button is checked first because V_ChoixOutil chooses by the button's
    // state, then the point tool takes them and step 57 is recorded.
    case anchorcommands::Initialise::Ancres:
        p->btdepl->setChecked(true);
        m_area.m_tools->V_ChoixOutil(editortools::kPointTool, p->btdepl);
        m_area.m_state.ModeRedessin = 7;
        m_area.V_EnregEtape(57, true);
        return;
    // Traces selected instead: the same with the trace tool, repainted in mode 10.
    case anchorcommands::Initialise::Traces:
        p->btdept->setChecked(true);
        m_area.m_tools->V_ChoixOutil(editortools::kTraceTool, p->btdept);
        m_area.m_state.ModeRedessin = 10;
        m_area.V_EnregEtape(57, true);
        return;
    // The handles were folded already; the user is told and nothing is recorded.
    case anchorcommands::Initialise::AlreadyFolded:
        m_area.signaler(editortexts::kPointsResetAlready);
        return;
    case anchorcommands::Initialise::Rien:
        break;
    }
    // Nothing selected: the button chooses the initialise-point tool like the other tools.
    m_area.m_tools->relacherAutresOutils(p->btinip);
    // A second press (button up) or an empty drawing puts the tool down; the repaint follows only
    // if the button was down or the reset tool was waiting, and only when traces exist.
    if (!p->btinip->isChecked() || !m_area.aDesTraces()) {
        const bool redraw = p->btinip->isChecked() || m_area.tools().waiting() == editortools::kReset;
        p->btinip->setChecked(false);
        m_area.tools().chooseWaiting(editortools::kNoTool);
        if (redraw && m_area.aDesTraces()) {
            m_area.m_state.ModeRedessin = 7;
            m_area.V_EnregEtape(0, false);
        }
        return;
    }
    // Otherwise the reset tool waits and the anchors are repainted (mode 7), with no step
    // recorded.
    m_area.tools().chooseWaiting(editortools::kReset);
    m_area.m_state.ModeRedessin = 7;
    m_area.V_EnregEtape(0, false);
}

void EditorTraceCommands::V_DE11_Coord()
{
    if (!m_area.aDesTraces())
        return;
    // Points are matched two or more together.
    if (m_area.m_state.AncresSelect.size() < 2) {
        m_area.signaler(editortexts::kSelectTwoPoints);
        return;
    }
    // Only reached with two or more selected anchors; the returned step is committed through
    // engager.
    engager(m_area, anchorcommands::V_DE11_Coord(m_area.m_state));
}

void EditorTraceCommands::V_DE12_Ajust()
{
    if (!m_area.aDesTraces())
        return;
    // The selected points are the ones placed on the nearest trace.
    if (m_area.m_state.AncresSelect.empty()) {
        m_area.signaler(editortexts::kSelectPointsToAdjust);
        return;
    }
    // Only reached with at least one selected anchor.
    engager(m_area, anchorcommands::V_DE12_Ajust(m_area.m_state));
}

void EditorTraceCommands::V_InverserTrace(int trace)
{
    // An index that designates no trace of the drawing leaves everything untouched.
    if (!m_area.m_state.designe(trace))
        return;
    Segm& t = m_area.m_state.DessinVtg.front().Traces[std::size_t(trace)];
    // The trace is reversed in place in the first drawing; only a trace with a curve is measured
    // again afterwards.
    textformat::V_InverserTrace(t);
    if (t.aUneCourbe())
        editorpaint::measureTrace(t);
}
