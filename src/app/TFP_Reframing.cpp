// The reframing page of the module panel and the "Formats" tab of the parameter
// pages, bound to the layer panel and the document windows.
#include "TFP.h"

#include "MainMenus.h"

#include "document/DocumentCommands.h"
#include "document/FormatsPage.h"
#include "document/LayerPanel.h"
#include "document/ReframingPage.h"
#include "language/Translation.h"

#include <QTabWidget>

namespace {

constexpr int kFormatsTab = 618; // "Formats"

} // namespace

void TFP::bindReframingAndFormats()
{
    m_reframing = new ReframingPage(*m_documents, m_pages->tsxc_lbTM);
    MainPages::fillPage(m_pages->pgModules, MainPages::kReframingModulePage, m_reframing);
    m_menus->ACTL.append({m_reframing->cnRECAfg, m_reframing->cnRECAok});
    // The document windows place the borders again after a zoom or a move.
    DocumentHooks& hooks = m_documents->hooks;
    hooks.PlacerBordsImage = [this] { m_reframing->PlacerBords(true); };
    hooks.PlacerBordsDocument = [this] { m_reframing->PlacerBords(true); };
    if (m_layerPanel)
        m_layerPanel->hooks.RecadrageParametre = [this](const QString& title) {
            m_reframing->RecadrageParametre(title);
        };

    // The presets' tab takes its caption from the language table.
    QWidget* tab = m_pages->pgParams->widget(MainPages::kFormatsPage);
    translation::setNameAndTag(tab, QStringLiteral("tsxc_6FOR"), kFormatsTab);
    m_formats = new FormatsPage(*m_documents, m_ctx.paths.formats);
    MainPages::fillPage(m_pages->pgParams, MainPages::kFormatsPage, m_formats);
    m_menus->ACTL.append({m_formats->cnFOR3, m_formats->cnFOR4});
}
