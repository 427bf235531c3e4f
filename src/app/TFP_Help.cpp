/*
 * Builds the help menu, whose items start companion programs or show the registers page, and hides
 * the items whose companion is not installed. Each companion item starts its program through one
 * helper, which shows a warning when the start reports a failure.
 */
#include "TFP.h"

#include "CompanionPrograms.h"
#include "MainPages.h"

#include "common/DialogService.h"
#include "filepanel/FilePanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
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
constexpr int kRegistersPage = 3;
constexpr int kRegistersCatalogue = 5;

} // namespace

// ---- help menu ----------------------------------------------------------------------

void TFP::bindHelpMenu()
{
    QMenu* help = m_menus->group(QStringLiteral("d_AD"));
    if (!help)
        return;
    // Adds a named item with its text number and connects it to a TFP handler.
    const auto item = [&](const char* name, int tag, void (TFP::*handler)()) {
        connect(m_menus->addItem(help, name, tag), &QAction::triggered, this, handler);
    };
    item("mnAD01", kHelpTopics, &TFP::AD01_Rubriques);
    item("mnAD02", kGlossary, &TFP::AD02_Biblio);
    item("mnAD03", kDatabases, &TFP::AD03_AccesBases);
    help->addSeparator();
    item("mnAD05", kRegisters, &TFP::AD05_RegistresDquelvard);
    help->addSeparator();
    item("mnAD06", kAbout, &TFP::AD06_Apropos);
    showCompanionEntries();
}

void TFP::showCompanionEntries()
{
    // Only these two items depend on an installed companion; the glossary item, which starts
    // Pellimar, stays visible.
    const std::pair<const char*, const char*> entries[] = {{"mnAD01", "Tessavel"}, {"mnAD03", "Brunovel"}};
    for (const auto& [name, program] : entries)
        if (auto* action = findChild<QAction*>(QLatin1String(name)))
            action->setVisible(companionInstalled(QLatin1String(program)));
}

void TFP::startCompanionProgram(const QString& name)
{
    // An empty result means the start went ahead; any other result is the message to show.
    const QString failed = companions::startCompanion(m_ctx.paths.DossierBase, name,
                                                      QCoreApplication::applicationDirPath(), startProgram);
    if (!failed.isEmpty())
        m_dialogs->showMessage(failed, DialogKind::Warning);
}

void TFP::AD01_Rubriques() { startCompanionProgram(QStringLiteral("Tessavel")); }

void TFP::AD02_Biblio() { startCompanionProgram(QStringLiteral("Pellimar")); }

void TFP::AD03_AccesBases() { startCompanionProgram(QStringLiteral("Brunovel")); }

void TFP::AD05_RegistresDquelvard()
{
    // Menus are switched off and the management pages show the registers page. The label is set
    // only when the panel and its label exist, and the hook runs only when it is set.
    ActiverMenus(false);
    if (m_filePanel && m_filePanel->tsxc_lbTG)
        m_filePanel->tsxc_lbTG->setText(m_ctx.text(kRegistersTitle));
    m_pages->pgGESTION->setCurrentIndex(kRegistersPage);
    m_ctx.flags.PageCourante = kRegistersCatalogue;
    if (hooks.showRegistersPage)
        hooks.showRegistersPage();
}

