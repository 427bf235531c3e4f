/*
 * Keeps the visible view frame and the hidden view-mode group at the same index and turns a chosen
 * view into the documents' view. A frame click reaches MODU_ChoixVirtuel, which checks the button,
 * moves the group and runs ANEX_ChoixVue; that fills a ViewChoice with hooks into the frame,
 * display settings, active document and current module. The resets differ in whether the group's
 * signals are blocked.
 */
#include "ViewSelector.h"

#include "ViewChoice.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringTool.h"
#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DrawingModule.h"
#include "widgets/RadioGroup.h"
#include "widgets/ViewSelectorFrame.h"

#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSignalBlocker>

ViewSelector::ViewSelector(QWidget* slot, MainEnvironment& env, DocumentCommands& documents,
                           DrawingModule* const& drawing, ColouringArea& colouring, QObject* parent)
    : QObject(parent), m_env(env), m_documents(documents), m_drawing(drawing), m_colouring(colouring), m_slot(slot)
{
    m_frame = new ViewSelectorFrame;
    m_frame->setObjectName(QStringLiteral("tsxc_rgTyp"));
    // The slot is fixed to the frame's size, so fitToLabels refits the slot after the frame
    // changes.
    slot->layout()->addWidget(m_frame);
    slot->setFixedSize(m_frame->size());
    connect(m_frame, &ViewSelectorFrame::viewClicked, this, &ViewSelector::MODU_ChoixVirtuel);

    // The view mode the display reads; never shown.
    m_modes = new RadioGroup(slot);
    m_modes->setObjectName(QStringLiteral("tsxc_rgTIM"));
    QStringList views;
    // One item per frame label, kViews in all, so the group's indices match the frame's tags.
    for (int n = 0; n < ViewSelectorFrame::kViews; ++n)
        views.append(m_frame->label(n)->text());
    m_modes->setItems(views);
    m_modes->setItemIndex(0);
    m_modes->hide();
}

void ViewSelector::MODU_ChoixVirtuel(int tag)
{
    m_frame->rbxc(m_frame->radio(tag));
    m_modes->setItemIndex(tag);
    // Chosen from code, the view mode's group runs its click itself.
    ANEX_ChoixVue(tag);
}

void ViewSelector::ANEX_ChoixVue(int view)
{
    ViewChoice choice;
    choice.checkViewButton = [this](int v) {
        if (QRadioButton* button = m_frame->radio(v)) {
            // Checking the button from code emits none of its signals.
            const QSignalBlocker quiet(button);
            button->setChecked(true);
        }
    };
    choice.setDisplayView = [this](int v) { m_documents.environment().display.view = v; };
    choice.activeDocument = [this] { return m_env.DocumentActif(); };
    choice.currentModule = [this] { return m_env.context().flags.ModuleCourant; };
    // The view chosen while the drawing module shows the document: its overlays.
    choice.showDrawingOverlays = [this] {
        // m_drawing refers to the pointer itself, so it is read at call time; while it is null
        // nothing is drawn.
        if (m_drawing)
            m_drawing->ComposerCalquesDessin();
    };
    // A change of view while the colouring tool is open shows its work again.
    choice.recomposeColouring = [this] { m_colouring.tool().RecomposerAffichage(); };
    choice.ANEX_ChoixVue(view);
}

void ViewSelector::reset()
{
    m_frame->reset();
    // Unlike resetMode, no blocker here: the group's signals fire.
    m_modes->setItemIndex(0);
}

void ViewSelector::resetMode()
{
    const QSignalBlocker quiet(m_modes);
    m_modes->setItemIndex(0);
}

void ViewSelector::resetModeAndButton()
{
    resetMode();
    if (QRadioButton* first = m_frame->radio(0)) {
        const QSignalBlocker quiet(first);
        first->setChecked(true);
    }
}

void ViewSelector::fitToLabels()
{
    m_frame->fitToLabels();
    m_slot->setFixedSize(m_frame->size());
}
