#include "ColouringWiring.h"
#include "WindowColouringHost.h"

#include "LazyPages.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "OperationsMenu.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringHost.h"
#include "colouring/ColouringPage.h"
#include "colouring/ColouringTool.h"
#include "colouring/FiltersPanel.h"
#include "colouring/PalettePage.h"
#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "document/window/DocumentCommands.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/window/TFD.h"
#include "document/model/VectorLayers.h"
#include "filepanel/FilePanel.h"
#include "language/InterfaceLanguage.h"
#include "language/Translation.h"
#include "vector/text/TextPanel.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace colouringwiring {

namespace {

void buildPalettePage(const Parts& p)
{
    PalettePage* palettes = p.colouring.createPalettePage();
    p.colouring.InitialiserPalettes();
    const QStringList& captions = p.env.context().language.TextesLangue;
    // Its "Fermer" follows the language with the window's actions.
    p.menus.ACTL.append(palettes->cnPALEfe);
    TraduireActions(captions, {palettes->cnPALEfe});
    // Its copy-mode lists and free letter, as the language last set them.
    InterfaceLists lists;
    lists.cbAD = palettes->cbAD;
    lists.cbAD2 = palettes->cbAD2;
    lists.choosePalette = [palettes] { palettes->chooseFreeLetter(); };
    RemplirListesInterface(p.env.context().language, lists);
    LazyPages::place(p.pages.pgGESTION, MainPages::kPalettesPage, palettes, captions);
}

void bindPages(const Parts& p)
{
    // The colouring page itself is built when it first shows or is asked for
    // (the host's buildColouringPage).
    p.lazyPages.add(p.pages.pgModules, ColouringTool::kModule, [p] {
        ColouringPage* page = p.colouring.createColouringPage();
        p.colouring.fillColouringPage();
        const QStringList& captions = p.env.context().language.TextesLangue;
        // Its action follows the language with the window's others.
        p.menus.ACTL.append(page->cnCOULok);
        TraduireActions(captions, {page->cnCOULok});
        // Its "Annuler" is the module pages' "Annuler".
        QObject::connect(page->tsxc_btCOULan, &QToolButton::clicked, &p.window, [p] { p.env.BANN_Modules(); });
        LazyPages::place(p.pages.pgModules, ColouringTool::kModule, page, captions);
    });
    p.lazyPages.add(p.pages.pgGESTION, MainPages::kPalettesPage, [p] { buildPalettePage(p); });
}

void bindTool(const Parts& p)
{
    // The picture pop-up's "Colorer" opens the colouring tool on the active
    // document.
    if (p.documents.mpop11)
        QObject::connect(p.documents.mpop11, &QAction::triggered, &p.window, [p] { p.colouring.OP02_Colorer(); });
}

void addMenuItems(const Parts& p)
{
    QMenu* operations = p.menus.group(QStringLiteral("d_OP"));
    if (!operations)
        return;
    const auto item = [&](const char* name, int tag, const char* french, auto handler) {
        auto* action = new QAction(QString::fromUtf8(french), operations);
        translation::setNameAndTag(action, QLatin1String(name), tag);
        operations->addAction(action);
        p.menus.ACTL.append(action);
        QObject::connect(action, &QAction::triggered, &p.window, handler);
        return action;
    };
    item("mnOP02", 57, "Colorer l'image", [p] { p.colouring.OP02_Colorer(); });
    item("mnOP03", 1242, "Création semés et autres", [p] { p.colouring.OP03_CreerSemes(); });
    item("mnOP07", 1243, "Gestion des Palettes", [p] {
        if (PalettePage* page = p.colouring.palettePage())
            page->OP04_GestionPalettes();
    });
    item("mnOP05", 1244, "Filtres et Textures", [p] { p.colouring.OP05_FiltresTextures(); });
}

} // namespace

void wire(const Parts& p)
{
    // The filters panel (module page 4) and the filter pictures the document
    // reader reads filter lists against.
    FiltersPanel* filtersPanel = p.colouring.createFiltersPanel(p.documents);
    MainPages::fillPage(p.pages.pgModules, 4, filtersPanel);
    p.menus.ACTL.append({filtersPanel->cnFILTok, filtersPanel->cnFILTan, filtersPanel->vnOPBL});
    bindPages(p);
    bindTool(p);
    addMenuItems(p);
}

void giveHost(ColouringArea& colouring, const HostParts& parts)
{
    colouring.setHost(makeWindowColouringHost(parts));
}

} // namespace colouringwiring
