/*
 * Runs the zoning page of the vector editor. It builds a panel laid over the drawing area that
 * holds the zone canvas, and a tool page in pgVTG with two exclusive colour-mode buttons and four
 * action buttons. Opening keeps the zoom aside and rebuilds the zone images from the first
 * drawing's traces at zoom 1. It then replays the clicks kept in that drawing's header string 3,
 * or a single starting click. Left presses on the canvas add clicks in the current colour mode,
 * and releases show the result. Every way out goes through fermer, which clears `zones` so that
 * ouvert() turns false and restores the zoom.
 */
#include "vector/page/VectorEditorZoning.h"

#include "vector/model/DrawingOperations.h"
#include "vector/model/EditorTexts.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/VectorEditorPage.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "language/CommonTexts.h"
#include "language/Translation.h"
#include "widgets/CursorTable.h"
#include "widgets/ShapeBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zoning;

// The controller is a QObject child of the area, so Qt deletes it with the area. Its widgets are
// parented to the editor page and its pgVTG tab widget.
ZoningController::ZoningController(VectorEditorArea& area, MainEnvironment& env)
    : QObject(&area), m_area(area), m_env(env)
{
    VectorEditorPage* page = m_area.editorPage();
    const AppContext& ctx = m_env.context();

    p30_VtgsZ = new QWidget(page);
    p30_VtgsZ->setObjectName(QStringLiteral("p30_VtgsZ"));
    p30_VtgsZ->setAutoFillBackground(true);
    // The panel stays hidden until V_ImageDuTrace5 has prepared zones to show in it.
    p30_VtgsZ->hide();
    imZon = new EditorCanvas(p30_VtgsZ);
    imZon->setObjectName(QStringLiteral("imZon"));

    tsVtgZonage = new QWidget(page->pgVTG);
    tsVtgZonage->setObjectName(QStringLiteral("tsVtgZonage"));
    auto* layout = new QVBoxLayout(tsVtgZonage);
    auto* tools = new QHBoxLayout;
    imZT = new QToolButton(tsVtgZonage);
    imZT->setObjectName(QStringLiteral("imZT"));
    translation::setCaptionTag(imZT, 776, ctx.language.TextesLangue); // "Transparence"
    imZO = new QToolButton(tsVtgZonage);
    imZO->setObjectName(QStringLiteral("imZO"));
    translation::setCaptionTag(imZO, 1029, ctx.language.TextesLangue); // "Opacité"
    // Both tool buttons share tsVtgZonage as parent, so auto-exclusivity lets only one of them
    // stay checked.
    for (QToolButton* b : {imZT, imZO}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        tools->addWidget(b);
    }
    layout->addLayout(tools);
    // Each call makes a button with a translated caption and appends it to the column, so the
    // buttons stack in the order of the calls below.
    auto button = [this, &layout, &ctx](const char* name, int text) {
        auto* b = new QPushButton(tsVtgZonage);
        b->setObjectName(QLatin1String(name));
        translation::setCaptionTag(b, text, ctx.language.TextesLangue);
        layout->addWidget(b);
        return b;
    };
    btInitZon = button("btInitZon", 1098); // "Initialiser"
    btConserver = button("btConserver", 1099); // "Conserver"
    btAnnuler = button("btAnnuler", commontexts::kCancel);
    btEnregistrer = button("btEnregistrer", 199); // "Enregistrer"
    layout->addStretch(1);
    page->placeVtgPage(kZoningPage, tsVtgZonage);

    connect(imZT, &QToolButton::clicked, this, &ZoningController::V_ZonageT);
    connect(imZO, &QToolButton::clicked, this, &ZoningController::V_ZonageO);
    // Modifiers are dropped here; V_ZonageMD then ignores every button but the left one.
    connect(imZon, &EditorCanvas::pressed, this,
            [this](QPoint at, Qt::MouseButton b, Qt::KeyboardModifiers) { V_ZonageMD(at, b); });
    connect(imZon, &EditorCanvas::released, this, [this](QPoint, Qt::MouseButton) { V_ZonageMU(); });
    connect(btInitZon, &QPushButton::clicked, this, &ZoningController::V_IE11_InitZon);
    connect(btConserver, &QPushButton::clicked, this, &ZoningController::V_ZonageCS);
    connect(btAnnuler, &QPushButton::clicked, this, &ZoningController::V_ZonageAN);
    connect(btEnregistrer, &QPushButton::clicked, this, &ZoningController::V_ZonageOK);
}

