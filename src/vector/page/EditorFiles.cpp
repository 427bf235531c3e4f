// The drawing's file commands: new, open, save and save as, the return to the
// document, and the editor's side of the file panel's validations.
#include "vector/page/EditorFiles.h"

#include "vector/page/VectorEditorArea.h"
#include "vector/page/EditorHost.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/EditorTransforms.h"

#include "vector/model/EditorTexts.h"
#include "vector/page/EditorToolbox.h"
#include "vector/tools/EditorTools.h"

#include "vector/model/DrawingFiles.h"
#include "vector/model/DrawingOperations.h"
#include "vector/page/EditorCanvas.h"
#include "vector/edits/SelectionOps.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/model/VtgFile.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/CommonTexts.h"
#include "text/Names.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <optional>
#include <utility>

namespace {

// Text number of the message shown by all three save paths (save, save as, the panel's save) when
// there is no trace.
constexpr int kNoTraceToSave = 1183;  // "L'enregistrement n'est possible que s'il existe au moins un tracé."
constexpr FileOperation kOpenDrawing = FileOperation::OpenDrawing;
constexpr FileOperation kSaveDrawingAs = FileOperation::SaveDrawingAs;
constexpr FileOperation kAddDrawing = FileOperation::AddDrawing;
constexpr FileOperation kBackgroundPicture = FileOperation::ImportDrawingBackground;
// Step numbers given to V_EnregEtape: an open records kOpenStep then kInsertStep, an added drawing
// only kInsertStep, and a loaded background kBackgroundStep.
constexpr int kOpenStep = 1;
constexpr int kInsertStep = 58;
constexpr int kBackgroundStep = 52;
// Index into DossiersPreferences; ImporterFondVtg writes there only when the list is long enough,
// and a shorter list is left untouched.
constexpr int kBackgroundKey = 11; // preference L: the editor's pictures

} // namespace

// Parented to the area, so Qt deletes it with the area, and the reference m_area lives as long as
// this object.
EditorFiles::EditorFiles(VectorEditorArea& area) : QObject(&area), m_area(area) {}

