// The editor's tool commands, the tool switch, the cursor state of imDV and
// the moves made without the mouse (arrow keys, wheel, space bar).
#include "VectorEditorArea.h"

#include "language/Translation.h"

#include "EditorCanvas.h"
#include "EditorTools.h"
#include "SelectionOps.h"
#include "VectorEditorPage.h"

#include "widgets/CursorTable.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

using namespace editortools;

namespace {

// The waiting tool: its cursor on imDV and its number in the state.
void poserOutil(VectorEditorArea& area, int tool)
{
    // The cursor on imDV is set before ModeOutil, so both always name the same tool after this
    // call.
    area.definirCurseur(tool);
    area.state().ModeOutil = std::int16_t(tool);
}

// A repaint of the markers through the commit, recording no step.
void repeindreSansEtape(VectorEditorArea& area)
{
    // ModeRedessin is overwritten with 7 on each call, so any redraw mode set before is replaced.
    area.state().ModeRedessin = 7;
    area.V_EnregEtape(0, false);
}

// The key hooks report a held key with this value; a missing hook or any other value counts as not
// held. The two codes that follow are the steps recorded after a keyboard move of points or of
// traces.
constexpr int kHeld = 5;
constexpr int kPointsMoved = 36;
constexpr int kTracesMoved = 37;

// One tool command: its action, caption (a text of the language table, the
// French one until the table is applied), button and handler.
struct ToolCommand {
    const char* action;
    int text;
    const char* caption;
    // Null for the three commands with no page button, which then get no tooltip binding and no
    // toggling from their menu twin.
    QToolButton* VectorEditorPage::*button;
    void (VectorEditorArea::*handler)();
};

// lierBoutonsDessin finds each command's action by its index here, so this order must match the
// order in which creerActionsDessin appends to actionsDessin; the view hints follow at indices
// starting at this table's size.
const ToolCommand kToolCommands[] = {
    {"unCR01_de", 1346, "Créer les points", &VectorEditorPage::btcrea, &VectorEditorArea::V_CR01_Debutrace},
    {"unCR02_aj", 1347, "Ajouter un point", &VectorEditorPage::btajou, &VectorEditorArea::V_CR02_Ajoutpoint},
    {"unCR03_su", 1348, "Supprimer un point", &VectorEditorPage::btsupp, &VectorEditorArea::V_CR03_Supprpoint},
    {"unDE01_se", 1349, "Sélection de points", &VectorEditorPage::btdepl, &VectorEditorArea::V_DE01_Selectpoint},
    {"unDE02_se", 1350, "Sélection de tracés", &VectorEditorPage::btdept, &VectorEditorArea::V_DE02_Selecttrace},
    {"unDE03_in", 1351, "Inflexion symétrique", &VectorEditorPage::btinfl, &VectorEditorArea::V_DE03_InflexionUnif},
    {"unDE04_in", 1353, "Inflexion dissymétrique", &VectorEditorPage::btinfc,
     &VectorEditorArea::V_DE04_InflexionSelect},
    {"unDE05_re", 1354, "Réunion de deux tracés", &VectorEditorPage::btreun, &VectorEditorArea::V_DE05_ReunionT},
    {"unDE06_sc", 1355, "Scinder le tracé", &VectorEditorPage::btscis, &VectorEditorArea::V_DE06_Scission},
    {"unDE07_de", 1356, "Découper le tracé", &VectorEditorPage::btdeco, &VectorEditorArea::V_DE07_sciplus},
    {"unDE08_so", 1357, "Souder les deux tracés", &VectorEditorPage::btsoud, &VectorEditorArea::V_DE08_souder},
    {"unDE09_so", 1213, "Soudure automatique", nullptr, &VectorEditorArea::V_DE09_soudure},
    {"unDE10_in", 1397, "Initialiser un point", &VectorEditorPage::btinip, &VectorEditorArea::V_DE10_InitPT},
    {"unDE11_co", 1398, "Coordonner des points", nullptr, &VectorEditorArea::V_DE11_Coord},
    {"unDE12_aj", 1399, "Ajuster le positionnement", nullptr, &VectorEditorArea::V_DE12_Ajust},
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

// Without a page the cursor reads as tool 0.
int VectorEditorArea::curseur() const { return m_page ? CursorTable::toolMode(m_page->imDV) : 0; }

void VectorEditorArea::definirCurseur(int number)
{
    // A default table stands in when cursorTable is null, so setting the cursor still works
    // without one.
    static const CursorTable none;
    (cursorTable ? *cursorTable : none).setToolMode(editorPage()->imDV, number);
}

bool VectorEditorArea::toucheMaj() const { return hooks.ToucheMaj && hooks.ToucheMaj() == kHeld; }
bool VectorEditorArea::toucheCtrl() const { return hooks.ToucheCtrl && hooks.ToucheCtrl() == kHeld; }
bool VectorEditorArea::toucheAlt() const { return hooks.ToucheAlt && hooks.ToucheAlt() == kHeld; }

void VectorEditorArea::relacherTouches()
{
    if (hooks.relacherTouches)
        hooks.relacherTouches();
}

bool VectorEditorArea::modeElementsDocument() const { return hooks.modeElementsDocument && hooks.modeElementsDocument(); }

// Only the first record is counted; an empty drawing always gives false, whatever count is asked.
bool VectorEditorArea::aDesTraces(int count) const
{
    return !m_state.DessinVtg.empty() && m_state.DessinVtg.front().Traces.size() >= std::size_t(count);
}

// btdept is also unchecked by name, so it is released even if it is not found among toolBA's
// children.
void VectorEditorArea::relacherAutresOutils(QToolButton* own)
{
    VectorEditorPage* p = editorPage();
    for (QToolButton* button : p->toolBA->findChildren<QToolButton*>())
        if (button != own && button->isCheckable())
            button->setChecked(false);
    if (p->btdept != own)
        p->btdept->setChecked(false);
}

// Runs after the button has toggled. Unchecking returns to tool 0 with a second repaint; checking
// with no traces unchecks the button again and returns to tool 0 with no second repaint.
void VectorEditorArea::V_ChoixOutil(int tool, QToolButton* button)
{
    highlight.trace = -1;
    repeindreSansEtape(*this);
    relacherAutresOutils(button);
    if (!button->isChecked()) {
        poserOutil(*this, 0);
        repeindreSansEtape(*this);
        return;
    }
    if (!aDesTraces()) {
        button->setChecked(false);
        poserOutil(*this, 0);
        return;
    }
    poserOutil(*this, tool);
}

void VectorEditorArea::V_CR01_Debutrace()
{
    VectorEditorPage* p = editorPage();
    m_state.EtatSegment = -1;
    repeindreSansEtape(*this);
    relacherAutresOutils(p->btcrea);
    // Unlike the other tools, creation is allowed even when the drawing has no traces.
    const int tool = p->btcrea->isChecked() ? kCreer : kAucun;
    poserOutil(*this, tool);
    repeindreSansEtape(*this);
}

void VectorEditorArea::V_CR02_Ajoutpoint() { V_ChoixOutil(kAjouter, editorPage()->btajou); }
void VectorEditorArea::V_CR03_Supprpoint() { V_ChoixOutil(kSupprimer, editorPage()->btsupp); }
void VectorEditorArea::V_DE01_Selectpoint() { V_ChoixOutil(kPoints, editorPage()->btdepl); }
void VectorEditorArea::V_DE02_Selecttrace() { V_ChoixOutil(kTraces, editorPage()->btdept); }
void VectorEditorArea::V_DE03_InflexionUnif() { V_ChoixOutil(kInflexionSym, editorPage()->btinfl); }
void VectorEditorArea::V_DE04_InflexionSelect() { V_ChoixOutil(kInflexionAsym, editorPage()->btinfc); }

void VectorEditorArea::V_DE05_ReunionT()
{
    VectorEditorPage* p = editorPage();
    relacherAutresOutils(p->btreun);
    // Read before poserOutil changes ModeOutil, so PremierePrise is reset and a repaint made only
    // when the join tool is being left; the tool itself needs at least two traces.
    const bool wasSet = m_state.ModeOutil == kJoindre;
    if (!p->btreun->isChecked() || !aDesTraces(2)) {
        p->btreun->setChecked(false);
        poserOutil(*this, 0);
        if (wasSet) {
            m_state.PremierePrise = false;
            repeindreSansEtape(*this);
        }
        return;
    }
    m_state.PremierePrise = false;
    poserOutil(*this, kJoindre);
    repeindreSansEtape(*this);
}

void VectorEditorArea::V_DE06_Scission()
{
    VectorEditorPage* p = editorPage();
    relacherAutresOutils(p->btscis);
    if (!p->btscis->isChecked() || !aDesTraces()) {
        // When the button is checked the drawing has no traces, so the repaint below happens only
        // when kScinder is switched off while traces exist.
        const bool redraw = p->btscis->isChecked() || m_state.ModeOutil == kScinder;
        p->btscis->setChecked(false);
        poserOutil(*this, 0);
        if (redraw && aDesTraces()) {
            repeindreSansEtape(*this);
        }
        return;
    }
    poserOutil(*this, kScinder);
    repeindreSansEtape(*this);
}

void VectorEditorArea::V_DE07_sciplus()
{
    VectorEditorPage* p = editorPage();
    relacherAutresOutils(p->btdeco);
    // Runs only after aDesTraces() succeeds, by short-circuit, so front() is never reached on an
    // empty drawing; e.g. traces with NbPoints 3 and 5 keep the tool off, while one of 6 allows
    // it.
    const auto twoAnchors = [this] {
        for (const Segm& t : m_state.DessinVtg.front().Traces)
            if (t.NbPoints >= 6)
                return true;
        return false;
    };
    if (!p->btdeco->isChecked() || !aDesTraces() || !twoAnchors()) {
        // A refusal for lack of traces makes no repaint; only switching the button off does.
        const bool switchedOff = !p->btdeco->isChecked();
        p->btdeco->setChecked(false);
        poserOutil(*this, 0);
        if (switchedOff) {
            repeindreSansEtape(*this);
        }
        return;
    }
    poserOutil(*this, kDecouper);
    repeindreSansEtape(*this);
}

void VectorEditorArea::V_DE08_souder()
{
    VectorEditorPage* p = editorPage();
    m_state.EtatSegment = -1;
    relacherAutresOutils(p->btsoud);
    // Welding needs at least two traces in the first record.
    if (!p->btsoud->isChecked() || !aDesTraces(2)) {
        const bool switchedOff = !p->btsoud->isChecked();
        p->btsoud->setChecked(false);
        poserOutil(*this, 0);
        if (switchedOff) {
            repeindreSansEtape(*this);
        }
        return;
    }
    poserOutil(*this, kSouder);
    repeindreSansEtape(*this);
}

void VectorEditorArea::creerActionsDessin()
{
    for (const ToolCommand& c : kToolCommands) {
        auto* action = new QAction(QString::fromUtf8(c.caption), this);
        translation::setNameAndTag(action, QLatin1String(c.action), c.text);
        action->setProperty("category", QStringLiteral("Dessin"));
        const auto handler = c.handler;
        // The member pointer is copied into the lambda, and the connection is tied to this area,
        // so it ends with it.
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        actionsDessin.append(action);
        // The menu twin toggles the button first ("Initialiser un point" only
        // runs); the page is made for it when the menu comes first.
        auto* twin = new QAction(action->text(), this);
        // The twin's name is the command's name with M appended, and it shares the command's text
        // number.
        translation::setNameAndTag(twin, QLatin1String(c.action) + u'M', c.text);
        twin->setProperty("category", QStringLiteral("Dessin"));
        const auto member = c.button;
        // Commands without a button never toggle from the menu, and V_DE10_InitPT only toggles in
        // the case checked below.
        const bool toggles = member && handler != &VectorEditorArea::V_DE10_InitPT;
        connect(twin, &QAction::triggered, this, [this, member, toggles, handler] {
            QToolButton* button = member ? editorPage()->*member : nullptr;
            // With nothing selected "Initialiser un point" chooses its tool, so its twin toggles too.
            const bool nothingSelected = m_state.AncresSelect.empty() && m_state.TracesSelect.isEmpty();
            // With a null member, button is null and toggles is false, so nothing is dereferenced
            // and only the handler runs; e.g. V_DE10_InitPT with one selected anchor runs without
            // toggling.
            if (toggles || (button && nothingSelected))
                button->setChecked(!button->isChecked());
            (this->*handler)();
        });
        actionsDessinMenu.append(twin);
    }
    for (const ViewButton& v : kViewButtons) {
        // The hint action has no caption, only a tooltip, which lierBoutonsDessin copies to the
        // view button.
        auto* hint = new QAction(this);
        translation::setNameAndTag(hint, QLatin1String(v.action), v.text);
        hint->setToolTip(QString::fromUtf8(v.hint));
        actionsDessin.append(hint);
    }
}

void VectorEditorArea::lierBoutonsDessin()
{
    for (std::size_t k = 0; k < std::size(kToolCommands); ++k) {
        const ToolCommand& c = kToolCommands[k];
        QToolButton* button = c.button ? m_page->*(c.button) : nullptr;
        if (!button)
            continue;
        QAction* action = actionsDessin.value(qsizetype(k));
        // The button's hint is its action's caption, in the language of the moment.
        button->setToolTip(action->text());
        // The tooltip follows each change of the action, such as its text being set from the
        // language table.
        connect(action, &QAction::changed, button, [button, action] { button->setToolTip(action->text()); });
        // A checkable button has already changed its checked state when clicked is emitted, which
        // is why the handlers read isChecked.
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
    }
    for (std::size_t k = 0; k < std::size(kViewButtons); ++k) {
        QToolButton* button = m_page->*(kViewButtons[k].button);
        QAction* hint = actionsDessin.value(qsizetype(std::size(kToolCommands) + k));
        if (!button || !hint)
            continue;
        button->setToolTip(hint->toolTip());
        connect(hint, &QAction::changed, button, [button, hint] { button->setToolTip(hint->toolTip()); });
    }
}

// Pressing space shows the hand cursor unless a free transform is active; m_espace records that
// the press was taken, so a release restores the cursor of ModeOutil only then, and the tool
// itself never changes.
void VectorEditorArea::V_ToucheEspace(bool down)
{
    if (down) {
        if (m_state.TransfLibreActive)
            return;
        m_espace = true;
        definirCurseur(kMain);
        return;
    }
    if (!m_espace)
        return;
    m_espace = false;
    definirCurseur(m_state.ModeOutil);
}

void VectorEditorArea::V_ToucheModificatrice()
{
    // Replays the last hover position so that a modifier key change updates the hover without a
    // mouse move; it is skipped while the editor is hidden, a mouse button is held or no hover has
    // happened yet.
    if (!m_editorShown || m_bouton || !m_dernierSurvol)
        return;
    V_IMDV_MouseMove(*m_dernierSurvol, Qt::NoButton);
}

void VectorEditorArea::V_AjouterSegment(PointS p)
{
    // A segment is only added on a hovered trace, and a held Shift key is passed on to
    // ajouterSegment.
    if (!aDesTraces() || m_state.SurvolVtg.Trace < 0)
        return;
    ajouterSegment(m_state, p, toucheMaj());
    V_ViderSelectionCopie(m_state);
}

void VectorEditorArea::V_TranslaterSelection(double dx, double dy)
{
    translaterSelection(m_state, PointS{float(dx), float(dy)});
}

void VectorEditorArea::V_DeplacerAuClavier(double dx, double dy)
{
    if (!aDesTraces())
        return;
    // While the background-move button is checked the arrow keys move nothing in the drawing.
    if (auto* btdepi = editorPage()->findChild<QToolButton*>(QStringLiteral("btdepi")); btdepi && btdepi->isChecked())
        return;
    // Selected anchors take precedence: traces are moved only when no anchor is selected.
    const bool anchors = !m_state.AncresSelectF.empty();
    if (!anchors && m_state.TracesSelect.isEmpty())
        return;
    const PointS d{float(dx), float(dy)};
    if (anchors)
        glisserPoints(m_state, m_state.AncresSelectF, d);
    else
        translaterSelection(m_state, d);
    V_ReporterPoints(m_state);
    // The first call repaints with no step; the second records the step code for a points move or
    // a traces move.
    V_EnregEtape(0, false);
    V_EnregEtape(anchors ? kPointsMoved : kTracesMoved, true);
}

void VectorEditorArea::V_DeplacerDessinRoulette(int dx, int dy)
{
    if (!aDesTraces() || m_state.TransfLibreActive)
        return;
    // Every trace of the first record is selected by its index as text, e.g. three traces give
    // "0", "1" and "2", so the whole drawing moves as traces.
    m_state.TracesSelect.clear();
    for (std::size_t i = 0; i < m_state.DessinVtg.front().Traces.size(); ++i)
        m_state.TracesSelect.append(QString::number(i));
    // Both anchor lists are saved and emptied so the translation moves whole traces rather than
    // only the selected points.
    const yF3pts anchors = m_state.AncresSelectF;
    const yN3pts anchorsScreen = m_state.AncresSelect;
    m_state.AncresSelectF.clear();
    m_state.AncresSelect.clear();
    translaterSelection(m_state, PointS{float(dx), float(dy)});
    // The selection is emptied; the kept anchors follow the moved points.
    m_state.TracesSelect.clear();
    m_state.TracesTravail.clear();
    m_state.AncresSelectF = anchors;
    m_state.AncresSelect = anchorsScreen;
    // A zero translation moves nothing but runs again with the restored anchors in place.
    translaterSelection(m_state, PointS{0, 0});
    // With btoeil checked only the traces are redrawn, and the commit repaint is skipped.
    if (editorPage()->btoeil->isChecked()) {
        V_DessinerTracesSeuls();
        return;
    }
    V_EnregEtape(0, false);
}
