/*
 * Drives the colouring module on the active document. OP02_Colorer checks the current layer and
 * asks the environment to open module 7, whose callback runs prepare to build the work bitmaps,
 * start the history and record the layer's facts. While the tool is open (module current and
 * state.ImageColoree non-negative), each mouse-down runs colourClick on the work bitmaps and
 * stores a history step, undo and redo rewind those bitmaps, and RecomposerAffichage pushes them
 * to the document. ValiderColorationEnCours and C_Valider write the work in through
 * commitColouring; C_Valider and abandonWork end the session by setting ImageColoree to -1.
 */
#include "ColouringTool.h"

#include "ColouringArea.h"
#include "ColouringClick.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/DocumentWindowInterface.h"
#include "common/MainEnvironment.h"
#include "widgets/WaitCursor.h"

#include <algorithm>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

namespace {

constexpr int kShieldNotColoured = 172;
constexpr int kLayerNotVisible = 166;
constexpr int kFileText = 292;
constexpr int kDamagedText = 293;
constexpr int kTitle = 930;
constexpr int kNothingToUndo = 255; // "Aucune étape de coloration à annuler : l'image est telle qu'à l'ouverture …"
constexpr int kNothingToRedo = 257; // "Aucune étape de coloration annulée à refaire."
constexpr int kMotifMissing = 288;  // "Le motif ne peut être posé : son image manque ou ne peut être lue. %1"

} // namespace

ColouringTool::ColouringTool(MainEnvironment& env, ColouringArea& area) : QObject(&area), m_env(env), m_area(area) {}

bool ColouringTool::isOpen() const
{
    // Both tests are needed: ImageColoree is -1 after validation or abandon even while module 7
    // stays current, and a non-negative index means nothing once another module is current.
    return m_env.context().flags.ModuleCourant == kModule && state.ImageColoree >= 0;
}

FillFolders ColouringTool::folders() const
{
    // Without a palette hook an empty palette name is passed on.
    return FillFolders::of(m_env.context().paths, currentPalette ? currentPalette() : QString());
}

int ColouringTool::cursorOfMode(int mode)
{
    // Any mode other than pipette, transparent and opaque gets the default cursor number.
    switch (mode) {
    case colourmodes::kPipette: return 32;
    case colourmodes::kTransparent: return 83;
    case colourmodes::kOpaque: return 84;
    default: return 82;
    }
}

void ColouringTool::setMode(int mode)
{
    // The mode goes both into the tool's state and into the shared context flags; the cursor
    // changes only while the tool is open on an active document, so prepare calls setMode again
    // once ImageColoree is set.
    state.ModeCouleur = mode;
    m_env.context().flags.ModeCouleur = mode;
    if (DocumentWindowInterface* doc = m_env.DocumentActif(); doc && isOpen())
        doc->setToolCursorNumber(cursorOfMode(mode));
}

void ColouringTool::report(const QString& text) { m_env.dialogs().showMessage(text, DialogKind::Warning); }

void ColouringTool::OP02_Colorer()
{
    // The history is pointed at the temporary colouring folder and emptied before any check, so
    // even a refused opening keeps no steps from an earlier session.
    history.setFolder(m_env.context().paths.tempcol);
    history.clear();
    DocumentWindowInterface* doc = m_env.documentForCommand();
    WorkLayerSource layer;
    if (!doc || !doc->currentLayerForWork(layer))
        return;
    const AppContext& ctx = m_env.context();
    // The shield's background layer (index 0) is refused with an information message, not a
    // warning.
    if (layer.shield && layer.index == 0) {
        m_env.dialogs().showMessage(ctx.text(kShieldNotColoured), DialogKind::Information);
        return;
    }
    if (!layer.visible) {
        report(ctx.text(kLayerNotVisible));
        return;
    }
    // Both the coloured file and the line file must exist; either one missing reports the layer as
    // damaged, by its name.
    if (!QFileInfo::exists(layer.colouredFile) || !QFileInfo::exists(layer.lineFile)) {
        report(ctx.text(kFileText) + layer.name + ctx.text(kDamagedText));
        return;
    }
    // The callback runs when the environment opens the module and hands back prepare's problem
    // text, empty unless prepare or the history set it.
    m_env.openModule(kModule, [this, doc] {
        QString problem;
        prepare(*doc, problem);
        return problem;
    });
}

