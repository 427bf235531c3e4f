// The shield libraries' management tabs and the armorial format check placed in
// the file panel, and the seams between them and the file panel.
#include "TFP.h"

#include "AppTexts.h"
#include "MainMenus.h"
#include "MainPages.h"

#include "common/DialogService.h"
#include "document/DocumentCommands.h"
#include "document/TFD.h"

#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/LibrariesLists.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"
#include "filepanel/ThumbnailArchiveSync.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>

namespace {

constexpr int kArmorialChoiceOperation = 908;
constexpr int kArmorialTitle = 958; // "ARMORIAL"
// A new shield document's size, as the file panel's new document makes it.
constexpr int kNewShieldWidth = 840;
constexpr int kNewShieldHeight = 1080;

} // namespace

void TFP::bindLibraries()
{
    if (QMenu* libraries = m_menus->group(QStringLiteral("d_BB")))
        m_catalogues->fillLibrariesMenu(libraries);
    if (QWidget* panel = m_filePanel->control(QStringLiteral("p30_GestBIBL")))
        if (panel->layout())
            panel->layout()->addWidget(m_catalogues->librariesManagement());
    m_filePanel->registry.add(QStringLiteral("RemplirBibliotheques"),
                              [this] { m_catalogues->RemplirListesBibliotheques(); });
    m_filePanel->hooks.firstLibraryFolder = [this] {
        for (const QString& line : m_ctx.lists.ListeBibliotheques) {
            librarieslists::Library library;
            if (librarieslists::parseLibrary(line, library) && !library.folder.isEmpty() &&
                QFileInfo(library.folder).isDir())
                return library.folder;
        }
        return QString();
    };
    m_filePanel->hooks.librariesFolderChosen = [this](const QString& folder) {
        m_catalogues->libraryFolderChosen(folder);
    };
    hooks.BB01_Personnelle = [this] { m_catalogues->BB01_Personnelle(); };
    m_catalogues->moveFolderList = [this](const QString& folder) { m_filePanel->dlDO->setDirectory(folder); };
    m_catalogues->libraryCancelCloses = [this](const QString& text) { m_filePanel->btAGe->setText(text); };
    m_catalogues->SynchroniserPtb = [](const QString& folder) { SynchroniserPtb(folder); };

    // The armorial format check in the panel of operation 908.
    if (QWidget* panel = m_filePanel->control(QStringLiteral("p30_GestARMO")))
        if (panel->layout())
            panel->layout()->addWidget(m_catalogues->armorialCheck());
    m_filePanel->registry.add(QStringLiteral("AR00_ChoixListe"), [this] { m_catalogues->AR00_ChoixListe(); });
    m_filePanel->registry.add(QStringLiteral("AR00_razTEST"), [this] { m_catalogues->AR00_razTEST(); });
    m_catalogues->chosenArmorialFile = [this] {
        const QString name = m_filePanel->flDO->selectedName();
        return name.isEmpty() ? QString() : QDir(m_filePanel->flDO->directory()).filePath(name);
    };
    m_catalogues->enableArmorialCopy = [this](bool enabled) { m_filePanel->btCop->setEnabled(enabled); };
    // Operation 908: the folder list lists no paths (the choice reads the file
    // list); a double click opens the folder, where an armorial made here keeps
    // its text, shows its path and empties the check, which starts empty.
    m_filePanel->registry.add(QStringLiteral("PreparerChoixArmorial"), [this] {
        m_filePanel->dlDO->onChange = nullptr;
        m_filePanel->dlDO->onDoubleClick = [this] {
            m_filePanel->doDO->setText(m_filePanel->dlDO->directory());
            m_catalogues->AR00_razTEST();
        };
        m_filePanel->lbnbDO->clear();
        m_catalogues->AR00_razTEST();
        m_pages->tsxc_lbTM->setText(m_ctx.text(kArmorialTitle));
    });
    // Operation 160 while an armorial is open: its shields' folder, made when
    // missing.
    m_filePanel->registry.add(QStringLiteral("DossierArmorialEcus"), [this] {
        const ArmorialPanel* armorial = m_catalogues->armorialPanel();
        const QString folder = armorial->ArmorialOuvert ? armorial->paths.shieldsFolder : QString();
        if (folder.isEmpty())
            return;
        if (!QDir().mkpath(folder)) {
            m_dialogs->showMessage(m_ctx.text(apptexts::kCannotCreate) + QDir::toNativeSeparators(folder),
                                   DialogKind::Warning);
            return;
        }
        m_filePanel->giveFolder(folder);
    });

    m_filePanel->registry.add(QStringLiteral("BCOP_ArmorValider"),
                              [this] {
                                  // Loaded: the file panel closes and the armorial panel shows.
                                  if (m_catalogues->BCOP_ArmorValider(m_filePanel->edNF->text())) {
                                      BANN_Modules();
                                      m_catalogues->armorialPanel()->AR01_Afficher();
                                  }
                              });
    bindArmorialPanel();
}

