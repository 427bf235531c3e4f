/*
 * Sets up the vector editor area: its command pieces at once, its page only on demand. The
 * constructor creates the clipboard (when a GUI application exists) and the command pieces, all
 * parented to the area. editorPage builds VectorEditorPage on its first call, copies three combos,
 * connects the page's widgets to the pieces, and replays what start-up stored in m_categories and
 * m_preparation. V_ANEX_PrepaVTG resets the drawing state and history and stores the preference
 * colours, applying them at once when the page already exists. A do-nothing host answers until
 * setHost gives one, and the refuse… helpers show a message and return true when a command cannot
 * act.
 */
#include "vector/page/VectorEditorArea.h"

#include "vector/model/DrawingOperations.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/EditorCanvas.h"
#include "vector/edits/EditorClipboard.h"
#include "vector/page/EditorCommands.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/EditorHost.h"
#include "vector/model/EditorTexts.h"
#include "vector/page/EditorToolbox.h"
#include "vector/tools/EditorTools.h"
#include "vector/page/EditorTraceCommands.h"
#include "vector/page/EditorTransforms.h"
#include "vector/page/EditorUndo.h"
#include "vector/look/HoverTests.h"
#include "vector/model/InkExtent.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/page/VectorEditorText.h"
#include "vector/text/EditorTextLists.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/CommonTexts.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"
#include "widgets/PreviewBoard.h"
#include "widgets/ShapeBox.h"
#include "widgets/CursorTable.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Used both for the new record's Epaisseur and for the up-down position in appliquerPreparation.
constexpr int kEpaisseurDepart = 3; // the trace width of a new drawing

// The host before the window gives its own: every question answered as if
// nothing were there.
class NoHost final : public EditorHost {
public:
    void showHelpPage(const QString&, int) override {}
    void hideHelpPage() override {}
    int helpPageShown() const override { return -1; }
    bool OuvrirDocumentBase(const QString&) override { return false; }
    void showEditorPage() override {}
    void showDocumentPage() override {}
    void showPointerPosition(PointS) override {}
    void showToolHint(const QString&) override {}
    void BloquerInterface(bool) override {}
    void ActiverActionsAutor(bool) override {}
    bool modeElementsDocument() const override { return false; }
    void proposerNomFichier(const QString&) override {}
    QString NomFichierLibre(const QString&, const QString& base, const QString&) override { return base; }
    void sortieDessin(FileOperation, const QImage&, const QString&) override {}
    bool documentActif() const override { return false; }
    bool destinationDessin() const override { return false; }
    bool ajouterImageDocument(const QString&) override { return false; }
    bool ajouterDessinDocument(const EqVTG&, PointS) override { return false; }
    void ChercherMotVtg(const QString&) override {}
    QString cheminMotif(int) const override { return {}; }
    void sortieTexte(FileOperation, const QImage&, const QString&) override {}
    void pageBuilt() override {}
};

// A function-local static, made on first call and shared. setHost and missingSeams compare m_host
// with its address.
NoHost& noHost()
{
    static NoHost none;
    return none;
}

} // namespace

// m_host starts at the shared NoHost, so host() never dereferences null.
VectorEditorArea::VectorEditorArea(MainEnvironment& env, QObject* parent) : QObject(parent), m_env(env), m_host(&noHost())
{
    // qGuiApp is null without a QGuiApplication; pressePapiers() then stays null.
    if (qGuiApp)
        m_pressePapiers = new EditorClipboard(m_state, QGuiApplication::clipboard(), this);
    // The commands are in the menus from the start; their buttons come with the page.
    m_tools = new EditorToolbox(*this);
    m_undo = new EditorUndo(*this);
    m_traceCommands = new EditorTraceCommands(*this);
    m_commands = new EditorCommands(*this);
    m_boards = new EditorBoards(*this);
    m_transforms = new EditorTransforms(*this);
    m_files = new EditorFiles(*this);
}

VectorEditorArea::~VectorEditorArea() = default;

// A null host brings back the shared NoHost. The area owns the given host, and the move assignment
// destroys the previous one.
void VectorEditorArea::setHost(std::unique_ptr<EditorHost> host)
{
    m_ownHost = std::move(host);
    m_host = m_ownHost ? m_ownHost.get() : &noHost();
}

// Names each seam still unset: "EditorHost" while m_host is the shared NoHost, "cursorTable" while
// it is null. The list is empty once both are given.
QStringList VectorEditorArea::missingSeams() const
{
    QStringList unset;
    if (m_host == &noHost())
        unset << QStringLiteral("EditorHost");
    if (!cursorTable)
        unset << QStringLiteral("cursorTable");
    return unset;
}

