// What the file panel's button, a double click or Enter carries out for the
// document operations: new document, save as and copies, open, load a shield,
// insert a picture; and the recent files.
#include "FilePanel.h"
#include "document/model/DocumentTexts.h"
#include "FilePanelHost.h"

#include "PanelRules.h"
#include "PanelWidgets.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/CompositionSnapshots.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "document/model/WorkingFolders.h"
#include "language/CommonTexts.h"
#include "language/NameRefusal.h"
#include "text/FileCopy.h"
#include "text/Names.h"
#include "text/FileNames.h"
#include "text/TextFile.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <exception>

namespace {

using commontexts::kInputError; // "Erreur de saisie."
constexpr int kNameInUse = 857;       // "Un dessin avec ce nom est en cours d'utilisation."
constexpr int kChangeName = 858;      // "Modifiez ce nom temporairement."
constexpr int kAlreadyOpen = 606;     // "Ce fichier est déjà ouvert ou …"
constexpr int kUnreachableName = 950; // "« %1 » ne peut être ouvert : son nom n'est pas écrit en UTF-8, …"
constexpr int kShieldWidth = 840;
constexpr int kShieldHeight = 1080;
constexpr int kDocumentsKey = 0;
constexpr int kShieldsKey = 1;
constexpr int kImportsKey = 5;
const QString kCrLf = QStringLiteral("\r\n");

QString withSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

// ---- shared checks -----------------------------------------------------------

QString FilePanel::targetFromName(bool* stop)
{
    *stop = true;
    const QString name = edNF->text();
    if (name.isEmpty()) {
        message(text(kInputError));
        return QString();
    }
    // Pasted text never met the key filter: a name that cannot be one file name,
    // or one that leaves the document no name (".ptg"), is refused here.
    QString target = withSlash(dlDO->directory()) + name;
    if (!target.endsWith(QLatin1String(".ptg")))
        target += QLatin1String(".ptg");
    if (const QString why = namerefusal::tooLong(&ctx().language, {name, fileNamePart(target)}); !why.isEmpty()) {
        message(why);
        return QString();
    }
    if (!isSafeFileName(name) || !isSafeFileName(NomSansExtension(target))) {
        message(text(kInputError));
        return QString();
    }
    DossierSortie = dlDO->directory();
    if (workingFolderInUse(target)) {
        message(text(kNameInUse) + kCrLf + text(kChangeName));
        return QString();
    }
    if (QFileInfo::exists(target) && !confirmReplace(target))
        return QString();
    *stop = false;
    return target;
}

bool FilePanel::workingFolderInUse(const QString& target) const
{
    return QFileInfo(compositionFolder(m_documents.environment().DossierTemporaire, NomSansExtension(target), 0))
        .isDir();
}

// Nothing is deleted on Yes: the writer replaces the file only once the new one
// is complete.
bool FilePanel::confirmReplace(const QString& target) const
{
    const QString question = text(commontexts::kReplaceFile) + kCrLf + QStringLiteral(" %1 ?").arg(target);
    return m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
           == DialogButton::Yes;
}

void FilePanel::closePanel()
{
    m_env.BANN_Modules();
}

// ---- save as, save a copy, save a composition ------------------------------------

void FilePanel::BCOP_EcuEnregSousCV()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    bool stop = false;
    const QString target = targetFromName(&stop);
    if (stop)
        return;
    Document& doc = window->document();
    QString error;
    bool done = false;
    {
        WaitCursor busy;
        switch (m_operation) {
        case FileOperation::SaveDocumentCopy:
            done = doc.EnregistrerCopie(target, &error);
            break;
        case FileOperation::SaveViewAsDocument:
            done = doc.EnregistrerCopieVue(doc.CheminPtg, target, doc.NumeroVue, &error);
            break;
        case FileOperation::SaveDocumentAs:
            done = saveAs(target, &error);
            break;
        default:
            return;
        }
    }
    if (!done) {
        // The panel stays open; the target and the document are as they were.
        message(error);
        return;
    }
    ActualiserMenuAnciens(target);
    closePanel();
}

bool FilePanel::CopierDossierSauv(const QString& oldPath, const QString& newPath, int view)
{
    const QString base = m_documents.environment().DossierTemporaire;
    const QString oldName = NomSansExtension(oldPath);
    const QString newName = NomSansExtension(newPath);
    if (!isSafeFileName(oldName) || !isSafeFileName(newName))
        return false;
    return snapshots::CopierComposition(base, oldName, view, 0, nullptr, newName);
}

