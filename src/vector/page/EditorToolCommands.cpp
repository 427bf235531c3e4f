// The editor's tool commands, the tool switch, and the moves made without
// the mouse (arrow keys, wheel, space bar).
#include "vector/page/EditorToolbox.h"
#include "vector/model/EditorTexts.h"
#include "vector/model/EditorHistory.h"

#include "language/Translation.h"

#include "vector/page/EditorTraceCommands.h"
#include "vector/tools/EditorTools.h"
#include "vector/page/EditorUndo.h"
#include "vector/edits/SelectionOps.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

using namespace editortools;

namespace {

constexpr int kPointsMoved = 36;
constexpr int kTracesMoved = 37;
// Why a tool chosen cannot be taken up.
constexpr int kNeedsTwoTraces = 170; // "Cet outil agit sur deux tracés : le dessin en a moins de deux."
constexpr int kNeedsTwoAnchors = 171; // "Cet outil découpe un tracé d'au moins deux points d'ancrage : le dessin n'en a aucun."

// One command of the "Dessin" category: its action; the tool it chooses (its
// caption is the tool's, its button the tool's) or, for a command that is no
// tool, its caption (a text of the language table); the French caption until
// the table is applied; its handler; whether its menu twin toggles the button
// first.
struct ToolCommand {
    const char* action;
    int tool; // kNoTool for a command that is no tool
    int text;
    const char* caption;
    void (*handler)(VectorEditorArea&);
    bool twinToggles = true;
};

const ToolCommand kToolCommands[] = {
    {"unCR01_de", kCreate, 0, "Créer les points", [](VectorEditorArea& a) { a.tools().V_CR01_Debutrace(); }},
    {"unCR02_aj", kAddPoint, 0, "Ajouter un point", [](VectorEditorArea& a) { a.tools().V_CR02_Ajoutpoint(); }},
    {"unCR03_su", kDeletePoint, 0, "Supprimer un point", [](VectorEditorArea& a) { a.tools().V_CR03_Supprpoint(); }},
    {"unDE01_se", kPointTool, 0, "Sélection de points", [](VectorEditorArea& a) { a.tools().V_DE01_Selectpoint(); }},
    {"unDE02_se", kTraceTool, 0, "Sélection de tracés", [](VectorEditorArea& a) { a.tools().V_DE02_Selecttrace(); }},
    {"unDE03_in", kSymmetricInflexion, 0, "Inflexion symétrique",
     [](VectorEditorArea& a) { a.tools().V_DE03_InflexionUnif(); }},
    {"unDE04_in", kAsymmetricInflexion, 0, "Inflexion dissymétrique",
     [](VectorEditorArea& a) { a.tools().V_DE04_InflexionSelect(); }},
    {"unDE05_re", kJoin, 0, "Réunion de deux tracés", [](VectorEditorArea& a) { a.tools().V_DE05_ReunionT(); }},
    {"unDE06_sc", kSplit, 0, "Scinder le tracé", [](VectorEditorArea& a) { a.tools().V_DE06_Scission(); }},
    {"unDE07_de", kCutTool, 0, "Découper le tracé", [](VectorEditorArea& a) { a.tools().V_DE07_sciplus(); }},
    {"unDE08_so", kWeld, 0, "Souder les deux tracés", [](VectorEditorArea& a) { a.tools().V_DE08_souder(); }},
    {"unDE09_so", kNoTool, 1213, "Soudure automatique", [](VectorEditorArea& a) { a.traceCommands().V_DE09_soudure(); }},
    // "Initialiser un point" only runs (with a selection it acts on it).
    {"unDE10_in", kReset, 0, "Initialiser un point", [](VectorEditorArea& a) { a.traceCommands().V_DE10_InitPT(); },
     false},
    {"unDE11_co", kNoTool, 1398, "Coordonner des points", [](VectorEditorArea& a) { a.traceCommands().V_DE11_Coord(); }},
    {"unDE12_aj", kNoTool, 1399, "Ajuster le positionnement",
     [](VectorEditorArea& a) { a.traceCommands().V_DE12_Ajust(); }},
};

// The button of each tool on the page (the group of the tool buttons).
struct ToolButton {
    int tool;
    QToolButton* VectorEditorPage::*button;
};

const ToolButton kToolButtons[] = {
    {kCreate, &VectorEditorPage::btcrea},   {kAddPoint, &VectorEditorPage::btajou},
    {kDeletePoint, &VectorEditorPage::btsupp}, {kPointTool, &VectorEditorPage::btdepl},
    {kTraceTool, &VectorEditorPage::btdept}, {kSymmetricInflexion, &VectorEditorPage::btinfl},
    {kAsymmetricInflexion, &VectorEditorPage::btinfc}, {kJoin, &VectorEditorPage::btreun},
    {kSplit, &VectorEditorPage::btscis},     {kCutTool, &VectorEditorPage::btdeco},
    {kWeld, &VectorEditorPage::btsoud},      {kReset, &VectorEditorPage::btinip},
    {kHand, &VectorEditorPage::budbfl},      {kBackgroundTool, &VectorEditorPage::btdepi},
};

// The view buttons beside the tools: each hint is a hint-only action of the
// language table, which the button's tooltip follows.
struct ViewButton {
    const char* action;
    int text;
    const char* hint;
    QToolButton* VectorEditorPage::*button;
};

const ViewButton kViewButtons[] = {
    {"hnVTGoeil", 1294, "Vue pleine du dessin", &VectorEditorPage::btoeil},
    {"hnVTGmasq", 1212, "Masquer les tracés", &VectorEditorPage::btmasq},
    {"hnVTGdbfl", 1209, "Déplacer tout le dessin", &VectorEditorPage::budbfl},
    {"hnVTGdepi", 1211, "Déplacer l'image de fond", &VectorEditorPage::btdepi},
};

} // namespace

