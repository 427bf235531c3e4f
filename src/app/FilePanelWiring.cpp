#include "FilePanelWiring.h"

#include "LibraryWiring.h"
#include "ModuleSwitch.h"
#include "PreferencesPage.h"
#include "TFP.h"

#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "colouring/PalettePage.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "filepanel/PanelWidgets.h"
#include "language/Translation.h"
#include "text/Names.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace filepanelwiring {

namespace {

void registerHandlers(TFP& w)
{
    FilePanel* panel = &w.filePanel();
    ModuleSwitch* modules = &w.modules();
    QTabWidget* gestion = w.pages().pgGESTION;
    // The panel's operation table names the close handlers it binds.
    HandlerRegistry& handlers = panel->registry;
    handlers.add(QStringLiteral("BANN_Modules"), [modules] { modules->BANN_Modules(); });
    handlers.add(QStringLiteral("BANN_ModulesIE"), [modules] { modules->BANN_ModulesIE(); });
    handlers.add(QStringLiteral("BANN_Palettes"), [modules] { modules->BANN_Palettes(); });
    handlers.add(QStringLiteral("BANN_Preferences"), [modules] { modules->BANN_Preferences(); });
    handlers.add(QStringLiteral("BANN_VAnnuler"), [modules] { modules->BANN_VAnnuler(); });
    handlers.add(QStringLiteral("BANN_VAnnulerIE"), [modules] { modules->BANN_VAnnulerIE(); });
    // Operations 222 and 224 fill the palettes page from the panel's folder.
    ColouringArea* colouring = &w.colouring();
    handlers.add(QStringLiteral("BCOP_PaletteSelect"), [colouring, panel, gestion] {
        colouring->palettePage()->BCOP_PaletteSelect(panel->CheminsDossier);
        gestion->setCurrentIndex(MainPages::kPalettesPage);
    });
    handlers.add(QStringLiteral("BCOP_PaletteChargerImage"), [colouring, panel, gestion] {
        colouring->palettePage()->BCOP_PaletteChargerImage(joinPath(panel->dlDO->directory(), panel->edNF->text()));
        gestion->setCurrentIndex(MainPages::kPalettesPage);
    });
    // Operation 326: the panel hands its folder to the preference being chosen.
    handlers.add(QStringLiteral("BCOP_PreferSelect"), [panel] { panel->GEST_Select(); });
    panel->hooks.preferenceFolderChosen = [&w](const QString& folder) {
        w.preferencesPage()->BCOP_PreferSelect(folder);
    };
}

void bindOutput(TFP& w)
{
    DocumentCommands* documents = &w.documents();
    OutputPage* output = &w.outputPage();
    output->cheminDocument = [documents] {
        const TFD* active = documents->DocumentActif();
        return active ? active->document().CheminPtg : QString();
    };
    output->vueDocument = [documents] {
        const TFD* active = documents->DocumentActif();
        return active ? active->document().NumeroVue : 0;
    };
}

} // namespace

void wire(TFP& w)
{
    FilePanel* panel = &w.filePanel();
    registerHandlers(w);
    // The file-management buttons' actions follow the language with the window's.
    w.menus().ACTL.append(panel->actions());
    TraduireActions(w.context().language.TextesLangue, panel->actions());
    librarywiring::wire({w, w.menus(), w.pages(), w.catalogues(), *panel, w.documents()});
    CatalogueArea* catalogues = &w.catalogues();
    panel->hooks.showCataloguePage = [catalogues](bool shield) {
        if (shield)
            catalogues->LI01_Ecus();
        else
            catalogues->LI07_Ornements();
    };
    QLabel* count = w.statusPanel(3);
    panel->hooks.imageCount = [count](const QString& text) {
        if (count)
            count->setText(text);
    };
    bindOutput(w);
}

} // namespace filepanelwiring