// The document takes the new path only once its archive is written there. Any
// step that fails leaves the document its path, name, working folder and
// modified flags, removes what was made for the new name, and the file that
// held the target's name stays as it was.
bool FilePanel::saveAs(const QString& target, QString* error)
{
    TFD* window = m_documents.DocumentActif();
    Document& doc = window->document();
    const QString base = m_documents.environment().DossierTemporaire;
    const QString newName = NomSansExtension(target);
    const QString oldPath = doc.CheminPtg, oldName = doc.NomDocument, oldFolder = doc.DossierTravail;
    const int oldView = doc.NumeroVue;
    const auto oldModified = doc.Modifie, oldViewModified = doc.ModifieVue;
    auto restore = [&] {
        doc.CheminPtg = oldPath;
        doc.NomDocument = oldName;
        doc.DossierTravail = oldFolder;
        doc.NumeroVue = oldView;
        doc.Modifie = oldModified;
        doc.ModifieVue = oldViewModified;
        SupprimerDossierTravail(base, newName);
    };

    if (!CopierDossierSauv(oldPath, target, oldView)) {
        SupprimerDossierTravail(base, newName);
        *error = text(commontexts::kCannotCreate) + compositionFolder(base, newName, 0);
        return false;
    }
    doc.NumeroVue = 0;
    if (!doc.setPath(target, error) || !doc.EnregistrerDocument(false, error)) {
        restore();
        return false;
    }
    // The layers' stored work files follow the new name: the composition
    // just written there is the one in use.
    for (Insv& layer : doc.Images)
        nameWorkFiles(layer, newName);
    doc.Modifie = 0;
    doc.ModifieVue = 0;
    ctx().preferences.DossiersPreferences[kDocumentsKey].DossierDefaut = withSlash(DossierSortie);
    if (QMdiSubWindow* sub = m_documents.subWindowOf(window))
        sub->setWindowTitle(target);
    SupprimerDossierTravail(base, oldName);
    return true;
}

// ---- new document ---------------------------------------------------------------

void FilePanel::BCOP_FichValiderNouv()
{
    if (edNF->text().isEmpty())
        return;
    bool stop = false;
    const QString target = targetFromName(&stop);
    if (stop)
        return;
    int width = kShieldWidth, height = kShieldHeight;
    if (!NouvelEcu) {
        width = LargeurNouvelles;
        height = HauteurNouvelles;
        if (!panelrules::newArmsSize(edLNA->text(), cbLNA->currentIndex(), edHNA->text(), cbHNA->currentIndex(),
                                     width, height)) {
            message(text(kInputError));
            return;
        }
    }
    QString error;
    WaitCursor busy;
    TFD* window = m_documents.NouveauDocument(target, width, height, NouvelEcu, &error);
    if (!window) {
        message(error);
        return;
    }
    if (!NouvelEcu) {
        LargeurNouvelles = width;
        HauteurNouvelles = height;
    }
    ctx().preferences.DossiersPreferences[kDocumentsKey].DossierDefaut = withSlash(DossierSortie);
    const DocumentControls& c = m_documents.controls();
    if (!(c.tsxc_ckFGN && c.tsxc_ckFGN->isChecked()))
        for (QComboBox* combo : {c.cbNPHG, c.cbAPHG})
            if (combo)
                combo->setCurrentIndex(0);
    if (!window->document().EnregistrerDocument(true, &error)) {
        // Not written: the window goes with its working folder, the panel stays.
        message(error);
        window->setCloseAnswered(true);
        if (QMdiSubWindow* sub = m_documents.subWindowOf(window))
            sub->close();
        SupprimerDossierTravail(m_documents.environment().DossierTemporaire, NomSansExtension(target));
        return;
    }
    ActualiserMenuAnciens(target);
    m_host->showCataloguePage(NouvelEcu);
    m_env.BasculerModules(true, 0);
}

// ---- open, load a shield --------------------------------------------------------

