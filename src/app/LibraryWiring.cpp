// The shield libraries' management tabs and the armorial format check placed in
// the file panel, and the seams between them and the file panel.
#include "LibraryWiring.h"


#include "AppTexts.h"
#include "MainMenus.h"
#include "MainPages.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"

#include "common/DialogService.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"

#include "catalogues/ArmorialCheck.h"
#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "filepanel/FileMenuCommands.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"
#include "filepanel/ThumbnailArchiveSync.h"

#include <QAction>
#include <QDir>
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

using librarywiring::Parts;

constexpr int kArmorialChoiceOperation = 908;
constexpr int kArmorialTitle = 958; // "ARMORIAL"
// A new shield document's size, as the file panel's new document makes it.
constexpr int kNewShieldWidth = 840;
constexpr int kNewShieldHeight = 1080;


void wireArmorialPanel(const Parts& p);

void wireLibrariesTabs(const Parts& p)
{
    if (QMenu* libraries = p.menus.group(QStringLiteral("d_BB")))
        p.catalogues.fillLibrariesMenu(libraries);
    if (QWidget* panel = p.filePanel.control(QStringLiteral("p30_GestBIBL")))
        if (panel->layout())
            panel->layout()->addWidget(p.catalogues.librariesManagement());
    p.filePanel.registry.add(QStringLiteral("RemplirBibliotheques"),
                              [p] { p.catalogues.RemplirListesBibliotheques(); });
    p.catalogues.moveFolderList = [p](const QString& folder) { p.filePanel.dlDO->setDirectory(folder); };
    p.catalogues.libraryCancelCloses = [p](const QString& text) { p.filePanel.btAGe->setText(text); };
    p.catalogues.SynchroniserPtb = [](const QString& folder) { SynchroniserPtb(folder); };

    // The armorial format check in the panel of operation 908.
    if (QWidget* panel = p.filePanel.control(QStringLiteral("p30_GestARMO")))
        if (panel->layout())
            panel->layout()->addWidget(p.catalogues.armorials().armorialCheck());
    p.filePanel.registry.add(QStringLiteral("AR00_ChoixListe"), [p] { p.catalogues.armorials().AR00_ChoixListe(); });
    p.filePanel.registry.add(QStringLiteral("AR00_razTEST"), [p] { p.catalogues.armorials().AR00_razTEST(); });
    p.catalogues.armorials().chosenArmorialFile = [p] {
        const QString name = p.filePanel.flDO->selectedName();
        return name.isEmpty() ? QString() : QDir(p.filePanel.flDO->directory()).filePath(name);
    };
    p.catalogues.armorials().enableArmorialCopy = [p](bool enabled) { p.filePanel.btCop->setEnabled(enabled); };
    // Operation 908: the folder list lists no paths (the choice reads the file
    // list); a double click opens the folder, where an armorial made here keeps
    // its text, shows its path and empties the check, which starts empty.
    p.filePanel.registry.add(QStringLiteral("PreparerChoixArmorial"), [p] {
        p.filePanel.dlDO->onChange = nullptr;
        p.filePanel.dlDO->onDoubleClick = [p] {
            p.filePanel.doDO->setText(p.filePanel.dlDO->directory());
            p.catalogues.armorials().AR00_razTEST();
        };
        p.filePanel.lbnbDO->clear();
        p.catalogues.armorials().AR00_razTEST();
        p.pages.tsxc_lbTM->setText(p.env.context().text(kArmorialTitle));
    });
    // Operation 160 while an armorial is open: its shields' folder, made when
    // missing.
    p.filePanel.registry.add(QStringLiteral("DossierArmorialEcus"), [p] {
        const ArmorialPanel* armorial = p.catalogues.armorials().armorialPanel();
        const QString folder = armorial->ArmorialOuvert ? armorial->paths.shieldsFolder : QString();
        if (folder.isEmpty())
            return;
        if (!QDir().mkpath(folder)) {
            p.env.dialogs().showMessage(p.env.context().text(apptexts::kCannotCreate) + QDir::toNativeSeparators(folder),
                                   DialogKind::Warning);
            return;
        }
        p.filePanel.giveFolder(folder);
    });

    p.filePanel.registry.add(QStringLiteral("BCOP_ArmorValider"),
                              [p] {
                                  // Loaded: the file panel closes and the armorial panel shows.
                                  if (p.catalogues.armorials().BCOP_ArmorValider(p.filePanel.edNF->text())) {
                                      p.env.BANN_Modules();
                                      p.catalogues.armorials().armorialPanel()->AR01_Afficher();
                                  }
                              });
    wireArmorialPanel(p);
}

void wireArmorialPanel(const Parts& p)
{
    ArmorialPanel* panel = p.catalogues.armorials().armorialPanel();
    // The panel keeps the height its fields and buttons need: where the side
    // panel is shorter, it scrolls instead of crushing them.
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("scbArmo"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(panel);
    MainPages::fillPage(p.pages.pgModules, MainPages::kArmorialModulePage, scroller);
    if (QMenu* armorials = p.menus.group(QStringLiteral("d_AR"))) {
        p.catalogues.armorials().fillArmorialsMenu(armorials);
        // Its items follow the language with the window's others.
        p.menus.ACTL.append(armorials->actions());
    }
    panel->showFilePanel = [p] { p.env.ConfigurerGestion(kArmorialChoiceOperation); };
    panel->showPanel = [p, panel, scroller](bool shown) {
        if (shown) {
            p.pages.pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
            p.pages.pgModules->setCurrentIndex(MainPages::kArmorialModulePage);
            // The panel stays shown inside its scroll area, which then sizes
            // it by its needs; the scroll area comes and goes.
            panel->show();
            scroller->show();
            p.pages.giveModuleRoom(true);
        } else {
            scroller->hide();
            p.pages.giveModuleRoom(false);
            if (p.pages.pgModules->currentIndex() == MainPages::kArmorialModulePage)
                p.pages.pgModules->setCurrentIndex(0);
        }
    };
    // While the panel shows, the menus are busy but for the armorial's own
    // commands: it is hidden, saved and closed from its menu. Once it goes,
    // those commands follow whether an armorial is open, not what they were
    // before the panel came.
    QMenu* armorials = p.menus.group(QStringLiteral("d_AR"));
    panel->enableMenus = [p, panel, armorials](bool enabled) {
        p.env.ActiverMenus(enabled);
        const auto setOwn = [armorials](const char* name, bool on) {
            for (QAction* own : armorials ? armorials->actions() : QList<QAction*>())
                if (own->objectName() == QLatin1String(name))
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
    panel->closeModulePanels = [p] { p.env.BANN_Modules(); };
    panel->reactivateDocument = [p] {
        if (QMdiSubWindow* sub = p.pages.mdiArea->currentSubWindow())
            p.pages.mdiArea->setActiveSubWindow(sub);
    };
    panel->drawDocument = [p](const QString& path, bool arms, QString* error) {
        const int width = arms ? p.filePanel.LargeurNouvelles : kNewShieldWidth;
        const int height = arms ? p.filePanel.HauteurNouvelles : kNewShieldHeight;
        TFD* window = p.documents.NouveauDocument(path, width, height, !arms, error);
        // The document already at that path stays until this save replaces it.
        return window && window->document().EnregistrerDocument(true, error);
    };
    panel->openDocument = [p](const QString& path, bool arms) {
        p.documents.environment().CheminDocumentAOuvrir = path;
        p.filePanel.fileMenu().OuvrirPtgDepuisImage(arms);
    };
}

} // namespace

namespace librarywiring {

void wire(const Parts& parts) { wireLibrariesTabs(parts); }

} // namespace librarywiring
