// The mouse handlers of imDV: a state machine whose state is the cursor
// number on imDV. Moving arms the waiting tool's cursor over a target, a press
// hands the armed cursor's tool the operation or a drag, a move drives the
// drag and a release ends it with one commit.
#include "vector/page/EditorToolbox.h"

#include "vector/page/EditorCanvas.h"
#include "vector/model/EditorHistory.h"
#include "vector/tools/EditorToolSet.h"
#include "vector/tools/EditorTools.h"
#include "vector/look/HoverTests.h"
#include "vector/edits/SelectionOps.h"
#include "vector/page/TransformPanel.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorHost.h"
#include "vector/page/EditorTraceCommands.h"
#include "vector/page/EditorTransforms.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/page/VectorEditorText.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

using namespace editortools;

namespace {

// Operation number given to V_EnregEtape when a double click ends a free transformation.
constexpr int kTransformed = 49;

} // namespace

// What the tools may ask of the editor, answered by the area.
class EditorToolbox::Host final : public EditorToolHost {
public:
    // Holds only a reference to the area; the toolbox owns this host and is a child QObject of
    // that same area, so the area outlives it.
    explicit Host(VectorEditorArea& area) : m_area(area) {}
    VectorEditorState& state() override { return m_area.state(); }
    bool shift() const override { return m_area.shiftHeld(); }
    bool ctrl() const override { return m_area.ctrlHeld(); }
    bool alt() const override { return m_area.altHeld(); }
    // While survolManuel is set, the toolbox runs no hover tests of its own, both on move and on
    // press.
    bool manualHover() const override { return m_area.survolManuel; }
    int waitingTool() const override { return m_area.tools().waiting(); }
    int cursor() const override { return m_area.curseur(); }
    void setCursor(int number) override { m_area.definirCurseur(number); }
    void commit(int step, bool record) override { m_area.V_EnregEtape(step, record); }
    void redraw() override { m_area.V_RafraichirVue(); }
    void redrawMoving() override { m_area.rafraichirAuMouvement(); }
    SurvolCadre frameHover(QPoint at) override { return m_area.V_CurseurSurvol(at.x(), at.y()); }
    void transformFrame(PointS p, int phase) override { m_area.transforms().V_TransfLibreSouris(p, phase); }
    void endFreeTransform() override { m_area.transforms().V_TerminerTransfLibre(); }
    void splitTrace(int anchor) override { m_area.traceCommands().V_ScinderTrace(anchor); }
    void insertPoint(PointS p) override { m_area.traceCommands().V_InsererPointClic(p); }
    void deletePoint(int anchor) override { m_area.traceCommands().V_SupprimerPoint(anchor); }
    void joinTraces() override { m_area.traceCommands().V_ReunirTraces(); }
    void cutTrace(PointS p) override { m_area.traceCommands().V_DecouperTrace(p); }
    void weldTraces(const std::array<HoverRecord, 2>& ends) override { m_area.traceCommands().V_SouderTraces(ends); }
    void makeCorner(int anchor) override { m_area.traceCommands().V_FaireAngle(anchor); }
    void reverseTrace(int trace) override { m_area.traceCommands().V_InverserTrace(trace); }
    void appendAnchor(PointS p) override { m_area.tools().V_AjouterSegment(p); }
    ypol newTraceFormat() override { return m_area.texts().V_FormatTexte().Format; }
    void showTraceFormat(int trace) override { m_area.texts().V_TraceVersFormat(trace); }
    void activateTextPanel() override { m_area.texts().V_ActiverPanneauTexte(); }
    void showTraceText(const QString& text) override
    {
        QPlainTextEdit* box = m_area.editorPage()->edTexte;
        // The blocker silences the box's signals while the program sets its text, so no handler of
        // the box treats the text as a user's edit.
        const QSignalBlocker block(box);
        box->setPlainText(text);
    }
    bool backgroundShown() const override { return m_area.editorPage()->ckarp->isChecked(); }
    bool backgroundFollows() const override
    {
        // The checkbox may be absent; the background then counts as not following.
        const QCheckBox* fixe = m_area.editorPage()->tsxw_fixe;
        return fixe && fixe->isChecked();
    }
    void showRubberBand(QPoint from, QPoint to) override
    {
        // The band is drawn in the trace colour of the moment.
        m_area.editorPage()->imDV->setRubberBand(from, to, m_area.state().CouleurTraceVtg);
    }
    void putDownTool() override { m_area.tools().putDownTool(); }

private:
    VectorEditorArea& m_area;
};

