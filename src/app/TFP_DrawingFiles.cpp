// The vector editor's drawing files, edit and export commands in the main
// window: their menu items, the hooks that reach the file panel, the output
// page and the active document, and the file panel's validations of the
// drawing operations.
#include "TFP.h"

#include "ModuleSwitch.h"
#include "TransformMenu.h"

#include "MainMenus.h"
#include "MainPages.h"
#include "TransformationPage.h"
#include "VectorLayerCommands.h"

#include "common/DialogService.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "document/model/VectorLayers.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FolderBoard.h"
#include "filepanel/OutputPage.h"
#include "filepanel/PanelWidgets.h"
#include "language/MenuTexts.h"
#include "records/ElementList.h"
#include "text/Names.h"
#include "vector/EditorFiles.h"
#include "vector/EditorHost.h"
#include "vector/EditorCommands.h"
#include "vector/VectorEditorArea.h"
#include "vector/VectorEditorPage.h"
#include "vector/VtgFile.h"
#include "vector/VtgText.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include <cmath>

namespace {

constexpr int kReplaceFile = 309;      // "Remplacement du fichier :"
constexpr int kUnreadableFile = 1295;  // "Fichier vide ou format non reconnu"
constexpr int kCannotWriteFile = 1330; // "Impossible d'écrire le fichier : "

// The view's centre of a document, in document units.
QPointF documentCentre(const Document& doc)
{
    // A background picture sets the size when there is one, otherwise the document's Largeur and
    // Hauteur do: an 800 by 600 background gives the centre (400, 300) whatever the document's own
    // size.
    const QSize shown = doc.Fond.isNull() ? QSize(doc.Largeur, doc.Hauteur) : doc.Fond.size();
    return {shown.width() / 2.0, shown.height() / 2.0};
}

} // namespace

