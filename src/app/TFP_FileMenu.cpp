// The main window's file menu (new documents, close, open, the saves of the
// document archive, file management and the copy of previews), and the binding
// of the snapshot and vector layer commands.
#include "TFP.h"

#include "SnapshotCommands.h"
#include "MainPages.h"
#include "VectorLayerCommands.h"

#include "common/DialogService.h"
#include "language/Translation.h"
#include "document/Document.h"
#include "document/DocumentCommands.h"
#include "document/TFD.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int kPreviewsCopyHint = 1254; // "Copier les aperçus des fichiers PTG dans un dossier"

// The copy of previews: a document's preview going out into a folder.
QIcon previewsCopyIcon()
{
    // A 16 by 16 icon on a transparent ground: an outlined white page with a blue block for the
    // preview, and an orange folder with its tab at the lower right, drawn without a pen.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(1, 1, 9, 11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 90, 220));
    painter.drawRect(3, 3, 6, 5);
    painter.setBrush(QColor(200, 150, 40));
    painter.drawRect(8, 10, 7, 5);
    painter.drawRect(8, 9, 3, 1);
    return QIcon(picture);
}

} // namespace


// Connects the file menu items to the panel, the document commands and TFP's own handlers, and
// builds the previews button. It then creates the snapshot and vector layer command objects and
// routes document hooks to them.
void TFP::bindDocumentMenus()
{
    MainMenus& m = *m_menus;
    // The two new-document items differ only in the number passed to FI02_NouvellesArmes.
    connect(m.mnFI03, &QAction::triggered, this, [this] { m_filePanel->FI02_NouvellesArmes(4); });
    connect(m.mnFI02, &QAction::triggered, this, [this] { m_filePanel->FI02_NouvellesArmes(3); });
    connect(m.mnFI04, &QAction::triggered, this, [this] { FI04_Fermer(); });
    connect(m.mnFI05, &QAction::triggered, this, [this] { m_documents->FI05_OuvrirPTG(); });
    connect(m.mnFI07, &QAction::triggered, this, [this] { FI07_EnregistrerPTG(); });
    connect(m.mnFI08, &QAction::triggered, this, [this] { m_filePanel->FI08_EnregistrerSousPTG(); });
    connect(m.mnFI10, &QAction::triggered, this, [this] { m_filePanel->FI10_EnregistrerCopiePTG(); });
    connect(m.mnFI09, &QAction::triggered, this, [this] { FI09_EnregistrerAutresFormats(); });
    connect(m.mnFI20, &QAction::triggered, this, [this] { FI20_Impression(); });
    connect(m.mnAP05, &QAction::triggered, this, [this] { m_filePanel->AP05_CopierFichiers(); });
    connect(m.cnAP03, &QAction::triggered, this, [this] { m_filePanel->AP03_CopierApercus(); });
    buildPreviewsCopyButton();
    DocumentHooks& documentHooks = m_documents->hooks;
    // The snapshot commands are created before the hooks below are set, since those lambdas
    // dereference m_snapshots when they run.
    m_snapshots = new SnapshotCommands(*this, *m_documents, m_pages->pgModules, m_pages->tsxc_lbTM, this);
    MainPages::fillPage(m_pages->pgModules, 1, m_snapshots->page());
    m_snapshots->addMenuItems(m.group(QStringLiteral("d_HT")));
    m_snapshots->NomParDefaut = [this] { m_filePanel->NomParDefaut(); };
    documentHooks.HS00_Fermer = [this] { m_snapshots->HS00_Fermer(); };
    m_vectorCommands = new VectorLayerCommands(*this, *m_documents, *m_vector, this);
    m_vectorCommands->addMenuItems(m.group(QStringLiteral("d_TC")));
    bindEditorEntries();
    documentHooks.configureOpening = [this] { FI05_ConfigurerOuverture(); };
    documentHooks.openRecentFile = [this](const QString& path) {
        return m_filePanel->FI00_OuverturePTGdepuisAnciens(path);
    };
}