QWidget* VectorEditorArea::page()
{
    return editorPage();
}

// Built once, in this order: the combos copied, the signals bound (including tools and the
// transform panel), the commands bound, start-up's stored fill replayed, then the host told. Later
// calls return the same page.
VectorEditorPage* VectorEditorArea::editorPage()
{
    if (!m_page) {
        m_page = new VectorEditorPage;
        tsxh_cbVR = m_page->tsxh_cbVR;
        tsxh_cbVS = m_page->tsxh_cbVS;
        cbVNDXn = m_page->cbVNDXn;
        bindPage();
        m_commands->bindCommands();
        remplirPageFaite();
        host().pageBuilt();
    }
    return m_page;
}

void VectorEditorArea::remplirPageFaite()
{
    m_undo->remplirListesHistorique();
    if (m_categories) {
        m_boards->remplirCategories(*m_categories);
        // As at start: the lists filled, the thumbnails not drawn, no focus taken.
        m_rejeu = true;
        m_boards->V_MeubDoss();
        m_rejeu = false;
    }
    // m_preparation is set only by V_ANEX_PrepaVTG; until that runs, the page keeps its own
    // defaults.
    if (m_preparation)
        appliquerPreparation();
}

// Runs only from editorPage, once per page, so each connection is made once.
void VectorEditorArea::bindPage()
{
    VectorEditorPage* p = m_page;
    connect(p->cbVNDXn, &QComboBox::activated, this, &VectorEditorArea::V_ANEX_Index);
    connect(p->tsxh_cbVR, &QComboBox::activated, m_boards, &EditorBoards::V_MeubDoss);
    connect(p->tsxh_cbVS, &QComboBox::activated, m_boards, &EditorBoards::V_MeubSsdo);
    connect(p->tsxh_CoT, &ShapeBox::pressed, this, &VectorEditorArea::V_TRAC_CoulDTrac);
    connect(p->tsxh_CoV, &ShapeBox::pressed, this, &VectorEditorArea::V_TRAC_CoulDTracPan);
    connect(p->tsxh_CoF, &ShapeBox::pressed, this, &VectorEditorArea::V_TRAC_CouleurFd);
    connect(p->edEptr, &QLineEdit::textChanged, this, &VectorEditorArea::V_TRAC_EpaisDTrac);
    connect(p->edEpvu, &QLineEdit::textChanged, this, &VectorEditorArea::V_TRAC_EpaisDTracVal);
    connect(p->edVoom, &QLineEdit::textChanged, this, &VectorEditorArea::V_ZOOM_Change);
    connect(p->updZv100, &UpDown::stepped, this, &VectorEditorArea::V_ZOOM_100);
    connect(p->ckarp, &QCheckBox::clicked, m_boards, &EditorBoards::V_ANEX_ArrierePlan);
    // A grid toggle goes through the commit path with operation 0 and no record: the view is
    // repainted and no step is counted.
    connect(p->ckacg, &QCheckBox::clicked, this, [this] { V_EnregEtape(0, false); });
    connect(p->btannu, &QToolButton::clicked, m_undo, &EditorUndo::V_ED01_AnnulerBouton);
    connect(p->btrefa, &QToolButton::clicked, m_undo, &EditorUndo::V_ED02_RefaireBouton);
    connect(p->tsxh_cbAnn, &QComboBox::activated, m_undo, &EditorUndo::V_ED01_AnnulerListe);
    connect(p->tsxh_cbRef, &QComboBox::activated, m_undo, &EditorUndo::V_ED02_RefaireListe);
    connect(p->imDV, &EditorCanvas::resized, this, &VectorEditorArea::V_RedimensionnerVue);
    connect(p->scbVTG, &PreviewBoard::cellClicked, m_boards, &EditorBoards::V_AjoutImageListe);
    connect(p->btDossiers, &QPushButton::clicked, m_boards, &EditorBoards::V_AF20_Listes);
    // An identity fit: each thumbnail keeps the size V_DessinerVignette gave it.
    p->scbVTG->setFit([](QSize picture) { return picture; });
    // The cells' paths are the drawings' plain texts: thumbnails are cached by text.
    p->scbVTG->setThumbnailSource([](const QString& text) {
        return V_DessinerVignette(text, VignettePanel::kCellWidth, VignettePanel::kCellHeight);
    });
    // Only a change of the text is a step: keys that change nothing record none.
    connect(p->edTexte, &QPlainTextEdit::textChanged, this, &VectorEditorArea::V_MemoriserTexte);
    m_tools->bind(p);
    m_transforms->creerPanneauTransf();
}