LesClics ZoningController::ClicsZonageDessin() const
{
    const VectorEditorState& s = m_area.state();
    // With no drawing there is no header to read, and the result is an empty click list.
    return s.DessinVtg.empty() ? LesClics{} : TexteVersElements(s.DessinVtg.front().Chaines[3]);
}

void ZoningController::setCursor(int number)
{
    // Without a cursor table the canvas keeps whatever cursor it has.
    if (cursorTable)
        cursorTable->setToolMode(imZon, number);
}

void ZoningController::V_IE10_Zonage()
{
    VectorEditorState& s = m_area.state();
    // No trace, no zone to define: said, not left in silence.
    if (s.DessinVtg.empty() || s.DessinVtg.front().Traces.empty()) {
        m_area.signaler(editortexts::kNoTraceYet);
        return;
    }
    // Free transform is switched off and both toolbars are disabled for as long as the page is
    // open; fermer enables them again.
    s.TransfLibreActive = false;
    VectorEditorPage* page = m_area.editorPage();
    page->toolBP->setEnabled(false);
    page->toolBA->setEnabled(false);
    V_ImageDuTrace5();
    // When no zones came out of the preparation, fermer still runs so that the zoom changed by
    // V_ImageDuTrace5 is put back.
    if (!ouvert()) {
        fermer();
        return;
    }
    page->pgVTG->setCurrentIndex(page->pgVTG->indexOf(tsVtgZonage));
    setCursor(kCurseurTransparence);
}

void ZoningController::V_ImageDuTrace5()
{
    VectorEditorState& s = m_area.state();
    VectorEditorPage* page = m_area.editorPage();
    // The wait cursor is restored at the end of this method, and no return comes in between.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The zoom is kept for fermer; the screen points are then recomputed at zoom 1, so the zone
    // image is built from the drawing's own scale.
    m_zoomGarde = s.ZoomVtg;
    s.ZoomVtg = 1.0f;
    s.PointsTracesVersEcran();
    s.ModeRedessin = 0;
    m_area.V_EnregEtape(0, false);

    const QRect area = page->imDV->geometry();
    // The panel is inset 50 px on every side, with at least 1 px kept. Example: an 800×600 area at
    // (10,20) gives (60,70) with a size of 700×500.
    p30_VtgsZ->setGeometry(area.x() + 50, area.y() + 50, std::max(1, area.width() - 100),
                           std::max(1, area.height() - 100));
    CadreTransf frame;
    CadreZonage cadre;
    // If cadreDessin fails, the frame stays default-built. Otherwise the width runs from corner 1
    // to corner 3 and the height from corner 1 to corner 6.
    if (cadreDessin(s, frame)) {
        const PointS c1 = frame.at(1).dessin, c3 = frame.at(3).dessin, c6 = frame.at(6).dessin;
        // Clicks are kept from the origin the saved drawing will have.
        cadre.centre = normalisationCentre(s);
        cadre.largeur = c3.x - c1.x;
        cadre.hauteur = c6.y - c1.y;
    }
    // disposer fits the frame into the panel's size and gives back the image rectangle and its
    // scale, both of which preparer uses.
    const Disposition d = disposer(p30_VtgsZ->size(), cadre);
    imZon->setGeometry(d.image);
    zones = preparer(s.DessinVtg.front().Traces, cadre, d.image.size(), d.echelle,
                     page->tsxh_CoV->brushColour());
    if (ouvert()) {
        const LesClics kept = ClicsZonageDessin();
        // Clicks kept with the drawing win; otherwise the zoning starts from the single initial
        // click of the new zones.
        ClicsZonage = kept.empty() ? LesClics{clicInitial(zones)} : kept;
        V_RejouerZonage();
        montrer();
        p30_VtgsZ->show();
        p30_VtgsZ->raise();
    }
    QApplication::restoreOverrideCursor();
}

