// The document side of the vector editor: the creation menu's commands that
// open the editor over pictures of the active document, and the file panel's
// validations of the drawing operations.
#include "DrawingFileCommands.h"
#include "document/model/DocumentTexts.h"
#include "language/CommonTexts.h"

#include "AppTexts.h"
#include "MainMenus.h"
#include "ModuleSwitch.h"
#include "TransformMenu.h"
#include "TransformationPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/model/LayerMerge.h"
#include "document/model/MemoryBudget.h"
#include "document/model/VectorLayers.h"
#include "document/model/VectorRendering.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FolderBoard.h"
#include "filepanel/PanelWidgets.h"
#include "language/NameRefusal.h"
#include "pictures/PictureWriters.h"
#include "records/ElementList.h"
#include "text/Names.h"
#include "vector/model/DrawingFiles.h"
#include "vector/model/DrawingReading.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <cmath>

namespace {

// Passed to the environment's file management by TC06; nothing is read there.
constexpr FileOperation kImportDrawingOperation = FileOperation::ImportDrawing;
// Shown by BCOP_VExtOuvrir when the file list has no selection.
constexpr int kUnreadableFile = 1295;  // "Fichier vide ou format non reconnu"

// The view's centre of a document, in document units.
QPointF documentCentre(const Document& doc)
{
    // A document with a background picture is seen at that picture's size, otherwise at its
    // declared Largeur × Hauteur; a 801 × 600 view gives the centre (400.5, 300), halves kept as
    // doubles.
    const QSize shown = doc.Fond.isNull() ? QSize(doc.Largeur, doc.Hauteur) : doc.Fond.size();
    return {shown.width() / 2.0, shown.height() / 2.0};
}

} // namespace

DrawingFileCommands::DrawingFileCommands(const Parts& parts, QObject* parent) : QObject(parent), m(parts)
{
    QMenu* creation = m.menus.group(QStringLiteral("d_TC"));
    // Each creation item calls its command through a member pointer; the bool that TC02..TC05
    // return is dropped here.
    const auto item = [this, creation](const char* name, int text, auto command) {
        connect(m.menus.addItem(creation, name, text), &QAction::triggered, this,
                [this, command] { (this->*command)(); });
    };
    item("mnTC01", 1111, &DrawingFileCommands::TC01_Acces);
    item("mnTC02", 1112, &DrawingFileCommands::TC02_CreerSurSelection);
    item("mnTC03", 1113, &DrawingFileCommands::TC03_CreerSurVisibles);
    item("mnTC04", 1114, &DrawingFileCommands::TC04_CreerSurAssociees);
    item("mnTC05", 1115, &DrawingFileCommands::TC05_CreerSurDessin);
    item("mnTC06", 1116, &DrawingFileCommands::TC06_VtgExtAjout);

    // The names must match the handler names in the file panel's operation table, or the
    // validations never reach these members.
    HandlerRegistry& handlers = m.filePanel.registry;
    handlers.add(QStringLiteral("BCOP_VExtOuvrir"), [this] { BCOP_VExtOuvrir(); });
    handlers.add(QStringLiteral("BCOP_VEnregSous"), [this] { BCOP_VEnregSous(); });
    handlers.add(QStringLiteral("BCOP_VExtAjout"), [this] { BCOP_VExtAjout(); });
    handlers.add(QStringLiteral("BCOP_EVExtAjout"), [this] { BCOP_EVExtAjout(); });
    handlers.add(QStringLiteral("ImporterFondVtg"), [this] { ImporterFondVtg(); });
    handlers.add(QStringLiteral("BANN_VFond"), [this] { BANN_VFond(); });
    handlers.add(QStringLiteral("V_SelImage"), [this] { V_SelImage(); });
}

void DrawingFileCommands::TC01_Acces()
{
    // Without a document for the command nothing changes, not even the menu group.
    if (!m.documents.documentForCommand())
        return;
    // The shown menu group and the recorded flag are set to the same "u", so they agree.
    m.modules.AfficherGroupeMenu(QStringLiteral("u"));
    m.env.context().flags.GroupeMenus = QStringLiteral("u");
    m.editor.V_OuvrirEditeur();
}

bool DrawingFileCommands::ouvrirEditeurSurImage()
{
    // The trace in creation is reset and a new drawing is started before V_EditerSurImage, whose
    // result is each creating command's result; callers first write or merge the picture it works
    // on.
    m.editor.state().TraceEnCreation = -1;
    m.editor.V_NouveauDessin();
    m.modules.AfficherGroupeMenu(QStringLiteral("u"));
    m.env.context().flags.GroupeMenus = QStringLiteral("u");
    return m.editor.boards().V_EditerSurImage();
}