QString EditorFiles::dossierDessins() const
{
    // A slash is added only to a non-empty folder that lacks one: "D:/vtg" becomes "D:/vtg/",
    // "D:/vtg/" is kept, and "" stays "", so a name appended to it stays bare.
    const QString folder = m_area.m_env.context().paths.dessins;
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

void EditorFiles::configurerPanneau(FileOperation operation)
{
    // The command ends here; the file the user picks is handled later by the validation methods
    // (V_OuvrirFichierVtg, V_AjouterFichierVtg, V_EnregistrerSous, ImporterFondVtg).
    m_area.m_env.ConfigurerGestion(operation);
}

bool EditorFiles::V_QuestionDessinModifie()
{
    // An unmodified drawing needs no question, so the calling command goes on at once.
    if (!m_area.m_state.DessinModifie)
        return true;
    const QString question = m_area.m_env.context().text(commontexts::kSaveFileQuestion);
    switch (m_area.m_env.dialogs().ask(question, DialogKind::Confirmation,
                                DialogButton::Yes | DialogButton::No | DialogButton::Cancel)) {
    case DialogButton::No:
        return true;
    case DialogButton::Yes:
        // Only a drawing saved now lets the command go on; an unnamed one
        // stays under the save-as panel.
        return V_FH06_enregT();
    // Cancel, and any other result of the dialog, stops the calling command.
    default:
        return false;
    }
}

void EditorFiles::V_FH01_nouveauT()
{
    // A hidden editor and a refused or failed question both leave the drawing as it is.
    if (!m_area.m_editorShown || !V_QuestionDessinModifie())
        return;
    // The background picture is dropped here before the drawing is reset.
    m_area.m_state.ImageFondVtg = QImage();
    m_area.V_NouveauDessin();
    // The new drawing has no trace for a text: the keys go to the canvas,
    // where the editor's shortcuts act (Ctrl+V pastes the traces copied).
    if (m_area.m_page)
        m_area.m_page->imDV->setFocus();
}

void EditorFiles::V_FH09_FermerT()
{
    // A drawing new and empty has nothing to close: the user is told so
    // rather than left without a word.
    const VectorEditorState& state = m_area.m_state;
    // All four conditions must hold for the message; otherwise close behaves as new, which asks
    // about a modified drawing itself.
    if (m_area.m_editorShown && !m_area.aDesTraces() && state.ImageFondVtg.isNull() && !state.DessinModifie) {
        m_area.signaler(editortexts::kNoTraceYet);
        return;
    }
    V_FH01_nouveauT();
}

void EditorFiles::V_FH02_OuvrirT()
{
    // Unlike new, open asks and opens the panel even when the editor is hidden.
    if (!V_QuestionDessinModifie())
        return;
    configurerPanneau(kOpenDrawing);
}

void EditorFiles::reinitialiserApresEnregistrement(bool saved)
{
    // Runs after every save attempt, whether written, refused or sent on to save as: the gesture
    // is dropped, free transformation and insertion end, and their points and preview are cleared.
    m_area.m_tools->dropGesture();
    if (m_area.m_page)
        m_area.definirCurseur(m_area.tools().waiting());
    m_area.m_state.TransfLibreActive = false;
    m_area.m_state.InsertionEnCours = false;
    m_area.m_state.PointsTransf.clear();
    m_area.m_state.TracesApercu.clear();
    if (m_area.m_page)
        m_area.m_page->p20_VtgsD->setEnabled(true);
    // Only a written drawing loses its modified flag; a refused save leaves it set.
    if (saved)
        m_area.m_state.DessinModifie = false;
}

bool EditorFiles::enregistrerVers(const QString& path)
{
    icVTG& record = m_area.m_state.DessinVtg.front();
    const QString headerName = record.Chaines[0];
    // The header's first string is renamed from the destination before normalising, so the written
    // copy carries the new name; a failed write puts the old string back, leaving the state
    // unchanged.
    record.Chaines[0] = nomEnTeteApresEnregistrement(headerName, path);
    const EqVTG copy = m_area.V_NormaliserDessin();
    QString error;
    if (!ecrireDessin(m_area.m_state, copy, path, &error)) {
        m_area.m_state.DessinVtg.front().Chaines[0] = headerName;
        m_area.m_env.dialogs().showMessage(m_area.m_env.context().text(commontexts::kCannotWriteFile) + path + u'\n' + error,
                                    DialogKind::Error);
        return false;
    }
    // On success the drawing takes the path as its name, the pending path is dropped, and the
    // window title and view follow.
    m_area.m_state.NomDessinVtg = path;
    cheminEnAttente.clear();
    m_area.m_state.DessinModifie = false;
    // retourDessin is not reset here, so every later save also returns to the document page.
    if (retourDessin)
        m_area.host().showDocumentPage();
    if (m_area.m_page)
        m_area.m_page->edTemp->setFocus();
    if (QWidget* window = m_area.m_env.window())
        window->setWindowTitle(titreFenetre(m_area.m_env.context().text(0), path));
    m_area.V_RafraichirVue();
    return true;
}

bool EditorFiles::V_FH06_enregT()
{
    // Stays false when there is no trace and when the drawing goes to save as, which only opens
    // the panel; so a Yes in V_QuestionDessinModifie on an unnamed drawing stops the command.
    bool saved = false;
    if (!m_area.aDesTraces()) {
        m_area.m_env.dialogs().showMessage(m_area.m_env.context().text(kNoTraceToSave), DialogKind::Information);
    } else {
        if (m_area.m_state.NomDessinVtg.isEmpty())
            m_area.m_state.NomDessinVtg = dossierDessins() + kPendingDrawingName;
        if (dessinSansNom(m_area.m_state.NomDessinVtg))
            V_FH07_enregsousT();
        else
            saved = enregistrerVers(m_area.m_state.NomDessinVtg);
    }
    // The reset also runs when nothing was written.
    reinitialiserApresEnregistrement(saved);
    return saved;
}

void EditorFiles::saveAsked()
{
    // A file that holds the drawing already is left as it is by the save:
    // then the user is told it is up to date, nothing having been written.
    const auto stamp = [this] {
        // The stamp is the file's size and modification time in milliseconds, or nullopt when the
        // path is not a regular file.
        const QFileInfo file(m_area.m_state.NomDessinVtg);
        return file.isFile() ? std::optional(std::pair(file.size(), file.lastModified().toMSecsSinceEpoch()))
                             : std::nullopt;
    };
    const auto before = stamp();
    // The stamp is taken before the save; a file that did not exist before never triggers the
    // message, and the message needs both stamps equal, e.g. 2048 bytes at the same time.
    if (V_FH06_enregT() && before && stamp() == before)
        m_area.signaler(editortexts::kAlreadySaved);
}

void EditorFiles::V_FH07_enregsousT()
{
    if (!m_area.aDesTraces()) {
        m_area.m_env.dialogs().showMessage(m_area.m_env.context().text(kNoTraceToSave), DialogKind::Information);
        return;
    }
    if (m_area.m_state.NomDessinVtg.isEmpty())
        m_area.m_state.NomDessinVtg = dossierDessins() + kPendingDrawingName;
    // The current path is kept while the panel is open; a successful enregistrerVers clears it.
    cheminEnAttente = m_area.m_state.NomDessinVtg;
    const QString header = m_area.m_state.DessinVtg.front().Chaines[0];
    // The header's first string is also where ImporterFondVtg puts the background path, so a
    // drawing with a background proposes that file's name without extension; an empty string gives
    // the first free name.
    const QString name = header.isEmpty() ? nomLibre() : NomFichierSansExt(header);
    configurerPanneau(kSaveDrawingAs);
    m_area.host().proposerNomFichier(name);
}

QString EditorFiles::nomLibre() const
{
    // "VTG DESSIN" is used when the text is missing; only the folder's .vtg files count when
    // looking for a free number.
    return m_area.host().NomFichierLibre(
        dossierDessins(), m_area.m_env.context().textOr(commontexts::kNewDrawingName, "VTG DESSIN"),
        QStringLiteral("*.vtg"));
}

QString EditorFiles::nomPropose() const
{
    // An empty DessinVtg is guarded here and gives an empty header.
    const QString header = m_area.m_state.DessinVtg.empty() ? QString() : m_area.m_state.DessinVtg.front().Chaines[0];
    if (!header.isEmpty())
        return NomFichierSansExt(header);
    // Order of choice: the header's name, then the file's name unless it counts as unnamed, then a
    // free name.
    if (!m_area.m_state.NomDessinVtg.isEmpty() && !dessinSansNom(m_area.m_state.NomDessinVtg))
        return NomFichierSansExt(m_area.m_state.NomDessinVtg);
    return nomLibre();
}

void EditorFiles::V_FH99_RetourDess()
{
    // The flag stays set, so later saves and the panel's cancel also return to the document page.
    retourDessin = true;
    m_area.m_env.context().flags.GroupeMenus = QStringLiteral("d");
    m_area.host().showDocumentPage();
}

bool EditorFiles::V_EnregistrerSous(const QString& path)
{
    if (!m_area.aDesTraces()) {
        m_area.m_env.dialogs().showMessage(m_area.m_env.context().text(kNoTraceToSave), DialogKind::Information);
        return false;
    }
    // The chosen path is written as given, with no unnamed check.
    const bool saved = enregistrerVers(path);
    reinitialiserApresEnregistrement(saved);
    return saved;
}

void EditorFiles::entrerInsertion()
{
    VectorEditorPage* p = m_area.editorPage();
    // The move button is checked and the insertion flag set before the free transformation starts,
    // which copies the traces for undo first.
    p->btdept->setChecked(true);
    m_area.m_state.InsertionEnCours = true;
    m_area.transforms().V_DemarrerTransfLibre();
}

void EditorFiles::V_OuvrirFichierVtg(const QString& path, const QString& name)
{
    VectorEditorPage* p = m_area.editorPage();
    m_area.V_OuvrirEditeur();
    // Read aside first: a file that does not read leaves the drawing as it is.
    VectorEditorState probe = m_area.m_state;
    probe.ZoomVtg = 1.0f;
    probe.CalculerCentreImage(p->imDV->size(), true);
    if (const DrawingReading read = readDrawingFile(probe, path); !read.ok()) {
        m_area.m_env.dialogs().showMessage(drawingRefusal(&m_area.m_env.context().language, path, read),
                                           DialogKind::Warning);
        return;
    }
    // The current drawing is cleared only after the read succeeded; the live state then gets the
    // same centre and takes over only the imported drawing from the copy.
    m_area.V_NouveauDessin();
    // The full path: a later save writes where the drawing came from.
    m_area.m_state.NomDessinVtg = path;
    if (QWidget* window = m_area.m_env.window())
        window->setWindowTitle(titreFenetre(m_area.m_env.context().text(0), name));
    m_area.m_state.CalculerCentreImage(p->imDV->size(), true);
    m_area.m_state.DessinImporte = probe.DessinImporte;
    // The open passes true as the third flag; an added drawing passes false.
    m_area.V_FusionnerDessin(true, true, true);
    V_ReconstruireSelection(m_area.m_state);
    m_area.V_EffacerTravail();
    const QString background = m_area.m_state.DessinVtg.front().Chaines[0];
    // A non-empty header string is loaded as the drawing's background.
    if (!background.isEmpty())
        m_area.boards().V_ChargerFond(background, false);
    p->btoeil->setChecked(false);
    m_area.V_RelacherOutils();
    p->btdept->setChecked(true);
    m_area.tools().chooseWaiting(editortools::kTraceTool);
    m_area.m_state.ModeRedessin = 7;
    // Two undo steps are recorded, the open and then the insertion.
    m_area.V_EnregEtape(kOpenStep, true);
    m_area.V_EnregEtape(kInsertStep, true);
    // Selecting every trace first makes the insertion's frame span the whole opened drawing.
    V_SelectionnerTout(m_area.m_state);
    entrerInsertion();
    // The drawing is what the file holds.
    m_area.m_state.DessinModifie = false;
}

void EditorFiles::V_AjouterFichierVtg(const QString& path)
{
    VectorEditorPage* p = m_area.editorPage();
    // Unlike the open, the file is read straight into the live state without a copy; the point
    // selection is emptied, the panels swapped and the editor page shown before reading.
    V_ViderSelectionPoints(m_area.m_state);
    p->p30_Vgts1->hide();
    p->p00_VtgsG->show();
    m_area.host().showEditorPage();
    m_area.definirCurseur(16);
    m_area.m_state.CalculerCentreImage(p->imDV->size(), true);
    // A failed read leaves the page and panels already switched.
    if (const DrawingReading read = readDrawingFile(m_area.m_state, path); !read.ok()) {
        m_area.m_env.dialogs().showMessage(drawingRefusal(&m_area.m_env.context().language, path, read),
                                           DialogKind::Warning);
        return;
    }
    // The added traces are selected: the transformation frame goes around them.
    m_area.V_FusionnerDessin(true, true, false);
    V_ReconstruireSelection(m_area.m_state);
    m_area.m_state.ModeRedessin = 7;
    m_area.V_EnregEtape(kInsertStep, true);
    entrerInsertion();
}

void EditorFiles::ImporterFondVtg(const QString& path)
{
    VectorEditorPage* p = m_area.editorPage();
    // A path that is not a file loads nothing but still ends with the checkbox checked and the
    // editor opened.
    if (QFileInfo(path).isFile()) {
        // Traces still being placed are put down first, so their step comes
        // before the background's.
        if (m_area.m_state.TransfLibreActive)
            m_area.m_tools->V_IMDV_DblClic();
        AppContext& ctx = m_area.m_env.context();
        auto& records = ctx.preferences.DossiersPreferences;
        // The picture's folder, with a closing slash, is remembered in the editor's pictures
        // preference when that entry exists.
        if (std::size_t(kBackgroundKey) < records.size())
            records[std::size_t(kBackgroundKey)].DossierEffectif = folderPart(path) + u'/';
        if (m_area.m_state.DessinVtg.empty())
            m_area.m_state.DessinVtg.resize(1);
        m_area.m_state.DessinVtg.front().Chaines[0] = path;
        // The path stays in the header even when the picture fails to load; only a loaded
        // background records its undo step.
        if (m_area.boards().V_ChargerFond(path, false)) {
            m_area.m_state.ModeRedessin = 0;
            m_area.V_EnregEtape(kBackgroundStep, true);
        }
        m_area.V_RelacherOutils();
    }
    p->ckarp->setChecked(true);
    m_area.V_OuvrirEditeur();
}

void EditorFiles::V_IE01_AjoutTrace()
{
    // Adding a drawing is offered only while the editor is shown.
    if (m_area.m_editorShown)
        configurerPanneau(kAddDrawing);
}

void EditorFiles::V_IE02_ImportImage()
{
    if (!m_area.m_editorShown)
        return;
    // The background's panel returns through the modules' close, not the editor's.
    m_area.m_editorShown = false;
    // The flag is cleared before the panel is configured.
    configurerPanneau(kBackgroundPicture);
}
