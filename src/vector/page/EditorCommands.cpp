// The editor's edit, move, grid and export commands.
#include "vector/page/EditorCommands.h"
#include "language/CommonTexts.h"
#include "vector/model/EditorTexts.h"

#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorHost.h"

#include "vector/page/EditorBoards.h"

#include "vector/page/EditorFiles.h"

#include "vector/model/DrawingFiles.h"
#include "vector/model/DrawingOperations.h"
#include "vector/page/EditorCanvas.h"
#include "vector/edits/EditorClipboard.h"
#include "vector/page/EditorToolbox.h"
#include "vector/tools/EditorTools.h"
#include "vector/edits/SelectionOps.h"
#include "vector/text/TextLayout.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/page/VectorEditorText.h"
#include "vector/model/VtgText.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/MenuTexts.h"
#include "pictures/PictureWriters.h"
#include "text/Names.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr FileOperation kSaveDrawingImage = FileOperation::SaveDrawingPicture;
constexpr FileOperation kPrintDrawingImage = FileOperation::PrintDrawing;
constexpr int kNoBackground = 176;    // "Le dessin n'a pas d'image de fond à déplacer."
constexpr int kBackgroundHidden = 239; // "L'image de fond est masquée : affichez-la d'abord avec « %1 »."
constexpr int kNoTrace = 1264;        // "Le fichier ne comporte aucun tracé. Traitement impossible."
constexpr int kNoExtent = 289;        // "Les tracés se réduisent à des points isolés : ils ne couvrent aucune surface …"
constexpr int kNoText = 1263;         // "Aucun tracé ne soutient de texte. Traitement impossible."
constexpr int kPasteStep = 4;

// The hourglass while a command works.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
};

} // namespace

EditorCommands::EditorCommands(VectorEditorArea& area) : QObject(&area), m_area(area) {}

void EditorCommands::bindCommands()
{
    VectorEditorPage* p = m_area.m_page;
    connect(p->budbfl, &QToolButton::clicked, this, &EditorCommands::V_ED06_Deplacer);
    connect(p->btdepi, &QToolButton::clicked, this, &EditorCommands::V_ED07_DepImage);
}

void EditorCommands::engagerCommande(const Engagement& e) { m_area.V_EnregEtape(e.operation, e.enregistrer); }

void EditorCommands::V_ED03_Couper()
{
    m_area.V_RelacherOutilsBA();
    engagerCommande(m_area.m_pressePapiers ? m_area.m_pressePapiers->copier(false) : V_CopierSelection(m_area.m_state, false));
    m_area.m_state.InsertionEnCours = false;
}

void EditorCommands::V_ED04_Copier()
{
    engagerCommande(m_area.m_pressePapiers ? m_area.m_pressePapiers->copier(true) : V_CopierSelection(m_area.m_state, true));
}

void EditorCommands::V_ED08_Supprimer()
{
    m_area.V_RelacherOutilsBA();
    engagerCommande(m_area.m_pressePapiers ? m_area.m_pressePapiers->supprimer() : V_SupprimerSelection(m_area.m_state));
    m_area.m_state.InsertionEnCours = false;
}

void EditorCommands::V_ED05_Coller()
{
    // Traces another program or running copy put on the system clipboard come first.
    if (m_area.m_pressePapiers)
        m_area.m_pressePapiers->lireSysteme();
    if (m_area.m_state.PressePapiersVtg.empty()) {
        m_area.signaler(editortexts::kNothingCopied);
        return;
    }
    if (m_area.m_state.DessinVtg.empty())
        m_area.m_state.DessinVtg.resize(1);
    V_ViderSelectionPoints(m_area.m_state);
    V_ViderSelectionTraces(m_area.m_state);
    Tracet& traces = m_area.m_state.DessinVtg.front().Traces;
    for (const Segm& source : m_area.m_state.PressePapiersVtg) {
        Segm copy;
        V_CopierTraceProfonde(m_area.m_state, source, copy);
        traces.push_back(std::move(copy));
        m_area.m_state.TracesSelect.append(QString::number(traces.size() - 1));
    }
    V_ReconstruireSelection(m_area.m_state);
    m_area.m_state.ModeRedessin = 7;
    m_area.V_EnregEtape(kPasteStep, true);
    m_area.m_files->entrerInsertion();
}