OpenResult FilePanel::OuvrirPtg(const QString& path)
{
    DocumentEnvironment& documents = m_documents.environment();
    const QString name = NomSansExtension(path);
    if (isSafeFileName(name) && QFileInfo(compositionFolder(documents.DossierTemporaire, name, 0)).isDir()) {
        // Open already, or left over by a program that ended badly.
        message(text(documenttexts::kWorkingFolderExists) + kCrLf + path);
        return OpenResult::Refused;
    }
    documents.OuvertureReussie = true;
    // The document opens on the documents page, where it is fitted to the room
    // it has (as from the recent files); a failed read gives the panel back.
    const int page = m_pgGESTION ? m_pgGESTION->currentIndex() : -1;
    if (m_pgGESTION)
        m_pgGESTION->setCurrentIndex(0);
    if (m_documents.OuvrirPtg(path))
        return OpenResult::Opened;
    if (m_pgGESTION && page >= 0)
        m_pgGESTION->setCurrentIndex(page);
    return OpenResult::Failed;
}

void FilePanel::BCOP_EcuOuvrir()
{
    try {
        using enum FileOperation;
        const FileOperation operation = m_operation;
        auto& records = ctx().preferences.DossiersPreferences;
        if (operation == OpenDocument || operation == ChooseMacroDocument) {
            const QString name = flDO->selectedName();
            if (name.isEmpty())
                return;
            const QString folder = withSlash(DossierCourant);
            records[kDocumentsKey].DossierEffectif = folder;
            const QString path = folder + name;
            m_documents.environment().CheminDocumentAOuvrir = path;
            if (flDO->isUnreachable(name)) {
                message(text(kUnreachableName).arg(readableName(path)));
                flDO->setEnabled(true);
                return;
            }
            if (!QFileInfo(path).isFile()) {
                message(text(commontexts::kFileAbsent) + path);
                flDO->setEnabled(true);
                return;
            }
            if (operation == ChooseMacroDocument && m_host->macroShapeChosen(path).has_value())
                return;
            if (m_documents.DocumentDejaOuvert(path)) {
                message(text(kAlreadyOpen) + QStringLiteral(" : ") + kCrLf + path);
                return;
            }
            switch (OuvrirPtg(path)) {
            case OpenResult::Refused:
                return;
            case OpenResult::Failed:
                // No window was made: none is closed, the panel stays usable.
                flDO->setEnabled(true);
                m_env.ActiverMenus(true);
                return;
            case OpenResult::Opened:
                ActualiserMenuAnciens(path);
                m_env.BasculerModules(true, 0);
                return;
            }
        } else if (operation == LoadShield) {
            if (m_documents.DocumentActif()) {
                WaitCursor busy;
                const QString folder = withSlash(DossierCourant);
                records[kShieldsKey].DossierEffectif = folder;
                m_documents.environment().CheminDocumentAOuvrir = folder + flDO->selectedName();
                runNamed(QStringLiteral("ExtraireApercu"));
            }
            m_env.BasculerModules(true, 0);
        } else {
            m_env.BasculerModules(true, 0);
        }
    } catch (const std::exception& e) {
        message(text(commontexts::kOpeningFailed) + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        message(text(commontexts::kOpeningFailed) + u'?');
    }
}

// ---- insert a picture -------------------------------------------------------------

void FilePanel::BCOP_ImageInsertion()
{
    if (m_documents.DocumentActif()) {
        const QString name = edNF->text();
        const QString folder = dlDO->directory();
        const QString path = withSlash(folder) + name;
        if (isSafeFileName(name) && QFileInfo(path).isFile()) {
            ctx().preferences.DossiersPreferences[kImportsKey].DossierDefaut = withSlash(folder);
            DossierCourant = folder;
            DocumentEnvironment& documents = m_documents.environment();
            const int mode = documents.ModeInsertion;
            documents.ModeInsertion = DocumentEnvironment::kAppend;
            m_documents.InsererImageFichier(path);
            documents.ModeInsertion = mode;
        }
    }
    m_env.BasculerModules(true, 0);
}

// ---- recent files ------------------------------------------------------------------

void FilePanel::ActualiserMenuAnciens(const QString& path)
{
    AppContext& c = ctx();
    QStringList list;
    panelrules::readRecentFiles(c.paths.recentFiles, c.preferences.NombreAnciens(), list);
    list = panelrules::updatedRecentFiles(list, path, c.preferences.NombreAnciens());
    QString error;
    if (!textfile::writeLines(c.paths.recentFiles, list, &error))
        message(error);
    c.lists.ListeAnciens = list;
    m_host->recentFilesChanged();
}
