/*
 * Answers the layer panel's requests by passing each one to a part of the main window: the drawing
 * module (only once it is built), the colouring tool, the view selector frame, the output page,
 * the active document or the reframing page. The host keeps nothing but the window reference, so
 * each call reaches those parts as they are at that moment.
 */
#include "WindowLayerPanelHost.h"

#include "AppTexts.h"
#include "TFP.h"
#include "ViewSelector.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringTool.h"
#include "common/DialogService.h"
#include "document/model/Document.h"
#include "document/output/ReframingPage.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DrawingModule.h"
#include "document/window/TFD.h"
#include "filepanel/OutputPage.h"
#include "widgets/ViewSelectorFrame.h"

#include <QRadioButton>

void WindowLayerPanelHost::AfficherCalquesDessin()
{
    // Before the drawing module is built there are no drawing layers to show, so the call does
    // nothing.
    if (DrawingModule* drawing = m_window.drawingModuleIfBuilt())
        drawing->AfficherCalquesDessin();
}

void WindowLayerPanelHost::RecomposerAffichage() { m_window.colouring().tool().RecomposerAffichage(); }

void WindowLayerPanelHost::ValiderColorationEnCours() { m_window.colouring().tool().ValiderColorationEnCours(); }

void WindowLayerPanelHost::enableView6(bool enabled)
{
    // The last radio button of the frame (index kViews - 1) is the one switched; if the frame
    // gives no button there, nothing changes.
    if (QRadioButton* rb6 = m_window.views().frame()->radio(ViewSelectorFrame::kViews - 1))
        rb6->setEnabled(enabled);
}

void WindowLayerPanelHost::PreparerSortie(const QString& proposedName, const QImage& picture, const Trans& mask)
{
    m_window.outputPage().PreparerApercuSortie(proposedName, picture, mask);
}

void WindowLayerPanelHost::RecadrageAuto()
{
    // With no active document, nothing is cropped and no message is shown.
    TFD* active = m_window.documents().DocumentActif();
    QString error;
    // A crop whose work files could not be written is said.
    if (active && !active->RecadrerImageAuto(active->document().ImageCourante, &error))
        m_window.dialogs().showMessage(m_window.context().text(apptexts::kCreationError) + QStringLiteral("\r\n")
                                           + error,
                                       DialogKind::Warning);
}

void WindowLayerPanelHost::RecadrageParametre(const QString& title)
{
    m_window.reframingPage()->RecadrageParametre(title);
}

// The uniform colouring takes its tinctures from the palette shown.
QStringList WindowLayerPanelHost::tinctureFiles() const { return m_window.colouring().tinctureFiles; }