void TFP::bindArmorialPanel()
{
    ArmorialPanel* panel = m_catalogues->armorialPanel();
    // The panel keeps the height its fields and buttons need: where the side
    // panel is shorter, it scrolls instead of crushing them.
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("scbArmo"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(panel);
    MainPages::fillPage(m_pages->pgModules, MainPages::kArmorialModulePage, scroller);
    if (QMenu* armorials = m_menus->group(QStringLiteral("d_AR"))) {
        m_catalogues->fillArmorialsMenu(armorials);
        // Its items follow the language with the window's others.
        m_menus->ACTL.append(armorials->actions());
    }
    panel->showFilePanel = [this] { ConfigurerGestion(kArmorialChoiceOperation); };
    panel->showPanel = [this, panel, scroller](bool shown) {
        if (shown) {
            m_pages->pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
            m_pages->pgModules->setCurrentIndex(MainPages::kArmorialModulePage);
            // The panel stays shown inside its scroll area, which then sizes
            // it by its needs; the scroll area comes and goes.
            panel->show();
            scroller->show();
            m_pages->giveModuleRoom(true);
        } else {
            scroller->hide();
            m_pages->giveModuleRoom(false);
            if (m_pages->pgModules->currentIndex() == MainPages::kArmorialModulePage)
                m_pages->pgModules->setCurrentIndex(0);
        }
    };
    // While the panel shows, the menus are busy but for the armorial's own
    // commands: it is hidden, saved and closed from its menu. Once it goes,
    // those commands follow whether an armorial is open, not what they were
    // before the panel came.
    panel->enableMenus = [this, panel](bool enabled) {
        ActiverMenus(enabled);
        const auto setOwn = [this](const char* name, bool on) {
            if (auto* own = findChild<QAction*>(QLatin1String(name)))
                own->setEnabled(on);
        };
        if (enabled) {
            for (const char* name : {"mnAR_Afficher", "mnAR_Masquer", "mnAR_Enregistrer", "mnAR_Fermer"})
                setOwn(name, panel->ArmorialOuvert);
            return;
        }
        for (const char* name : {"mnAR_Masquer", "mnAR_Enregistrer", "mnAR_Fermer"})
            setOwn(name, true);
    };
    panel->closeModulePanels = [this] { BANN_Modules(); };
    panel->reactivateDocument = [this] {
        if (QMdiSubWindow* sub = m_pages->mdiArea->currentSubWindow())
            m_pages->mdiArea->setActiveSubWindow(sub);
    };
    panel->drawDocument = [this](const QString& path, bool arms, QString* error) {
        const int width = arms ? m_filePanel->LargeurNouvelles : kNewShieldWidth;
        const int height = arms ? m_filePanel->HauteurNouvelles : kNewShieldHeight;
        TFD* window = m_documents->NouveauDocument(path, width, height, !arms, error);
        // The document already at that path stays until this save replaces it.
        return window && window->document().EnregistrerDocument(true, error);
    };
    panel->openDocument = [this](const QString& path, bool arms) {
        m_documents->environment().CheminDocumentAOuvrir = path;
        m_filePanel->OuvrirPtgDepuisImage(arms);
    };
}