bool ColouringTool::prepare(DocumentWindowInterface& doc, QString& problem)
{
    AppContext& ctx = m_env.context();
    // The document stops handling the mouse so clicks reach the tool; abandonWork and C_Valider
    // give it back.
    doc.setMouseAttached(false);
    m_env.setModuleTitle(ctx.text(kTitle));
    WorkLayerSource layer;
    // The layer is read again here; the work bitmaps are created only if it reads, and the name in
    // the message is empty when it did not.
    if (!doc.currentLayerForWork(layer) || !m_env.CreerBitmapsTravail()) {
        problem = ctx.text(kFileText) + layer.name + ctx.text(kDamagedText);
        return false;
    }
    // A history that cannot start releases the bitmaps just created, so a failed opening leaves
    // none behind.
    if (!history.start(ctx.ImageTravail, &problem)) {
        m_env.LibererBitmapsTravail();
        return false;
    }
    m_layer = ColouredLayerFacts{layer.index, layer.kindIn, layer.vector};
    // From here isOpen is true, which setMode and RecomposerAffichage below both need.
    state.ImageColoree = layer.index;
    setMode(state.ModeCouleur);
    m_area.host().fitView();
    ActiverEntreesImages();
    RecomposerAffichage();
    return true;
}

void ColouringTool::C_MouseDown(Qt::MouseButton button, QPointF documentPoint)
{
    DocumentWindowInterface* doc = m_env.DocumentActif();
    if (!doc || !isOpen())
        return;
    // The wait cursor is held for the whole click, history write included.
    const WaitCursor hourglass;
    if (state.ModeCouleur == colourmodes::kPipette) {
        // Truncated to whole pixels: a click at (12.9, 4.2) reads (12, 4); the pipette paints and
        // records nothing.
        const QPoint at(int(documentPoint.x()), int(documentPoint.y()));
        emit colourPicked(doc->displayColourAt(at));
        return;
    }
    WorkBitmaps& work = m_env.context().ImageTravail;
    const FillFolders fills = folders();
    // The maker holds fills by reference, so it is only valid during this call.
    const MotifMaker motif = [&fills](const QString& name, int w, int h, int light, int contrast, int index) {
        return PreparerMotifEmail(fills, name, w, h, light, contrast, index);
    };
    // True for the left button; without a plainColour hook the plain colour is white.
    const ColouringClickResult result = colourClick(state, work, m_layer, documentPoint, button == Qt::LeftButton,
                                                    plainColour ? plainColour() : CouleursCles::white, fills, motif);
    // A missing motif is reported but does not stop a click that still counted.
    if (result.motifMissing)
        report(m_env.context().text(kMotifMissing).replace(QStringLiteral("%1"), result.motifFile));
    // A click that changed nothing adds no history step.
    if (!result.counted)
        return;
    QString why;
    // When the step cannot be stored, its click record is not kept either.
    if (!history.addStep(work, result.withReference, &why)) {
        report(m_env.context().text(kFileText) + why);
        return;
    }
    // Click records are kept only for vector layers, since only their commit takes a click list.
    if (m_layer.vector)
        history.recordClick(result.record);
    m_env.AfficherMemoire();
}

void ColouringTool::C_MouseUp()
{
    if (isOpen())
        RecomposerAffichage();
}

void ColouringTool::C_ImagePrec()
{
    QString why;
    if (!isOpen())
        return;
    if (!history.canUndo()) {
        m_env.dialogs().showMessage(m_env.context().text(kNothingToUndo), DialogKind::Information);
        return;
    }
    // The display is recomposed even after a failed undo, so it shows whatever the work bitmaps
    // now hold.
    if (!history.undo(m_env.context().ImageTravail, &why))
        report(m_env.context().text(kFileText) + why + m_env.context().text(kDamagedText));
    RecomposerAffichage();
}

void ColouringTool::C_ImageSuiv()
{
    QString why;
    if (!isOpen())
        return;
    if (!history.canRedo()) {
        m_env.dialogs().showMessage(m_env.context().text(kNothingToRedo), DialogKind::Information);
        return;
    }
    if (!history.redo(m_env.context().ImageTravail, &why))
        report(m_env.context().text(kFileText) + why + m_env.context().text(kDamagedText));
    RecomposerAffichage();
}

void ColouringTool::RecomposerAffichage()
{
    // Work dropped or committed shows no more: the document shows itself.
    if (!isOpen())
        return;
    // The work is shown only on the active document.
    if (DocumentWindowInterface* doc = m_env.DocumentActif())
        doc->showModuleWork(kModule, m_env.context().ImageTravail);
}