// toolAt and waitingTool both return the first match in m_tools, so the order of the adds decides
// which tool wins when two could answer the same cursor or id. The frame tool is also kept in
// m_frame: presses and double clicks during a free transformation go to it whatever cursor is
// armed.
EditorToolbox::EditorToolbox(VectorEditorArea& area)
    : QObject(&area), m_area(area), m_host(std::make_unique<Host>(area))
{
    const auto add = [this](std::unique_ptr<EditorTool> tool) {
        m_tools.push_back(std::move(tool));
        return m_tools.back().get();
    };
    // The points tool is heap-owned, so the reference taken before the move into m_tools still
    // points at it; both inflexion tools share it.
    auto points = std::make_unique<PointsTool>(*m_host);
    const PointsTool& pointsTool = *points;
    add(std::move(points));
    add(std::make_unique<CreateTool>(*m_host));
    add(std::make_unique<TracesTool>(*m_host));
    add(std::make_unique<InflexionTool>(*m_host, true, pointsTool));
    add(std::make_unique<InflexionTool>(*m_host, false, pointsTool));
    add(std::make_unique<JoinTool>(*m_host));
    add(std::make_unique<SplitTool>(*m_host));
    add(std::make_unique<AddPointTool>(*m_host));
    add(std::make_unique<DeletePointTool>(*m_host));
    add(std::make_unique<CutTool>(*m_host));
    add(std::make_unique<CornerTool>(*m_host));
    add(std::make_unique<WeldTool>(*m_host));
    add(std::make_unique<HandTool>(*m_host));
    add(std::make_unique<BackgroundTool>(*m_host));
    m_frame = add(std::make_unique<FrameTool>(*m_host));
    // The commands are in the menus from the start; their buttons come with the page.
    creerActionsDessin();
}

EditorToolbox::~EditorToolbox() = default;

// Linear search: the first tool whose identity arms the cursor, or nullptr when none does.
EditorTool* EditorToolbox::toolAt(int cursor) const
{
    for (const auto& tool : m_tools)
        if (tool->identity().arms(cursor))
            return tool.get();
    return nullptr;
}

EditorTool* EditorToolbox::waitingTool(int id) const
{
    // kNoTool matches no tool, even one whose identity id happened to equal it.
    if (id == kNoTool)
        return nullptr;
    for (const auto& tool : m_tools)
        if (tool->identity().id == id)
            return tool.get();
    return nullptr;
}

int EditorToolbox::hintAt(int cursor) const
{
    const EditorTool* tool = toolAt(cursor);
    // 0 stands for "no hint" when no tool arms the cursor.
    return tool ? tool->identity().hint : 0;
}

void EditorToolbox::bind(VectorEditorPage* p)
{
    // m_page must be set first: boutonOutil returns nullptr without it, and lierBoutonsDessin
    // would find no buttons.
    m_page = p;
    lierBoutonsDessin();
    // Qt gives press, release, double click, release; the handlers expect press,
    // click, release and, for a double click, double click, press, release.
    connect(p->imDV, &EditorCanvas::pressed, this,
            [this](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers) { V_IMDV_MouseDown(at, button); });
    connect(p->imDV, &EditorCanvas::moved, this, &EditorToolbox::V_IMDV_MouseMove);
    connect(p->imDV, &EditorCanvas::released, this, [this](QPoint at, Qt::MouseButton button) {
        // The flag is cleared on every release, so only the release right after a double click
        // skips the click. Traced: press, release, double click, release gives press, click,
        // release, double click, press, release.
        if (!m_apresDblClic)
            V_IMDV_Clic();
        m_apresDblClic = false;
        V_IMDV_MouseUp(at, button);
    });
    connect(p->imDV, &EditorCanvas::doubleClicked, this, [this](QPoint at) {
        V_IMDV_DblClic(at);
        m_apresDblClic = true;
        // The creation tool's first press put the anchor down: its second is no second anchor there.
        if (m_area.curseur() != kCreate)
            V_IMDV_MouseDown(at, Qt::LeftButton);
    });
}

