// The transformation menu and the trace menu of the editor: symmetries, flips
// and quarter turns, the free and the numeric transformation with the panel
// p30_Vtgs13, the display of the traces, the selection commands and the
// centring of the drawing.
#include "VectorEditorArea.h"

#include "EditorToolbox.h"

#include "BackgroundPicture.h"
#include "EditorCanvas.h"
#include "EditorTools.h"
#include "SelectionInversion.h"
#include "SelectionOps.h"
#include "Symmetries.h"
#include "TextPanel.h"
#include "TransformPanel.h"
#include "VectorEditorPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/CommonTexts.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// History codes of the commands.
constexpr int kJointH = 10;
// History code recorded when a joined horizontal symmetry succeeds; each mirror or symmetry
// command records the code paired with it below.
constexpr int kJointV = 11;
constexpr int kFlipFirst = 12; // 12 to 15: flips and quarter turns
constexpr int kMirrorH = 39;
constexpr int kMirrorV = 40;
// Recorded by V_TR00_Appliquer for a numeric transformation, except while inserted traces are
// being placed, where step 0 is recorded instead.
constexpr int kTransformed = 49;
constexpr int kCentred = 51;

using commontexts::kInputError; // "Erreur de saisie."
// Text numbers for the captions of the numeric transformation action and the apply action, looked
// up through the context like the menu texts.
constexpr int kParamCaption = 1077;
constexpr int kApplyCaption = 796;

} // namespace

// The surface centre is the reference point for displaying the frame, for reading the panel's
// numbers and for centring the drawing.
PointS VectorEditorArea::centreSurface() const { return PointS{m_state.CentreVtgX, m_state.CentreVtgY}; }

TransformPanel& VectorEditorArea::panneauTransf()
{
    // The page is fetched only for what the call itself does; m_transf is dereferenced directly,
    // so it must be set by then.
    editorPage();
    return *m_transf;
}

void VectorEditorArea::creerPanneauTransf()
{
    // The sheet is parented to pgVTG and placed as its transformation page, so V_TR00_Appliquer
    // and verrouillerPourPanneau can switch pgVTG to kTransformPage.
    m_tsh_VTrsf = new QWidget(m_page->pgVTG);
    m_tsh_VTrsf->setObjectName(QStringLiteral("tsh_VTrsf"));
    auto* layout = new QVBoxLayout(m_tsh_VTrsf);
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel scrolls rather than make the page taller on a small screen.
    auto* scroll = new QScrollArea(m_tsh_VTrsf);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_transf = new TransformPanel(m_env.context(), scroll);
    // The panel stays disabled until verrouillerPourPanneau enables it; V_TR00_Appliquer returns
    // at once while it is disabled.
    m_transf->setEnabled(false);
    scroll->setWidget(m_transf);
    layout->addWidget(scroll);
    m_page->placeVtgPage(VectorEditorPage::kTransformPage, m_tsh_VTrsf);
    // V_Transff: Return in an edit applies, as the button does.
    connect(m_transf, &TransformPanel::appliquer, this, &VectorEditorArea::V_TR00_Appliquer);
    connect(m_transf->btOKv, &QPushButton::clicked, this, &VectorEditorArea::V_TR00_Appliquer);
    // The button's click has toggled it already; the command decides.
    connect(m_page->btmasq, &QToolButton::clicked, this, [this](bool down) {
        // Putting the button back to its state before the click lets V_TR01_AffMsqtrace read the
        // old state and flip it only when there are traces: unchecked, clicked, set back to
        // unchecked, then checked by the command.
        m_page->btmasq->setChecked(!down);
        V_TR01_AffMsqtrace();
    });
    // The eye button is connected directly: V_TR02_AffichTrac reads the state the click has just
    // given it.
    connect(m_page->btoeil, &QToolButton::clicked, this, &VectorEditorArea::V_TR02_AffichTrac);
    brancherCrochetsTransf();
}

void VectorEditorArea::brancherCrochetsTransf()
{
    // The hook lets code that only holds the state ask the area to redraw the panel's frame.
    m_state.crochetsTransf.V_AfficherCadreTransf = [this] { V_AfficherCadreTransf(); };
}