// Wires the drawing editor into the main window: the file panel hooks and named handlers, the
// editor's keyboard shortcuts and the menu groups of files, edit and import/export. Each hook
// lambda reads the editor when it runs, so it sees the flags and the pending path current at that
// moment.
void TFP::bindDrawingFiles()
{
    VectorEditorArea* editor = m_vector;
    // The panel's cancel returns to the document page when a command asked for it.
    hooks.editorStateFlag = [editor] { return editor->files().retourDessin; };
    hooks.editorOwnCancel = [editor] {
        editor->host().showDocumentPage();
    };
    hooks.pendingDrawingPath = [editor] { return editor->files().cheminEnAttente; };

    // The file panel calls these by name, and each name runs the TFP method of the same name.
    HandlerRegistry& handlers = m_filePanel->registry;
    handlers.add(QStringLiteral("BCOP_VExtOuvrir"), [this] { BCOP_VExtOuvrir(); });
    handlers.add(QStringLiteral("BCOP_VEnregSous"), [this] { BCOP_VEnregSous(); });
    handlers.add(QStringLiteral("BCOP_VExtAjout"), [this] { BCOP_VExtAjout(); });
    handlers.add(QStringLiteral("BCOP_EVExtAjout"), [this] { BCOP_EVExtAjout(); });
    handlers.add(QStringLiteral("ImporterFondVtg"), [this] { ImporterFondVtg(); });
    handlers.add(QStringLiteral("V_SelImage"), [this] { V_SelImage(); });

    // Cut, copy, paste and delete go straight to the editor's commands; delete runs the same
    // V_ED08_Supprimer as the menu's delete points item.
    MainKeyboard::Editor& keys = m_keyboard.editor;
    keys.V_ED03_Couper = [editor] { editor->commands().V_ED03_Couper(); };
    keys.V_ED04_Copier = [editor] { editor->commands().V_ED04_Copier(); };
    keys.V_ED05_Coller = [editor] { editor->commands().V_ED05_Coller(); };
    keys.V_SupprimerSelection = [editor] { editor->commands().V_ED08_Supprimer(); };

    QMenu* files = m_menus->group(QStringLiteral("u_FHv"));
    // Adds a named item with its text number to a menu and connects its trigger to a member slot.
    // It is generic over receiver and slot because items go to both EditorFiles and
    // EditorCommands.
    const auto add = [this](QMenu* menu, const char* name, int text, auto* receiver, auto slot) {
        QAction* action = m_menus->addItem(menu, name, text);
        connect(action, &QAction::triggered, receiver, slot);
        return action;
    };
    add(files, "mnVFH01", menutexts::kNewDrawing, &m_vector->files(), &EditorFiles::V_FH01_nouveauT);
    add(files, "mnVFH02", menutexts::kOpenDrawing, &m_vector->files(), &EditorFiles::V_FH02_OuvrirT);
    add(files, "mnVFH06", menutexts::kSaveDrawing, &m_vector->files(), &EditorFiles::V_FH06_enregT);
    add(files, "mnVFH07", menutexts::kSaveDrawingAs,
        &m_vector->files(), &EditorFiles::V_FH07_enregsousT);
    add(files, "mnVFH99", menutexts::kBackToDrawing, &m_vector->files(), &EditorFiles::V_FH99_RetourDess);
    // Close is bound to the same slot as New drawing.
    add(files, "mnVFH09", menutexts::kClose, &m_vector->files(), &EditorFiles::V_FH01_nouveauT);
    QMenu* edit = m_menus->group(QStringLiteral("u_Edv"));
    add(edit, "mnVED03", menutexts::kCut, &m_vector->commands(), &EditorCommands::V_ED03_Couper);
    add(edit, "mnVED04", menutexts::kCopy, &m_vector->commands(), &EditorCommands::V_ED04_Copier);
    add(edit, "mnVED05", menutexts::kPaste, &m_vector->commands(), &EditorCommands::V_ED05_Coller);
    add(edit, "mnVED08", menutexts::kDeletePoints, &m_vector->commands(), &EditorCommands::V_ED08_Supprimer);
    add(edit, "mnVED06", menutexts::kMoveDrawing, &m_vector->commands(), &EditorCommands::V_ED06M_dbfl);
    add(edit, "mnVED07", menutexts::kMoveBackground, &m_vector->commands(), &EditorCommands::V_ED07M_depi);
    // The grid's command follows the grid box of the editor's header.
    QAction* grid = m_menus->addItem(edit, "mnVGRIL03", menutexts::kGrid);
    grid->setCheckable(true);
    // The header's box is checked first, so the display command runs with the box already matching
    // the menu item's state.
    connect(grid, &QAction::triggered, this, [this](bool on) {
        m_vector->editorPage()->ckacg->setChecked(on);
        m_vector->commands().V_GRIL_AF03_Afficher();
    });
    QMenu* exports = m_menus->group(QStringLiteral("u_IEv"));
    add(exports, "mnVIE01", menutexts::kAddVtgDrawing, &m_vector->files(), &EditorFiles::V_IE01_AjoutTrace);
    add(exports, "mnVIE02", menutexts::kAddBackground, &m_vector->files(), &EditorFiles::V_IE02_ImportImage);
    add(exports, "mnVIE05", menutexts::kSaveTracePicture, &m_vector->commands(), &EditorCommands::V_IE05_DessEnrg);
    add(exports, "mnVIE06", menutexts::kPrintTracePicture, &m_vector->commands(), &EditorCommands::V_IE06_DessImpr);
    add(exports, "mnVIE07", menutexts::kUseText, &m_vector->commands(), &EditorCommands::V_IE07_ExportTXT);
    add(exports, "mnVIE08", menutexts::kUseTraces, &m_vector->commands(), &EditorCommands::V_IE08_ExportDES);
    add(exports, "mnVIE09", menutexts::kShowBackground, &m_vector->commands(), &EditorCommands::V_IE09_AffMasqFond);
}

