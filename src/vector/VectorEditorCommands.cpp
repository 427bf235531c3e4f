// The editor's edit, move, grid and export commands.
#include "VectorEditorArea.h"

#include "EditorBoards.h"

#include "EditorFiles.h"

#include "DrawingFiles.h"
#include "EditorCanvas.h"
#include "EditorClipboard.h"
#include "SelectionOps.h"
#include "TextLayout.h"
#include "VectorEditorPage.h"
#include "VectorEditorText.h"
#include "VtgText.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "pictures/PictureWriters.h"
#include "text/Names.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>

namespace {

// V_ImageDuTrace uses 834 when mode is 4 and 233 otherwise, as CodeOperationGestion and as the
// code passed to sortieDessin.
constexpr int kSaveDrawingImage = 233;
constexpr int kPrintDrawingImage = 834;
constexpr int kNoTrace = 1264;        // "Le fichier ne comporte aucun tracé. Traitement impossible."
constexpr int kNoText = 1263;         // "Aucun tracé ne soutient de texte. Traitement impossible."
constexpr int kCannotWriteFile = 1330; // "Impossible d'écrire le fichier : "
// Step number recorded for a paste.
constexpr int kPasteStep = 4;

// The hourglass while a command works.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Only the two move buttons are connected here; a click has already toggled the button when the
// handler reads isChecked.
void VectorEditorArea::bindCommands()
{
    VectorEditorPage* p = m_page;
    connect(p->budbfl, &QToolButton::clicked, this, &VectorEditorArea::V_ED06_Deplacer);
    connect(p->btdepi, &QToolButton::clicked, this, &VectorEditorArea::V_ED07_DepImage);
}

// Records the step and record flag that a copy or delete operation returns.
void VectorEditorArea::engagerCommande(const Engagement& e) { V_EnregEtape(e.operation, e.enregistrer); }

void VectorEditorArea::V_ED03_Couper()
{
    V_RelacherOutilsBA();
    // Goes through the clipboard object when there is one, otherwise V_CopierSelection; the false
    // flag separates cut from copy, which passes true.
    engagerCommande(m_pressePapiers ? m_pressePapiers->copier(false) : V_CopierSelection(m_state, false));
    // Cut and delete both end any insertion in progress.
    m_state.InsertionEnCours = false;
}

void VectorEditorArea::V_ED04_Copier()
{
    engagerCommande(m_pressePapiers ? m_pressePapiers->copier(true) : V_CopierSelection(m_state, true));
}

void VectorEditorArea::V_ED08_Supprimer()
{
    V_RelacherOutilsBA();
    engagerCommande(m_pressePapiers ? m_pressePapiers->supprimer() : V_SupprimerSelection(m_state));
    m_state.InsertionEnCours = false;
}

void VectorEditorArea::V_ED05_Coller()
{
    // Traces another program or running copy put on the system clipboard come first.
    if (m_pressePapiers)
        m_pressePapiers->lireSysteme();
    // An empty clipboard records no step.
    if (m_state.PressePapiersVtg.empty())
        return;
    if (m_state.DessinVtg.empty())
        m_state.DessinVtg.resize(1);
    // Both selections are emptied so only the pasted traces end up selected.
    V_ViderSelectionPoints(m_state);
    V_ViderSelectionTraces(m_state);
    Tracet& traces = m_state.DessinVtg.front().Traces;
    for (const Segm& source : m_state.PressePapiersVtg) {
        Segm copy;
        V_CopierTraceProfonde(m_state, source, copy);
        traces.push_back(std::move(copy));
        // Each pasted trace is appended and selected by its new index; e.g. pasting two traces
        // onto three selects "3" and "4".
        m_state.TracesSelect.append(QString::number(traces.size() - 1));
    }
    V_ReconstruireSelection(m_state);
    m_state.ModeRedessin = 7;
    V_EnregEtape(kPasteStep, true);
    // The pasted traces are left in insertion mode.
    m_files->entrerInsertion();
}

void VectorEditorArea::V_ED06_Deplacer()
{
    VectorEditorPage* p = editorPage();
    p->edTemp->setFocus();
    // Unchecking the button restores the cursor saved in ModeOutil.
    if (!p->budbfl->isChecked()) {
        definirCurseur(m_state.ModeOutil);
        return;
    }
    // With neither traces nor a background picture there is nothing to move, so the button is
    // unchecked.
    if (!aDesTraces() && m_state.ImageFondVtg.isNull()) {
        p->budbfl->setChecked(false);
        return;
    }
    // The current cursor is saved in ModeOutil before cursor 24 replaces it, so unchecking can
    // restore it.
    m_state.ModeOutil = std::int16_t(curseur());
    definirCurseur(24);
}

void VectorEditorArea::V_ED06M_dbfl()
{
    VectorEditorPage* p = editorPage();
    // The menu entry toggles the button itself and then runs the same handler as a click.
    p->budbfl->setChecked(!p->budbfl->isChecked());
    V_ED06_Deplacer();
}

void VectorEditorArea::V_ED07_DepImage()
{
    VectorEditorPage* p = editorPage();
    // Without a background picture the button cannot stay checked.
    if (m_state.ImageFondVtg.isNull()) {
        p->btdepi->setChecked(false);
        return;
    }
    if (!p->btdepi->isChecked()) {
        definirCurseur(m_state.ModeOutil);
        return;
    }
    // The background moves only when it is shown and has a width; otherwise the button is
    // unchecked.
    if (p->ckarp->isChecked() && m_state.ImageFondVtg.width() > 0) {
        m_state.ModeOutil = std::int16_t(curseur());
        definirCurseur(25);
        return;
    }
    p->btdepi->setChecked(false);
}

void VectorEditorArea::V_ED07M_depi()
{
    VectorEditorPage* p = editorPage();
    p->btdepi->setChecked(!p->btdepi->isChecked());
    V_ED07_DepImage();
}

void VectorEditorArea::V_GRIL_AF03_Afficher()
{
    editorPage()->edTemp->setFocus();
    m_state.PointsTracesVersEcran();
    m_state.ModeRedessin = 0;
    V_EnregEtape(0, false);
}

void VectorEditorArea::V_IE09_AffMasqFond()
{
    // Ignored while the editor is not shown.
    if (!m_editorShown)
        return;
    QCheckBox* ckarp = editorPage()->ckarp;
    ckarp->setChecked(!ckarp->isChecked());
    m_boards->V_ANEX_ArrierePlan();
}

void VectorEditorArea::zoomUn()
{
    // Resets the zoom to 1, recomputes the screen points and repaints; exports call it before
    // rendering.
    m_state.ZoomVtg = 1.0f;
    m_state.PointsTracesVersEcran();
    m_state.ModeRedessin = 0;
    V_EnregEtape(0, false);
}

void VectorEditorArea::V_ImageDuTrace(int mode)
{
    if (!aDesTraces())
        return;
    Sablier busy;
    zoomUn();
    // Mode 4 selects the print code; every other mode selects the save code.
    const int code = mode == 4 ? kPrintDrawingImage : kSaveDrawingImage;
    m_env.context().flags.CodeOperationGestion = code;
    // Rendered from a normalised copy: its text carries the box of the drawing
    // as it is now, whether or not it was saved.
    const QImage picture = imageDuDessin(m_state, copieNormalisee(m_state));
    if (picture.isNull())
        return;
    editorPage()->p00_VtgsG->hide();
    const QString header = m_state.DessinVtg.front().Chaines[0];
    // The base name comes from the header path without extension, or "Tracé" for an unnamed
    // drawing.
    const QString base = header.isEmpty() ? QStringLiteral("Tracé") : NomFichierSansExt(header);
    if (hooks.sortieDessin)
        hooks.sortieDessin(code, picture, base);
}

// Both exports to the document: the menus go back to the document's group;
// nothing without an active document, and a message without traces.
bool VectorEditorArea::exportVersDocumentPossible()
{
    // The menu group is set to "d" even when the export is then refused.
    m_env.context().flags.GroupeMenus = QStringLiteral("d");
    if (!hooks.documentActif || !hooks.documentActif())
        return false;
    if (!aDesTraces()) {
        m_env.dialogs().showMessage(m_env.context().text(kNoTrace), DialogKind::Information);
        return false;
    }
    return true;
}

void VectorEditorArea::V_IE07_ExportTXT()
{
    if (!exportVersDocumentPossible())
        return;
    Sablier busy;
    const Tracet& traces = m_state.DessinVtg.front().Traces;
    if (!textlayout::aUnTexte(traces)) {
        m_env.dialogs().showMessage(m_env.context().text(kNoText), DialogKind::Information);
        return;
    }
    VectorEditorPage* p = editorPage();
    p->p00_VtgsG->hide();
    // The zoom is saved and reset for rendering, then restored at the end whether or not the
    // picture was written.
    const float zoom = m_state.ZoomVtg;
    zoomUn();
    // The text picture takes its patterns by index from texts().motif.
    const QImage picture = textlayout::imageDuTexte(traces, [this](int i) { return texts().motif(i); });
    if (!picture.isNull()) {
        const QString path = QDir(m_env.context().paths.temp).filePath(QStringLiteral("reprendrevtg.bmp"));
        QString why;
        // A write failure shows the path and the writer's reason; the picture is added to the
        // document only on success.
        if (!pictures::writeBmp(path, picture, &why))
            m_env.dialogs().showMessage(m_env.context().text(kCannotWriteFile) + path + u'\n' + why,
                                        DialogKind::Error);
        else if (hooks.ajouterImageDocument)
            hooks.ajouterImageDocument(path);
    }
    m_state.ZoomVtg = zoom;
    m_state.PointsTracesVersEcran();
    // The left panel hidden for the export is shown again and the tool cursor restored.
    p->p00_VtgsG->show();
    definirCurseur(m_state.ModeOutil);
    if (hooks.showDocumentPage)
        hooks.showDocumentPage();
}

void VectorEditorArea::V_IE08_ExportDES()
{
    if (!exportVersDocumentPossible())
        return;
    const float zoom = m_state.ZoomVtg;
    zoomUn();
    // A normalised copy is written, with the editor's trace and background colours put into its
    // first record.
    EqVTG copy = copieNormalisee(m_state);
    QString text;
    QString why;
    icVTG& record = copy.front();
    record.CoulTrace = m_state.CouleurTraceVtg;
    record.CoulFond = m_state.CouleurFondVtg;
    // A failed write shows only the reason; nothing is added to the document.
    if (!m_state.V_EcrireEnregVtg(record, text, &why)) {
        m_env.dialogs().showMessage(why, DialogKind::Error);
    } else {
        // Read back as a file would be: centred on the origin, placed by the layer.
        vtgtext::ReadSettings reading;
        // Only the first record of the written text is read back.
        reading.maxRecords = 1;
        m_state.DessinImporte = vtgtext::readDrawing(text, reading);
        if (hooks.ajouterDessinDocument)
            hooks.ajouterDessinDocument(m_state.DessinImporte);
        // retourDessin is set on m_files only after the drawing went to the document.
        m_files->retourDessin = true;
        if (hooks.showDocumentPage)
            hooks.showDocumentPage();
    }
    // The zoom is restored on both the failure and success paths.
    m_state.ZoomVtg = zoom;
    m_state.PointsTracesVersEcran();
}
