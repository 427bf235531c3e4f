#include "TFP.h"

#include "LazyPages.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "ShieldEditCommands.h"

#include "document/DocumentCommands.h"
#include "document/DrawingModule.h"
#include "document/LayerPanel.h"
#include "document/ReframingPage.h"
#include "filepanel/FilePanel.h"
#include "language/Translation.h"

#include <QAction>
#include <QMenu>

DrawingModule* TFP::drawingModule()
{
    m_lazyPages->build(m_pages->pgModules, DrawingModule::kModulePage);
    return m_drawing;
}

void TFP::bindEditShieldAndDrawing()
{
    m_shieldEdit = new ShieldEditCommands(*m_documents, *this, *m_pages, *m_sizes, *m_filePanel, this);
    m_shieldEdit->bindMenus(*m_menus);
    m_shieldEdit->EC10_RecadrageArmes = [this] {
        if (m_reframing)
            m_reframing->EC10_RecadrageArmes();
    };

    // The drawing module on module page 3: Ctrl+D, the picture popup's
    // "Dessiner" and the operations menu open it; the layer panel's refreshes go
    // through its overlays while it is open.
    // The module is built the first time it opens; until then there are no
    // drawing layers to show.
    m_lazyPages->add(m_pages->pgModules, DrawingModule::kModulePage, [this] {
        m_drawing = new DrawingModule(*m_documents);
        // Its "Valider" follows the language with the window's actions.
        m_menus->ACTL.append(m_drawing->cnDESSok);
        placeBuiltPage(m_pages->pgModules, DrawingModule::kModulePage, m_drawing);
    });
    m_documents->hooks.OP01_Dessiner = [this] { drawingModule()->OP01_Dessiner(); };
    connect(m_documents->mpop10, &QAction::triggered, this, [this] { drawingModule()->OP01_Dessiner(); });
    if (m_layerPanel)
        m_layerPanel->hooks.AfficherCalquesDessin = [this] {
            if (m_drawing)
                m_drawing->AfficherCalquesDessin();
        };
    if (QMenu* operations = m_menus->group(QStringLiteral("d_OP"))) {
        auto* mnOP01 = new QAction(QStringLiteral("Dessiner"), operations);
        translation::setNameAndTag(mnOP01, QStringLiteral("mnOP01"), 56); // "Dessiner"
        operations->insertAction(operations->actions().value(0), mnOP01);
        m_menus->ACTL.append(mnOP01);
        connect(mnOP01, &QAction::triggered, this, [this] { drawingModule()->OP01_Dessiner(); });
    }
}