bool DrawingFileCommands::TC02_CreerSurSelection()
{
    TFD* active = m.documents.documentForCommand();
    if (!active)
        return false;
    Document& doc = active->document();
    // No current layer (ImageCourante 0 or below, or no layer object): the user is told and no
    // file is written.
    if (doc.ImageCourante <= 0 || !doc.currentLayer()) {
        m.env.dialogs().showMessage(m.env.context().text(documenttexts::kShieldNotDrawnOn), DialogKind::Information);
        return false;
    }
    // TC02 and TC05 write to the same temporary path, so each write replaces the previous one.
    const QString path = QDir(m.env.context().paths.temp).filePath(mergedOutlineFileName());
    QString why;
    if (!pictures::writeBmp(path, doc.currentLayer()->Image, &why)) {
        m.env.dialogs().showMessage(m.env.context().text(apptexts::kCannotWriteFile) + u' ' + path, DialogKind::Error);
        return false;
    }
    return ouvrirEditeurSurImage();
}

bool DrawingFileCommands::TC03_CreerSurVisibles()
{
    TFD* active = m.documents.documentForCommand();
    if (!active)
        return false;
    Document& doc = active->document();
    // A document of one layer has nothing to merge.
    if (doc.DerniereImage() <= 1) {
        m.env.dialogs().showMessage(m.env.context().text(documenttexts::kShieldNotMerged), DialogKind::Information);
        return false;
    }
    // Two visible layers at least; with one, the merge is not attempted.
    if (visibleLayerCount(doc) < 2) {
        m.env.dialogs().showMessage(m.env.context().text(documenttexts::kTwoVisibleNeeded), DialogKind::Information);
        return false;
    }
    QString why;
    // Any result other than Merged stops the command; an empty reason means the refusal is silent.
    if (FusionnerImages(doc, mergemodes::kVisibleForDrawing, &why) != MergeResult::Merged) {
        if (!why.isEmpty())
            m.env.dialogs().showMessage(why, DialogKind::Error);
        return false;
    }
    return ouvrirEditeurSurImage();
}

bool DrawingFileCommands::TC04_CreerSurAssociees()
{
    TFD* active = m.documents.documentForCommand();
    if (!active)
        return false;
    Document& doc = active->document();
    // A current layer only counts when ImageCourante is positive.
    const Insv* current = doc.ImageCourante > 0 ? doc.currentLayer() : nullptr;
    if (!current) {
        m.env.dialogs().showMessage(m.env.context().text(documenttexts::kShieldNotMerged), DialogKind::Information);
        return false;
    }
    int associated = 0;
    // Links of -1 are empty slots: Liens {3, -1, 5} counts 2 and goes on, {-1, -1, 4} counts 1 and
    // is refused.
    for (const std::int32_t link : current->Liens)
        associated += link != -1 ? 1 : 0;
    if (associated < 2) {
        m.env.dialogs().showMessage(m.env.context().text(documenttexts::kTwoLayersLinked), DialogKind::Information);
        return false;
    }
    QString why;
    if (FusionnerImages(doc, mergemodes::kAssociatedForDrawing, &why) != MergeResult::Merged) {
        if (!why.isEmpty())
            m.env.dialogs().showMessage(why, DialogKind::Error);
        return false;
    }
    return ouvrirEditeurSurImage();
}

bool DrawingFileCommands::TC05_CreerSurDessin()
{
    TFD* active = m.documents.documentForCommand();
    if (!active)
        return false;
    Document& doc = active->document();
    // The arms as the document renders them (the picture a copy of the arms
    // puts on the clipboard), at the document's size.
    const QImage arms = doc.Composite;
    // A document with no rendered composite is refused without a message.
    if (arms.isNull())
        return false;
    const QString path = QDir(m.env.context().paths.temp).filePath(mergedOutlineFileName());
    QString why;
    if (!pictures::writeBmp(path, arms, &why)) {
        m.env.dialogs().showMessage(m.env.context().text(apptexts::kCannotWriteFile) + u' ' + path, DialogKind::Error);
        return false;
    }
    return ouvrirEditeurSurImage();
}

void DrawingFileCommands::TC06_VtgExtAjout()
{
    if (!m.documents.documentForCommand())
        return;
    // Only the file management's operation is set; no file is read or added here.
    m.env.ConfigurerGestion(kImportDrawingOperation);
}

