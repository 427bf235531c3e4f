// Module pages, the busy state of the menus and the interface state of the main
// window.
#include "TFP.h"

#include "AppTexts.h"
#include "MainPages.h"
#include "PreferencesPage.h"

#include "common/DialogService.h"
#include "common/DocumentWindowInterface.h"
#include "common/MemoryStatus.h"
#include "widgets/RadioGroup.h"
#include "widgets/ViewSelectorFrame.h"
#include "document/DocumentCommands.h"
#include "document/TFD.h"
#include "document/WorkingFolders.h"
#include "filepanel/FilePanel.h"
#include "vector/VectorEditorArea.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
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
// Operation of the file panel: the personal library.
constexpr int kPersonalLibraryOperation = 303;
// Operation of the file panel: save the drawing as.
constexpr int kSaveDrawingAsOperation = 410;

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

} // namespace

// ---- controls by name ------------------------------------------------------

void TFP::showControl(const char* name, bool shown)
{
    if (QWidget* widget = control(name))
        widget->setVisible(shown);
}

void TFP::enableControl(const char* name, bool enabled)
{
    if (QWidget* widget = control(name))
        widget->setEnabled(enabled);
}

// ---- module pages ------------------------------------------------------------

DocumentWindowInterface* TFP::DocumentActif() const
{
    // The documents' own remembered window first; any other kind of document
    // window the area holds after it.
    if (TFD* window = m_documents->DocumentActif())
        return window;
    QMdiSubWindow* sub = m_pages->mdiArea->currentSubWindow();
    return sub ? dynamic_cast<DocumentWindowInterface*>(sub->widget()) : nullptr;
}

void TFP::BasculerModules(bool enable, int module)
{
    const bool knownModule = module >= 0 && module < MainPages::kModulePages;
    if (!enable && !knownModule) {
        // Opening a module that does not exist would leave the menus disabled
        // with nothing to close it.
        reportOpeningProblem(m_ctx.text(apptexts::kUnknownModule) + QString::number(module));
        BasculerModules(true, 0);
        return;
    }

    // 1. The image entries.
    enableControl("Scbi", enable);

    // 2. The parameter pages.
    if (enable) {
        m_pages->pgParams->setEnabled(true);
        for (int i = 0; i < m_pages->pgParams->count(); ++i)
            m_pages->pgParams->widget(i)->setEnabled(true);
        for (const char* name : {"p30_DessGrille", "ckRep", "ckMagn", "bt_SRp", "xCoR"})
            enableControl(name, true);
    } else if (module == kGridModule) {
        m_pages->pgParams->setEnabled(true);
        m_pages->pgParams->setCurrentIndex(MainPages::kGridMarksPage);
        m_pages->pgParams->widget(MainPages::kGridMarksPage)->setEnabled(true);
        for (int i = 0; i < MainPages::kGridMarksPage; ++i)
            m_pages->pgParams->widget(i)->setEnabled(false);
        for (const char* name : {"ckRep", "ckMagn", "bt_SRp", "xCoR", "ckMagnG"})
            enableControl(name, false);
        for (const char* name : {"p30_DessGrille", "ckGGN", "edGril", "upGril", "UpGauc", "edGauc", "edHaut",
                                 "UpHaut", "edDroi", "UpDroi", "edBass", "UpBass", "xCoG"})
            enableControl(name, true);
    } else {
        m_pages->pgParams->setEnabled(false);
    }
    // While a module works the parameter pages wait, and its page takes their height.
    m_pages->giveModuleRoom(!enable && module != kGridModule);
    // The file panel's count of the folder's pictures goes with the panel.
    if (QLabel* images = m_status.value(3); images && enable)
        images->setText(m_ctx.text(apptexts::kStatusImages));

    // 3. The active document.
    DocumentWindowInterface* document = DocumentActif();

    // 4. The menus.
    if (enable || !m_ctx.flags.ModuleSansBlocage)
        ActiverMenus(enable);

    // 5. The pages.
    if (enable) {
        m_ctx.flags.ModuleCourant = -1;
        tsxc_rgTyp->reset();
        tsxc_rgTIM->setItemIndex(0);
        m_documents->environment().display.view = views::kFull;
        if (document) {
            document->setPanelColour(kPanelNormal);
            document->redraw();
        }
        showControl("p20_Minia2", false);
        showControl("p00_MiniatG", false);
        m_pages->pgModules->setCurrentIndex(0);
        m_pages->tsxc_lbTM->setText(m_ctx.text(apptexts::kLibrariesTitle));
        m_pages->pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
        showControl("CadreShp", false);
    } else {
        if (document)
            document->setPanelColour(kPanelModule);
        m_ctx.flags.ModuleCourant = module;
        m_pages->pgModules->setCurrentIndex(module == kPalettesModule ? kPalettesModulePage : module);
    }
}