void EditorCommands::V_ED06_Deplacer()
{
    VectorEditorPage* p = m_area.editorPage();
    p->edTemp->setFocus();
    const bool somethingToMove = m_area.aDesTraces() || !m_area.m_state.ImageFondVtg.isNull();
    // Asked to move a drawing with no trace nor background, it says why.
    const bool refused = p->budbfl->isChecked() && !somethingToMove;
    m_area.m_tools->prendreDeplacement(p->budbfl, editortools::kHand, somethingToMove);
    if (refused)
        m_area.signaler(editortexts::kNoTraceYet);
}

void EditorCommands::V_ED06M_dbfl()
{
    VectorEditorPage* p = m_area.editorPage();
    p->budbfl->setChecked(!p->budbfl->isChecked());
    V_ED06_Deplacer();
}

void EditorCommands::V_ED07_DepImage()
{
    VectorEditorPage* p = m_area.editorPage();
    const QImage& background = m_area.m_state.ImageFondVtg;
    const bool shown = !background.isNull() && p->ckarp->isChecked() && background.width() > 0;
    // Asked to move a background the drawing does not have, or one hidden,
    // it says so (and which item shows the hidden one).
    const bool asked = p->btdepi->isChecked();
    m_area.m_tools->prendreDeplacement(p->btdepi, editortools::kBackgroundTool, shown);
    if (asked && background.isNull())
        m_area.signaler(kNoBackground);
    else if (asked && !shown) {
        const AppContext& ctx = m_area.m_env.context();
        m_area.m_env.dialogs().showMessage(
            ctx.text(kBackgroundHidden).replace(QStringLiteral("%1"), ctx.text(menutexts::kShowBackground)),
            DialogKind::Information);
    }
}

void EditorCommands::V_ED07M_depi()
{
    VectorEditorPage* p = m_area.editorPage();
    p->btdepi->setChecked(!p->btdepi->isChecked());
    V_ED07_DepImage();
}

void EditorCommands::V_GRIL_AF03_Afficher()
{
    m_area.editorPage()->edTemp->setFocus();
    m_area.m_state.PointsTracesVersEcran();
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(0, false);
}

void EditorCommands::V_IE09_AffMasqFond()
{
    if (!m_area.m_editorShown)
        return;
    QCheckBox* ckarp = m_area.editorPage()->ckarp;
    ckarp->setChecked(!ckarp->isChecked());
    m_area.m_boards->V_ANEX_ArrierePlan();
}

void EditorCommands::zoomUn()
{
    m_area.m_state.ZoomVtg = 1.0f;
    m_area.m_state.PointsTracesVersEcran();
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(0, false);
}

void EditorCommands::V_ImageDuTrace(int mode)
{
    if (!m_area.aDesTraces()) {
        m_area.signaler(kNoTrace);
        return;
    }
    Sablier busy;
    const float zoom = m_area.m_state.ZoomVtg;
    zoomUn();
    const FileOperation operation = mode == 4 ? kPrintDrawingImage : kSaveDrawingImage;
    // Rendered from a normalised copy: its text carries the box of the drawing
    // as it is now, whether or not it was saved.
    const EqVTG copy = copieNormalisee(m_area.m_state);
    const bool extent = hasExtent(LireCadreVtg(copy));
    const QImage picture = extent ? imageDuDessin(m_area.m_state, copy) : QImage();
    // The picture made, the view is at the zoom its box shows again.
    m_area.m_state.ZoomVtg = zoom;
    m_area.m_state.PointsTracesVersEcran();
    m_area.V_EnregEtape(0, false);
    if (!extent)
        m_area.signaler(kNoExtent);
    if (picture.isNull())
        return;
    m_area.editorPage()->p00_VtgsG->hide();
    const QString header = m_area.m_state.DessinVtg.front().Chaines[0];
    const QString base = header.isEmpty() ? QStringLiteral("Tracé") : NomFichierSansExt(header);
    m_area.host().sortieDessin(operation, picture, base);
}