Poignees EditorToolbox::poignees(const EditorTool* tool)
{
    // With no tool the handles hide the curves.
    return tool && tool->curveUnderHandles() ? Poignees::SousCourbes : Poignees::CachentCourbes;
}

void EditorToolbox::dropGesture()
{
    // A tool that never started a drag gets no cancel; the gesture state is emptied either way.
    if (m_active && m_drag != EditorTool::Drag::None)
        m_active->cancel();
    m_drag = EditorTool::Drag::None;
    m_active = nullptr;
    m_bouton = false;
}

void EditorToolbox::survolerAuMouvement(QPoint at)
{
    if (m_area.survolManuel)
        return;
    VectorEditorState& s = m_area.state();
    // The index is prepared on every call, before the tests read it.
    m_area.m_indexSurvol.prepare(s);
    V_TestsSurvol(s, at.x(), at.y(), &m_area.m_indexSurvol, poignees(waitingTool(s.ModeOutil)));
    // The hit curve's segment or the hit point's trace is drawn in the
    // highlight colour; the view is repainted only when that changes.
    const editorpaint::Highlight lit = surbrillanceSurvol(s.SurvolPoints);
    const editorpaint::Highlight& shown = m_area.highlight;
    if (lit.trace == shown.trace && lit.kind == shown.kind && lit.segment == shown.segment)
        return;
    m_area.highlight = lit;
    m_area.rafraichirAuMouvement();
}

// m_dernierSurvol is kept even while a transformation or the space bar holds the cursor, so a
// modifier key can replay the last hover later. With no traces, the cursor is the waiting tool's
// id. A tool's own cursor wins over chooseCursor.
void EditorToolbox::survoler(QPoint at)
{
    VectorEditorState& s = m_area.state();
    m_dernierSurvol = at;
    if (s.TransfLibreActive) {
        m_area.V_CurseurSurvol(at.x(), at.y());
        return;
    }
    if (m_espace)
        return;
    const bool ctrl = m_area.ctrlHeld();
    const bool alt = m_area.altHeld();
    if (!m_area.aDesTraces()) {
        m_area.definirCurseur(s.ModeOutil);
        return;
    }
    EditorTool* waiting = waitingTool(s.ModeOutil);
    // Hover tests run only when the waiting tool asks for them or Ctrl or Alt is held.
    if ((waiting && waiting->hoverTests()) || ctrl || alt)
        survolerAuMouvement(at);
    int own = 0;
    if (waiting && waiting->ownCursor(at, ctrl, alt, own)) {
        m_area.definirCurseur(own);
        return;
    }
    m_area.definirCurseur(chooseCursor(s.ModeOutil, ctrl, alt, readHover(s)));
}

void EditorToolbox::V_IMDV_MouseMove(QPoint at, Qt::MouseButtons buttons)
{
    VectorEditorState& s = m_area.state();
    const PointS here = s.EcranEntierVersImage(at);
    m_area.host().showPointerPosition(here);
    // A move with no left button, or after a press that was not a left one, is only hover.
    if (!(buttons & Qt::LeftButton) || !m_bouton) {
        survoler(at);
        return;
    }
    // Once the pointer leaves the press point the gesture counts as moved, even if it comes back.
    if (at != s.AppuiEcran)
        m_deplace = true;
    if (m_drag == EditorTool::Drag::None)
        return;
    if (m_drag == EditorTool::Drag::Band) {
        m_host->showRubberBand(s.AppuiEcran, at);
        return;
    }
    // The delta is measured from the press, in drawing coordinates: press at (10, 20), pointer now
    // at (13, 18), delta (3, -2).
    m_active->drag(at, here, PointS{here.x - s.AppuiDessin.x, here.y - s.AppuiDessin.y});
    m_area.rafraichirAuMouvement();
}