namespace {

// The drawing board's entry of the file list's selection: its index in the
// board's lists, or -1 when there is none.
int drawingEntry(FilePanel& panel, const QString& name)
{
    // No board or an empty name gives -1, and a name not in NomsDessins also gives -1 through
    // indexOf.
    const FolderBoard* board = panel.folderBoard();
    return board && !name.isEmpty() ? int(board->NomsDessins.indexOf(name)) : -1;
}

// True only for an entry whose flag in DessinsValides is "1"; an n of -1 or one past the list's
// end reads an empty string through value, so it fails.
bool validDrawing(FilePanel& panel, int n)
{
    const FolderBoard* board = panel.folderBoard();
    return board && n >= 0 && board->DessinsValides.value(n) == QLatin1String("1");
}

} // namespace

void TFP::V_SelImage()
{
    // The drawing board's cells follow the list: the panel's own choice of a
    // file frames the drawing's cell as it frames a picture's.
    m_filePanel->AP00_SelImage();
}

// Opens the file list's chosen drawing in the editor. An empty choice warns, while a name that is
// not a valid board entry returns with no message. On success the thumbnail part hides, p30_Vtgs3
// is disabled when present, the interface is blocked and the authorised actions are enabled.
void TFP::BCOP_VExtOuvrir()
{
    const QString name = m_filePanel->flDO->selectedName();
    if (name.isEmpty()) {
        m_dialogs->showMessage(m_ctx.text(kUnreadableFile), DialogKind::Warning);
        return;
    }
    const int n = drawingEntry(*m_filePanel, name);
    if (!validDrawing(*m_filePanel, n))
        return;
    m_modules->showPanelPart("p00_MiniatG", false);
    m_vector->files().V_OuvrirFichierVtg(m_filePanel->folderBoard()->CheminsDessins.value(n), name);
    if (QWidget* drawings = m_modules->editorPart("p30_Vtgs3"))
        drawings->setEnabled(false);
    m_modules->BloquerInterface(true);
    m_modules->ActiverActionsAutor(true);
}

// Runs the same checks as opening but gives no warning for an empty choice. The drawing is added
// to the one in the editor, and p30_Vtgs3 and the authorised actions are left as they are.
void TFP::BCOP_VExtAjout()
{
    const QString name = m_filePanel->flDO->selectedName();
    const int n = drawingEntry(*m_filePanel, name);
    if (!validDrawing(*m_filePanel, n))
        return;
    m_modules->showPanelPart("p00_MiniatG", false);
    m_vector->files().V_AjouterFichierVtg(m_filePanel->folderBoard()->CheminsDessins.value(n));
    m_modules->BloquerInterface(true);
}

// Saves the editor's drawing under the name typed in edNF, in the folder list's directory.
void TFP::BCOP_VEnregSous()
{
    const QString name = m_filePanel->edNF->text();
    if (name.isEmpty()) {
        // A close that waits on this save asks again: the drawing is not saved.
        if (m_ctx.flags.FermerApresEnregistrement)
            close();
        return;
    }
    if (!isSafeFileName(name)) {
        m_dialogs->showMessage(m_ctx.text(kCannotWriteFile) + name, DialogKind::Warning);
        return;
    }
    QString path = joinPath(m_filePanel->dlDO->directory(), name);
    // The extension is added when missing, so "plan" becomes "plan.vtg" in that folder.
    if (!path.endsWith(QLatin1String(".vtg")))
        path += QLatin1String(".vtg");
    // Yes replaces the file only through the save's own atomic write: a failed
    // write keeps the old file.
    if (QFileInfo::exists(path)
        && m_dialogs->ask(m_ctx.text(kReplaceFile) + QLatin1String("\n ") + path + QLatin1String(" ?"),
                          DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) != DialogButton::Yes)
        return;
    // A failed save returns here, before the panel is cancelled and the title changed, so both
    // stay as they were.
    if (!m_vector->files().V_EnregistrerSous(path))
        return;
    // Only after a save does the panel close and the title become the text for 0, a space and the
    // saved path.
    m_modules->BANN_VAnnuler();
    setWindowTitle(m_ctx.text(0) + u' ' + path);
}

