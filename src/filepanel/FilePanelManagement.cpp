// The file panel as a two-pane file manager (operations 150, 204 and 999): the
// buttons run the processing of FileManagementJob on the panel's own lists.
#include "FileManagementJob.h"
#include "language/CommonTexts.h"
#include "FilePanel.h"
#include "FilePanelHost.h"
#include "FolderBoard.h"
#include "PanelWidgets.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/window/DocumentCommands.h"
#include "language/Translation.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <iterator>

namespace {
// GEST_Annuler returns pgGESTION to this page.
constexpr int kPreferencesPage = 4; // the preferences' page of pgGESTION
// showFileCount picks the word by count: 1 gives "1" plus word 266, while 0 or 3 give the number
// plus word 891.
constexpr int kFilesWord = 891;     // "fichiers"
constexpr int kFileWord = 266;      // "fichier"
} // namespace

// The arguments choose the processing: BCOP_GestionCopier passes 2,0 or 1,2, GEST_Deplacer passes
// 1,1 and GEST_Supprimer passes 3,0. The request always takes its source from the left pane, its
// selection from the left list and its destination from the path box.
void FilePanel::TraiterFichiersGestion(int mode, int second)
{
    FileManagementRequest request;
    request.mode = mode;
    request.second = second;
    request.operation = operationCode(m_operation);
    request.sourceFolder = dlDO->directory();
    request.selected = flDO->selectedNames();
    request.destination = tsxh_edGC->text();
    // Entry 0 of "Format et taille" gives JPEG previews, the others BMP.
    request.bmpPreviews = tsxc_rgFTA && tsxc_rgFTA->itemIndex() > 0;
    // The host's open files go to the job with the request.
    request.openFiles = m_host->openFiles();

    FileManagementDialogs dialogs;
    dialogs.confirm = [this](const QString& question) {
        return m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) ==
               DialogButton::Yes;
    };
    dialogs.inform = [this](const QString& message) { m_env.dialogs().showMessage(message, DialogKind::Information); };
    dialogs.text = [this](int n) { return text(n); };
    dialogs.work = m_documents.environment().background;
    // The lists show what was done before the closing message says it.
    dialogs.processed = [this, &request] {
        translation::setCaptionTag(btAGe, filemanagement::kClose, ctx().language.TextesLangue);
        // After a copy or a move into a folder, the right pane opens that folder; after a
        // deletion, or with a destination that is not a folder, the right list is only re-read.
        if (request.mode != 3 && QFileInfo(request.destination).isDir())
            dlDD->setDirectory(request.destination);
        else
            flDD->reread();
        ListerCheminsDossier();
        rebuildBoard();
        // One of two places that pop the wait cursor pushed below; the other is the check on
        // outcome.processed.
        QGuiApplication::restoreOverrideCursor();
    };

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const FileManagementOutcome outcome = ::TraiterFichiersGestion(request, dialogs);
    // Restored here only when the job reports nothing processed; when it reports otherwise, the
    // processed hook is the other place that pops the cursor.
    if (!outcome.processed)
        QGuiApplication::restoreOverrideCursor();
    if (outcome.refreshLibrary)
        m_host->refreshLibraryFolders();
}

QList<QAction*> FilePanel::actions() const { return {cnGESTco, cnGESTdp, cnGESTmd, cnGESTsupp}; }

void FilePanel::BCOP_GestionCopier()
{
    // Copying previews uses mode 2, and every other operation does a plain copy with 1,2.
    if (m_operation == FileOperation::CopyPreviews)
        TraiterFichiersGestion(2, 0);
    else
        TraiterFichiersGestion(1, 2);
}

void FilePanel::GEST_Deplacer() { TraiterFichiersGestion(1, 1); }

void FilePanel::GEST_Supprimer() { TraiterFichiersGestion(3, 0); }

void FilePanel::GEST_MemeDoss()
{
    dlDD->setDirectory(dlDO->directory());
}

void FilePanel::GEST_TousFich()
{
    if (tsxc_ckTs->isChecked())
        flDO->selectAll();
    else
        flDO->clearSelection();
}

void FilePanel::GEST_FLDDchange()
{
    // This count always uses word 891, even for one file, and choosing a new folder clears the
    // right list's selection.
    lbnbDD->setText(QString::number(flDD->count()) + u' ' + text(891));
    flDD->clearSelection();
}

