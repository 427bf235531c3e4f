// The editor's undo history on the page: the steps' snapshots, undo and redo
// by one step or down to an entry of the lists, and the lists' captions.
#include "vector/page/EditorUndo.h"

#include "vector/model/BackgroundPicture.h"
#include "vector/model/EditorHistory.h"
#include "vector/page/EditorToolbox.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

EditorUndo::EditorUndo(VectorEditorArea& area) : QObject(&area), m_area(area) {}

void EditorUndo::V_PhotoEtape(int step) { history::photoEtape(m_area.m_state, step, m_area.miseEnPlaceSurImage); }

void EditorUndo::V_RestaurerEtape(int step) { history::restaurerEtape(m_area.m_state, step, m_area.miseEnPlaceSurImage); }

void EditorUndo::V_CopierTraces() { history::copierTraces(m_area.m_state); }

void EditorUndo::remplirListesHistorique()
{
    if (!m_area.m_page)
        return;
    const QSignalBlocker blockUndo(m_area.m_page->tsxh_cbAnn);
    const QSignalBlocker blockRedo(m_area.m_page->tsxh_cbRef);
    m_area.m_page->tsxh_cbAnn->clear();
    m_area.m_page->tsxh_cbAnn->addItems(m_area.m_state.ListeAnnuler);
    m_area.m_page->tsxh_cbRef->clear();
    m_area.m_page->tsxh_cbRef->addItems(m_area.m_state.ListeRefaire);
}

void EditorUndo::suivreLangue()
{
    // The undo list names the steps up to the current one, newest first; the
    // redo list the steps after it, the next first.
    const auto& steps = m_area.m_state.Historique;
    const int current = m_area.m_state.EtapeCourante;
    for (qsizetype k = 0; k < m_area.m_state.ListeAnnuler.size(); ++k) {
        const qsizetype step = current - k;
        if (step >= 0 && std::size_t(step) < steps.size())
            m_area.m_state.ListeAnnuler[k] = m_area.caption(steps[std::size_t(step)].operation);
    }
    for (qsizetype k = 0; k < m_area.m_state.ListeRefaire.size(); ++k) {
        const qsizetype step = current + 1 + k;
        if (step >= 0 && std::size_t(step) < steps.size())
            m_area.m_state.ListeRefaire[k] = m_area.caption(steps[std::size_t(step)].operation);
    }
    remplirListesHistorique();
}

void EditorUndo::V_RetourEtape()
{
    remplirListesHistorique();
    const QString before = m_area.m_state.DessinVtg.empty() ? QString() : m_area.m_state.DessinVtg.front().Chaines[0];
    V_RestaurerEtape(m_area.m_state.EtapeCourante);
    // The colour shapes and the pen width show the header the step gave back.
    if (m_area.m_page && !m_area.m_state.DessinVtg.empty())
        m_area.showHeaderSettings(m_area.m_state.DessinVtg.front(), true);
    if (!m_area.miseEnPlaceSurImage && !m_area.m_state.DessinVtg.empty()) {
        const QString path = m_area.m_state.DessinVtg.front().Chaines[0];
        if (path.isEmpty()) {
            m_area.m_state.ImageFondVtg = QImage();
        } else if (!QFileInfo(path).suffix().isEmpty() && path != before) {
            ::V_ChargerFond(m_area.m_state, path, true);
        }
    }
    ::V_DessinerFond(m_area.m_state, m_area.m_page && m_area.m_page->ckarp->isChecked());
    m_area.m_state.NouveauTraceEnAttente = true;
    m_area.m_state.TraceEnCreation = -1;
    m_area.m_state.ModeRedessin = 7;
    m_area.V_EnregEtape(0, false);
}

bool EditorUndo::edRoulGarde()
{
    // While the memo is being typed in, undo and redo leave the drawing alone.
    if (!m_area.m_page || !m_area.m_page->edTexte->hasFocus())
        return false;
    m_area.m_page->edTexte->setFocus();
    return true;
}

bool EditorUndo::putDownFrame()
{
    if (!m_area.m_state.TransfLibreActive)
        return false;
    // The double click records a step exactly when the frame changed the drawing.
    const bool changed = history::changedSinceStep(m_area.m_state);
    m_area.m_tools->V_IMDV_DblClic();
    return changed;
}

void EditorUndo::annulerVers(int k, bool fromKeys, bool fromList)
{
    if (fromKeys && edRoulGarde())
        return;
    // The entry chosen in the list moved down by the step the frame made.
    if (putDownFrame() && fromList)
        ++k;
    if (!history::annulerVers(m_area.m_state, k))
        return;
    if (m_area.m_page) {
        m_area.m_page->btrefa->setEnabled(true);
        m_area.m_page->btannu->setEnabled(m_area.m_state.ListeAnnuler.size() > 1);
    }
    V_RetourEtape();
}

void EditorUndo::refaireVers(int k, bool fromKeys)
{
    if (fromKeys && edRoulGarde())
        return;
    // A frame that changed the drawing makes a step: the redo list is emptied.
    putDownFrame();
    if (!history::refaireVers(m_area.m_state, k))
        return;
    if (m_area.m_page) {
        m_area.m_page->btrefa->setEnabled(!m_area.m_state.ListeRefaire.isEmpty());
        m_area.m_page->btannu->setEnabled(m_area.m_state.ListeAnnuler.size() > 1);
    }
    V_RetourEtape();
}

void EditorUndo::V_ED01_Annuler() { annulerVers(0, true, false); }

void EditorUndo::V_ED01_AnnulerBouton() { annulerVers(0, false, false); }

void EditorUndo::V_ED01_AnnulerListe()
{
    annulerVers(m_area.m_page ? m_area.m_page->tsxh_cbAnn->currentIndex() : 0, false, true);
}

void EditorUndo::V_ED02_Refaire() { refaireVers(0, true); }

void EditorUndo::V_ED02_RefaireBouton() { refaireVers(0, false); }

void EditorUndo::V_ED02_RefaireListe()
{
    refaireVers(m_area.m_page ? m_area.m_page->tsxh_cbRef->currentIndex() : 0, false);
}
