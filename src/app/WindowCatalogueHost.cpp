#include "WindowCatalogueHost.h"

#include "AppTexts.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "ModuleSwitch.h"
#include "VectorLayerCommands.h"

#include "catalogues/ArmorialCheck.h"
#include "catalogues/ArmorialPanel.h"
#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/ThumbnailBoard.h"
#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "document/model/ArchiveCopy.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/FileMenuCommands.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"
#include "filepanel/ThumbnailArchiveSync.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/VectorEditorArea.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr FileOperation kArmorialChoiceOperation = FileOperation::ChooseArmorial;
// A new shield document's size, as the file panel's new document makes it.
constexpr int kNewShieldWidth = 840;
constexpr int kNewShieldHeight = 1080;

} // namespace

WindowCatalogueHost::WindowCatalogueHost(const librarywiring::Parts& parts, QWidget& armorialScroller)
    : m(parts), m_armorialScroller(armorialScroller)
{
}

// ---- documents ------------------------------------------------------------------

DocumentWindowInterface* WindowCatalogueHost::activeDocument() { return m.documents.DocumentActif(); }

bool WindowCatalogueHost::InsererImageFichier(const QString& path) { return m.documents.InsererImageFichier(path); }

bool WindowCatalogueHost::AjouterImageCatalogue(const QImage& picture, const QString& label)
{
    return m.documents.AjouterImageCatalogue(picture, label);
}

void WindowCatalogueHost::keyToDocuments(const QKeyEvent& key)
{
    // The document area follows the keys typed in its windows.
    QMdiSubWindow* sub = m.documents.subWindowOf(m.documents.DocumentActif());
    if (!sub)
        return;
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(sub, &copy);
}

// ---- the vector editor --------------------------------------------------------------

void WindowCatalogueHost::V_AfficherVignettes(const QStringList& entries)
{
    m.editor.boards().V_AfficherVignettes(entries);
}

void WindowCatalogueHost::remplirMotsVtg(const QStringList& keys)
{
    if (!m.editor.cbVNDXn)
        return;
    BlazonBox::fillWordList(m.editor.cbVNDXn, keys, m.env.context().lists.categories);
}

// The libraries panel's drawings board draws its thumbnails with the editor's
// renderer.
QImage WindowCatalogueHost::V_DessinerVignette(const QString& vtgText) const
{
    return ::V_DessinerVignette(vtgText, thumbnailboard::cellSize().width(), thumbnailboard::cellSize().height());
}

// A clicked drawing is added as a vector layer, or to the drawing editor in front.
void WindowCatalogueHost::E_VtgIntAjout(const QString& vtgText, const QString& name)
{
    m.vectorCommands.E_VtgIntAjout(vtgText, name);
}

void WindowCatalogueHost::clearEditorBoard()
{
    if (m.editor.hasPage())
        m.editor.boards().V_AfficherVignettes({});
}

// ---- the window's pages ---------------------------------------------------------------

bool WindowCatalogueHost::gestionShowsDocuments() const
{
    return m.pages.pgGESTION->currentIndex() == MainPages::kDocumentsPage;
}

void WindowCatalogueHost::showListsPage()
{
    m.pages.tsxc_lbTM->setText(m.env.context().text(apptexts::kLibrariesTitle));
    m.pages.pgModules->setCurrentIndex(0);
}

void WindowCatalogueHost::MODU_FermerDHZ() { m.modules.MODU_FermerDHZ(); }

// ---- the file panel -----------------------------------------------------------------------

void WindowCatalogueHost::moveFolderList(const QString& folder) { m.filePanel.dlDO->setDirectory(folder); }

void WindowCatalogueHost::libraryCancelCloses(const QString& text) { m.filePanel.btAGe->setText(text); }

void WindowCatalogueHost::SynchroniserPtb(const QString& folder) { ::SynchroniserPtb(folder); }

QString WindowCatalogueHost::chosenArmorialFile() const
{
    const QString name = m.filePanel.flDO->selectedName();
    return name.isEmpty() ? QString() : QDir(m.filePanel.flDO->directory()).filePath(name);
}

void WindowCatalogueHost::enableArmorialCopy(bool enabled) { m.filePanel.btCop->setEnabled(enabled); }

// ---- the armorial panel ---------------------------------------------------------------------

void WindowCatalogueHost::showFilePanel() { m.env.ConfigurerGestion(kArmorialChoiceOperation); }

void WindowCatalogueHost::showPanel(bool shown)
{
    if (shown) {
        m.pages.pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
        m.pages.pgModules->setCurrentIndex(MainPages::kArmorialModulePage);
        m.pages.tsxc_lbTM->setText(m.env.context().text(apptexts::kArmorialTitle));
        // The panel stays shown inside its scroll area, which then sizes it by
        // its needs; the scroll area comes and goes.
        m.catalogues.armorials().armorialPanel()->show();
        m_armorialScroller.show();
        m.pages.giveModuleRoom(true);
    } else {
        m_armorialScroller.hide();
        m.pages.giveModuleRoom(false);
        if (m.pages.pgModules->currentIndex() == MainPages::kArmorialModulePage)
            showListsPage();
    }
}

// While the panel shows, the menus are busy but for the armorial's own
// commands: it is hidden, saved and closed from its menu. Once it goes, those
// commands follow whether an armorial is open, not what they were before the
// panel came.
void WindowCatalogueHost::enableMenus(bool enabled)
{
    m.env.ActiverMenus(enabled);
    QMenu* armorials = m.menus.group(QStringLiteral("d_AR"));
    const auto setOwn = [armorials](const char* name, bool on) {
        for (QAction* own : armorials ? armorials->actions() : QList<QAction*>())
            if (own->objectName() == QLatin1String(name))
                own->setEnabled(on);
    };
    if (enabled) {
        const bool open = m.catalogues.armorials().armorialPanel()->ArmorialOuvert;
        for (const char* name : {"mnAR_Afficher", "mnAR_Enregistrer", "mnAR_Fermer"})
            setOwn(name, open);
        // Hiding is for the panel shown.
        setOwn("mnAR_Masquer", open && !m_armorialScroller.isHidden());
        return;
    }
    for (const char* name : {"mnAR_Masquer", "mnAR_Enregistrer", "mnAR_Fermer"})
        setOwn(name, true);
}

void WindowCatalogueHost::closeModulePanels() { m.env.BANN_Modules(); }

void WindowCatalogueHost::reactivateDocument()
{
    if (QMdiSubWindow* sub = m.pages.mdiArea->currentSubWindow())
        m.pages.mdiArea->setActiveSubWindow(sub);
}

bool WindowCatalogueHost::drawDocument(const QString& path, bool arms, QString* error)
{
    const int width = arms ? m.filePanel.LargeurNouvelles : kNewShieldWidth;
    const int height = arms ? m.filePanel.HauteurNouvelles : kNewShieldHeight;
    TFD* window = m.documents.NouveauDocument(path, width, height, !arms, error);
    // The document already at that path stays until this save replaces it.
    return window && window->document().EnregistrerDocument(true, error);
}

void WindowCatalogueHost::openDocument(const QString& path, bool arms)
{
    m.documents.environment().CheminDocumentAOuvrir = path;
    m.filePanel.fileMenu().OuvrirPtgDepuisImage(arms);
}

bool WindowCatalogueHost::documentOpen(const QString& path) const { return m.documents.DocumentDejaOuvert(path); }

bool WindowCatalogueHost::moveDocument(const QString& from, const QString& to, QString* error)
{
    return archivecopy::moveDocument(from, to, error);
}
