// The transformation menu and the trace menu of the editor: symmetries, flips
// and quarter turns, the free and the numeric transformation with the panel
// p30_Vtgs13, the display of the traces, the selection commands and the
// centring of the drawing.
#include "vector/page/EditorTransforms.h"
#include "vector/model/EditorTexts.h"

#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorUndo.h"
#include "vector/page/EditorHost.h"

#include "vector/page/EditorToolbox.h"

#include "vector/model/BackgroundPicture.h"
#include "vector/page/EditorCanvas.h"
#include "vector/tools/EditorTools.h"
#include "vector/edits/SelectionInversion.h"
#include "vector/edits/SelectionOps.h"
#include "vector/edits/Symmetries.h"
#include "vector/text/TextPanel.h"
#include "vector/page/TransformPanel.h"
#include "vector/page/VectorEditorPage.h"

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

#include <cmath>

namespace {

// History codes of the commands.
constexpr int kJointH = 10;
constexpr int kJointV = 11;
constexpr int kFlipFirst = 12; // 12 to 15: flips and quarter turns
constexpr int kMirrorH = 39;
constexpr int kMirrorV = 40;
constexpr int kTransformed = 49;
constexpr int kCentred = 51;

using commontexts::kInputError; // "Erreur de saisie."
constexpr int kParamCaption = 1077;
constexpr int kApplyCaption = 796;

} // namespace

EditorTransforms::EditorTransforms(VectorEditorArea& area) : QObject(&area), m_area(area)
{
    // The commands are in the menus from the start; the panel comes with the page.
    creerActionsTransf();
}

void EditorTransforms::disablePanel()
{
    if (m_transf)
        m_transf->setEnabled(false);
    // Greyed, the panel offers nothing: the side column shows the drawings'
    // folders again.
    VectorEditorPage* p = m_area.m_page;
    if (p && p->pgVTG->currentIndex() == VectorEditorPage::kTransformPage)
        p->pgVTG->setCurrentIndex(VectorEditorPage::kFoldersPage);
}

PointS EditorTransforms::centreSurface() const { return PointS{m_area.m_state.CentreVtgX, m_area.m_state.CentreVtgY}; }

TransformPanel& EditorTransforms::panneauTransf()
{
    m_area.editorPage();
    return *m_transf;
}

void EditorTransforms::creerPanneauTransf()
{
    m_tsh_VTrsf = new QWidget(m_area.m_page->pgVTG);
    m_tsh_VTrsf->setObjectName(QStringLiteral("tsh_VTrsf"));
    auto* layout = new QVBoxLayout(m_tsh_VTrsf);
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel scrolls rather than make the page taller on a small screen.
    auto* scroll = new QScrollArea(m_tsh_VTrsf);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_transf = new TransformPanel(m_area.m_env.context(), scroll);
    m_transf->setEnabled(false);
    scroll->setWidget(m_transf);
    layout->addWidget(scroll);
    m_area.m_page->placeVtgPage(VectorEditorPage::kTransformPage, m_tsh_VTrsf);
    // V_Transff: Return in an edit applies, as the button does.
    connect(m_transf, &TransformPanel::appliquer, this, &EditorTransforms::V_TR00_Appliquer);
    connect(m_transf->btOKv, &QPushButton::clicked, this, &EditorTransforms::V_TR00_Appliquer);
    // The button's click has toggled it already; the command decides.
    // On a drawing without traces, the two view buttons say so.
    connect(m_area.m_page->btmasq, &QToolButton::clicked, this, [this](bool down) {
        m_area.m_page->btmasq->setChecked(!down);
        V_TR01_AffMsqtrace();
        if (!m_area.aDesTraces())
            m_area.signaler(editortexts::kNoTraceYet);
    });
    connect(m_area.m_page->btoeil, &QToolButton::clicked, this, [this] {
        V_TR02_AffichTrac();
        if (!m_area.aDesTraces())
            m_area.signaler(editortexts::kNoTraceYet);
    });
    brancherCrochetsTransf();
}

void EditorTransforms::brancherCrochetsTransf()
{
    m_area.m_state.crochetsTransf.V_AfficherCadreTransf = [this] { V_AfficherCadreTransf(); };
}

