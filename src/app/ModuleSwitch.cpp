#include "ModuleSwitch.h"

#include "AboutPanel.h"
#include "AppTexts.h"
#include "GridMarksPage.h"
#include "LanguagePage.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "TFP.h"
#include "ViewSelector.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "colouring/ColouringTool.h"
#include "catalogues/CatalogueArea.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/DocumentWindowInterface.h"
#include "document/window/DocumentCommands.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/model/WorkingFolders.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/WorkBitmaps.h"
#include "vector/model/DrawingFiles.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/EditorHost.h"
#include "vector/page/EditorTransforms.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

#include <exception>
#include <new>

namespace {

// Colours of the active document's background panel.
constexpr ColorRef kPanelNormal = 14412528;
constexpr ColorRef kPanelModule = 13882302;

// A menu item disabled by the busy state keeps its command's own state here.
constexpr char kStateBeforeBusy[] = "enabledBeforeBusy";

// The module whose page is a page of pgParams (the grid and the marks).
constexpr int kGridModule = 3;
// The module shown on the page of another one.
constexpr int kPalettesModule = 5;
constexpr int kPalettesModulePage = 2;

void disableForBusy(QAction* item)
{
    // A hidden item reads as disabled and cannot be triggered; keeping that
    // reading would leave it disabled once it is shown again.
    if (!item->isVisible())
        return;
    if (!item->property(kStateBeforeBusy).isValid())
        item->setProperty(kStateBeforeBusy, item->isEnabled());
    item->setEnabled(false);
}

// Sets an item's state and forgets what the busy state kept of it.
void setItemEnabled(QAction* item, bool enabled)
{
    item->setProperty(kStateBeforeBusy, QVariant());
    item->setEnabled(enabled);
}

void enable(const QList<QWidget*>& widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        if (widget)
            widget->setEnabled(enabled);
}

} // namespace

ModuleSwitch::ModuleSwitch(const ModuleSwitchParts& parts) : m(parts) {}

void ModuleSwitch::showPanelPart(const char* name, bool shown)
{
    if (QWidget* part = m.filePanel.control(QLatin1String(name)))
        part->setVisible(shown);
}

QWidget* ModuleSwitch::editorPart(const char* name) const
{
    // The parts of the editor's page the module switch greys, by the names the
    // commands give them; null before the page is built.
    if (!m.vector.hasPage())
        return nullptr;
    const QLatin1String part(name);
    if (part == QLatin1String("tsh_VTrsf"))
        return m.vector.transforms().transformSheet();
    if (part == QLatin1String("p30_Vtgs3"))
        return m.vector.editorPage()->p30_Vtgs3;
    if (part == QLatin1String("edTemp"))
        return m.vector.editorPage()->edTemp;
    return nullptr;
}

void ModuleSwitch::showEditorWorkPanel()
{
    if (m.vector.hasPage())
        m.vector.editorPage()->p00_VtgsG->show();
}

void ModuleSwitch::BasculerModules(bool enable, int module)
{
    const bool knownModule = module >= 0 && module < MainPages::kModulePages;
    if (!enable && !knownModule) {
        // Opening a module that does not exist would leave the menus disabled
        // with nothing to close it.
        reportOpeningProblem(m.ctx.text(apptexts::kUnknownModule) + QString::number(module));
        BasculerModules(true, 0);
        return;
    }

    // 1. The image entries.
    m.layers.Scbi->setEnabled(enable);

    // 2. The parameter pages.
    GridMarksPage& grid = m.gridMarks;
    if (enable) {
        m.pages.pgParams->setEnabled(true);
        for (int i = 0; i < m.pages.pgParams->count(); ++i)
            m.pages.pgParams->widget(i)->setEnabled(true);
        ::enable({grid.p30_DessGrille, grid.ckRep, grid.ckMagn, grid.bt_SRp, grid.xCoR}, true);
    } else if (module == kGridModule) {
        m.pages.pgParams->setEnabled(true);
        m.pages.pgParams->setCurrentIndex(MainPages::kGridMarksPage);
        m.pages.pgParams->widget(MainPages::kGridMarksPage)->setEnabled(true);
        for (int i = 0; i < MainPages::kGridMarksPage; ++i)
            m.pages.pgParams->widget(i)->setEnabled(false);
        ::enable({grid.ckRep, grid.ckMagn, grid.bt_SRp, grid.xCoR, grid.ckMagnG}, false);
        ::enable({grid.p30_DessGrille, grid.ckGGN, grid.edGril, grid.upGril, grid.UpGauc, grid.edGauc, grid.edHaut,
                  grid.UpHaut, grid.edDroi, grid.UpDroi, grid.edBass, grid.UpBass, grid.xCoG},
                 true);
    } else {
        m.pages.pgParams->setEnabled(false);
    }
    // While a module works the parameter pages wait, and its page takes their height.
    m.pages.giveModuleRoom(!enable && module != kGridModule);
    // The file panel's count of the folder's pictures goes with the panel.
    if (QLabel* images = m.status.value(3); images && enable)
        images->setText(m.ctx.text(apptexts::kStatusImages));

    // 3. The active document.
    DocumentWindowInterface* document = m.env.DocumentActif();

    // 4. The menus.
    if (enable || !m.ctx.flags.ModuleSansBlocage)
        ActiverMenus(enable);

    // 5. The pages.
    if (enable) {
        m.ctx.flags.ModuleCourant = -1;
        m.views.reset();
        m.documents.environment().display.view = views::kFull;
        if (document) {
            document->setPanelColour(kPanelNormal);
            document->redraw();
        }
        showPanelPart("p20_Minia2", false);
        showPanelPart("p00_MiniatG", false);
        m.pages.pgModules->setCurrentIndex(0);
        m.pages.tsxc_lbTM->setText(m.ctx.text(apptexts::kLibrariesTitle));
        // Left from the drawing editor (a document page's command beside it,
        // or a panel over it): the documents come back with their own menus,
        // not the editor's, whose commands would act on a drawing out of sight.
        if (m.ctx.flags.ModeVectoriel || m.ctx.flags.GroupeMenus == QLatin1String("u"))
            m.vector.host().showDocumentPage();
        else
            m.pages.pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
    } else {
        if (document)
            document->setPanelColour(kPanelModule);
        m.ctx.flags.ModuleCourant = module;
        m.pages.pgModules->setCurrentIndex(module == kPalettesModule ? kPalettesModulePage : module);
    }
}