void VectorEditorArea::creerActionsTransf()
{
    // Describes one menu command: its action name, its text number, the member that runs it, and
    // whether it gets the "Autor" category instead of its menu's.
    struct Command {
        const char* action;
        int text;
        void (VectorEditorArea::*handler)();
        bool autor; // stays usable while a transformation is open
    };
    static const Command transformations[] = {
        {"unTF01_sh", menutexts::kJoinedSymmetryH, &VectorEditorArea::V_TF01_SymHjoint, false},
        {"unTF02_sv", menutexts::kJoinedSymmetryV, &VectorEditorArea::V_TF02_SymVjoint, false},
        {"unTF03_sh", menutexts::kSeparateSymmetryH, &VectorEditorArea::V_TF03_SymHNjoint, false},
        {"unTF04_sv", menutexts::kSeparateSymmetryV, &VectorEditorArea::V_TF04_SymVNjoint, false},
        {"unTF05_re", menutexts::kFlipH, &VectorEditorArea::V_TF05_RetournH, true},
        {"unTF06_re", menutexts::kFlipV, &VectorEditorArea::V_TF06_RetournV, true},
        {"unTF07_pd", menutexts::kTurnRight, &VectorEditorArea::V_TF07_PivotD, true},
        {"unTF08_pg", menutexts::kTurnLeft, &VectorEditorArea::V_TF08_PivotG, true},
        {"unTF09_tr", menutexts::kFreeTransformation, &VectorEditorArea::V_TF09_Transformer, true},
        {"unTF10_pa", kParamCaption, &VectorEditorArea::V_TF10_TransfParam, true},
    };
    static const Command traces[] = {
        {"unTR01_mq", menutexts::kShowHideTraces, &VectorEditorArea::V_TR01_AffMsqtrace, false},
        {"unTR02M_af", menutexts::kShowTraceDrawing, &VectorEditorArea::V_TR02M_affich, false},
        {"unTR03_Ts", menutexts::kSelectAllTraces, &VectorEditorArea::V_TR03_TtSelect, false},
        {"unTR04_Is", menutexts::kInvertSelection, &VectorEditorArea::V_TR04_InvSel, false},
        {"unTR05_re", menutexts::kReselect, &VectorEditorArea::V_TR05_Reselect, false},
        {"unTR06_ce", menutexts::kCentreTraces, &VectorEditorArea::V_TR06_Centrer, false},
        {"cnTRSF_Vok", kApplyCaption, &VectorEditorArea::V_TR00_Appliquer, true},
    };
    const AppContext& ctx = m_env.context();
    const auto make = [&](const Command& c, const QString& category) {
        // Each action gets its caption from the context, a name and tag from translation, and a
        // category property that the Autor flag overrides.
        auto* action = new QAction(ctx.text(c.text), this);
        translation::setNameAndTag(action, QLatin1String(c.action), c.text);
        action->setProperty("category", c.autor ? QStringLiteral("Autor") : category);
        const auto handler = c.handler;
        // The member pointer is copied out of the table entry and called through this, so every
        // entry shares one way of connecting.
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    for (const Command& c : transformations)
        actionsTransf.append(make(c, QStringLiteral("Transformations")));
    for (const Command& c : traces)
        actionsTraces.append(make(c, QStringLiteral("Traces")));
}

void VectorEditorArea::V_AfficherCadreTransf()
{
    // The panel shows the frame that cadreAffiche derives from the state's transformation frame
    // and the surface centre.
    panneauTransf().afficherCadre(cadreAffiche(m_state.CadreTransfVtg, centreSurface()));
}

// --- Symmetries, flips and quarter turns ---

void VectorEditorArea::V_TF01_SymHjoint()
{
    V_RelacherOutilsBA();
    // With no traces, or when the symmetry reports failure, no redraw mode is set and no step is
    // recorded.
    if (!aDesTraces() || !V_SymetrieJointiveH(m_state))
        return;
    m_state.ModeRedessin = 0;
    V_EnregEtape(kJointH, true);
}

void VectorEditorArea::V_TF02_SymVjoint()
{
    V_RelacherOutilsBA();
    if (!aDesTraces() || !V_SymetrieJointiveV(m_state))
        return;
    m_state.ModeRedessin = 0;
    V_EnregEtape(kJointV, true);
}

void VectorEditorArea::V_TF03_SymHNjoint()
{
    V_RelacherOutilsBA();
    if (!aDesTraces() || !V_SymetrieNonJointive(m_state, true))
        return;
    m_state.ModeRedessin = 0;
    V_EnregEtape(kMirrorH, true);
}

void VectorEditorArea::V_TF04_SymVNjoint()
{
    V_RelacherOutilsBA();
    if (!aDesTraces() || !V_SymetrieNonJointive(m_state, false))
        return;
    m_state.ModeRedessin = 0;
    V_EnregEtape(kMirrorV, true);
}

void VectorEditorArea::retournerPivoter(int kind)
{
    V_RelacherOutilsBA();
    // When V_RetournerPivoter returns false, the keys are not released, the traces not recomputed
    // and no step recorded.
    if (!V_RetournerPivoter(m_state, kind))
        return;
    relacherTouches();
    V_RecalculerTraces(m_state);
    // While a free transformation is open only the view is refreshed, so no separate step is
    // recorded for each flip or turn.
    if (m_state.TransfLibreActive) {
        // The frame turned with the traces; the double click that closes it
        // records the step.
        V_RafraichirVue();
        return;
    }
    m_state.ModeRedessin = 2;
    // A document's vector layer keeps no editor history.
    V_EnregEtape(kFlipFirst + kind - 1, !modeElementsDocument());
}

// Kinds 1 to 4 are the horizontal flip, the vertical flip, the right turn and the left turn, which
// maps them onto codes 12 to 15.
void VectorEditorArea::V_TF05_RetournH() { retournerPivoter(1); }
void VectorEditorArea::V_TF06_RetournV() { retournerPivoter(2); }
void VectorEditorArea::V_TF07_PivotD() { retournerPivoter(3); }
void VectorEditorArea::V_TF08_PivotG() { retournerPivoter(4); }

// --- Free and numeric transformation ---

bool VectorEditorArea::transformable() const
{
    // Something to frame: a selected trace or two selected points, and not a
    // single trace of one anchor (a frame of no size).
    if (!aDesTraces())
        return false;
    if (m_state.TracesSelect.isEmpty() && m_state.AncresSelect.size() < 2)
        return false;
    if (m_state.TracesSelect.size() == 1) {
        // The single selected entry is read as a trace index; designe is checked before that index
        // is used on Traces.
        const int t = m_state.TracesSelect.front().toInt();
        if (m_state.designe(t) && m_state.DessinVtg.front().Traces[std::size_t(t)].nombreAncres() <= 1)
            return false;
    }
    return true;
}

void VectorEditorArea::verrouillerPourPanneau()
{
    VectorEditorPage* p = editorPage();
    // Each hook is called only when it is set.
    if (hooks.BloquerInterface)
        hooks.BloquerInterface(false);
    m_transf->setEnabled(true);
    // The drawings widget is found by name and disabled only when present.
    if (auto* drawings = p->findChild<QWidget*>(QStringLiteral("p30_Vtgs3")))
        drawings->setEnabled(false);
    if (hooks.ActiverActionsAutor)
        hooks.ActiverActionsAutor(true);
    p->pgVTG->setCurrentIndex(VectorEditorPage::kTransformPage);
    m_tsh_VTrsf->setEnabled(true);
}

void VectorEditorArea::V_TF09_Transformer()
{
    V_RelacherOutilsBA();
    VectorEditorPage* p = editorPage();
    // Red marks the free transformation's frame; the numeric panel uses blue.
    m_state.CouleurCadreTransf = editorpaint::kRed;
    V_DemarrerTransfLibre();
    // When V_DemarrerTransfLibre does not open the frame, nothing else in the interface changes.
    if (!m_state.TransfLibreActive)
        return;
    // Opening the frame locked the interface, the panel's sheet with it: the
    // panel stays usable beside the frame.
    m_transf->setEnabled(true);
    m_tsh_VTrsf->setEnabled(true);
    p->p20_VtgsD->setEnabled(false);
    p->btdept->setChecked(true);
    V_AfficherCadreTransf();
    V_RafraichirVue();
}

void VectorEditorArea::V_TF10_TransfParam()
{
    if (!transformable())
        return;
    relacherTouches();
    V_PreparerTransf(m_state, true);
    // When preparation leaves no preview traces, the panel is neither flagged open nor locked.
    if (m_state.TracesApercu.empty())
        return;
    m_state.PointsTracesVersEcran();
    m_state.CouleurCadreTransf = editorpaint::kBlue;
    m_state.PanneauTransfOuvert = true;
    verrouillerPourPanneau();
    m_state.ModeRedessin = 2;
    V_RafraichirVue();
}

void VectorEditorArea::V_TR00_Appliquer()
{
    // Both Return in an edit and the apply button lead here, so the panel's enabled state is the
    // single gate.
    if (!m_transf || !m_transf->isEnabled())
        return;
    TransfParam param;
    QLineEdit* fautif = nullptr;
    // On unreadable input the faulty edit, when one is reported, gets focus with its text
    // selected, so the user can type over it at once.
    if (!m_transf->lireParametres(centreSurface(), param, &fautif)) {
        m_env.dialogs().showMessage(m_env.context().text(kInputError), DialogKind::Error);
        if (fautif) {
            fautif->setFocus();
            fautif->selectAll();
        }
        return;
    }
    // Nothing ticked, or nothing prepared to move: nothing to record.
    if (!param.demandee() || m_state.PointsTransf.empty())
        return;
    V_AppliquerTransfParam(param);
    // The free transformation flag is set after the parameters are applied, on both the insertion
    // branch and the recording branch.
    m_state.TransfLibreActive = true;
    V_SauverCopieTraces(m_state);
    if (m_state.InsertionEnCours) {
        // Inserted traces being placed: the frame follows them, red as in a
        // free transformation; the step is recorded when the frame closes.
        V_PreparerTransf(m_state, false);
        m_state.PointsTracesVersEcran();
        V_ReconstruireSelection(m_state);
        m_state.CouleurCadreTransf = editorpaint::kRed;
        m_state.ModeRedessin = 7;
        // Step 0 only redraws; the inserted traces' step is recorded when the frame closes.
        V_EnregEtape(0, false);
    } else {
        m_state.ModeRedessin = 8;
        // A document's vector layer keeps no editor history.
        V_EnregEtape(kTransformed, !modeElementsDocument());
    }
    // Focus moves off the panel's edit to the window's edTemp widget when one exists.
    if (auto* edTemp = editorPage()->window()->findChild<QWidget*>(QStringLiteral("edTemp")))
        edTemp->setFocus();
    // The panel is locked open again, so several transformations can be applied in a row.
    verrouillerPourPanneau();
}

// --- Display of the traces ---

void VectorEditorArea::V_TR01_AffMsqtrace()
{
    VectorEditorPage* p = editorPage();
    const bool hidden = p->btmasq->isChecked();
    V_RelacherOutils();
    // With no traces the button keeps the state it had before the click, so an empty drawing
    // cannot be switched.
    p->btmasq->setChecked(aDesTraces() ? !hidden : hidden);
    if (aDesTraces())
        V_EnregEtape(0, false);
}

void VectorEditorArea::V_TR02_AffichTrac()
{
    VectorEditorPage* p = editorPage();
    V_RelacherOutils();
    if (!aDesTraces()) {
        p->btoeil->setChecked(false);
        return;
    }
    QToolButton* bttext = p->p30_VtgsMEF->bttext;
    if (p->btoeil->isChecked()) {
        // The text button's state is saved so that closing the view restores it; the view shows
        // traces only.
        m_textesAvantVue = bttext->isChecked();
        bttext->setChecked(false);
        textesAffiches = false;
        p->p30_Vgts1->show();
        p->p20_VtgsD->setEnabled(false);
        V_DessinerTracesSeuls();
        return;
    }
    bttext->setChecked(m_textesAvantVue);
    textesAffiches = m_textesAvantVue;
    p->p30_Vgts1->hide();
    p->p20_VtgsD->setEnabled(true);
    m_state.ModeRedessin = 0;
    V_EnregEtape(0, false);
}

void VectorEditorArea::V_TR02M_affich()
{
    VectorEditorPage* p = editorPage();
    // The menu toggles the eye button itself because V_TR02_AffichTrac expects the button to be
    // toggled already, as a click does.
    p->btoeil->setChecked(!p->btoeil->isChecked());
    V_TR02_AffichTrac();
}

// --- Selection ---

void VectorEditorArea::V_TR03_TtSelect()
{
    VectorEditorPage* p = editorPage();
    V_SelectionnerTout(m_state);
    p->btdept->setChecked(true);
    // After everything is selected, the trace button and the trace selection tool are chosen to
    // match.
    m_tools->V_DE02_Selecttrace();
    m_state.ModeRedessin = 10;
    V_EnregEtape(0, false);
}

void VectorEditorArea::V_TR04_InvSel()
{
    if (!V_InverserSelection(m_state))
        return;
    // Redraw mode 10 goes with a trace selection and 7 with anchors, as in V_TR05_Reselect.
    m_state.ModeRedessin = m_state.AncresSelect.empty() ? 10 : 7;
    V_EnregEtape(0, false);
}

void VectorEditorArea::V_TR05_Reselect()
{
    // Without traces, or with neither a previous trace nor a previous anchor selection, nothing is
    // reselected.
    if (!aDesTraces() || (m_state.TracesSelectPrec.isEmpty() && m_state.AncresSelectPrec.empty()))
        return;
    VectorEditorPage* p = editorPage();
    V_Reselectionner(m_state);
    if (m_state.AncresSelect.empty()) {
        p->btdept->setChecked(true);
        m_tools->V_DE02_Selecttrace();
        m_state.ModeRedessin = 10;
    } else {
        p->btdepl->setChecked(true);
        m_tools->V_DE01_Selectpoint();
        m_state.ModeRedessin = 7;
    }
    V_EnregEtape(0, false);
}

// --- Centring ---

void VectorEditorArea::V_TR06_Centrer() { V_CentrerTraces(); }

void VectorEditorArea::V_CentrerTraces()
{
    if (!aDesTraces())
        return;
    // Centring selects everything only to frame the drawing, so every exit after the selection
    // clears both selections again.
    const auto viderSelection = [this] {
        V_ViderSelectionTraces(m_state);
        V_ViderSelectionPoints(m_state);
    };
    V_SelectionnerTout(m_state);
    const Tracet& traces = m_state.DessinVtg.front().Traces;
    // A lone one-anchor trace has no frame to centre.
    if (traces.size() == 1 && traces.front().nombreAncres() <= 1) {
        viderSelection();
        return;
    }
    // The traces are copied before the frame is prepared from them.
    V_CopierTraces();
    V_PreparerTransf(m_state, true);
    m_state.PointsTracesVersEcran();
    if (m_state.TracesApercu.empty()) {
        viderSelection();
        return;
    }
    // The centring is applied as a numeric transformation whose parameters come from the frame and
    // the surface centre.
    V_AppliquerTransfParam(parametresCentrage(m_state.CadreTransfVtg, centreSurface()));
    // Unlike V_TR00_Appliquer, centring leaves neither a free transformation nor an open panel
    // flagged.
    m_state.TransfLibreActive = false;
    m_state.PanneauTransfOuvert = false;
    VectorEditorPage* p = editorPage();
    const auto* fixe = p->findChild<QCheckBox*>(QStringLiteral("tsxw_fixe"));
    // The background is recentred only outside the no-zoom mode, when an image is loaded and the
    // tsxw_fixe box is found and ticked; ckarp's state is passed to the drawing.
    if (!m_state.ModeSansZoomVtg && !m_state.ImageFondVtg.isNull() && fixe && fixe->isChecked()) {
        m_state.centreBackground(m_state.ImageFondVtg.size());
        ::V_PlacerFond(m_state);
        ::V_DessinerFond(m_state, p->ckarp->isChecked());
    }
    viderSelection();
    m_state.ModeRedessin = 0;
    // Centring is always recorded under kCentred (51), even for a document's vector layer, unlike
    // the flips and the numeric transformation.
    V_EnregEtape(kCentred, true);
    if (plainView())
        V_DessinerTracesSeuls();
}