void VectorEditorArea::V_ANEX_PrepaVTG()
{
    AppContext& ctx = m_env.context();
    EditorTextLists lists = readEditorTextLists(ctx.paths.vextexts, ctx.paths.vexdevis);
    personalTexts = std::move(lists.personalTexts);
    mottos = std::move(lists.mottos);
    // A list file that stands there but cannot be read is said, named.
    for (const EditorTextLists::Unreadable& file : lists.unreadable)
        m_env.dialogs().showMessage(ctx.text(commontexts::kCannotOpen) + file.path + u'\n' + file.why,
                                    DialogKind::Warning);

    // The fresh state replaces the whole drawing, zoom and history; the front() call below
    // requires it to hold at least one record.
    m_state = VectorEditorState{};
    m_transforms->brancherCrochetsTransf();
    // The colours of the preferences as they are now, for the page made later.
    m_preparation = Preparation{ctx.preferences.traceColour, ctx.preferences.workAreaColour,
                                ctx.preferences.previewColour};
    icVTG& record = m_state.DessinVtg.front();
    record.Epaisseur = kEpaisseurDepart;
    record.CoulTrace = m_preparation->trace;
    record.CoulFond = m_preparation->fond;
    record.CoulVue = m_preparation->vue;
    m_state.CouleurTraceVtg = record.CoulTrace;
    m_state.CouleurFondVtg = record.CoulFond;
    // The history restarts after the record's width and colours are set, so the snapshot of the
    // first step holds them.
    V_DemarrerHistorique();
    // With no page yet, remplirPageFaite applies the stored preparation when the page is made.
    if (m_page)
        appliquerPreparation();
}

void VectorEditorArea::V_DemarrerHistorique()
{
    // One caption per step, or an undo would pass two steps and the newest
    // could not be redone.
    m_state.Historique.clear();
    // Cleared to -1 before compterEtape counts operation 1. The snapshot is taken of whatever step
    // that call leaves current.
    m_state.EtapeCourante = -1;
    m_state.ListeAnnuler.clear();
    m_state.ListeRefaire.clear();
    compterEtape(m_state, 1, caption(1));
    m_undo->V_PhotoEtape(m_state.EtapeCourante);
    m_state.DessinModifie = false;
    if (m_page) {
        m_undo->remplirListesHistorique();
        // With one step only, there is nothing to undo or redo.
        m_page->btannu->setEnabled(false);
        m_page->btrefa->setEnabled(false);
    }
}

// Assumes both m_page and m_preparation are set; each caller checks them first.
void VectorEditorArea::appliquerPreparation()
{
    const AppContext& ctx = m_env.context();
    VectorEditorPage* p = m_page;
    p->tsxh_CoT->setBrushColour(m_preparation->trace);
    p->tsxh_CoF->setBrushColour(m_preparation->fond);
    p->tsxh_CoV->setBrushColour(m_preparation->vue);
    {
        // Blocks edEpvu so any text change during the up-down move does not reach
        // V_TRAC_EpaisDTracVal.
        const QSignalBlocker block(p->edEpvu);
        p->updV->setPosition(kEpaisseurDepart);
    }
    {
        // Blocked so that putting in the default text is not recorded as a step by
        // V_MemoriserTexte.
        const QSignalBlocker block(p->edTexte);
        p->edTexte->setPlainText(ctx.text(1181));
    }
    translation::setCaptionTag(p->ckarp, 1035, ctx.language.TextesLangue); // "Afficher l'image de fond"
    translation::setCaptionTag(p->ckacg, 750, ctx.language.TextesLangue);  // "Afficher la grille"
    translation::setHintTag(p->edEptr, 1034, ctx.language.TextesLangue);   // "épaisseur du trait"
    texts().prepare();
}

// The list is kept even when the page exists, so it is kept for the page's fill. With a page it is
// filled now as well, this time without m_rejeu.
void VectorEditorArea::setDrawingCategories(const QStringList& categories)
{
    m_categories = categories;
    if (!m_page)
        return;
    m_boards->remplirCategories(categories);
    m_boards->V_MeubDoss();
}