void EditorToolbox::setWaitingTool(int id)
{
    VectorEditorState& s = m_area.state();
    EditorTool* left = waitingTool(s.ModeOutil);
    s.ModeOutil = std::int16_t(id);
    if (left)
        left->end();
    if (EditorTool* chosen = waitingTool(id))
        chosen->begin();
}

int EditorToolbox::waiting() const { return m_area.state().ModeOutil; }

void EditorToolbox::chooseWaiting(int id)
{
    m_area.definirCurseur(id);
    setWaitingTool(id);
}

void EditorToolbox::placeMove(int cursor)
{
    m_area.definirCurseur(cursor);
    m_area.state().ModeOutil = std::int16_t(cursor);
}

void EditorToolbox::putDownTool()
{
    if (QToolButton* button = boutonOutil(m_area.state().ModeOutil))
        button->setChecked(false);
    chooseWaiting(kNoTool);
}

// A repaint of the markers through the commit, recording no step.
void EditorToolbox::repeindreSansEtape()
{
    m_area.state().ModeRedessin = 7;
    m_area.V_EnregEtape(0, false);
}

void EditorToolbox::refuserOutil(QToolButton* button, int why)
{
    button->setChecked(false);
    chooseWaiting(kNoTool);
    // The program choosing a tool for itself (a drawing opened) needs no word.
    if (m_choixUtilisateur)
        m_area.signaler(why);
}

void EditorToolbox::choisirParUtilisateur(void (*handler)(VectorEditorArea&), QToolButton* button, bool needsTraces)
{
    // Every tool but the creation of points works on the drawing's traces;
    // a tool taken up (not one put down) on traces out of sight would draw or
    // change what the user does not see.
    const bool noTrace = needsTraces && !m_area.aDesTraces();
    if (noTrace || ((!button || button->isChecked()) && m_area.refuseTracesOutOfSight())) {
        // A tool's button chosen releases the others, as when it is taken up.
        if (button) {
            relacherAutresOutils(button);
            button->setChecked(false);
        }
        chooseWaiting(kNoTool);
        if (noTrace)
            m_area.signaler(editortexts::kNoTraceYet);
        return;
    }
    m_choixUtilisateur = true;
    handler(m_area);
    m_choixUtilisateur = false;
}

QToolButton* EditorToolbox::boutonOutil(int tool) const
{
    if (!m_page)
        return nullptr;
    for (const ToolButton& b : kToolButtons)
        if (b.tool == tool)
            return m_page->*(b.button);
    return nullptr;
}

QToolButton* EditorToolbox::toolButton(int tool)
{
    // The page is made for a command given from the menu first.
    if (tool == kNoTool)
        return nullptr;
    m_area.editorPage();
    return boutonOutil(tool);
}

QList<QToolButton*> EditorToolbox::boutonsOutils() const
{
    QList<QToolButton*> group;
    for (const ToolButton& b : kToolButtons)
        if (QToolButton* button = boutonOutil(b.tool))
            group.append(button);
    return group;
}