void EditorTransforms::creerActionsTransf()
{
    struct Command {
        const char* action;
        int text;
        void (EditorTransforms::*handler)();
        bool autor; // stays usable while a transformation is open
        Wants wants = Wants::Nothing;
    };
    static const Command transformations[] = {
        {"unTF01_sh", menutexts::kJoinedSymmetryH, &EditorTransforms::V_TF01_SymHjoint, false, Wants::OneTrace},
        {"unTF02_sv", menutexts::kJoinedSymmetryV, &EditorTransforms::V_TF02_SymVjoint, false, Wants::OneTrace},
        {"unTF03_sh", menutexts::kSeparateSymmetryH, &EditorTransforms::V_TF03_SymHNjoint, false, Wants::Traces},
        {"unTF04_sv", menutexts::kSeparateSymmetryV, &EditorTransforms::V_TF04_SymVNjoint, false, Wants::Traces},
        {"unTF05_re", menutexts::kFlipH, &EditorTransforms::V_TF05_RetournH, true, Wants::Traces},
        {"unTF06_re", menutexts::kFlipV, &EditorTransforms::V_TF06_RetournV, true, Wants::Traces},
        {"unTF07_pd", menutexts::kTurnRight, &EditorTransforms::V_TF07_PivotD, true, Wants::Traces},
        {"unTF08_pg", menutexts::kTurnLeft, &EditorTransforms::V_TF08_PivotG, true, Wants::Traces},
        {"unTF09_tr", menutexts::kFreeTransformation, &EditorTransforms::V_TF09_Transformer, true, Wants::Frame},
        {"unTF10_pa", kParamCaption, &EditorTransforms::V_TF10_TransfParam, true, Wants::Frame},
    };
    static const Command traces[] = {
        {"unTR01_mq", menutexts::kShowHideTraces, &EditorTransforms::V_TR01_AffMsqtrace, false},
        {"unTR02M_af", menutexts::kShowTraceDrawing, &EditorTransforms::V_TR02M_affich, false},
        {"unTR03_Ts", menutexts::kSelectAllTraces, &EditorTransforms::V_TR03_TtSelect, false},
        {"unTR04_Is", menutexts::kInvertSelection, &EditorTransforms::V_TR04_InvSel, false},
        {"unTR05_re", menutexts::kReselect, &EditorTransforms::V_TR05_Reselect, false},
        {"unTR06_ce", menutexts::kCentreTraces, &EditorTransforms::V_TR06_Centrer, false},
        {"cnTRSF_Vok", kApplyCaption, &EditorTransforms::V_TR00_Appliquer, true},
    };
    const AppContext& ctx = m_area.m_env.context();
    const auto make = [&](const Command& c, const QString& category) {
        auto* action = new QAction(ctx.text(c.text), this);
        translation::setNameAndTag(action, QLatin1String(c.action), c.text);
        action->setProperty("category", c.autor ? QStringLiteral("Autor") : category);
        const auto handler = c.handler;
        const Wants wants = c.wants;
        // Every one acts on the drawing's traces but the apply of an open
        // transformation: on a drawing with none, the user is told so.
        const bool needsTraces = c.handler != &EditorTransforms::V_TR00_Appliquer;
        // Those that change the traces or their selection want them in sight;
        // the two that show them do not.
        const bool needsSight = needsTraces && c.handler != &EditorTransforms::V_TR01_AffMsqtrace
                                && c.handler != &EditorTransforms::V_TR02M_affich;
        connect(action, &QAction::triggered, this, [this, handler, needsTraces, needsSight, wants] {
            if (needsTraces && !m_area.aDesTraces()) {
                m_area.signaler(editortexts::kNoTraceYet);
                return;
            }
            if (needsSight && m_area.refuseTracesOutOfSight())
                return;
            // Without what the command acts on selected, the user is told
            // what to select.
            if (wants == Wants::OneTrace && m_area.refuseNoTraceDesignated())
                return;
            if (const int missing = selectionMissing(wants)) {
                m_area.signaler(missing);
                return;
            }
            (this->*handler)();
        });
        return action;
    };
    for (const Command& c : transformations)
        actionsTransf.append(make(c, QStringLiteral("Transformations")));
    for (const Command& c : traces)
        actionsTraces.append(make(c, QStringLiteral("Traces")));
}

void EditorTransforms::V_AfficherCadreTransf()
{
    panneauTransf().afficherCadre(cadreAffiche(m_area.m_state.CadreTransfVtg, centreSurface()));
}

// --- Symmetries, flips and quarter turns ---