void ModuleSwitch::reportOpeningProblem(const QString& text) { m.dialogs.showMessage(text, DialogKind::Warning); }

bool ModuleSwitch::openModule(int module, const std::function<QString()>& prepare)
{
    if (module != MainEnvironment::kFilePanelOpening) {
        if (module < 0 || module >= MainPages::kModulePages) {
            BasculerModules(false, module); // reports and returns to the normal state
            return false;
        }
        BasculerModules(false, module);
    }
    QString problem;
    try {
        problem = prepare ? prepare() : QString();
    } catch (const std::bad_alloc&) {
        // The module's pictures did not fit: the window returns to its normal
        // state and the documents stay as they were.
        problem = QStringLiteral("not enough memory");
    } catch (const std::exception& e) {
        problem = QString::fromLocal8Bit(e.what());
    } catch (...) {
        problem = QStringLiteral("?");
    }
    if (problem.isEmpty())
        return true;
    reportOpeningProblem(m.ctx.text(apptexts::kOpeningFailed) + problem);
    BasculerModules(true, 0);
    return false;
}

// ---- busy state and menus ----------------------------------------------------

void ModuleSwitch::ActiverMenus(bool enable)
{
    if (enable) {
        ActualiserActionsMenus();
        QApplication::restoreOverrideCursor();
        return;
    }
    const QList<QMenu*> groups = m.menus.groups();
    for (int g = 0; g < groups.size(); ++g) {
        const QList<QAction*> items = groups[g]->actions();
        for (int i = 0; i < items.size(); ++i) {
            // The file menu keeps its last item (Quit).
            if (g == 0 && i == items.size() - 1)
                continue;
            disableForBusy(items[i]);
        }
    }
}

void ModuleSwitch::ActualiserActionsMenus()
{
    for (QMenu* group : m.menus.groups()) {
        if (!group->objectName().startsWith(m.ctx.flags.GroupeMenus))
            continue;
        for (QAction* item : group->actions()) {
            const QVariant before = item->property(kStateBeforeBusy);
            if (before.isValid())
                setItemEnabled(item, before.toBool());
        }
    }
}

void ModuleSwitch::AfficherGroupeMenu(const QString& letter)
{
    m.ctx.flags.GroupeMenus = letter;
    for (QMenu* group : m.menus.groups())
        group->menuAction()->setVisible(group->objectName().startsWith(letter));
    ActualiserActionsMenus();
}

void ModuleSwitch::BloquerInterface(bool enable)
{
    for (QAction* action : m.menus.ACT)
        action->setEnabled(enable);
    for (QMenu* group : m.menus.groups())
        for (QAction* item : group->actions())
            setItemEnabled(item, enable);
    if (m.vector.hasPage())
        if (QWidget* transform = m.vector.transforms().transformSheet())
            transform->setEnabled(enable);
}

void ModuleSwitch::ActiverActionsAutor(bool enable)
{
    for (QAction* action : m.menus.ACT)
        if (action->property(MainMenus::kCategoryProperty).toString() == QLatin1String("Autor"))
            action->setEnabled(enable);
    // The editor's items zmTF05 to zmTF10.
    for (QMenu* group : m.menus.groups())
        for (QAction* item : group->actions())
            for (int n = 5; n <= 10; ++n)
                if (item->objectName() == QStringLiteral("zmTF%1").arg(n, 2, 10, QLatin1Char('0')))
                    item->setEnabled(enable);
}