void TFP::buildPreviewsCopyButton()
{
    // The tool bar's button of the copy of previews: usable when its menu item
    // is, and only while the document menus show.
    auto* hnAP03st = new QAction(previewsCopyIcon(), QString(), this);
    translation::setNameAndTag(hnAP03st, QStringLiteral("hnAP03st"), kPreviewsCopyHint);
    connect(hnAP03st, &QAction::triggered, this, [this] { m_filePanel->AP03_CopierApercus(); });
    m_menus->ACTL.append(hnAP03st);
    QAction* menuItem = m_menus->cnAP03;
    QAction* fileGroup = m_menus->group(QStringLiteral("d_FI"))->menuAction();
    // Runs whenever either action changes. The button is enabled only when the item is enabled and
    // the file group's menu is visible, so a hidden group disables it even while the item is
    // enabled.
    const auto follow = [hnAP03st, menuItem, fileGroup] {
        hnAP03st->setEnabled(menuItem->isEnabled() && fileGroup->isVisible());
    };
    connect(menuItem, &QAction::changed, hnAP03st, follow);
    connect(fileGroup, &QAction::changed, hnAP03st, follow);
    auto* bar = addToolBar(QStringLiteral("tbFichiers"));
    bar->setObjectName(QStringLiteral("tbFichiers"));
    bar->setMovable(false);
    auto* btAP03 = new QToolButton(bar);
    btAP03->setObjectName(QStringLiteral("btAP03"));
    btAP03->setDefaultAction(hnAP03st);
    bar->addWidget(btAP03);
}

void TFP::FI05_ConfigurerOuverture()
{
    // The view selection starts again from the first view.
    if (tsxc_rgTIM) {
        // Blocks the group's signals while index 0 is set, so the reset triggers no change
        // handler; the block ends with the scope.
        const QSignalBlocker quiet(tsxc_rgTIM);
        tsxc_rgTIM->setItemIndex(0);
    }
    ConfigurerGestion(140);
}

namespace {

constexpr int kSaveOtherFormat = 217;
constexpr int kPrintDocument = 811;
constexpr int kDisplayedFilters = 2; // the composite with the filters the display shows

} // namespace

void TFP::FI09_EnregistrerAutresFormats() { prepareDocumentOutput(kSaveOtherFormat, true); }

void TFP::FI20_Impression() { prepareDocumentOutput(kPrintDocument, false); }

// Shared by saving in another format and printing. It sets the operation code, renders the
// composite with the displayed filters, prepares the output preview from that composite, then
// opens the management page for the code. clearName empties the typed name for a save, while
// printing keeps it.
void TFP::prepareDocumentOutput(int code, bool clearName)
{
    // With no document for the command, the operation code is left unchanged.
    TFD* window = m_documents->documentForCommand();
    if (!window)
        return;
    m_ctx.flags.CodeOperationGestion = code;
    Document& doc = window->document();
    doc.RendreComposite(kDisplayedFilters);
    if (clearName && m_filePanel->edNF)
        m_filePanel->edNF->clear();
    // The composite is what is written: no colour stands in for transparency.
    m_outputPage->PreparerApercuSortie(QString(), doc.Composite, Trans());
    ConfigurerGestion(code);
}

// Closes the document window for the command; if the window refuses, the board, the module page
// and the title stay as they were.
void TFP::FI04_Fermer()
{
    TFD* window = m_documents->documentForCommand();
    if (!window)
        return;
    QMdiSubWindow* sub = m_documents->subWindowOf(window);
    if (!sub || !sub->close())
        return; // its close question kept it
    // After a close the snapshot board is emptied and module page 0 is shown; the title loses its
    // path only when no document window remains.
    m_snapshots->clearBoard();
    m_pages->pgModules->setCurrentIndex(0);
    if (m_documents->documentWindows().isEmpty())
        setWindowTitle(m_ctx.text(0));
}

void TFP::FI07_EnregistrerPTG()
{
    TFD* window = m_documents->documentForCommand();
    if (!window)
        return;
    // Menus are off during the save and come back whether it succeeds or not; a failure shows the
    // error the save filled in.
    ActiverMenus(false);
    QString error;
    const bool saved = window->document().EnregistrerDocument(true, &error);
    ActiverMenus(true);
    if (!saved)
        m_dialogs->showMessage(error, DialogKind::Warning);
}
