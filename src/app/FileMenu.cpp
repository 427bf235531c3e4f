/*
 * Binds the file menu's actions to their handlers and adds a one-button tool bar for copying
 * previews. Most items forward straight to the file panel or the document commands. Closing,
 * saving, saving in another format and printing first ask the document commands for the window to
 * act on, and do nothing when there is none. Parts holds references only, so everything it names
 * must outlive this object.
 */
#include "FileMenu.h"

#include "MainMenus.h"
#include "MainPages.h"
#include "SnapshotCommands.h"
#include "ViewSelector.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/FileMenuCommands.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "language/Translation.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int kPreviewsCopyHint = 1254; // "Copier les aperçus des fichiers PTG dans un dossier"
constexpr FileOperation kOpenDocument = FileOperation::OpenDocument;
constexpr FileOperation kSaveOtherFormat = FileOperation::SaveInOtherFormat;
constexpr FileOperation kPrintDocument = FileOperation::PrintDocument;
constexpr int kDisplayedFilters = 2; // the composite with the filters the display shows

// The copy of previews: a document's preview going out into a folder.
QIcon previewsCopyIcon()
{
    // A 16 by 16 pixmap cleared to transparent, so only the painted shapes show: a light outlined
    // page with a blue picture, and an amber shape with a small tab at the lower right.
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

FileMenu::FileMenu(const Parts& parts, QObject* parent) : QObject(parent), m(parts)
{
    MainMenus& menus = m.menus;
    FilePanel* panel = &m.filePanel;
    // Both items reach the same panel handler and differ only in the number passed.
    connect(menus.mnFI03, &QAction::triggered, this, [panel] { panel->fileMenu().FI02_NouvellesArmes(4); });
    connect(menus.mnFI02, &QAction::triggered, this, [panel] { panel->fileMenu().FI02_NouvellesArmes(3); });
    connect(menus.mnFI04, &QAction::triggered, this, [this] { FI04_Fermer(); });
    connect(menus.mnFI05, &QAction::triggered, this, [this] { m.documents.FI05_OuvrirPTG(); });
    connect(menus.mnFI07, &QAction::triggered, this, [this] { FI07_EnregistrerPTG(); });
    connect(menus.mnFI08, &QAction::triggered, this, [panel] { panel->fileMenu().FI08_EnregistrerSousPTG(); });
    connect(menus.mnFI10, &QAction::triggered, this, [panel] { panel->fileMenu().FI10_EnregistrerCopiePTG(); });
    connect(menus.mnFI09, &QAction::triggered, this, [this] { FI09_EnregistrerAutresFormats(); });
    connect(menus.mnFI20, &QAction::triggered, this, [this] { FI20_Impression(); });
    connect(menus.mnAP05, &QAction::triggered, this, [panel] { panel->AP05_CopierFichiers(); });
    connect(menus.cnAP03, &QAction::triggered, this, [panel] { panel->AP03_CopierApercus(); });
    buildPreviewsCopyButton();
}

void FileMenu::buildPreviewsCopyButton()
{
    // The tool bar's button of the copy of previews: usable when its menu item
    // is, and only while the document menus show.
    auto* hnAP03st = new QAction(previewsCopyIcon(), QString(), &m.window);
    // The object name and text number let the translation give the action its text; it is built
    // with an empty one.
    translation::setNameAndTag(hnAP03st, QStringLiteral("hnAP03st"), kPreviewsCopyHint);
    FilePanel* panel = &m.filePanel;
    connect(hnAP03st, &QAction::triggered, this, [panel] { panel->AP03_CopierApercus(); });
    // Appending to ACTL puts the button's action in the same list as the menu actions, as the
    // wiring does for the file panel's actions.
    m.menus.ACTL.append(hnAP03st);
    QAction* menuItem = m.menus.cnAP03;
    QAction* fileGroup = m.menus.group(QStringLiteral("d_FI"))->menuAction();
    // The button is enabled only while both hold: the menu item is enabled and the file menu is
    // visible. Either action's changed signal reruns the test.
    const auto follow = [hnAP03st, menuItem, fileGroup] {
        hnAP03st->setEnabled(menuItem->isEnabled() && fileGroup->isVisible());
    };
    connect(menuItem, &QAction::changed, hnAP03st, follow);
    connect(fileGroup, &QAction::changed, hnAP03st, follow);
    auto* bar = m.window.addToolBar(QStringLiteral("tbFichiers"));
    bar->setObjectName(QStringLiteral("tbFichiers"));
    bar->setMovable(false);
    // setDefaultAction makes the button take the action's icon, hint and enabled state, so the
    // test above greys it too.
    auto* btAP03 = new QToolButton(bar);
    btAP03->setObjectName(QStringLiteral("btAP03"));
    btAP03->setDefaultAction(hnAP03st);
    bar->addWidget(btAP03);
}

void FileMenu::FI05_ConfigurerOuverture()
{
    // The view selection starts again from the first view.
    m.views.resetMode();
    m.env.ConfigurerGestion(kOpenDocument);
}

void FileMenu::FI09_EnregistrerAutresFormats() { prepareDocumentOutput(kSaveOtherFormat, true); }

void FileMenu::FI20_Impression() { prepareDocumentOutput(kPrintDocument, false); }

// Does nothing without a window for the command. With one, the composite is rendered from the
// filters the display shows before the output page reads doc.Composite. FI09 passes clearName true
// to empty the name box; FI20 passes false and keeps it.
void FileMenu::prepareDocumentOutput(FileOperation operation, bool clearName)
{
    TFD* window = m.documents.documentForCommand();
    if (!window)
        return;
    Document& doc = window->document();
    doc.RendreComposite(kDisplayedFilters);
    if (clearName && m.filePanel.edNF)
        m.filePanel.edNF->clear();
    // The composite is what is written: no colour stands in for transparency.
    m.outputPage.PreparerApercuSortie(QString(), doc.Composite, Trans());
    // The panel is laid out for the operation last, once the preview is in place.
    m.env.ConfigurerGestion(operation);
}

void FileMenu::FI04_Fermer()
{
    TFD* window = m.documents.documentForCommand();
    if (!window)
        return;
    QMdiSubWindow* sub = m.documents.subWindowOf(window);
    // A refused close leaves the board, the page and the title as they were.
    if (!sub || !sub->close())
        return; // its close question kept it
    // After a close, the snapshots board is cleared and the first module page shows. With no
    // document window left, the main title goes back to text 0.
    m.snapshots.clearBoard();
    m.pages.pgModules->setCurrentIndex(0);
    if (m.documents.documentWindows().isEmpty())
        m.window.setWindowTitle(m.env.context().text(0));
}

void FileMenu::FI07_EnregistrerPTG()
{
    TFD* window = m.documents.documentForCommand();
    if (!window)
        return;
    // The menus are off for the length of the save and back on whatever it returns, before any
    // message is shown.
    m.env.ActiverMenus(false);
    QString error;
    const bool saved = window->document().EnregistrerDocument(true, &error);
    m.env.ActiverMenus(true);
    // An empty reason: its user chose not to replace a file changed on disk.
    if (!saved && !error.isEmpty())
        m.env.dialogs().showMessage(error, DialogKind::Warning);
}