// Inserts the file list's chosen drawing as a vector image layer of the active document. It needs
// a valid board entry and an active document. It reads the file's text, keeps only its first
// record, builds the layer at the document's centre, scales it by the transformation page's
// percentages and renders it.
void TFP::BCOP_EVExtAjout()
{
    const QString name = m_filePanel->flDO->selectedName();
    const int n = drawingEntry(*m_filePanel, name);
    TFD* active = m_documents->DocumentActif();
    if (!validDrawing(*m_filePanel, n) || !active)
        return;
    const QString path = m_filePanel->folderBoard()->CheminsDessins.value(n);
    // This runs before the file is read, so a read failure below returns after the switch has
    // already happened.
    BasculerModules(true, 0);
    QString text;
    if (!readVtgFileText(path, text)) {
        m_dialogs->showMessage(m_ctx.text(kUnreadableFile), DialogKind::Warning);
        return;
    }
    vtgtext::ReadSettings reading;
    reading.keepPenWidth = false;
    // Only the first record is read, and one without traces is treated like an unreadable file.
    reading.maxRecords = 1;
    EqVTG drawing = vtgtext::readDrawing(text, reading);
    if (drawing.empty() || drawing.front().Traces.empty()) {
        m_dialogs->showMessage(m_ctx.text(kUnreadableFile), DialogKind::Warning);
        return;
    }
    Document& doc = active->document();
    VectorLayers& layers = m_documents->vectorLayers();
    // The layers render at zoom 1: the editor's own zoom comes back after.
    VectorEditorState& editorState = m_vector->state();
    const float editorZoom = editorState.ZoomVtg;
    layers.DessinCalque = drawing;
    layers.ClicsTravail = TexteVersElements(drawing.front().Chaines[3]);
    layers.InitialiserElementsVtg(&doc);
    QString error;
    const int index = layers.AjouterImageVtg(doc, documentCentre(doc), path, &error);
    if (index >= 0) {
        const Insv& layer = doc.Images[std::size_t(index)];
        // Both scales are percentages from the transformation page's up-downs, or 100 when that
        // page is absent. A 300 by 200 layer at 150 and 50 becomes 450 by 100, and trunc drops
        // fractions, so a width of 301 at 50 gives 150.
        const double sx = m_transform->transformationPage() ? m_transform->transformationPage()->upe4xe->position() : 100;
        const double sy = m_transform->transformationPage() ? m_transform->transformationPage()->upe4ye->position() : 100;
        const int width = int(std::trunc(layer.width() * sx / 100));
        const int height = int(std::trunc(layer.height() * sy / 100));
        layers.RedimensionnerDessin(&doc, layers.DessinCalque, width, height);
        // A render failure is reported but the layer stays: the image list refresh, the modified
        // flag and the redraw still follow.
        if (!layers.RendreImageVtg(&doc, &error))
            m_dialogs->showMessage(error, DialogKind::Error);
        if (m_documents->hooks.AfficherImagesDocument)
            m_documents->hooks.AfficherImagesDocument();
        doc.Modifie = 1;
        active->redraw();
    } else {
        // An insert failure shows the layers' error text and skips the scaling and rendering.
        m_dialogs->showMessage(error, DialogKind::Error);
    }
    // The zoom is restored on both branches; every early return above comes before the zoom is
    // saved, so none of them needs it.
    editorState.ZoomVtg = editorZoom;
    editorState.PointsTracesVersEcran();
}

// Imports a background into the editor from the name typed in edNF. A name that isSafeFileName
// refuses becomes an empty path, which is still passed on. The panel's current folder moves to the
// file's folder, with a trailing slash, only when the path names an existing file.
void TFP::ImporterFondVtg()
{
    const QString name = m_filePanel->edNF->text();
    const QString path = isSafeFileName(name) ? joinPath(m_filePanel->dlDO->directory(), name) : QString();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m_filePanel->DossierCourant = folderPart(path) + u'/';
    m_vector->files().ImporterFondVtg(path);
    m_modules->BloquerInterface(true);
}
