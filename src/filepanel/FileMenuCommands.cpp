// The file menu's commands that lay the file panel out, and the opening of a
// recent file.
#include "FileMenuCommands.h"
#include "language/CommonTexts.h"

#include "FilePanel.h"
#include "FilePanelHost.h"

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
#include "widgets/ReadableColours.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>

namespace {

constexpr int kSaveBeforeCopy = 139; // "Enregistrer le fichier avant de créer la copie ?"
constexpr int kAlreadyOpen = 606;    // "Ce fichier est déjà ouvert ou …"
constexpr int kNameInUse = 857;      // "Un dessin avec ce nom est en cours d'utilisation."
constexpr int kDocumentsKey = 0;
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

FileMenuCommands::FileMenuCommands(FilePanel& panel, MainEnvironment& env, DocumentCommands& documents)
    : m_panel(panel), m_env(env), m_documents(documents)
{
}

QString FileMenuCommands::text(int n) const { return m_env.context().text(n); }
void FileMenuCommands::message(const QString& text) const { m_env.dialogs().showMessage(text, DialogKind::Warning); }

QString FileMenuCommands::documentsFolder() const
{
    return m_env.context().preferences.DossiersPreferences[kDocumentsKey].DossierEffectif;
}

void FileMenuCommands::FI02_NouvellesArmes(int tag)
{
    const FileOperation operation = tag == 3 ? FileOperation::NewArms : FileOperation::NewShield;
    m_panel.NouvelEcu = operation != FileOperation::NewArms;
    const QString folder = documentsFolder();
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    if (!m_panel.ConfigurerGestion(operation))
        return;
    m_panel.edNF->setText(m_panel.NomFichierLibre(folder, m_env.context().textOr(commontexts::kNewDocumentName, "DESSIN"),
                                                   QStringLiteral("*.ptg")));
    m_panel.edNF->setFocus();
    m_panel.edNF->selectAll();
}

void FileMenuCommands::FI08_EnregistrerSousPTG()
{
    if (!m_documents.documentForCommand())
        return;
    NomParDefaut(FileOperation::SaveDocumentAs);
}

void FileMenuCommands::FI10_EnregistrerCopiePTG()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    Document& doc = window->document();
    // The copy is of the archive as last saved: the question comes only when
    // the document shown differs from it, or has none yet.
    const bool saved = !doc.Modifie && !doc.ModifieVue && QFileInfo(doc.CheminPtg).isFile();
    const QString question = text(kSaveBeforeCopy) + kCrLf + QStringLiteral(" %1 ?").arg(doc.NomDocument);
    const DialogButton answer = saved ? DialogButton::No
                                      : m_env.dialogs().ask(question, DialogKind::Confirmation,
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
            // (No reason: its user chose not to replace a file changed on disk.)
            if (!error.isEmpty())
                message(error);
            return;
        }
        doc.Modifie = 0;
    }
    NomParDefaut(FileOperation::SaveDocumentCopy);
}

void FileMenuCommands::NomParDefaut(FileOperation operation)
{
    TFD* window = m_documents.DocumentActif();
    if (!window)
        return;
    const Document& doc = window->document();
    const QStringList files = foldermodel::listFiles(documentsFolder(), QStringLiteral("*.ptg"));
    const AppContext& ctx = m_env.context();
    const panelrules::NameWords words{ctx.textOr(commontexts::kVersionWord, "version"),
                                      ctx.textOr(commontexts::kCopyWord, "copie"),
                                      ctx.textOr(commontexts::kViewWord, "vue")};
    const QString name =
        panelrules::proposedDocumentName(doc.CheminPtg, operationCode(operation), doc.NumeroVue, files, words);
    if (!m_panel.ConfigurerGestion(operation))
        return;
    m_panel.proposeName(name);
}

bool FileMenuCommands::FI00_OuverturePTGdepuisAnciens(const QString& path)
{
    WaitCursor busy;
    DocumentEnvironment& documents = m_documents.environment();
    documents.CheminDocumentAOuvrir = path;
    m_env.context().preferences.DossiersPreferences[kDocumentsKey].DossierDefaut = QFileInfo(path).absolutePath() + u'/';
    if (!QFileInfo(path).isFile()) {
        // The entry stays: the file may come back (a removable drive).
        message(text(commontexts::kFileAbsent) + path);
        return false;
    }
    m_panel.beginOperation(FileOperation::OpenDocument);
    if (m_documents.DocumentDejaOuvert(path)) {
        message(text(kAlreadyOpen) + QStringLiteral(" : ") + kCrLf + path);
        return false;
    }
    switch (m_panel.OuvrirPtg(path)) {
    case OpenResult::Refused:
        return false;
    case OpenResult::Failed:
        // The reader made no window: every open document stays as it was.
        m_env.BasculerModules(true, 0);
        return false;
    case OpenResult::Opened:
        m_panel.ActualiserMenuAnciens(path);
        return true;
    }
    return false;
}

OpenResult FileMenuCommands::OuvrirPtgDepuisImage(bool arms)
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
    QWidget* drawingPanel = m_panel.control(QStringLiteral("p20_DessD"));
    const int paramsPage = controls.pgParams ? controls.pgParams->currentIndex() : -1;
    const int modulesPage = controls.pgModules ? controls.pgModules->currentIndex() : -1;
    const bool drawingPanelHidden = drawingPanel && drawingPanel->isHidden();
    const bool nameBoxEnabled = m_panel.edNF->isEnabled();
    const QPalette nameBoxPalette = m_panel.edNF->palette();
    if (controls.pgParams)
        controls.pgParams->setCurrentIndex(1);
    if (controls.pgModules)
        controls.pgModules->setCurrentIndex(0);
    if (drawingPanel)
        drawingPanel->show();
    readable::setBackground(m_panel.edNF, QColor(0xF0, 0xF0, 0xF0), QPalette::Base);
    m_panel.edNF->setEnabled(false);
    if (!m_documents.OuvrirPtg(path)) {
        // The reader reported it and made no window: only what this open
        // changed goes back.
        if (controls.pgParams)
            controls.pgParams->setCurrentIndex(paramsPage);
        if (controls.pgModules)
            controls.pgModules->setCurrentIndex(modulesPage);
        if (drawingPanel)
            drawingPanel->setHidden(drawingPanelHidden);
        m_panel.edNF->setPalette(nameBoxPalette);
        m_panel.edNF->setEnabled(nameBoxEnabled);
        return OpenResult::Failed;
    }
    m_panel.hideNeighbours(false);
    if (QWidget* panel = m_panel.control(QStringLiteral("p00_MiniatG")))
        panel->hide();
    m_panel.host().showCataloguePage(!arms);
    return OpenResult::Opened;
}