// ---- close handlers ------------------------------------------------------------

void ModuleSwitch::BANN_Modules()
{
    if (ColouringPage* colouring = m.colouring.colouringPageIfBuilt())
        colouring->btC04->setChecked(false);
    m.ctx.flags.DemarrageEnCours = true;
    // A module closed by its "Annuler" drops the colouring tool's pending work.
    m.colouring.tool().abandonWork();
    m.filePanel.hideNeighbours(false);
    showPanelPart("p20_DessD", true);
    ViderDossier(m.ctx.paths.tempcol);
    if (m.filePanel.currentOperation() == FileOperation::ManageLibraries)
        m.catalogues.BB01_Personnelle();
    BasculerModules(true, 0);
    // The image entries of an open document are given back once the module is
    // closed, so that its rows are made without it (the colouring tool keeps the
    // background's row out of reach while it is open).
    if (m.pages.mdiArea->currentSubWindow())
        m.colouring.tool().ActiverEntreesImages();
    m.filePanel.tsxc_ckAm->show();
    showPanelPart("scbOUV", true);
    m.ctx.flags.ModuleSansBlocage = false;
    // The module's work pictures go with it.
    ::LibererBitmapsTravail(m.ctx.ImageTravail);
    m.ctx.flags.DemarrageEnCours = false;
}

void ModuleSwitch::BANN_ModulesIE()
{
    // The cancel of an output lets its pictures go.
    m.outputPage.release();
    BANN_Modules();
}

void ModuleSwitch::BANN_Palettes()
{
    showPanelPart("scbOUV", true);
    showPanelPart("p30_GestDEST", true);
    // After the palettes window: Cancel closes the modules again and the panels
    // take their heights back.
    FilePanel* panel = &m.filePanel;
    panel->boundCancel = QStringLiteral("BANN_Modules");
    panel->folderChangeListener.connect(panel->dlDO, &FolderList::folderChanged, panel,
                                        [panel] { panel->GEST_DOchange(); });
    panel->AjusterHauteursPanneaux();
    m.pages.pgGESTION->setCurrentIndex(MainPages::kPalettesPage);
}

void ModuleSwitch::BANN_Preferences()
{
    showPanelPart("scbOUV", true);
    MasquerPreferences();
}

void ModuleSwitch::MasquerPreferences()
{
    showPanelPart("p00_MiniatG", false);
    m.pages.pgGESTION->setCurrentIndex(MainPages::kPreferencesPage);
}

void ModuleSwitch::BANN_VAnnuler()
{
    // The panel's cancel returns to the document page when a command asked for it.
    const bool editorBusy = m.vector.files().retourDessin;
    if (!editorBusy) {
        if (m.filePanel.currentOperation() == FileOperation::SaveDrawingAs) {
            const QString pending = m.vector.files().cheminEnAttente;
            if (dessinSansNom(pending))
                m.vector.state().NomDessinVtg = pending;
        }
        m.window.setWindowTitle(titreFenetre(m.ctx.text(0), m.vector.state().NomDessinVtg));
        m.pages.pgGESTION->setCurrentIndex(MainPages::kVectorEditorPage);
        showPanelPart("p00_MiniatG", false);
        showEditorWorkPanel();
        // The editor's drawing surface and its view follow the canvas again.
        m.vector.V_RedimensionnerVue();
        m.vector.V_RafraichirVue();
        BloquerInterface(true);
    } else {
        m.vector.host().showDocumentPage();
    }
    if (m.ctx.flags.FermerApresEnregistrement)
        m.window.close();
}

void ModuleSwitch::BANN_VAnnulerIE()
{
    // The cancel of an output lets its pictures go.
    m.outputPage.release();
    const bool editorBusy = m.vector.files().retourDessin;
    if (!editorBusy) {
        m.pages.pgGESTION->setCurrentIndex(MainPages::kVectorEditorPage);
        showPanelPart("p00_MiniatG", false);
        showEditorWorkPanel();
        if (m.vector.hasPage() && m.vector.editorPage()->p30_Vtgs3)
            m.vector.editorPage()->p30_Vtgs3->setEnabled(true);
        // The panel greyed the editor's menus: back on the editor they return.
        BloquerInterface(true);
    } else {
        m.vector.host().showDocumentPage();
    }
    if (m.ctx.flags.FermerApresEnregistrement)
        m.window.close();
}

void ModuleSwitch::MODU_FermerAPR()
{
    BasculerModules(true, 0);
    m.about.p30_Apro1->hide();
    m.language.p30_Apro3->hide();
}

void ModuleSwitch::MODU_FermerDHZ() { BasculerModules(true, 0); }
