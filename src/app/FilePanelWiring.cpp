/*
 * Connects the file panel to the rest of the main window in a fixed order. Its named handlers are
 * registered first. Its actions then join the window's translated list and take the current
 * language's texts. The library wiring runs next, and the host is installed last. The handlers
 * capture raw pointers to parts of the window, so those parts must live as long as the panel's
 * registry.
 */
#include "FilePanelWiring.h"
#include "WindowFilePanelHost.h"

#include "LibraryWiring.h"
#include "ModuleSwitch.h"
#include "OperationsMenu.h"
#include "PreferencesPage.h"
#include "TFP.h"

#include "catalogues/ArmorialCheck.h"
#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/CatalogueHost.h"
#include "catalogues/LibrariesLists.h"
#include "colouring/ColouringArea.h"
#include "colouring/MacroCommands.h"
#include "colouring/MacroWindow.h"
#include "colouring/PalettePage.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FilePanelHost.h"
#include "filepanel/OutputPage.h"
#include "filepanel/PanelWidgets.h"
#include "language/Translation.h"
#include "text/Names.h"
#include "vector/model/DrawingFiles.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>

namespace filepanelwiring {

namespace {

void registerHandlers(TFP& w)
{
    FilePanel* panel = &w.filePanel();
    ModuleSwitch* modules = &w.modules();
    QTabWidget* gestion = w.pages().pgGESTION;
    // The panel's operation table names the close handlers it binds.
    HandlerRegistry& handlers = panel->registry;
    // Each name is a key the panel's operation table looks up; the six close handlers forward to
    // the module switch with no arguments.
    handlers.add(QStringLiteral("BANN_Modules"), [modules] { modules->BANN_Modules(); });
    handlers.add(QStringLiteral("BANN_ModulesIE"), [modules] { modules->BANN_ModulesIE(); });
    handlers.add(QStringLiteral("BANN_Palettes"), [modules] { modules->BANN_Palettes(); });
    handlers.add(QStringLiteral("BANN_Preferences"), [modules] { modules->BANN_Preferences(); });
    handlers.add(QStringLiteral("BANN_VAnnuler"), [modules] { modules->BANN_VAnnuler(); });
    handlers.add(QStringLiteral("BANN_VAnnulerIE"), [modules] { modules->BANN_VAnnulerIE(); });
    // Operations 222 and 224 fill the palettes page from the panel's folder.
    ColouringArea* colouring = &w.colouring();
    // Both palette handlers load into the palettes page first, then switch the management tabs to
    // it.
    handlers.add(QStringLiteral("BCOP_PaletteSelect"), [colouring, panel, gestion] {
        colouring->palettePage()->BCOP_PaletteSelect(panel->CheminsDossier);
        gestion->setCurrentIndex(MainPages::kPalettesPage);
    });
    handlers.add(QStringLiteral("BCOP_PaletteChargerImage"), [colouring, panel, gestion] {
        // The image path is the panel's current directory joined with the name typed in edNF.
        colouring->palettePage()->BCOP_PaletteChargerImage(joinPath(panel->dlDO->directory(), panel->edNF->text()));
        gestion->setCurrentIndex(MainPages::kPalettesPage);
    });
    // Operation 326: the panel hands its folder to the preference being chosen.
    handlers.add(QStringLiteral("BCOP_PreferSelect"), [panel] { panel->GEST_Select(); });
}

} // namespace

void wire(TFP& w)
{
    FilePanel* panel = &w.filePanel();
    registerHandlers(w);
    // The file-management buttons' actions follow the language with the window's.
    w.menus().ACTL.append(panel->actions());
    // Translated once here so the buttons show the current language at once.
    TraduireActions(w.context().language.TextesLangue, panel->actions());
    librarywiring::wire({w, w.menus(), w.pages(), w.catalogues(), *panel, w.documents(), w.modules(),
                         w.vectorEditor(), w.vectorCommands()});
    // The host goes in after the handlers and the libraries are wired.
    panel->setHost(makeWindowFilePanelHost(w));
}

} // namespace filepanelwiring
