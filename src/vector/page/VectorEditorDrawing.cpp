/*
 * Carries out the editor's drawing-level commands: starting, normalising and merging a drawing,
 * opening and leaving the editor, releasing tools, and changing the header's colours and widths.
 * Each command reads or writes the header controls of VectorEditorPage, changes m_state (mostly
 * the first record of DessinVtg, which holds the drawing's colours and width), and records a
 * history step through V_EnregEtape or enregistrerEtape with an operation code. The colour
 * commands set m_busy around the colour dialog and return with nothing changed when the dialog is
 * cancelled. Text typed in the memo is folded into one history step for as long as the same trace
 * stays its target.
 */
#include "vector/page/VectorEditorArea.h"
#include "vector/model/BackgroundPicture.h"

#include "vector/page/EditorUndo.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/EditorHost.h"

#include "vector/page/EditorTransforms.h"

#include "vector/page/EditorToolbox.h"
#include "vector/tools/EditorTools.h"

#include "vector/model/DrawingOperations.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/TransformPanel.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/page/VectorEditorText.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// The history step of a trace's text typed in the memo.
constexpr int kTextStep = 47;

// Unchecks every checkable tool button under the bar except keep. A null bar does nothing, and a
// null keep releases them all.
void releaseButtons(QToolBar* bar, QToolButton* keep)
{
    if (!bar)
        return;
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (button != keep && button->isCheckable())
            button->setChecked(false);
}

// The history's codes of the header's changes: "épaisseur du tracé" (the plain
// view's pen width) and "couleur du tracé" (the trace colour, and the plain
// view's, in which the traces are drawn there).
constexpr int kOperationEpaisseurTrace = 34;
constexpr int kOperationCouleurTrace = 35;

// True only when the drawing has a first record and that record holds traces. The plain-view
// colour and width commands change nothing without it.
bool hasTraces(const VectorEditorState& state)
{
    return !state.DessinVtg.empty() && !state.DessinVtg.front().Traces.empty();
}

} // namespace

// The new drawing's settings come from the page's current controls, so it starts with the canvas
// size, plain-view width and three colours that the user sees.
void VectorEditorArea::V_NouveauDessin()
{
    VectorEditorPage* p = editorPage();
    V_RelacherOutilsBA();
    NewDrawingSettings settings;
    settings.canvas = p->imDV->size();
    settings.penWidth = p->updV->position();
    settings.traceColour = p->tsxh_CoT->brushColour();
    settings.backgroundColour = p->tsxh_CoF->brushColour();
    settings.viewColour = p->tsxh_CoV->brushColour();
    const QString folder = m_env.context().paths.dessins;
    // A slash is added only to a folder that is not empty and lacks one: "dessins" becomes
    // "dessins/", while "" stays "".
    settings.drawingsFolder = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    ::V_NouveauDessin(m_state, settings);
    m_transforms->disablePanel();
    if (m_texts)
        m_texts->V_FormatTexteDefaut();
    m_state.CalculerCentreImage(m_state.BmpTravailVtg.size(), true);
    V_EffacerTravail();
    V_RelacherOutils();
    m_state.ModeRedessin = 0;
    V_EnregEtape(1, true);
    // A new empty drawing has nothing to save.
    m_state.DessinModifie = false;
    if (QWidget* window = m_env.window())
        window->setWindowTitle(m_env.context().text(0));
}

EqVTG VectorEditorArea::V_NormaliserDessin()
{
    if (!m_state.BmpTravailVtg.isNull())
        m_state.CalculerCentreImage(m_state.BmpTravailVtg.size(), true);
    EqVTG copy = ::V_NormaliserDessin(m_state);
    V_EnregEtape(49, true);
    m_tools->V_IMDV_DblClic();
    return copy;
}

// After the merge, the header controls show the first record's settings. The plain-view colour is
// copied only when colours were merged, and an empty result leaves the controls as they were.
void VectorEditorArea::V_FusionnerDessin(bool addSelection, bool withColours, bool withBackground)
{
    ::V_FusionnerDessin(m_state, addSelection, withColours, withBackground);
    if (m_state.DessinVtg.empty())
        return;
    showHeaderSettings(m_state.DessinVtg.front(), withColours);
}