void EditorToolbox::relacherAutresOutils(QToolButton* own)
{
    for (QToolButton* button : boutonsOutils())
        if (button != own)
            button->setChecked(false);
}

void EditorToolbox::prendreDeplacement(QToolButton* button, int cursor, bool possible)
{
    VectorEditorState& s = m_area.state();
    if (button->isChecked() && possible) {
        // From the other move the tool kept aside stays the one to give back.
        if (s.ModeOutil != kHand && s.ModeOutil != kBackgroundTool)
            m_outilGarde = s.ModeOutil != 0 ? s.ModeOutil : m_area.curseur();
        placeMove(cursor);
        return;
    }
    const bool taken = s.ModeOutil == cursor;
    button->setChecked(false);
    if (!taken) {
        // Refused: the tool before keeps its place and shows it.
        if (QToolButton* before = boutonOutil(s.ModeOutil))
            before->setChecked(true);
        return;
    }
    const int kept = m_outilGarde;
    m_outilGarde = 0;
    placeMove(kept);
    if (QToolButton* before = boutonOutil(kept))
        before->setChecked(true);
}

void EditorToolbox::V_ChoixOutil(int tool, QToolButton* button)
{
    m_area.highlight.trace = -1;
    repeindreSansEtape();
    relacherAutresOutils(button);
    if (!button->isChecked()) {
        chooseWaiting(kNoTool);
        repeindreSansEtape();
        return;
    }
    if (!m_area.aDesTraces()) {
        refuserOutil(button, editortexts::kNoTraceYet);
        return;
    }
    chooseWaiting(tool);
}

void EditorToolbox::V_CR01_Debutrace()
{
    VectorEditorPage* p = m_area.editorPage();
    repeindreSansEtape();
    relacherAutresOutils(p->btcrea);
    chooseWaiting(p->btcrea->isChecked() ? kCreate : kNoTool);
    repeindreSansEtape();
}

void EditorToolbox::V_CR02_Ajoutpoint() { V_ChoixOutil(kAddPoint, m_area.editorPage()->btajou); }
void EditorToolbox::V_CR03_Supprpoint() { V_ChoixOutil(kDeletePoint, m_area.editorPage()->btsupp); }
void EditorToolbox::V_DE01_Selectpoint() { V_ChoixOutil(kPointTool, m_area.editorPage()->btdepl); }
void EditorToolbox::V_DE02_Selecttrace() { V_ChoixOutil(kTraceTool, m_area.editorPage()->btdept); }
void EditorToolbox::V_DE03_InflexionUnif() { V_ChoixOutil(kSymmetricInflexion, m_area.editorPage()->btinfl); }
void EditorToolbox::V_DE04_InflexionSelect() { V_ChoixOutil(kAsymmetricInflexion, m_area.editorPage()->btinfc); }

void EditorToolbox::V_DE05_ReunionT()
{
    VectorEditorPage* p = m_area.editorPage();
    VectorEditorState& s = m_area.state();
    relacherAutresOutils(p->btreun);
    const bool wasSet = s.ModeOutil == kJoin;
    // The join tool lets its first pick go as it begins and ends (JoinTool).
    if (p->btreun->isChecked() && !m_area.aDesTraces(2)) {
        refuserOutil(p->btreun, kNeedsTwoTraces);
        if (wasSet)
            repeindreSansEtape();
        return;
    }
    if (!p->btreun->isChecked()) {
        p->btreun->setChecked(false);
        chooseWaiting(kNoTool);
        if (wasSet)
            repeindreSansEtape();
        return;
    }
    chooseWaiting(kJoin);
    repeindreSansEtape();
}

void EditorToolbox::V_DE06_Scission()
{
    VectorEditorPage* p = m_area.editorPage();
    relacherAutresOutils(p->btscis);
    if (p->btscis->isChecked() && !m_area.aDesTraces()) {
        refuserOutil(p->btscis, editortexts::kNoTraceYet);
        return;
    }
    if (!p->btscis->isChecked()) {
        const bool redraw = p->btscis->isChecked() || m_area.state().ModeOutil == kSplit;
        p->btscis->setChecked(false);
        chooseWaiting(kNoTool);
        if (redraw && m_area.aDesTraces())
            repeindreSansEtape();
        return;
    }
    chooseWaiting(kSplit);
    repeindreSansEtape();
}