// A new source folder unticks "all files", so the box never claims a selection the new list lacks.
void FilePanel::GEST_DOchange() { tsxc_ckTs->setChecked(false); }

void FilePanel::GEST_DDchange()
{
    // The box shows the folder with the platform's separators, and TraiterFichiersGestion reads it
    // back as the destination.
    tsxh_edGC->setText(QDir::toNativeSeparators(dlDD->directory()));
    // The personal library's own destination is not the user's choice.
    if (isAmong(m_operation, {FileOperation::CopyPreviews, FileOperation::ManageFiles}))
        m_destinationChosen = dlDD->directory();
}

void FilePanel::showFileCount()
{
    const int count = flDO->count();
    lbnbDO->setText(QString::number(count) + u' ' + text(count == 1 ? kFileWord : kFilesWord));
}

void FilePanel::GEST_FLDOchange()
{
    showFileCount();
    // Framing the chosen thumbnail has no meaning where several files are chosen
    // or where the board shows an output.
    using enum FileOperation;
    const bool noFrame = isAmong(m_operation, {CopyPreviews, CopyToPersonalLibrary, SaveLayer, SaveTextPicture,
                                               SaveDrawingPicture, ManageLibraries, ChoosePreferenceFolder, PrintText,
                                               PrintDrawing, ManageFiles});
    // An empty list gets no framing.
    if (!noFrame && flDO->count() > 0)
        EncadrerMiniature();
}

void FilePanel::GEST_FiltresChange()
{
    // The frame is removed before the mask changes the list, since row numbers shift.
    if (m_folderBoard)
        m_folderBoard->EncadrerMiniature(-1, false);
    flDO->setMask(fcbGC->mask());
    // While the configuration is running, the mask is set but neither the paths nor the board are
    // rebuilt.
    if (!ConfigurationEnCours) {
        // The cells follow the list: cell n is the list's file n.
        ListerCheminsDossier();
        rebuildBoard();
    }
}

void FilePanel::GEST_dcDOclic()
{
    // A drive that is not ready sends the drive box back to its first drive.
    if (!dcDO->chosenDriveReady())
        dcDO->backToFirstDrive();
}

void FilePanel::GEST_dcDDclic()
{
    if (!dcDD->chosenDriveReady())
        dcDD->backToFirstDrive();
}

void FilePanel::GEST_GC2Show() { m_gestionVisible = 1; }

void FilePanel::GEST_GC2Hide() { m_gestionVisible = 0; }

bool FilePanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only the page's Show and Hide are tracked, and every event still goes on to the base filter,
    // so none is consumed.
    if (watched == m_page) {
        if (event->type() == QEvent::Show)
            GEST_GC2Show();
        else if (event->type() == QEvent::Hide)
            GEST_GC2Hide();
    }
    return QObject::eventFilter(watched, event);
}

void FilePanel::GEST_Select()
{
    m_host->preferenceFolderChosen(dlDO->directory());
}

void FilePanel::GEST_Annuler()
{
    if (m_pgGESTION)
        m_pgGESTION->setCurrentIndex(kPreferencesPage);
    m_env.BasculerModules(true, 0);
}

void FilePanel::PreparerDestination()
{
    // For previews, the last folder chosen is used, or the source folder before any choice. For
    // other operations, an empty destination takes the source folder; otherwise only the path box
    // is refreshed.
    if (m_operation == FileOperation::CopyPreviews)
        dlDD->setDirectory(m_destinationChosen.isEmpty() ? dlDO->directory() : m_destinationChosen);
    else if (dlDD->directory().isEmpty())
        dlDD->setDirectory(dlDO->directory());
    else
        GEST_DDchange();
}

void FilePanel::PreparerBibliothequePersonnelle()
{
    const QString library = ctx().paths.bibliopers;
    // The folder is made at start; a user may have removed it since.
    if (!QDir().mkpath(library)) {
        message(text(commontexts::kCannotCreate) + library);
        return;
    }
    dlDD->setDirectory(library);
    // The pane and its drive box are locked, so the personal library stays the destination.
    dlDD->setEnabled(false);
    dcDD->setEnabled(false);
}