namespace {

// The drawing board's entry of the file list's selection: its index in the
// board's lists, or -1 when there is none.
int drawingEntry(FilePanel& panel, const QString& name)
{
    const FolderBoard* board = panel.folderBoard();
    // indexOf gives -1 for a name the board does not list, as do an empty name and a missing
    // board.
    return board && !name.isEmpty() ? int(board->NomsDessins.indexOf(name)) : -1;
}

bool validDrawing(FilePanel& panel, int n)
{
    const FolderBoard* board = panel.folderBoard();
    return board && n >= 0 && board->dessinValide(n);
}

} // namespace

bool DrawingFileCommands::refusedDrawing(int n)
{
    // For n < 0 this returns true with no message; for a drawing the board marks valid it returns
    // false.
    if (n < 0 || validDrawing(m.filePanel, n))
        return n < 0;
    // The board keeps no reason: the file is read again for it.
    const QString path = m.filePanel.folderBoard()->CheminsDessins.value(n);
    vtgtext::ReadSettings reading;
    // Read with at most one record, only to get the reason the board does not keep.
    reading.maxRecords = 1;
    const QString why = drawingRefusal(&m.env.context().language, path, readWholeDrawingFile(path, reading));
    if (why.isEmpty())
        return false; // whole now: the file changed since the board was drawn
    m.env.dialogs().showMessage(why, DialogKind::Warning);
    return true;
}

void DrawingFileCommands::V_SelImage()
{
    // The drawing board's cells follow the list: the panel's own choice of a
    // file frames the drawing's cell as it frames a picture's.
    m.filePanel.AP00_SelImage();
}

void DrawingFileCommands::BCOP_VExtOuvrir()
{
    const QString name = m.filePanel.flDO->selectedName();
    if (name.isEmpty()) {
        // An empty selection is told as an unreadable file; a name absent from the board is
        // refused silently by refusedDrawing.
        m.env.dialogs().showMessage(m.env.context().text(kUnreadableFile), DialogKind::Warning);
        return;
    }
    const int n = drawingEntry(m.filePanel, name);
    if (refusedDrawing(n))
        return;
    // The thumbnails part is hidden before the file is opened; after it, the drawings part is
    // disabled if it exists and the interface is locked with the authorised actions on.
    m.modules.showPanelPart("p00_MiniatG", false);
    m.editor.files().V_OuvrirFichierVtg(m.filePanel.folderBoard()->CheminsDessins.value(n), name);
    if (QWidget* drawings = m.modules.editorPart("p30_Vtgs3"))
        drawings->setEnabled(false);
    m.modules.BloquerInterface(true);
    m.modules.ActiverActionsAutor(true);
}

void DrawingFileCommands::BCOP_VExtAjout()
{
    const QString name = m.filePanel.flDO->selectedName();
    // No check for an empty name here: it gives -1, which refusedDrawing turns away without a
    // message.
    const int n = drawingEntry(m.filePanel, name);
    if (refusedDrawing(n))
        return;
    m.modules.showPanelPart("p00_MiniatG", false);
    m.editor.files().V_AjouterFichierVtg(m.filePanel.folderBoard()->CheminsDessins.value(n));
    m.modules.BloquerInterface(true);
}

void DrawingFileCommands::BCOP_VEnregSous()
{
    const QString name = m.filePanel.edNF->text();
    // An empty name saves nothing; the pending close-after-save flag still closes the window.
    if (name.isEmpty()) {
        // A close that waits on this save asks again: the drawing is not saved.
        if (m.env.context().flags.FermerApresEnregistrement)
            m.env.window()->close();
        return;
    }
    QString path = joinPath(m.filePanel.dlDO->directory(), name);
    // The suffix test is case-sensitive: "lion" becomes "lion.vtg", but "lion.VTG" becomes
    // "lion.VTG.vtg".
    if (!path.endsWith(QLatin1String(".vtg")))
        path += QLatin1String(".vtg");
    // The length check covers both the typed name and the final file part with its suffix.
    if (const QString why = namerefusal::tooLong(&m.env.context().language, {name, fileNamePart(path)});
        !why.isEmpty()) {
        m.env.dialogs().showMessage(why, DialogKind::Warning);
        return;
    }
    if (!isSafeFileName(name)) {
        m.env.dialogs().showMessage(m.env.context().text(apptexts::kCannotWriteFile) + name, DialogKind::Warning);
        return;
    }
    // Yes replaces the file only through the save's own atomic write: a failed
    // write keeps the old file.
    if (QFileInfo::exists(path)
        && m.env.dialogs().ask(m.env.context().text(commontexts::kReplaceFile) + QLatin1String("\n ") + path + QLatin1String(" ?"),
                          DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) != DialogButton::Yes)
        return;
    // A failed save leaves the editor and the window title as they were.
    if (!m.editor.files().V_EnregistrerSous(path))
        return;
    // Only after a successful save is the editor's panel cancelled and the title set from the new
    // path.
    m.modules.BANN_VAnnuler();
    m.env.window()->setWindowTitle(titreFenetre(m.env.context().text(0), path));
}

