/*
 * Resolves what the main window's key handling acts on by going through the TFP window at every
 * call. It reaches the context flags, the two page stacks, the file panel, the vector editor
 * area's state, transforms, undo, commands and tools, and the document commands' host. Nothing is
 * cached, so an editor page built after this object is still found by drawingSurface.
 */
#include "WindowKeyTargets.h"

#include "MainPages.h"
#include "TFP.h"

#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "filepanel/FilePanel.h"
#include "vector/page/EditorCommands.h"
#include "vector/page/EditorToolbox.h"
#include "vector/page/EditorTransforms.h"
#include "vector/page/EditorUndo.h"
#include "vector/edits/SelectionOps.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/PageKeys.h"

#include <QTabWidget>
#include <qnamespace.h>

bool WindowKeyTargets::vectorMode() const { return m_window.context().flags.ModeVectoriel; }

// Escape, wherever the focus stands in the window, leaves the page shown: the
// page over the documents first, then the module page beside them.
bool WindowKeyTargets::leavePage()
{
    // When the management stack is not on the documents page, only its current page is asked to
    // leave, and pagekeys' answer is returned. Only then is the module stack tried. For example,
    // with the about page up and module page 2 showing, just the about page is left. A false
    // result means Escape was not taken.
    const MainPages& pages = m_window.pages();
    if (pages.pgGESTION->currentIndex() != MainPages::kDocumentsPage)
        return pagekeys::leave(pages.pgGESTION->currentWidget());
    if (pages.pgModules->currentIndex() != 0)
        return pagekeys::leave(pages.pgModules->currentWidget());
    return false;
}

// Any nonzero GestionVisible counts as the file panel being shown.
bool WindowKeyTargets::managementShown() const { return m_window.filePanel().GestionVisible() != 0; }

// The editor's stored zoom, widened to double for the key handling.
double WindowKeyTargets::editorZoom() const { return double(m_window.vectorEditor().state().ZoomVtg); }

bool WindowKeyTargets::editorTransforming() const { return m_window.vectorEditor().state().TransfLibreActive; }

void WindowKeyTargets::V_TF10_TransfParam() { m_window.vectorEditor().transforms().V_TF10_TransfParam(); }

void WindowKeyTargets::V_TR03_TtSelect() { m_window.vectorEditor().transforms().V_TR03_TtSelect(); }

void WindowKeyTargets::V_ED01_Annuler() { m_window.vectorEditor().undo().V_ED01_Annuler(); }

void WindowKeyTargets::V_ED02_Refaire() { m_window.vectorEditor().undo().V_ED02_Refaire(); }

void WindowKeyTargets::V_ED03_Couper() { m_window.vectorEditor().commands().V_ED03_Couper(); }

void WindowKeyTargets::V_ED04_Copier() { m_window.vectorEditor().commands().V_ED04_Copier(); }

void WindowKeyTargets::V_ED05_Coller() { m_window.vectorEditor().commands().V_ED05_Coller(); }

// Deleting the selection runs the editor's ED08 delete command.
void WindowKeyTargets::V_SupprimerSelection() { m_window.vectorEditor().commands().V_ED08_Supprimer(); }

void WindowKeyTargets::V_DeplacerAuClavier(double dx, double dy)
{
    m_window.vectorEditor().tools().V_DeplacerAuClavier(dx, dy);
}

// The leading :: reaches the free functions of the same name, which the members here would
// otherwise hide; both work on the editor's state.
void WindowKeyTargets::V_SauverCopieTraces() { ::V_SauverCopieTraces(m_window.vectorEditor().state()); }

void WindowKeyTargets::V_RecalculerTraces() { ::V_RecalculerTraces(m_window.vectorEditor().state()); }

// The hand cursor is the editor tools' space-key handling, switched on or off.
void WindowKeyTargets::handCursor(bool hand) { m_window.vectorEditor().tools().V_ToucheEspace(hand); }

void WindowKeyTargets::modifierChanged(int key, bool down)
{
    m_window.vectorEditor().tools().V_ToucheModificatrice(key, down);
}

// The drawing offset arrives in whole units and goes to the tools' wheel-move handling.
void WindowKeyTargets::moveDrawing(int dx, int dy) { m_window.vectorEditor().tools().V_DeplacerDessinRoulette(dx, dy); }

QWidget* WindowKeyTargets::drawingSurface() const
{
    VectorEditorArea& editor = m_window.vectorEditor();
    // This stays null until the editor's page is built.
    return editor.hasPage() ? editor.editorPage()->imDV : nullptr;
}

// The document keys go to the document commands' host, the same object the document windows' own
// keys reach.
DocumentKeyCommands& WindowKeyTargets::documentKeys() { return m_window.documents().host(); }