void EditorToolbox::V_DE07_sciplus()
{
    VectorEditorPage* p = m_area.editorPage();
    relacherAutresOutils(p->btdeco);
    const auto twoAnchors = [this] {
        for (const Segm& t : m_area.state().DessinVtg.front().Traces)
            if (t.NbPoints >= 6)
                return true;
        return false;
    };
    if (p->btdeco->isChecked() && (!m_area.aDesTraces() || !twoAnchors())) {
        refuserOutil(p->btdeco, kNeedsTwoAnchors);
        return;
    }
    if (!p->btdeco->isChecked()) {
        const bool switchedOff = !p->btdeco->isChecked();
        p->btdeco->setChecked(false);
        chooseWaiting(kNoTool);
        if (switchedOff)
            repeindreSansEtape();
        return;
    }
    chooseWaiting(kCutTool);
    repeindreSansEtape();
}

void EditorToolbox::V_DE08_souder()
{
    VectorEditorPage* p = m_area.editorPage();
    m_area.state().EtatSegment = -1;
    relacherAutresOutils(p->btsoud);
    if (p->btsoud->isChecked() && !m_area.aDesTraces(2)) {
        refuserOutil(p->btsoud, kNeedsTwoTraces);
        return;
    }
    if (!p->btsoud->isChecked()) {
        const bool switchedOff = !p->btsoud->isChecked();
        p->btsoud->setChecked(false);
        chooseWaiting(kNoTool);
        if (switchedOff)
            repeindreSansEtape();
        return;
    }
    chooseWaiting(kWeld);
    repeindreSansEtape();
}

void EditorToolbox::creerActionsDessin()
{
    for (const ToolCommand& c : kToolCommands) {
        const int tool = c.tool;
        const EditorTool* chosen = waitingTool(tool);
        const int text = chosen ? chosen->identity().caption : c.text;
        auto* action = new QAction(QString::fromUtf8(c.caption), this);
        translation::setNameAndTag(action, QLatin1String(c.action), text);
        action->setProperty("category", QStringLiteral("Dessin"));
        const auto handler = c.handler;
        const bool needsTraces = tool != kCreate;
        connect(action, &QAction::triggered, this, [this, handler, tool, needsTraces] {
            choisirParUtilisateur(handler, toolButton(tool), needsTraces);
        });
        actionsDessin.append(action);
        // The menu twin toggles the button first; the page is made for it
        // when the menu comes first.
        auto* twin = new QAction(action->text(), this);
        translation::setNameAndTag(twin, QLatin1String(c.action) + u'M', text);
        twin->setProperty("category", QStringLiteral("Dessin"));
        const bool toggles = chosen && c.twinToggles;
        // The twin of a tool is ticked while its tool is chosen (its button down).
        twin->setCheckable(chosen != nullptr);
        connect(twin, &QAction::triggered, this, [this, twin, tool, toggles, handler, needsTraces] {
            QToolButton* button = toolButton(tool);
            // With nothing selected "Initialiser un point" chooses its tool, so its twin toggles too.
            const VectorEditorState& s = m_area.state();
            const bool nothingSelected = s.AncresSelect.empty() && s.TracesSelect.isEmpty();
            if (toggles || (button && nothingSelected))
                button->setChecked(!button->isChecked());
            choisirParUtilisateur(handler, button, needsTraces);
            if (button)
                twin->setChecked(button->isChecked());
        });
        actionsDessinMenu.append(twin);
    }
    for (const ViewButton& v : kViewButtons) {
        auto* hint = new QAction(this);
        translation::setNameAndTag(hint, QLatin1String(v.action), v.text);
        hint->setToolTip(QString::fromUtf8(v.hint));
        actionsDessin.append(hint);
    }
}

void EditorToolbox::lierBoutonsDessin()
{
    for (std::size_t k = 0; k < std::size(kToolCommands); ++k) {
        QToolButton* button = boutonOutil(kToolCommands[k].tool);
        if (!button)
            continue;
        QAction* action = actionsDessin.value(qsizetype(k));
        // The button's hint is its action's caption, in the language of the moment.
        button->setToolTip(action->text());
        connect(action, &QAction::changed, button, [button, action] { button->setToolTip(action->text()); });
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        QAction* twin = actionsDessinMenu.value(qsizetype(k));
        twin->setChecked(button->isChecked());
        connect(button, &QToolButton::toggled, twin, &QAction::setChecked);
    }
    // Whatever puts a tool's button down, the others of the group come up.
    for (QToolButton* button : boutonsOutils())
        connect(button, &QToolButton::toggled, this, [this, button](bool down) {
            if (down)
                relacherAutresOutils(button);
        });
    for (std::size_t k = 0; k < std::size(kViewButtons); ++k) {
        QToolButton* button = m_page->*(kViewButtons[k].button);
        QAction* hint = actionsDessin.value(qsizetype(std::size(kToolCommands) + k));
        if (!button || !hint)
            continue;
        button->setToolTip(hint->toolTip());
        connect(hint, &QAction::changed, button, [button, hint] { button->setToolTip(hint->toolTip()); });
    }
}