void EditorTransforms::V_TF01_SymHjoint()
{
    m_area.V_RelacherOutilsBA();
    if (!m_area.aDesTraces() || !V_SymetrieJointiveH(m_area.m_state))
        return;
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(kJointH, true);
}

void EditorTransforms::V_TF02_SymVjoint()
{
    m_area.V_RelacherOutilsBA();
    if (!m_area.aDesTraces() || !V_SymetrieJointiveV(m_area.m_state))
        return;
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(kJointV, true);
}

void EditorTransforms::V_TF03_SymHNjoint()
{
    m_area.V_RelacherOutilsBA();
    if (!m_area.aDesTraces() || !V_SymetrieNonJointive(m_area.m_state, true))
        return;
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(kMirrorH, true);
}

void EditorTransforms::V_TF04_SymVNjoint()
{
    m_area.V_RelacherOutilsBA();
    if (!m_area.aDesTraces() || !V_SymetrieNonJointive(m_area.m_state, false))
        return;
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(kMirrorV, true);
}

void EditorTransforms::retournerPivoter(int kind)
{
    m_area.V_RelacherOutilsBA();
    if (!V_RetournerPivoter(m_area.m_state, kind))
        return;
    m_area.releaseHeldKeys();
    V_RecalculerTraces(m_area.m_state);
    if (m_area.m_state.TransfLibreActive) {
        // The frame turned with the traces; the double click that closes it
        // records the step.
        m_area.V_RafraichirVue();
        return;
    }
    m_area.m_state.ModeRedessin = 2;
    // A document's vector layer keeps no editor history.
    m_area.V_EnregEtape(kFlipFirst + kind - 1, !m_area.modeElementsDocument());
}

void EditorTransforms::V_TF05_RetournH() { retournerPivoter(1); }
void EditorTransforms::V_TF06_RetournV() { retournerPivoter(2); }
void EditorTransforms::V_TF07_PivotD() { retournerPivoter(3); }
void EditorTransforms::V_TF08_PivotG() { retournerPivoter(4); }

// --- Free and numeric transformation ---

bool EditorTransforms::transformable() const
{
    // Something to frame: a selected trace or two selected points, and not a
    // single trace of one anchor (a frame of no size).
    if (!m_area.aDesTraces())
        return false;
    if (m_area.m_state.TracesSelect.isEmpty() && m_area.m_state.AncresSelect.size() < 2)
        return false;
    if (m_area.m_state.TracesSelect.size() == 1) {
        const int t = m_area.m_state.TracesSelect.front().toInt();
        if (m_area.m_state.designe(t) && m_area.m_state.DessinVtg.front().Traces[std::size_t(t)].nombreAncres() <= 1)
            return false;
    }
    return true;
}

int EditorTransforms::selectionMissing(Wants wants) const
{
    const VectorEditorState& s = m_area.m_state;
    switch (wants) {
    case Wants::Traces:
        for (const QString& item : s.TracesSelect) {
            bool ok = false;
            if (const int t = item.toInt(&ok); ok && s.designe(t))
                return 0;
        }
        return editortexts::kSelectTraces;
    case Wants::Frame:
        if (transformable())
            return 0;
        return s.TracesSelect.isEmpty() && s.AncresSelect.empty() ? editortexts::kSelectFirst
                                                                  : editortexts::kSelectTwoPoints;
    case Wants::Nothing:
    case Wants::OneTrace:
        break;
    }
    return 0;
}

void EditorTransforms::verrouillerPourPanneau()
{
    VectorEditorPage* p = m_area.editorPage();
    m_area.host().BloquerInterface(false);
    m_transf->setEnabled(true);
    if (p->p30_Vtgs3)
        p->p30_Vtgs3->setEnabled(false);
    m_area.host().ActiverActionsAutor(true);
    p->pgVTG->setCurrentIndex(VectorEditorPage::kTransformPage);
    m_tsh_VTrsf->setEnabled(true);
}

void EditorTransforms::V_TF09_Transformer()
{
    m_area.V_RelacherOutilsBA();
    VectorEditorPage* p = m_area.editorPage();
    m_area.m_state.CouleurCadreTransf = editorpaint::kRed;
    V_DemarrerTransfLibre();
    if (!m_area.m_state.TransfLibreActive)
        return;
    // Opening the frame locked the interface, the panel's sheet with it: the
    // panel stays usable beside the frame.
    m_transf->setEnabled(true);
    m_tsh_VTrsf->setEnabled(true);
    p->p20_VtgsD->setEnabled(false);
    p->btdept->setChecked(true);
    V_AfficherCadreTransf();
    m_area.V_RafraichirVue();
}