void ZoningController::montrer() { imZon->setPicture(zones.remplissage); }

void ZoningController::V_RejouerZonage() { zoning::V_RejouerZonage(zones, ClicsZonage); }

void ZoningController::V_ZonageT()
{
    // The mode lives in the shared context flags, and V_ZonageMD reads it at the moment of each
    // click.
    m_env.context().flags.ModeCouleur = kModeTransparence;
    imZT->setChecked(true);
    setCursor(kCurseurTransparence);
}

void ZoningController::V_ZonageO()
{
    m_env.context().flags.ModeCouleur = kModeOpacite;
    imZO->setChecked(true);
    setCursor(kCurseurOpacite);
}

void ZoningController::V_ZonageMD(QPoint at, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !ouvert())
        return;
    // cliquer works on the zones and the click list in the current colour mode; the canvas picture
    // is refreshed only on release.
    cliquer(zones, ClicsZonage, at, m_env.context().flags.ModeCouleur);
}

void ZoningController::V_ZonageMU()
{
    if (ouvert())
        montrer();
}

void ZoningController::V_IE11_InitZon()
{
    if (!ouvert())
        return;
    // This resets to the starting click and restores the fill from a copy of the blank image, so
    // the blank image is left untouched. The mask is then recomputed from that fill.
    ClicsZonage = {clicInitial(zones)};
    zones.remplissage = zones.vierge.copy();
    calculerMasque(zones);
    montrer();
}

void ZoningController::garderClics()
{
    VectorEditorState& s = m_area.state();
    // The clicks are written as text into header string 3 of the first drawing, the same place
    // ClicsZonageDessin reads them from.
    if (!s.DessinVtg.empty())
        s.DessinVtg.front().Chaines[3] = ElementsVersTexte(ClicsZonage);
}

void ZoningController::fermer()
{
    // Clearing `zones` first makes ouvert() false, so any later canvas or button event does
    // nothing.
    zones = Zonage{};
    VectorEditorPage* page = m_area.editorPage();
    p30_VtgsZ->hide();
    page->toolBP->setEnabled(true);
    page->toolBA->setEnabled(true);
    page->pgVTG->setCurrentIndex(0);
    // The zoom kept aside when the page opened comes back.
    VectorEditorState& s = m_area.state();
    // The zoom is put back and reapplied only when it differs from the kept value.
    if (s.ZoomVtg != m_zoomGarde) {
        s.ZoomVtg = m_zoomGarde;
        s.ModeRedessin = 0;
        m_area.V_AppliquerZoom();
    }
}

void ZoningController::V_ZonageCS()
{
    // Conserver keeps the clicks with the drawing and then leaves by the same path as Annuler.
    garderClics();
    V_ZonageAN();
}

void ZoningController::V_ZonageAN()
{
    m_area.V_RelacherOutils();
    fermer();
}

void ZoningController::V_ZonageOK()
{
    // The clicks are stored and the page is closed, which brings back the zoom, before the file is
    // saved.
    m_area.state().TransfLibreActive = false;
    garderClics();
    fermer();
    m_area.files().V_FH06_enregT();
}

ZoningController& VectorEditorArea::zoning()
{
    // Making the page may make the controller (the page's hook asks for it).
    editorPage();
    // The controller is checked only after the page exists, because making the page may already
    // have created it; this prevents a second one.
    if (!m_zoning)
        m_zoning = new ZoningController(*this, m_env);
    return *m_zoning;
}