void EditorToolbox::V_ToucheEspace(bool down)
{
    if (down) {
        if (m_area.state().TransfLibreActive)
            return;
        m_espace = true;
        m_area.definirCurseur(kHand);
        return;
    }
    if (!m_espace)
        return;
    m_espace = false;
    m_area.definirCurseur(m_area.state().ModeOutil);
}

void EditorToolbox::V_ToucheModificatrice(int key, bool down)
{
    // The waiting tool hears the key first.
    if (EditorTool* tool = waitingTool(m_area.state().ModeOutil))
        if (down ? tool->keyPress(key) : tool->keyRelease(key))
            return;
    if (!m_area.editorShown() || m_bouton || !m_dernierSurvol)
        return;
    V_IMDV_MouseMove(*m_dernierSurvol, Qt::NoButton);
}

void EditorToolbox::V_AjouterSegment(PointS p)
{
    VectorEditorState& s = m_area.state();
    if (!m_area.aDesTraces() || s.SurvolVtg.Trace < 0)
        return;
    appendSegment(s, p, m_area.shiftHeld());
    V_ViderSelectionCopie(s);
}

void EditorToolbox::V_TranslaterSelection(double dx, double dy)
{
    translateSelection(m_area.state(), PointS{float(dx), float(dy)});
}

void EditorToolbox::V_DeplacerAuClavier(double dx, double dy)
{
    VectorEditorState& s = m_area.state();
    if (!m_area.aDesTraces() || m_area.editorPage()->btdepi->isChecked())
        return;
    const bool anchors = !s.AncresSelectF.empty();
    if (!anchors && s.TracesSelect.isEmpty())
        return;
    const PointS d{float(dx), float(dy)};
    if (anchors)
        dragPoints(s, s.AncresSelectF, d);
    else
        translateSelection(s, d);
    V_ReporterPoints(s);
    m_area.V_EnregEtape(0, false);
    m_area.V_EnregEtape(anchors ? kPointsMoved : kTracesMoved, true);
}

void EditorToolbox::V_DeplacerDessinRoulette(int dx, int dy)
{
    VectorEditorState& s = m_area.state();
    if (!m_area.aDesTraces() || s.TransfLibreActive)
        return;
    // The move changes every trace's points (what a save writes): a step of
    // the history. Turns of the wheel one after another, with nothing else
    // recorded, undone or changed between them, make one step.
    const int step = s.EtapeCourante;
    const bool sameMove = m_wheelStep == step && step >= 0 && std::size_t(step) < s.Historique.size() &&
                          s.Historique[std::size_t(step)].operation == kTracesMoved && s.ListeRefaire.isEmpty() &&
                          !history::changedSinceStep(s);
    s.TracesSelect.clear();
    for (std::size_t i = 0; i < s.DessinVtg.front().Traces.size(); ++i)
        s.TracesSelect.append(QString::number(i));
    const yF3pts anchors = s.AncresSelectF;
    const yN3pts anchorsScreen = s.AncresSelect;
    s.AncresSelectF.clear();
    s.AncresSelect.clear();
    translateSelection(s, PointS{float(dx), float(dy)});
    // The selection is emptied; the kept anchors follow the moved points.
    s.TracesSelect.clear();
    s.TracesTravail.clear();
    s.AncresSelectF = anchors;
    s.AncresSelect = anchorsScreen;
    translateSelection(s, PointS{0, 0});
    // A document's vector layer keeps no editor history.
    if (!m_area.modeElementsDocument()) {
        if (sameMove)
            m_area.undo().V_PhotoEtape(step);
        else
            m_area.enregistrerEtape(kTracesMoved);
        m_wheelStep = s.EtapeCourante;
    }
    if (m_area.editorPage()->btoeil->isChecked()) {
        m_area.V_DessinerTracesSeuls();
        return;
    }
    m_area.V_EnregEtape(0, false);
}