void VectorEditorArea::showHeaderSettings(const icVTG& record, bool withViewColour)
{
    VectorEditorPage* p = editorPage();
    p->tsxh_CoF->setBrushColour(record.CoulFond);
    if (withViewColour)
        p->tsxh_CoV->setBrushColour(record.CoulVue);
    {
        // Moving updV writes into its associated edEpvu, so that edit's signals are blocked while
        // the drawing's own value is shown.
        const QSignalBlocker block(p->edEpvu);
        p->updV->setPosition(record.Epaisseur);
    }
    p->tsxh_CoT->setBrushColour(record.CoulTrace);
}

void VectorEditorArea::V_MemoriserTexte()
{
    if (!m_page)
        return;
    // Nothing is recorded when the model stores no text.
    if (!::V_MemoriserTexte(m_state, m_page->edTexte->toPlainText().split(u'\n')))
        return;
    // Typing is one edit, not one step a letter: while the newest step is the
    // text of this same trace, it takes the text as it is now.
    const int trace = m_state.designatedTrace();
    // The edit continues only when the current step is the last one (nothing to redo), is a text
    // step, and belongs to the trace typed last. For example, typing "ab" into trace 3: "a"
    // records a step 47, and "b" finds that step newest for trace 3, so it retakes that step's
    // snapshot.
    const bool sameEdit = m_state.EtapeCourante >= 0 && std::size_t(m_state.EtapeCourante) + 1 == m_state.Historique.size()
                          && m_state.Historique.back().operation == kTextStep && m_traceDuTexte == trace;
    // Updated in both branches, so after a switch of trace the next keystroke starts a new step.
    m_traceDuTexte = trace;
    if (!sameEdit) {
        V_EnregEtape(kTextStep, true);
        return;
    }
    m_state.DessinModifie = true;
    m_undo->V_PhotoEtape(m_state.EtapeCourante);
    V_EnregEtape(0, false);
}

// The plain view is turned off and the tools are released before btdept is pressed, so trace
// selection is the only tool shown as held.
void VectorEditorArea::V_OuvrirEditeur()
{
    VectorEditorPage* p = editorPage();
    p->btoeil->setChecked(false);
    p->p30_Vgts1->hide();
    p->p00_VtgsG->show();
    V_RelacherOutils();
    p->btdept->setChecked(true);
    m_tools->setWaitingTool(editortools::kTraceTool);
    host().showEditorPage();
    m_editorShown = true;
    // Opened again, the editor is where a file panel's cancel returns, whatever
    // command brought the document page back before.
    m_files->retourDessin = false;
    // The weld precision is read from the preferences on each opening, so a preference change
    // applies the next time the editor opens.
    m_state.PrecisionSoudure = m_env.context().preferences.weldPrecision();
    m_state.TracesTravail.clear();
    m_tools->V_IMDV_DblClic();
    m_tools->V_DE02_Selecttrace();
    m_tools->V_IMDV_Clic();
    V_RedimensionnerVue();
    V_RafraichirVue();
}

// Shows the editor page without the setup that V_OuvrirEditeur does: no tool, panel or state
// reset.
void VectorEditorArea::showForDocument()
{
    host().showEditorPage();
    m_editorShown = true;
}

// The work panel and cursor are touched only when the page exists, but the waiting tool is cleared
// in every case.
void VectorEditorArea::V_QuitterEditeur()
{
    host().showDocumentPage();
    if (m_page) {
        m_page->p00_VtgsG->hide();
        definirCurseur(0);
    }
    m_tools->setWaitingTool(editortools::kNoTool);
    m_editorShown = false;
}

void VectorEditorArea::V_RelacherOutils()
{
    if (!m_page)
        return;
    // No tool is in hand any more: a tool's button left pressed would say
    // otherwise, and pressing it again would put the tool down.
    releaseButtons(m_page->toolBP, m_page->btoeil);
    releaseButtons(m_page->toolBA, nullptr);
    m_tools->chooseWaiting(editortools::kNoTool);
    m_tools->dropGesture();
}