void EditorTransforms::V_TF10_TransfParam()
{
    if (!transformable())
        return;
    m_area.releaseHeldKeys();
    V_PreparerTransf(m_area.m_state, true);
    if (m_area.m_state.TracesApercu.empty())
        return;
    m_area.m_state.PointsTracesVersEcran();
    m_area.m_state.CouleurCadreTransf = editorpaint::kBlue;
    m_area.m_state.PanneauTransfOuvert = true;
    verrouillerPourPanneau();
    m_area.m_state.ModeRedessin = 2;
    m_area.V_RafraichirVue();
}

void EditorTransforms::V_TR00_Appliquer()
{
    if (!m_transf || !m_transf->isEnabled())
        return;
    TransfParam param;
    QLineEdit* fautif = nullptr;
    if (!m_transf->lireParametres(centreSurface(), param, &fautif)) {
        m_area.m_env.dialogs().showMessage(m_area.m_env.context().text(kInputError), DialogKind::Error);
        if (fautif) {
            fautif->setFocus();
            fautif->selectAll();
        }
        return;
    }
    // Nothing ticked, or nothing prepared to move: nothing to record, and
    // the user is told what is missing.
    if (!param.demandee()) {
        m_area.signaler(editortexts::kTickATransformation);
        return;
    }
    if (m_area.m_state.PointsTransf.empty()) {
        m_area.signaler(editortexts::kSelectFirst);
        return;
    }
    V_AppliquerTransfParam(param);
    m_area.m_state.TransfLibreActive = true;
    V_SauverCopieTraces(m_area.m_state);
    if (m_area.m_state.InsertionEnCours) {
        // Inserted traces being placed: the frame follows them, red as in a
        // free transformation; the step is recorded when the frame closes.
        V_PreparerTransf(m_area.m_state, false);
        m_area.m_state.PointsTracesVersEcran();
        V_ReconstruireSelection(m_area.m_state);
        m_area.m_state.CouleurCadreTransf = editorpaint::kRed;
        m_area.m_state.ModeRedessin = 7;
        m_area.V_EnregEtape(0, false);
    } else {
        m_area.m_state.ModeRedessin = 8;
        // A document's vector layer keeps no editor history.
        m_area.V_EnregEtape(kTransformed, !m_area.modeElementsDocument());
    }
    m_area.editorPage()->edTemp->setFocus();
    verrouillerPourPanneau();
}

// --- Display of the traces ---

void EditorTransforms::V_TR01_AffMsqtrace()
{
    VectorEditorPage* p = m_area.editorPage();
    const bool hidden = p->btmasq->isChecked();
    m_area.V_RelacherOutils();
    p->btmasq->setChecked(m_area.aDesTraces() ? !hidden : hidden);
    if (m_area.aDesTraces())
        m_area.V_EnregEtape(0, false);
}

void EditorTransforms::V_TR02_AffichTrac()
{
    VectorEditorPage* p = m_area.editorPage();
    m_area.V_RelacherOutils();
    if (!m_area.aDesTraces()) {
        p->btoeil->setChecked(false);
        return;
    }
    QToolButton* bttext = p->p30_VtgsMEF->bttext;
    if (p->btoeil->isChecked()) {
        m_textesAvantVue = bttext->isChecked();
        bttext->setChecked(false);
        m_area.textesAffiches = false;
        p->p30_Vgts1->show();
        p->p20_VtgsD->setEnabled(false);
        m_area.V_DessinerTracesSeuls();
        return;
    }
    bttext->setChecked(m_textesAvantVue);
    m_area.textesAffiches = m_textesAvantVue;
    p->p30_Vgts1->hide();
    p->p20_VtgsD->setEnabled(true);
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(0, false);
}

void EditorTransforms::V_TR02M_affich()
{
    VectorEditorPage* p = m_area.editorPage();
    p->btoeil->setChecked(!p->btoeil->isChecked());
    V_TR02_AffichTrac();
}

// --- Selection ---