void DrawingFileCommands::BCOP_EVExtAjout()
{
    const QString name = m.filePanel.flDO->selectedName();
    const int n = drawingEntry(m.filePanel, name);
    TFD* active = m.documents.DocumentActif();
    // The active document is checked before the entry, so with no document nothing is read or
    // told.
    if (!active || refusedDrawing(n))
        return;
    const QString path = m.filePanel.folderBoard()->CheminsDessins.value(n);
    m.env.BasculerModules(true, 0);
    vtgtext::ReadSettings reading;
    // Same settings as refusedDrawing's reading, except that the pen width is not kept.
    reading.keepPenWidth = false;
    reading.maxRecords = 1;
    const DrawingReading read = readWholeDrawingFile(path, reading);
    if (!read.ok()) {
        m.env.dialogs().showMessage(drawingRefusal(&m.env.context().language, path, read), DialogKind::Warning);
        return;
    }
    const EqVTG& drawing = read.drawing;
    Document& doc = active->document();
    // The box the file declares sizes the layer: nothing is rendered for a
    // drawing the document could not hold.
    memorybudget::Footprint footprint = memorybudget::documentFootprint(doc);
    addDrawingLayer(footprint, drawing);
    if (!memorybudget::fits(doc.environment(), footprint)) {
        m.env.dialogs().showMessage(m.env.context().text(apptexts::kDrawingTooLarge) + QLatin1String("\n") + path,
                                    DialogKind::Warning);
        return;
    }
    VectorLayers& layers = m.documents.vectorLayers();
    // The layers render at zoom 1: the editor's own zoom comes back after.
    VectorEditorState& editorState = m.editor.state();
    // The editor's zoom is saved here and put back at the end on both the success and the failure
    // branch.
    const float editorZoom = editorState.ZoomVtg;
    layers.DessinCalque = drawing;
    // The working clicks come from the fourth string of the drawing's first record.
    layers.ClicsTravail = TexteVersElements(drawing.front().Chaines[3]);
    layers.InitialiserElementsVtg(&doc);
    QString error;
    // The layer is placed at the view's centre; a negative index means it was not added, and the
    // reason is in error.
    const int index = layers.AjouterImageVtg(doc, documentCentre(doc), path, &error);
    if (index >= 0) {
        const Insv& layer = doc.Images[std::size_t(index)];
        // Scales are the transformation page's percent up-downs, 100 when that page does not
        // exist.
        const double sx = m.transform.transformationPage() ? m.transform.transformationPage()->upe4xe->position() : 100;
        const double sy = m.transform.transformationPage() ? m.transform.transformationPage()->upe4ye->position() : 100;
        // Truncated, not rounded: a 333-wide layer at 50 % becomes 166, and 400 × 300 at 150 % and
        // 50 % becomes 600 × 150.
        const int width = int(std::trunc(layer.width() * sx / 100));
        const int height = int(std::trunc(layer.height() * sy / 100));
        layers.RedimensionnerDessin(&doc, layers.DessinCalque, width, height);
        // A render failure is told, but the document is still refreshed, marked modified and
        // redrawn.
        if (!layers.RendreImageVtg(&doc, &error))
            m.env.dialogs().showMessage(error, DialogKind::Error);
        m.documents.host().AfficherImagesDocument();
        doc.Modifie = 1;
        active->redraw();
    } else {
        m.env.dialogs().showMessage(error, DialogKind::Error);
    }
    // PointsTracesVersEcran recomputes the traces' screen points for the zoom just restored.
    editorState.ZoomVtg = editorZoom;
    editorState.PointsTracesVersEcran();
}

void DrawingFileCommands::ImporterFondVtg()
{
    const QString name = m.filePanel.edNF->text();
    // An unsafe name gives an empty path, which is still handed to the editor's import.
    const QString path = isSafeFileName(name) ? joinPath(m.filePanel.dlDO->directory(), name) : QString();
    // The panel's current folder follows only a path that is an existing file, and keeps a
    // trailing slash.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m.filePanel.DossierCourant = folderPart(path) + u'/';
    m.editor.files().ImporterFondVtg(path);
    m.modules.BloquerInterface(true);
}

void DrawingFileCommands::BANN_VFond()
{
    // Reopens the editor and locks the interface again, as BCOP_VExtAjout and ImporterFondVtg
    // leave it.
    m.editor.V_OuvrirEditeur();
    m.modules.BloquerInterface(true);
}
