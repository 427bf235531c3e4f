// The file menu's commands that lay the file panel out, and the opening of a
// recent file.
#include "FilePanel.h"

#include "FolderModel.h"
#include "PanelRules.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentControls.h"
#include "document/window/TFD.h"
#include "document/model/WorkingFolders.h"
#include "text/Names.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>

namespace {

constexpr int kSaveBeforeCopy = 139; // "Enregistrer le fichier avant de créer la copie ?"
constexpr int kMissingFile = 148;    // "Fichier absent : "
constexpr int kAlreadyOpen = 606;    // "Ce fichier est déjà ouvert ou …"
constexpr int kNameInUse = 857;      // "Un dessin avec ce nom est en cours d'utilisation."
constexpr int kDocumentsKey = 0;
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString FilePanel::documentsFolder() const
{
    return ctx().preferences.DossiersPreferences[kDocumentsKey].DossierEffectif;
}

void FilePanel::FI02_NouvellesArmes(int tag)
{
    const int code = tag == 3 ? 103 : 104;
    NouvelEcu = code != 103;
    const QString folder = documentsFolder();
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    if (!ConfigurerGestion(code))
        return;
    edNF->setText(NomFichierLibre(folder, QStringLiteral("DESSIN"), QStringLiteral("*.ptg")));
    edNF->setFocus();
    edNF->selectAll();
}

void FilePanel::FI08_EnregistrerSousPTG()
{
    if (!m_documents.documentForCommand())
        return;
    ctx().flags.CodeOperationGestion = 109;
    NomParDefaut();
}

void FilePanel::FI10_EnregistrerCopiePTG()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    Document& doc = window->document();
    const QString question = text(kSaveBeforeCopy) + kCrLf + QStringLiteral(" %1 ?").arg(doc.NomDocument);
    const DialogButton answer = m_env.dialogs().ask(question, DialogKind::Confirmation,
                                                    DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    if (answer == DialogButton::Cancel)
        return;
    if (answer == DialogButton::Yes) {
        QString error;
        bool saved = false;
        {
            WaitCursor busy;
            saved = doc.EnregistrerDocument(true, &error);
        }
        if (!saved) {
            // The copy would be of an archive that does not hold the changes.
            message(error);
            return;
        }
        doc.Modifie = 0;
    }
    ctx().flags.CodeOperationGestion = 120;
    NomParDefaut();
}

void FilePanel::NomParDefaut()
{
    TFD* window = m_documents.DocumentActif();
    if (!window)
        return;
    const Document& doc = window->document();
    const int code = ctx().flags.CodeOperationGestion;
    const QStringList files = foldermodel::listFiles(documentsFolder(), QStringLiteral("*.ptg"));
    const QString name = panelrules::proposedDocumentName(doc.CheminPtg, code, doc.NumeroVue, files);
    if (!ConfigurerGestion(code))
        return;
    proposeName(name);
}

bool FilePanel::FI00_OuverturePTGdepuisAnciens(const QString& path)
{
    WaitCursor busy;
    DocumentEnvironment& documents = m_documents.environment();
    documents.CheminDocumentAOuvrir = path;
    ctx().preferences.DossiersPreferences[kDocumentsKey].DossierDefaut = QFileInfo(path).absolutePath() + u'/';
    if (!QFileInfo(path).isFile()) {
        // The entry stays: the file may come back (a removable drive).
        message(text(kMissingFile) + path);
        return false;
    }
    ctx().flags.CodeOperationGestion = 140;
    if (DocumentDejaOuvert(path)) {
        message(text(kAlreadyOpen) + QStringLiteral(" : ") + kCrLf + path);
        return false;
    }
    switch (OuvrirPtg(path)) {
    case OpenResult::Refused:
        return false;
    case OpenResult::Failed:
        // The reader made no window: every open document stays as it was.
        m_env.BasculerModules(true, 0);
        return false;
    case OpenResult::Opened:
        ActualiserMenuAnciens(path);
        return true;
    }
    return false;
}

OpenResult FilePanel::OuvrirPtgDepuisImage(bool arms)
{
    WaitCursor busy;
    DocumentEnvironment& documents = m_documents.environment();
    const QString path = documents.CheminDocumentAOuvrir;
    const QString name = NomSansExtension(path);
    if (isSafeFileName(name) && QFileInfo(compositionFolder(documents.DossierTemporaire, name, 0)).isDir()) {
        message(text(kNameInUse) + kCrLf + path);
        return OpenResult::Refused;
    }
    documents.OuvertureReussie = true;
    // What this open changes, kept to be put back if the read fails: the
    // parameter and module pages, the drawing panel and the name box.
    const DocumentControls& controls = m_documents.controls();
    QWidget* drawingPanel = control(QStringLiteral("p20_DessD"));
    const int paramsPage = controls.pgParams ? controls.pgParams->currentIndex() : -1;
    const int modulesPage = controls.pgModules ? controls.pgModules->currentIndex() : -1;
    const bool drawingPanelHidden = drawingPanel && drawingPanel->isHidden();
    const bool nameBoxEnabled = edNF->isEnabled();
    const QPalette nameBoxPalette = edNF->palette();
    if (controls.pgParams)
        controls.pgParams->setCurrentIndex(1);
    if (controls.pgModules)
        controls.pgModules->setCurrentIndex(0);
    if (drawingPanel)
        drawingPanel->show();
    QPalette grey = nameBoxPalette;
    grey.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    edNF->setPalette(grey);
    edNF->setEnabled(false);
    if (!m_documents.OuvrirPtg(path)) {
        // The reader reported it and made no window: only what this open
        // changed goes back.
        if (controls.pgParams)
            controls.pgParams->setCurrentIndex(paramsPage);
        if (controls.pgModules)
            controls.pgModules->setCurrentIndex(modulesPage);
        if (drawingPanel)
            drawingPanel->setHidden(drawingPanelHidden);
        edNF->setPalette(nameBoxPalette);
        edNF->setEnabled(nameBoxEnabled);
        return OpenResult::Failed;
    }
    hideNeighbours(false);
    if (QWidget* panel = control(QStringLiteral("p00_MiniatG")))
        panel->hide();
    if (hooks.showCataloguePage)
        hooks.showCataloguePage(!arms);
    return OpenResult::Opened;
}
