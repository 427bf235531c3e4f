#include "TFP.h"

#include "MainMenus.h"
#include "MainPages.h"
#include "ShieldEditCommands.h"

#include "document/DocumentCommands.h"
#include "document/DrawingModule.h"
#include "document/LayerPanel.h"
#include "document/ReframingPage.h"
#include "filepanel/FilePanel.h"

#include <QAction>
#include <QMenu>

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
    m_drawing = new DrawingModule(*m_documents);
    MainPages::fillPage(m_pages->pgModules, DrawingModule::kModulePage, m_drawing);
    m_documents->hooks.OP01_Dessiner = [this] { m_drawing->OP01_Dessiner(); };
    connect(m_documents->mpop10, &QAction::triggered, m_drawing, &DrawingModule::OP01_Dessiner);
    if (m_layerPanel)
        m_layerPanel->hooks.AfficherCalquesDessin = [this] { m_drawing->AfficherCalquesDessin(); };
    if (QMenu* operations = m_menus->group(QStringLiteral("d_OP"))) {
        auto* mnOP01 = new QAction(QStringLiteral("Dessiner"), operations);
        mnOP01->setObjectName(QStringLiteral("mnOP01"));
        operations->insertAction(operations->actions().value(0), mnOP01);
        m_menus->ACTL.append(mnOP01);
        connect(mnOP01, &QAction::triggered, m_drawing, &DrawingModule::OP01_Dessiner);
    }
}