void VectorEditorArea::V_ANEX_Index()
{
    // Makes sure the page exists so cbVNDXn is not null. With no current item (index -1), nothing
    // is asked of the host.
    editorPage();
    // The word the index knows, whatever the language shows of it.
    const QVariant word = cbVNDXn->currentData();
    if (cbVNDXn->currentIndex() >= 0)
        host().ChercherMotVtg(word.isValid() ? word.toString() : cbVNDXn->currentText());
}

// Without a page there is no cursor, and 0 is returned.
int VectorEditorArea::curseur() const { return m_page ? CursorTable::toolMode(m_page->imDV) : 0; }

void VectorEditorArea::definirCurseur(int number)
{
    // With no cursor table given, an empty one receives the mode.
    static const CursorTable none;
    (cursorTable ? *cursorTable : none).setToolMode(editorPage()->imDV, number);
    // The status bar says what a click does next with the tool of that cursor.
    const int hint = m_tools ? m_tools->hintAt(number) : 0;
    const QString text = hint != 0 ? m_env.context().text(hint) : QString();
    // m_aideOutil keeps the last hint, so the host hears only changes. A hint number of 0 gives
    // empty text, which clears the hint.
    if (text != m_aideOutil) {
        m_aideOutil = text;
        host().showToolHint(text);
    }
}

SurvolCadre VectorEditorArea::V_CurseurSurvol(int x, int y)
{
    const SurvolCadre hover = ::V_CurseurSurvol(m_state, x, y);
    definirCurseur(hover.curseur);
    return hover;
}

bool VectorEditorArea::shiftHeld() const { return m_env.context().keys.shiftOrCapsLock(); }
bool VectorEditorArea::ctrlHeld() const { return m_env.context().keys.ctrl(); }
bool VectorEditorArea::altHeld() const { return m_env.context().keys.alt(); }

void VectorEditorArea::releaseHeldKeys() { m_env.context().keys.releaseAll(); }

bool VectorEditorArea::modeElementsDocument() const { return host().modeElementsDocument(); }

bool VectorEditorArea::aDesTraces(int count) const
{
    // False when there is no record. With count 0 and one record, true. With count 2 and one
    // trace, false.
    return !m_state.DessinVtg.empty() && m_state.DessinVtg.front().Traces.size() >= std::size_t(count);
}

void VectorEditorArea::signaler(int text)
{
    m_env.dialogs().showMessage(m_env.context().text(text), DialogKind::Information);
}

bool VectorEditorArea::refuseTracesOutOfSight()
{
    // The texts shown take the traces' place whether or not these are hidden.
    const bool texts = textesAffiches;
    // Texts shown take precedence over hidden traces for the message: its %1 becomes the menu item
    // that shows the traces again.
    if (!texts && !tracesHidden())
        return false;
    const AppContext& ctx = m_env.context();
    const QString item = ctx.text(texts ? editortexts::kShowHideTexts : menutexts::kShowHideTraces);
    m_env.dialogs().showMessage(
        ctx.text(texts ? editortexts::kTextsInPlace : editortexts::kTracesHidden).replace(QStringLiteral("%1"), item),
        DialogKind::Information);
    return true;
}

bool VectorEditorArea::refuseTracesOutOfCanvas()
{
    // Without a page or traces there is nothing to check, so the command may go on.
    if (!m_page || m_state.DessinVtg.empty() || m_state.DessinVtg.front().Traces.empty())
        return false;
    if (!tracesAllOutside(m_state.DessinVtg.front().Traces, m_page->imDV->rect()))
        return false;
    const AppContext& ctx = m_env.context();
    m_env.dialogs().showMessage(ctx.text(editortexts::kTracesOutOfCanvas)
                                    .replace(QStringLiteral("%1"), ctx.text(menutexts::kCentreTraces)),
                                DialogKind::Information);
    return true;
}

bool VectorEditorArea::refuseNoTraceDesignated()
{
    // A designated trace lets the command go on. Otherwise exactly one message is shown: the
    // out-of-sight one, or kSelectOneTrace.
    if (m_state.designatedTrace() >= 0)
        return false;
    // Traces out of sight cannot be clicked: first the way to show them.
    if (!refuseTracesOutOfSight())
        signaler(editortexts::kSelectOneTrace);
    return true;
}

bool VectorEditorArea::refuseWithoutOneTrace()
{
    // With at least one trace this is refuseNoTraceDesignated; with none, kNoTraceYet is shown and
    // the command is refused.
    if (aDesTraces())
        return refuseNoTraceDesignated();
    signaler(editortexts::kNoTraceYet);
    return true;
}