void EditorToolbox::take(EditorTool* tool)
{
    m_active = tool;
    // A null tool, or a press the tool declines, leaves no drag, so moves then do nothing.
    m_drag = tool ? tool->press(m_press) : EditorTool::Drag::None;
}

void EditorToolbox::V_IMDV_MouseDown(QPoint at, Qt::MouseButton button)
{
    VectorEditorPage* p = m_area.editorPage();
    VectorEditorState& s = m_area.state();
    const int c = m_area.curseur();
    // With no cursor armed, a press clears the trace selection and repaints (unless btoeil is
    // down); no gesture begins.
    if (c == kNoTool) {
        if (!p->btoeil->isChecked()) {
            V_ViderSelectionTraces(s);
            s.ModeRedessin = 0;
            m_area.V_EnregEtape(0, false);
        }
        return;
    }
    // A press ends the full view: btoeil comes up, p30_Vgts1 hides and p20_VtgsD is usable again
    // before the tool acts.
    if (p->btoeil->isChecked()) {
        p->btoeil->setChecked(false);
        p->p30_Vgts1->hide();
        p->p20_VtgsD->setEnabled(true);
        s.ModeRedessin = 0;
        m_area.V_EnregEtape(0, false);
    }
    // Only the left button sets m_bouton; other buttons still fill m_press but never drive a drag.
    m_bouton = button == Qt::LeftButton;
    m_deplace = false;
    m_drag = EditorTool::Drag::None;
    m_active = nullptr;
    s.AppuiEcran = at;
    const PointS here = s.EcranEntierVersImage(at);
    s.AppuiDessin = here;
    m_press = EditorTool::Press{at, here, button, c};
    // The hand and the background take the press whatever else holds; a free
    // transformation takes every other.
    if (c == kHand || c == kBackgroundTool) {
        take(toolAt(c));
        return;
    }
    if (s.TransfLibreActive) {
        take(m_frame);
        return;
    }
    if (!m_area.survolManuel) {
        s.SurvolVtg = V_TestPointsTrace(s, at.x(), at.y(), poignees(toolAt(c)));
        s.SurvolAncreClic = V_TestAncresTrace(s, at.x(), at.y());
    }
    // Every cursor but creation, the two inflexions and kContinue marks a new trace pending,
    // except when creation waits and the point cursor with Alt, or the trace cursor, is armed:
    // then only the highlight is dropped.
    if (c != kCreate && c != kSymmetricInflexion && c != kAsymmetricInflexion && c != kContinue) {
        const bool onlyHighlight = s.ModeOutil == kCreate && ((c == kPointTool && m_area.altHeld()) || c == kTraceTool);
        if (onlyHighlight)
            m_area.highlight.trace = -1;
        else
            s.NouveauTraceEnAttente = true;
    }
    take(toolAt(c));
    m_moving.clear();
    if (m_active && m_drag == EditorTool::Drag::Move) {
        // The moved traces are sorted and made unique so the release can hand them to
        // onlyTracesChanged, and the view is repainted with them apart.
        m_active->movingTraces(m_moving);
        std::sort(m_moving.begin(), m_moving.end());
        m_moving.erase(std::unique(m_moving.begin(), m_moving.end()), m_moving.end());
        m_area.V_RafraichirVue();
    }
}

void EditorToolbox::finirRelachement(int cursor, int step, bool record, int mode)
{
    VectorEditorState& s = m_area.state();
    // A mode of 0 is chosen from the selection: 7 with anchors selected, 10 with only traces, else
    // 0.
    if (mode == 0)
        mode = !s.AncresSelect.empty() ? 7 : !s.TracesSelect.isEmpty() ? 10 : 0;
    s.ModeRedessin = mode;
    const bool joinWaiting = s.ModeOutil == kJoin;
    // Without an armed cursor nothing is committed, unless the join tool waits.
    if (cursor != kNoTool || joinWaiting)
        m_area.V_EnregEtape(step, record);
    // A join that left no cursor armed puts its tool down, releasing its button.
    if (joinWaiting && m_area.curseur() == kNoTool)
        putDownTool();
}