void EditorTransforms::V_TR03_TtSelect()
{
    VectorEditorPage* p = m_area.editorPage();
    V_SelectionnerTout(m_area.m_state);
    p->btdept->setChecked(true);
    m_area.m_tools->V_DE02_Selecttrace();
    m_area.m_state.ModeRedessin = 10;
    m_area.V_EnregEtape(0, false);
}

void EditorTransforms::V_TR04_InvSel()
{
    if (m_area.refuseTracesOutOfCanvas())
        return;
    if (!V_InverserSelection(m_area.m_state))
        return;
    m_area.m_state.ModeRedessin = m_area.m_state.AncresSelect.empty() ? 10 : 7;
    m_area.V_EnregEtape(0, false);
}

void EditorTransforms::V_TR05_Reselect()
{
    if (!m_area.aDesTraces())
        return;
    // An earlier selection of traces since deleted is none.
    m_area.m_state.oublierIndexPerimes();
    if (m_area.m_state.TracesSelectPrec.isEmpty() && m_area.m_state.AncresSelectPrec.empty()) {
        m_area.signaler(editortexts::kNoEarlierSelection);
        return;
    }
    if (m_area.refuseTracesOutOfCanvas())
        return;
    VectorEditorPage* p = m_area.editorPage();
    V_Reselectionner(m_area.m_state);
    if (m_area.m_state.AncresSelect.empty()) {
        p->btdept->setChecked(true);
        m_area.m_tools->V_DE02_Selecttrace();
        m_area.m_state.ModeRedessin = 10;
    } else {
        p->btdepl->setChecked(true);
        m_area.m_tools->V_DE01_Selectpoint();
        m_area.m_state.ModeRedessin = 7;
    }
    m_area.V_EnregEtape(0, false);
}

// --- Centring ---

void EditorTransforms::V_TR06_Centrer() { V_CentrerTraces(); }

void EditorTransforms::V_CentrerTraces()
{
    if (!m_area.aDesTraces())
        return;
    const auto viderSelection = [this] {
        V_ViderSelectionTraces(m_area.m_state);
        V_ViderSelectionPoints(m_area.m_state);
    };
    const Tracet& traces = m_area.m_state.DessinVtg.front().Traces;
    // A lone one-anchor trace has no frame to centre: the user is told so,
    // the selection left as it was.
    if (traces.size() == 1 && traces.front().nombreAncres() <= 1) {
        m_area.signaler(editortexts::kLonePointNotCentred);
        return;
    }
    const QPointF backgroundBefore(m_area.m_state.FondVtgX, m_area.m_state.FondVtgY);
    V_SelectionnerTout(m_area.m_state);
    m_area.undo().V_CopierTraces();
    V_PreparerTransf(m_area.m_state, true);
    m_area.m_state.PointsTracesVersEcran();
    if (m_area.m_state.TracesApercu.empty()) {
        viderSelection();
        return;
    }
    // Traces centred already are left as they are. The points take whole
    // units: when the centred place falls between two, the frame lands half a
    // unit from it, and centring again would move the traces one unit to and
    // fro. Within half a unit, the traces are centred.
    const TransfParam centring = parametresCentrage(m_area.m_state.CadreTransfVtg, centreSurface());
    const PointS corner = m_area.m_state.CadreTransfVtg.at(1).dessin;
    const bool centred = std::abs(corner.x - centring.X) <= 0.5f && std::abs(corner.y - centring.Y) <= 0.5f;
    if (!centred)
        V_AppliquerTransfParam(centring);
    m_area.m_state.TransfLibreActive = false;
    m_area.m_state.PanneauTransfOuvert = false;
    VectorEditorPage* p = m_area.editorPage();
    const QCheckBox* fixe = p->tsxw_fixe;
    if (!m_area.m_state.ModeSansZoomVtg && !m_area.m_state.ImageFondVtg.isNull() && fixe && fixe->isChecked()) {
        m_area.m_state.centreBackground(m_area.m_state.ImageFondVtg.size());
        ::V_PlacerFond(m_area.m_state);
        ::V_DessinerFond(m_area.m_state, p->ckarp->isChecked());
    }
    viderSelection();
    if (centred && QPointF(m_area.m_state.FondVtgX, m_area.m_state.FondVtgY) == backgroundBefore) {
        m_area.V_RafraichirVue();
        m_area.signaler(editortexts::kAlreadyCentred);
        return;
    }
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(kCentred, true);
    if (m_area.plainView())
        m_area.V_DessinerTracesSeuls();
}
