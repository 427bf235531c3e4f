#include "WindowLanguage.h"

#include "AppTexts.h"
#include "GridMarksPage.h"
#include "HelpMenu.h"
#include "ModuleSwitch.h"
#include "TFP.h"
#include "TransformMenu.h"
#include "TransformOptions.h"
#include "ViewSelector.h"

#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "colouring/PalettePage.h"
#include "common/DialogService.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/output/FormatsPage.h"
#include "document/window/DocumentCommands.h"
#include "filepanel/FilePanel.h"
#include "language/CategoryLists.h"
#include "language/QtTranslations.h"
#include "language/Translation.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/EditorUndo.h"
#include "vector/page/VectorEditorArea.h"
#include "widgets/MeasureAfresh.h"
#include "widgets/RadioGroup.h"
#include "widgets/ViewSelectorFrame.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

void WindowLanguage::fillAboutPage() { m_window.help().fillAboutPage(); }

void WindowLanguage::showLanguageChoicePage()
{
    LanguagePage* page = m_window.languagePage();
    page->p30_Apro3->show();
    page->btvaLA->show();
    m_window.pages().pgGESTION->setCurrentIndex(MainPages::kAboutPage);
}

void WindowLanguage::setMenusActive(bool active) { m_window.ActiverMenus(active); }

void WindowLanguage::languageChoiceDone() { m_window.modules().MODU_FermerAPR(); }

void WindowLanguage::rebuildCategoryLists()
{
    AppContext& ctx = m_window.context();
    ConstruireListesCategories(ctx.language.TableLangues, ctx.language.LangueCourante, ctx.paths.DossierBase,
                               ctx.lists.knownCategoryCodes, ctx.lists.categories);
}

void WindowLanguage::applyLanguage()
{
    AppContext& ctx = m_window.context();
    MainMenus& menus = m_window.menus();
    LanguageTargets targets;
    targets.actionLists = {menus.ACTL, menus.ACT, menus.items()};
    targets.mainMenu = m_window.menuBar();
    targets.statusPanels = m_window.statusPanels();
    targets.recentFiles = menus.tsxc_mn_FI16;
    targets.form = &m_window;
    targets.programTitle = QStringLiteral("MORVANEL");
    targets.tkDim = m_window.filePanel().control(QStringLiteral("tkDim"));
    AppliquerLangue(ctx.language, targets);
    // Qt's own dialogs and buttons follow the chosen language.
    qttranslations::install(ctx.language.LangueCourante);
    m_window.gridMarksPage()->traduire(ctx.language);
    m_window.transform().options().traduire(ctx.language);
    m_window.formatsPage()->traduire();
    m_window.filePanel().followLanguage();
    m_window.vectorEditor().undo().suivreLangue();
    m_window.colouring().followLanguage();
    m_window.catalogues().followLanguage();
    // The status bar's panels took their captions: show the active document's
    // name and the memory figure again.
    m_window.documents().showActiveDocumentName();
    m_window.AfficherMemoire();
    // The pages not shown took their captions too: they are measured again
    // before they show.
    measureafresh::measure(&m_window);
}

void WindowLanguage::languageFileProblem(const QString& path, const QString& reason, bool reading)
{
    QString text = m_window.context().text(reading ? apptexts::kCannotOpen : apptexts::kCannotWriteFile) + path;
    if (!reason.isEmpty())
        text += u'\n' + reason;
    m_window.dialogs().showMessage(text, DialogKind::Warning);
}

void WindowLanguage::fillInterfaceLists()
{
    ViewSelector& views = m_window.views();
    CatalogueArea& catalogues = m_window.catalogues();
    m_interfaceLists.tsxc_rgTIM = views.modes();
    m_interfaceLists.viewLabels = views.frame()->labels();
    m_interfaceLists.memText = catalogues.blazonBox()->memText;
    m_interfaceLists.tsxc_rgDN = m_window.layerPanel()->tsxc_rgDN;
    m_interfaceLists.tsxc_rgFTA = m_window.filePanel().tsxc_rgFTA;
    if (PalettePage* palettes = m_window.colouring().palettePageIfBuilt()) {
        m_interfaceLists.cbAD = palettes->cbAD;
        m_interfaceLists.cbAD2 = palettes->cbAD2;
        m_interfaceLists.choosePalette = [palettes] { palettes->chooseFreeLetter(); };
    }
    m_interfaceLists.viewChosen = [&views](int view) { views.ANEX_ChoixVue(view); };
    RemplirListesInterface(m_window.context().language, m_interfaceLists);
    // The library combo's first item is language text; the libraries follow it.
    catalogues.RemplirComboBibliotheques();
    // The index words that name a drawing read in the language.
    catalogues.RemplirListeMotsIndex();
    catalogues.remplirMotsVtg();
    // The editor's charge library names its categories and drawings in it.
    m_window.vectorEditor().boards().suivreLangue();
    // The view selector takes the width its labels need in this language.
    views.fitToLabels();
    // The blazon box shows the prompt again: the first key clears it.
    catalogues.blazonBox()->InviteBlason = true;
}

bool WindowLanguage::refreshActiveDocument()
{
    // The language's lists gave the blazon box its prompt: the active document
    // shows its own blazon again.
    DocumentCommands& documents = m_window.documents();
    TFD* active = documents.DocumentActif();
    if (!active)
        return false;
    documents.showBlazon(active);
    return true;
}

QString WindowLanguage::blazonText() const { return m_window.catalogues().blazonBox()->memText->toPlainText(); }

void WindowLanguage::setBlazonText(const QString& text)
{
    m_window.catalogues().blazonBox()->memText->setPlainText(text);
}