void EditorToolbox::V_IMDV_MouseUp(QPoint at, Qt::MouseButton)
{
    VectorEditorState& s = m_area.state();
    const int c = m_area.curseur();
    // The gesture is moved into locals and cleared first, so the toolbox is idle whatever the
    // release handler does.
    const EditorTool::Drag drag = m_drag;
    EditorTool* active = m_active;
    m_drag = EditorTool::Drag::None;
    m_active = nullptr;
    std::vector<int> moving = std::move(m_moving);
    m_moving.clear();
    const bool pressed = m_bouton;
    m_bouton = false;
    m_area.editorPage()->imDV->clearRubberBand();
    // A release with no left press is ignored, except for the kJoinHere cursor.
    if (!pressed && c != kJoinHere)
        return;
    // A drag that ends back on the press point counts as not moved.
    const bool moved = m_deplace && at != s.AppuiEcran;
    EditorTool::Release r;
    if (EditorTool* tool = toolAt(c))
        r = tool->release(m_press, at, c, tool == active ? drag : EditorTool::Drag::None, moved);
    m_deplace = false;
    // Traces put down where the drag left them: the view follows them alone.
    if (r.onlyMoved && !moving.empty())
        m_area.onlyTracesChanged(std::move(moving));
    // A negative mode keeps the current ModeRedessin.
    finirRelachement(c, r.step, r.record, r.mode < 0 ? s.ModeRedessin : r.mode);
    // Cleared after the commit, so later repaints redraw every trace again.
    m_area.onlyTracesChanged(std::nullopt);
}

void EditorToolbox::V_IMDV_Clic()
{
    VectorEditorPage* p = m_area.editorPage();
    // A click on the canvas takes focus back from any widget inside p00_VtgsG.
    if (QWidget* focus = p->focusWidget(); focus && p->p00_VtgsG->isAncestorOf(focus))
        p->imDV->setFocus();
    // The click comes before the release: a drag is still in progress then.
    const bool dragging = m_drag != EditorTool::Drag::None && m_deplace;
    // The tool is the one armed at click time, found again by cursor, not the one that took the
    // press.
    if (EditorTool* tool = toolAt(m_area.curseur()))
        tool->click(dragging);
}

void EditorToolbox::V_IMDV_DblClic(QPoint at)
{
    VectorEditorPage* p = m_area.editorPage();
    VectorEditorState& s = m_area.state();
    const bool active = s.TransfLibreActive;
    // Ending a free transformation unlocks the interface; a panel open
    // without one locked it too.
    const bool panelOnly = !active && s.PanneauTransfOuvert;
    // The frame takes the double click while a free transformation is under
    // way (it ends it), else the tool of the armed cursor.
    if (EditorTool* tool = active ? m_frame : toolAt(m_area.curseur()))
        tool->doubleClick(at);
    // The cursor goes back to the waiting tool, and the point or trace tool's button is pressed
    // again.
    m_area.definirCurseur(s.ModeOutil);
    if (s.ModeOutil == kPointTool)
        p->btdepl->setChecked(true);
    else if (s.ModeOutil == kTraceTool)
        p->btdept->setChecked(true);
    s.TransfLibreActive = false;
    s.PanneauTransfOuvert = false;
    s.CouleurCadreTransf = editorpaint::kRed;
    m_area.transforms().disablePanel();
    // Cancels any drag begun by the first press of the double click; the double-click handler in
    // bind may then start a new press.
    dropGesture();
    m_moving.clear();
    p->p20_VtgsD->setEnabled(true);
    if (panelOnly)
        m_area.host().BloquerInterface(true);
    if (active) {
        s.ModeRedessin = 7;
        // A frame closed without a change records no step: its undo would
        // give back the same drawing.
        m_area.V_EnregEtape(kTransformed, history::changedSinceStep(s));
    } else {
        m_area.V_EnregEtape(0, false);
    }
}