void TFP::reportOpeningProblem(const QString& text) { m_dialogs->showMessage(text, DialogKind::Warning); }

bool TFP::openModule(int module, const std::function<QString()>& prepare)
{
    if (module != kFilePanelOpening) {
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
    reportOpeningProblem(m_ctx.text(apptexts::kOpeningFailed) + problem);
    BasculerModules(true, 0);
    return false;
}

// ---- busy state and menus ----------------------------------------------------

void TFP::ActiverMenus(bool enable)
{
    enableControl("p30_DessBO1", enable);
    if (enable) {
        ActualiserActionsMenus();
        QApplication::restoreOverrideCursor();
        return;
    }
    const QList<QMenu*> groups = m_menus->groups();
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

void TFP::ActualiserActionsMenus()
{
    for (QMenu* group : m_menus->groups()) {
        if (!group->objectName().startsWith(m_ctx.flags.GroupeMenus))
            continue;
        for (QAction* item : group->actions()) {
            const QVariant before = item->property(kStateBeforeBusy);
            if (before.isValid())
                setItemEnabled(item, before.toBool());
        }
    }
}

void TFP::AfficherGroupeMenu(const QString& letter)
{
    m_ctx.flags.GroupeMenus = letter;
    for (QMenu* group : m_menus->groups())
        group->menuAction()->setVisible(group->objectName().startsWith(letter));
    ActualiserActionsMenus();
}

void TFP::BloquerInterface(bool enable)
{
    for (QAction* action : m_menus->ACT)
        action->setEnabled(enable);
    for (QMenu* group : m_menus->groups())
        for (QAction* item : group->actions())
            setItemEnabled(item, enable);
    enableControl("tsh_VTrsf", enable);
    enableControl("tsh_VList", enable);
}

void TFP::ActiverActionsAutor(bool enable)
{
    for (QAction* action : m_menus->ACT)
        if (action->property(MainMenus::kCategoryProperty).toString() == QLatin1String("Autor"))
            action->setEnabled(enable);
    for (int n = 5; n <= 10; ++n)
        if (auto* item = findChild<QAction*>(QStringLiteral("zmTF%1").arg(n, 2, 10, QLatin1Char('0'))))
            item->setEnabled(enable);
}

void TFP::AfficherMemoire()
{
    const int load = memoryLoadPercent();
    const QString figure = load < 0 ? QStringLiteral("?") : QString::number(load);
    m_status[2]->setText(m_ctx.text(apptexts::kMemoryUsed) + u' ' + figure + QLatin1String(" %"));
}

// ---- documents -----------------------------------------------------------------

void TFP::OuvrirDocumentBase(const QString& relativeName)
{
    const QString path = m_ctx.paths.under(relativeName);
    if (!QFileInfo::exists(path) || !shellOpen)
        return;
    shellOpen(path);
}

void TFP::ConnecterSourisDocument(bool detach)
{
    if (DocumentWindowInterface* document = DocumentActif())
        document->setMouseAttached(!detach);
}

void TFP::CalculerCentre(const QImage& picture)
{
    m_vector->state().CalculerCentre(picture.size(), m_vector->centrageOrigine);
}

void TFP::CalculerCentreImage(const QImage& picture, bool keep)
{
    m_vector->state().CalculerCentreImage(picture.size(), keep);
}

void TFP::RafraichirDocument()
{
    if (DocumentWindowInterface* document = DocumentActif())
        document->applyGeneralFilter(cbNPHG->currentIndex(), cbAPHG->currentIndex());
}

bool TFP::CreerBitmapsTravail()
{
    DocumentWindowInterface* document = DocumentActif();
    WorkLayerSource layer;
    if (!document || !document->currentLayerForWork(layer))
        return false;
    QString error;
    if (!::CreerBitmapsTravail(layer, m_ctx.ImageTravail, &error)) {
        m_dialogs->showMessage(m_ctx.text(apptexts::kOpeningFailed) + error, DialogKind::Warning);
        return false;
    }
    return true;
}

void TFP::LibererBitmapsTravail() { ::LibererBitmapsTravail(m_ctx.ImageTravail); }

void TFP::ConfigurerGestion(int code) { m_filePanel->ConfigurerGestion(code); }

// ---- close handlers ------------------------------------------------------------

void TFP::BANN_Modules()
{
    if (auto* moduleButton = control<QAbstractButton>("btC04"))
        moduleButton->setChecked(false);
    showControl("CadreShp", false);
    m_ctx.flags.DemarrageEnCours = true;
    if (hooks.clearColouringFlag)
        hooks.clearColouringFlag();
    showControl("p00_Armo", false);
    showControl("p20_DessD", true);
    ViderDossier(m_ctx.paths.tempcol);
    if (m_pages->mdiArea->currentSubWindow() && hooks.ActiverEntreesImages)
        hooks.ActiverEntreesImages();
    if (m_ctx.flags.CodeOperationGestion == kPersonalLibraryOperation && hooks.BB01_Personnelle)
        hooks.BB01_Personnelle();
    BasculerModules(true, 0);
    showControl("tsxc_ckAm", true);
    showControl("scbOUV", true);
    m_ctx.flags.ModuleSansBlocage = false;
    if (auto* toolButton = control<QToolButton>("bt001"))
        if (auto* defaultTool = findChild<QAction*>(QStringLiteral("mnAR01")))
            toolButton->setDefaultAction(defaultTool);
    // The module's work pictures go with it.
    LibererBitmapsTravail();
    m_ctx.flags.DemarrageEnCours = false;
}

void TFP::BANN_ModulesIE()
{
    if (hooks.freeImageEntryLists)
        hooks.freeImageEntryLists();
    BANN_Modules();
}

void TFP::BANN_Palettes()
{
    showControl("scbOUV", true);
    showControl("p30_GestDEST", true);
    if (hooks.restoreFilePanelAfterPalettes)
        hooks.restoreFilePanelAfterPalettes();
    m_pages->pgGESTION->setCurrentIndex(MainPages::kPalettesPage);
}

void TFP::BANN_Preferences()
{
    showControl("scbOUV", true);
    MasquerPreferences();
}

void TFP::MasquerPreferences()
{
    showControl("p00_MiniatG", false);
    m_pages->pgGESTION->setCurrentIndex(MainPages::kPreferencesPage);
}

void TFP::BANN_VAnnuler()
{
    const bool editorBusy = hooks.editorStateFlag && hooks.editorStateFlag();
    if (!editorBusy) {
        if (m_ctx.flags.CodeOperationGestion == kSaveDrawingAsOperation && hooks.pendingDrawingPath) {
            const QString pending = hooks.pendingDrawingPath();
            if (QFileInfo(pending).fileName().startsWith(QLatin1String("En attente")))
                m_vector->state().NomDessinVtg = pending;
        }
        setWindowTitle(m_vector->state().NomDessinVtg + u' ' + m_ctx.text(0));
        m_pages->pgGESTION->setCurrentIndex(MainPages::kVectorEditorPage);
        showControl("CadreShp", false);
        showControl("p00_MiniatG", false);
        showControl("p00_VtgsG", true);
        if (hooks.refreshEditorSurface)
            hooks.refreshEditorSurface();
        BloquerInterface(true);
    } else if (hooks.editorOwnCancel) {
        hooks.editorOwnCancel();
    }
    if (m_ctx.flags.FermerApresEnregistrement)
        close();
}

void TFP::BANN_VAnnulerIE()
{
    if (hooks.freeImageEntryLists)
        hooks.freeImageEntryLists();
    const bool editorBusy = hooks.editorStateFlag && hooks.editorStateFlag();
    if (!editorBusy) {
        m_pages->pgGESTION->setCurrentIndex(MainPages::kVectorEditorPage);
        showControl("CadreShp", false);
        showControl("p00_MiniatG", false);
        showControl("p00_VtgsG", true);
        enableControl("p30_Vtgs3", true);
        // The panel greyed the editor's menus: back on the editor they return.
        BloquerInterface(true);
    } else if (hooks.editorOwnCancel) {
        hooks.editorOwnCancel();
    }
    if (m_ctx.flags.FermerApresEnregistrement)
        close();
}

void TFP::MODU_FermerAPR()
{
    BasculerModules(true, 0);
    showControl("p30_Apro1", false);
    m_languagePage->p30_Apro3->hide();
    showControl("p30_Apro2", false);
}

void TFP::MODU_FermerDHZ() { BasculerModules(true, 0); }

void TFP::MODU_ChoixVirtuel(int tag)
{
    tsxc_rgTyp->rbxc(tsxc_rgTyp->radio(tag));
    tsxc_rgTIM->setItemIndex(tag);
    // Chosen from code, the view mode's group runs its click itself.
    if (hooks.ANEX_ChoixVue)
        hooks.ANEX_ChoixVue(tag);
}
