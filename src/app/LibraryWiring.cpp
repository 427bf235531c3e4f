// The shield libraries' management tabs and the armorial format check placed in
// the file panel, the armorial panel on its module page, and the catalogues
// area's host (WindowCatalogueHost).
#include "LibraryWiring.h"


#include "AppTexts.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "WindowCatalogueHost.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"

#include "common/DialogService.h"

#include "catalogues/ArmorialCheck.h"
#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScrollArea>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using librarywiring::Parts;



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

    // The armorial format check in the panel of operation 908.
    if (QWidget* panel = p.filePanel.control(QStringLiteral("p30_GestARMO")))
        if (panel->layout())
            panel->layout()->addWidget(p.catalogues.armorials().armorialCheck());
    p.filePanel.registry.add(QStringLiteral("AR00_ChoixListe"), [p] { p.catalogues.armorials().AR00_ChoixListe(); });
    p.filePanel.registry.add(QStringLiteral("AR00_razTEST"), [p] { p.catalogues.armorials().AR00_razTEST(); });
    // Operation 908: the folder list lists no paths (the choice reads the file
    // list); a double click opens the folder, where an armorial made here keeps
    // its text, shows its path and empties the check, which starts empty.
    p.filePanel.registry.add(QStringLiteral("PreparerChoixArmorial"), [p] {
        p.filePanel.folderChangeListener.drop();
        p.filePanel.folderOpenedListener.connect(p.filePanel.dlDO, &FolderList::lineOpened, &p.filePanel, [p] {
            p.filePanel.doDO->setText(p.filePanel.dlDO->directory());
            p.catalogues.armorials().AR00_razTEST();
        });
        p.filePanel.lbnbDO->clear();
        p.catalogues.armorials().AR00_razTEST();
        p.pages.tsxc_lbTM->setText(p.env.context().text(apptexts::kArmorialTitle));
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
    // What the area asks of the window, the file panel and the documents.
    p.catalogues.setHost(std::make_unique<WindowCatalogueHost>(p, *scroller));
}

} // namespace

namespace librarywiring {

void wire(const Parts& parts) { wireLibrariesTabs(parts); }

} // namespace librarywiring