// Both exports to the document: the menus go back to the document's group;
// nothing without a document to go to, and a message without traces. The
// traces go to the layer they came from even when no document is active.
bool EditorCommands::exportVersDocumentPossible(bool dessin)
{
    m_area.m_env.context().flags.GroupeMenus = QStringLiteral("d");
    if (!(dessin ? m_area.host().destinationDessin() : m_area.host().documentActif()))
        return false;
    if (!m_area.aDesTraces()) {
        m_area.signaler(kNoTrace);
        return false;
    }
    return true;
}

void EditorCommands::V_IE07_ExportTXT()
{
    if (!exportVersDocumentPossible(false))
        return;
    Sablier busy;
    const Tracet& traces = m_area.m_state.DessinVtg.front().Traces;
    if (const textlayout::CarriedTexts carried = textlayout::carriedTexts(traces);
        carried != textlayout::CarriedTexts::AlongCurves) {
        m_area.m_env.dialogs().showMessage(
            m_area.m_env.context().text(carried == textlayout::CarriedTexts::None ? kNoText : editortexts::kTextsNeedACurve),
            DialogKind::Information);
        return;
    }
    VectorEditorPage* p = m_area.editorPage();
    p->p00_VtgsG->hide();
    const float zoom = m_area.m_state.ZoomVtg;
    zoomUn();
    const QImage picture = textlayout::imageDuTexte(traces, [this](int i) { return m_area.texts().motif(i); });
    if (!picture.isNull()) {
        const QString path = QDir(m_area.m_env.context().paths.temp).filePath(QStringLiteral("reprendrevtg.bmp"));
        QString why;
        if (!pictures::writeBmp(path, picture, &why))
            m_area.m_env.dialogs().showMessage(m_area.m_env.context().text(commontexts::kCannotWriteFile) + path + u'\n' + why,
                                        DialogKind::Error);
        else
            m_area.host().ajouterImageDocument(path);
    }
    m_area.m_state.ZoomVtg = zoom;
    m_area.m_state.PointsTracesVersEcran();
    p->p00_VtgsG->show();
    m_area.definirCurseur(m_area.tools().waiting());
    m_area.host().showDocumentPage();
}

void EditorCommands::V_IE08_ExportDES()
{
    if (!exportVersDocumentPossible(true))
        return;
    const float zoom = m_area.m_state.ZoomVtg;
    zoomUn();
    EqVTG copy = copieNormalisee(m_area.m_state);
    const PointS centre = normalisationCentre(m_area.m_state);
    QString text;
    QString why;
    icVTG& record = copy.front();
    record.CoulTrace = m_area.m_state.CouleurTraceVtg;
    record.CoulFond = m_area.m_state.CouleurFondVtg;
    if (!m_area.m_state.V_EcrireEnregVtg(record, text, &why)) {
        m_area.m_env.dialogs().showMessage(why, DialogKind::Error);
    } else {
        // Read back as a file would be: centred on the origin, placed by the layer.
        vtgtext::ReadSettings reading;
        reading.maxRecords = 1;
        m_area.m_state.DessinImporte = vtgtext::readDrawing(text, reading);
        // Refused (the user told why, or said no), the editor stays.
        if (m_area.host().ajouterDessinDocument(m_area.m_state.DessinImporte, centre)) {
            m_area.m_files->retourDessin = true;
            m_area.host().showDocumentPage();
        } else {
            m_area.m_env.context().flags.GroupeMenus = QStringLiteral("u");
        }
    }
    m_area.m_state.ZoomVtg = zoom;
    m_area.m_state.PointsTracesVersEcran();
}
