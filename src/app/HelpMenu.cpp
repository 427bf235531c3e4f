/*
 * Fills the help menu group d_AD and connects its entries. Three entries start companion programs
 * from the program folder and show a warning dialog when a start fails. The registers entry turns
 * menus off, retitles the file panel, switches pgGESTION and builds the registers page on first
 * use, and the about entry fills in the version and memory figures before showing its page.
 * showCompanionEntries runs at construction and again each time the help menus open, hiding
 * entries whose program or file is absent. Every dependency lives in the Parts references held in
 * m.
 */
#include "HelpMenu.h"

#include "AboutPanel.h"
#include "CompanionPrograms.h"
#include "DesktopOpeners.h"
#include "LazyPages.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "ModuleSwitch.h"
#include "OutsidePrograms.h"

#include "catalogues/CatalogueArea.h"
#include "catalogues/RegistersPage.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MemoryStatus.h"
#include "filepanel/FilePanel.h"
#include "vector/page/EditorBoards.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// Captions of the help menu.
constexpr int kHelpTopics = 1101;
constexpr int kGlossary = 1102;
constexpr int kDatabases = 1103;
constexpr int kRegisters = 1104;
constexpr int kAbout = 1105;
// Title of the registers page.
constexpr int kRegistersTitle = 943; // "REGISTRES DE D'QUELVARD"
constexpr int kRegistersCatalogue = 5;

} // namespace

HelpMenu::HelpMenu(const Parts& parts, QObject* parent) : QObject(parent), m(parts)
{
    QMenu* help = m.menus.group(QStringLiteral("d_AD"));
    // Without the d_AD group no entries are added and nothing is connected.
    if (!help)
        return;
    // Each entry is added by object name and text tag, and its triggered signal goes straight to
    // the given member handler.
    const auto item = [&](const char* name, int tag, void (HelpMenu::*handler)()) {
        connect(m.menus.addItem(help, name, tag), &QAction::triggered, this, handler);
    };
    item("mnAD01", kHelpTopics, &HelpMenu::AD01_Rubriques);
    item("mnAD02", kGlossary, &HelpMenu::AD02_Biblio);
    item("mnAD03", kDatabases, &HelpMenu::AD03_AccesBases);
    help->addSeparator();
    item("mnAD05", kRegisters, &HelpMenu::AD05_RegistresDquelvard);
    help->addSeparator();
    item("mnAD06", kAbout, &HelpMenu::AD06_Apropos);
    // This first call sets the visibility before the menu first opens.
    showCompanionEntries();
    // What stands in the program folder is looked at again as a help menu opens.
    connect(help, &QMenu::aboutToShow, this, &HelpMenu::showCompanionEntries);
    if (QMenu* editorHelp = m.menus.group(QStringLiteral("u_ADv")))
        connect(editorHelp, &QMenu::aboutToShow, this, &HelpMenu::showCompanionEntries);
}

void HelpMenu::showCompanionEntries()
{
    QMenu* help = m.menus.group(QStringLiteral("d_AD"));
    if (!help)
        return;
    // Only mnAD01 and mnAD03 are tied to a program here; mnAD02 is not listed, so its visibility
    // is never changed by this method.
    const std::pair<const char*, const char*> entries[] = {{"mnAD01", "Tessavel"}, {"mnAD03", "Brunovel"}};
    for (QAction* action : help->actions())
        for (const auto& [name, program] : entries)
            if (action->objectName() == QLatin1String(name))
                action->setVisible(companionInstalled(QLatin1String(program)));
    // The editor's detailed help, while its file stands in the program folder.
    if (QMenu* editorHelp = m.menus.group(QStringLiteral("u_ADv")))
        for (QAction* action : editorHelp->actions())
            if (action->objectName() == QLatin1String("mnVAD04"))
                action->setVisible(QFileInfo(m.ctx.paths.under(QLatin1String(kDetailedHelpFile))).isFile());
}

bool HelpMenu::companionInstalled(const QString& name) const
{
    // A program counts as installed when companionPath finds a non-empty path for it in the base
    // folder.
    return !companions::companionPath(m.ctx.paths.DossierBase, name, QString()).isEmpty();
}

void HelpMenu::startCompanionProgram(const QString& name)
{
    // An empty result means the program started. Otherwise the returned text goes into the
    // could-not-start warning.
    const QString failed = companions::startCompanion(m.ctx.paths.DossierBase, name,
                                                      QCoreApplication::applicationDirPath(), m.openers.startProgram);
    if (!failed.isEmpty())
        m.dialogs.showMessage(outside::couldNotStartMessage(m.ctx, failed), DialogKind::Warning);
}

void HelpMenu::AD01_Rubriques() { startCompanionProgram(QStringLiteral("Tessavel")); }

void HelpMenu::AD02_Biblio() { startCompanionProgram(QStringLiteral("Pellimar")); }

void HelpMenu::AD03_AccesBases() { startCompanionProgram(QStringLiteral("Brunovel")); }

void HelpMenu::AD05_RegistresDquelvard()
{
    // Menus are switched off before the page changes.
    m.modules.ActiverMenus(false);
    // The title label may be absent, and then only the page switch happens.
    if (m.filePanel.tsxc_lbTG)
        m.filePanel.tsxc_lbTG->setText(m.ctx.text(kRegistersTitle));
    m.pages.pgGESTION->setCurrentIndex(MainPages::kRegistersPage);
    m.ctx.flags.PageCourante = kRegistersCatalogue;
    showRegistersPage();
}

void HelpMenu::showRegistersPage()
{
    // The catalogues build the page and its index lists the first time it shows.
    m.lazyPages.build(m.pages.pgGESTION, MainPages::kRegistersPage);
    RegistersPage* page = m.catalogues.registersPage();
    // Its captions in the language of the moment.
    page->showCaptions(m.ctx.language.TextesLangue);
    page->memDhz->setFocus();
}

void HelpMenu::fillAboutPage()
{
    // The lookup lambda lets the about panel fetch texts by entry number in the current language.
    m.about.InfosApropos(AboutPanel::LireVersionProgramme(), memoryFigures(),
                         [this](int entry) { return m.ctx.text(entry); });
}

void HelpMenu::AD06_Apropos()
{
    // The panel is filled each time the page opens, so the memory figures are current.
    fillAboutPage();
    m.modules.ActiverMenus(false);
    m.about.p30_Apro1->show();
    m.pages.pgGESTION->setCurrentIndex(MainPages::kAboutPage);
}