void ColouringTool::ActiverEntreesImages()
{
    // With the layer rows enabled the user can pick another layer, which leads to
    // ValiderColorationEnCours.
    m_env.enableLayerRows(true);
    m_area.host().refreshLayerRows();
}

void ColouringTool::ValiderColorationEnCours()
{
    DocumentWindowInterface* doc = m_env.DocumentActif();
    WorkLayerSource next;
    // A background (index 0) or unreadable new layer commits nothing and keeps the work on the old
    // layer.
    if (!doc || !isOpen() || !doc->currentLayerForWork(next) || next.index <= 0)
        return;
    AppContext& ctx = m_env.context();
    // Only the clicks before EtapeCouleur are committed, with EtapeCouleur clamped to 0..size:
    // with 5 clicks and EtapeCouleur 3 the first three go, and -1 gives none.
    const LesClics clicks(history.ClicsCouleur.begin(),
                          history.ClicsCouleur.begin()
                              + std::min<std::ptrdiff_t>(std::max(history.EtapeCouleur, 0),
                                                         std::ptrdiff_t(history.ClicsCouleur.size())));
    QString why;
    // A non-vector layer commits an empty click list; nullptr stands where C_Valider passes
    // pruneColouringClicks.
    if (!doc->commitColouring(state.ImageColoree, ctx.ImageTravail, m_layer.vector ? clicks : LesClics{}, nullptr,
                              &why)) {
        report(why);
        return;
    }
    // After the commit, the history and bitmaps are rebuilt for the new layer.
    history.clear();
    m_env.LibererBitmapsTravail();
    // When the rebuild fails the tool closes through C_Valider, whose commit runs only on
    // non-empty work bitmaps; why may be empty when only the bitmaps failed, hence the test.
    if (!m_env.CreerBitmapsTravail() || !history.start(ctx.ImageTravail, &why)) {
        if (!why.isEmpty())
            report(why);
        C_Valider();
        return;
    }
    // The new layer's facts replace the old so later clicks and commits go to it.
    m_layer = ColouredLayerFacts{next.index, next.kindIn, next.vector};
    state.ImageColoree = next.index;
    RecomposerAffichage();
}

void ColouringTool::abandonWork()
{
    if (!isOpen())
        return;
    DocumentWindowInterface* doc = m_env.DocumentActif();
    // Nothing is written into the document; the tool shows empty work so the document shows itself
    // again.
    emit pipetteReleased();
    history.clear();
    state.ImageColoree = -1;
    if (doc) {
        doc->showModuleWork(kModule, WorkBitmaps{});
        doc->setMouseAttached(true);
    }
    m_area.host().refreshLayerRows();
}

void ColouringTool::C_Valider()
{
    DocumentWindowInterface* doc = m_env.DocumentActif();
    AppContext& ctx = m_env.context();
    // Without an open tool or with empty work, only the closing steps below run.
    if (doc && isOpen() && !ctx.ImageTravail.isEmpty()) {
        const LesClics clicks(history.ClicsCouleur.begin(),
                              history.ClicsCouleur.begin()
                                  + std::min<std::ptrdiff_t>(std::max(history.EtapeCouleur, 0),
                                                             std::ptrdiff_t(history.ClicsCouleur.size())));
        QString why;
        const WaitCursor hourglass;
        // A failed commit returns before any closing step: the tool stays open with its history.
        if (!doc->commitColouring(state.ImageColoree, ctx.ImageTravail, m_layer.vector ? clicks : LesClics{},
                                  pruneColouringClicks, &why)) {
            report(ctx.text(kFileText) + why);
            return;
        }
        // A vector layer shows what its element list replays.
        if (m_layer.vector && !m_area.host().rerenderVectorLayer(state.ImageColoree, &why) && !why.isEmpty())
            report(ctx.text(kFileText) + why);
    }
    // Closing order: bitmaps released, pipette put down, history cleared, ImageColoree -1 so
    // isOpen turns false, empty work shown, modules switched back, mouse returned to the document.
    m_env.LibererBitmapsTravail();
    emit pipetteReleased();
    history.clear();
    state.ImageColoree = -1;
    if (doc)
        doc->showModuleWork(kModule, WorkBitmaps{});
    m_env.BasculerModules(true, 0);
    if (doc)
        doc->setMouseAttached(true);
    m_area.host().refreshLayerRows();
    m_env.AfficherMemoire();
}