// Unlike V_RelacherOutils, this keeps no button of toolBP pressed, including btoeil.
void VectorEditorArea::V_RelacherOutilsBP()
{
    if (m_page)
        releaseButtons(m_page->toolBP, nullptr);
}

void VectorEditorArea::V_RelacherOutilsBA()
{
    if (m_page)
        releaseButtons(m_page->toolBA, nullptr);
}

// The chosen colour reaches the control and CouleurTraceVtg even when it matches the drawing's. A
// header record is created if it is missing, and step 35 is recorded only when the record's colour
// really changes.
void VectorEditorArea::V_TRAC_CoulDTrac()
{
    VectorEditorPage* p = editorPage();
    ColorRef colour = p->tsxh_CoT->brushColour();
    // m_busy is true only while the colour dialog is open.
    m_busy = true;
    const bool chosen = m_env.dialogs().chooseColour(colour);
    m_busy = false;
    if (!chosen)
        return;
    p->tsxh_CoT->setBrushColour(colour);
    m_state.CouleurTraceVtg = colour;
    if (m_state.DessinVtg.empty())
        m_state.DessinVtg.resize(1);
    if (m_state.DessinVtg.front().CoulTrace == colour)
        return;
    // A change of the drawing: undo gives the colour back.
    m_state.DessinVtg.front().CoulTrace = colour;
    m_state.ModeRedessin = 0;
    V_EnregEtape(kOperationCouleurTrace, true);
}

// Unlike the trace colour, the record changes only when the drawing has traces. This records the
// same code 35 as the trace colour, and the traces are redrawn only in the plain view.
void VectorEditorArea::V_TRAC_CoulDTracPan()
{
    VectorEditorPage* p = editorPage();
    ColorRef colour = p->tsxh_CoV->brushColour();
    m_busy = true;
    const bool chosen = m_env.dialogs().chooseColour(colour);
    m_busy = false;
    if (!chosen)
        return;
    p->tsxh_CoV->setBrushColour(colour);
    if (hasTraces(m_state) && m_state.DessinVtg.front().CoulVue != colour) {
        m_state.DessinVtg.front().CoulVue = colour;
        enregistrerEtape(kOperationCouleurTrace);
        if (plainView())
            V_DessinerTracesSeuls();
    }
}

// Step 33 is recorded even when the colour is unchanged. The background is repainted with the
// picture shown or not, following ckarp.
void VectorEditorArea::V_TRAC_CouleurFd()
{
    VectorEditorPage* p = editorPage();
    ColorRef colour = p->tsxh_CoF->brushColour();
    m_busy = true;
    const bool chosen = m_env.dialogs().chooseColour(colour);
    m_busy = false;
    if (!chosen)
        return;
    p->tsxh_CoF->setBrushColour(colour);
    m_state.CouleurFondVtg = colour;
    if (m_state.DessinVtg.empty())
        m_state.DessinVtg.resize(1);
    m_state.DessinVtg.front().CoulFond = colour;
    ::V_DessinerFond(m_state, p->ckarp->isChecked());
    m_state.ModeRedessin = 0;
    V_EnregEtape(33, true);
}

// Only with traces: forces a full redraw and calls V_EnregEtape without a new operation code.
void VectorEditorArea::V_TRAC_EpaisDTrac()
{
    if (!hasTraces(m_state))
        return;
    m_state.ModeRedessin = 0;
    V_EnregEtape(0, false);
}

// An empty or "0" width is replaced by "1", and the drawing is left as it is. Otherwise the step
// is recorded only when the value differs: for example, a record width of 3 with updV at 5 becomes
// 5 and records step 34.
void VectorEditorArea::V_TRAC_EpaisDTracVal()
{
    VectorEditorPage* p = editorPage();
    const QString text = p->edEpvu->text();
    if (text.isEmpty() || text == QLatin1String("0")) {
        p->edEpvu->setText(QStringLiteral("1"));
        return;
    }
    if (!hasTraces(m_state) || m_state.DessinVtg.front().Epaisseur == p->updV->position())
        return;
    m_state.DessinVtg.front().Epaisseur = p->updV->position();
    enregistrerEtape(kOperationEpaisseurTrace);
    if (plainView())
        V_DessinerTracesSeuls();
}
