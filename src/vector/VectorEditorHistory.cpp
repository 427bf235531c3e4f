/*
 * Connects the editor area to the history module and keeps the undo and redo combo boxes in step
 * with ListeAnnuler and ListeRefaire. Snapshot, restore and trace copy calls pass straight to
 * history functions, with miseEnPlaceSurImage where needed. annulerVers and refaireVers move the
 * current step through history, update the two buttons and call V_RetourEtape. That call refills
 * the lists, restores the step, reloads or clears the background picture when its path changed,
 * then repaints. suivreLangue rewrites the list captions from the recorded operations.
 */
#include "VectorEditorArea.h"

#include "EditorHistory.h"
#include "VectorEditorPage.h"

#include <QPlainTextEdit>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QToolButton>

void VectorEditorArea::V_PhotoEtape(int step) { history::photoEtape(m_state, step, miseEnPlaceSurImage); }

void VectorEditorArea::V_RestaurerEtape(int step) { history::restaurerEtape(m_state, step, miseEnPlaceSurImage); }

void VectorEditorArea::V_CopierTraces() { history::copierTraces(m_state); }

void VectorEditorArea::remplirListesHistorique()
{
    if (!m_page)
        return;
    // Signals are blocked while the combos are refilled, so clearing and adding items does not
    // fire their index handlers.
    const QSignalBlocker blockUndo(m_page->tsxh_cbAnn);
    const QSignalBlocker blockRedo(m_page->tsxh_cbRef);
    m_page->tsxh_cbAnn->clear();
    m_page->tsxh_cbAnn->addItems(m_state.ListeAnnuler);
    m_page->tsxh_cbRef->clear();
    m_page->tsxh_cbRef->addItems(m_state.ListeRefaire);
}

void VectorEditorArea::suivreLangue()
{
    // The undo list names the steps up to the current one, newest first; the
    // redo list the steps after it, the next first.
    const auto& steps = m_state.Historique;
    // E.g. with EtapeCourante 5, undo entry 0 names step 5 and entry 2 step 3; redo entry 0 names
    // step 6.
    const int current = m_state.EtapeCourante;
    for (qsizetype k = 0; k < m_state.ListeAnnuler.size(); ++k) {
        const qsizetype step = current - k;
        // Entries whose step is outside the history keep their old caption.
        if (step >= 0 && std::size_t(step) < steps.size())
            m_state.ListeAnnuler[k] = caption(steps[std::size_t(step)].operation);
    }
    for (qsizetype k = 0; k < m_state.ListeRefaire.size(); ++k) {
        const qsizetype step = current + 1 + k;
        if (step >= 0 && std::size_t(step) < steps.size())
            m_state.ListeRefaire[k] = caption(steps[std::size_t(step)].operation);
    }
    remplirListesHistorique();
}

void VectorEditorArea::V_RetourEtape()
{
    remplirListesHistorique();
    // The header path before the restore is kept so the background is reloaded only when the
    // restored path differs and has a suffix.
    const QString before = m_state.DessinVtg.empty() ? QString() : m_state.DessinVtg.front().Chaines[0];
    V_RestaurerEtape(m_state.EtapeCourante);
    if (!miseEnPlaceSurImage && !m_state.DessinVtg.empty()) {
        const QString path = m_state.DessinVtg.front().Chaines[0];
        if (path.isEmpty()) {
            // A restored step without a path clears the background picture.
            m_state.ImageFondVtg = QImage();
        } else if (!QFileInfo(path).suffix().isEmpty() && path != before) {
            ::V_ChargerFond(m_state, path, true);
        }
    }
    ::V_DessinerFond(m_state, m_page && m_page->ckarp->isChecked());
    // After a restore the next creation press starts a new trace instead of extending one.
    m_state.NouveauTraceEnAttente = true;
    m_state.TraceEnCreation = -1;
    m_state.ModeRedessin = 7;
    V_EnregEtape(0, false);
}

bool VectorEditorArea::edRoulGarde()
{
    // While the memo is being typed in, undo and redo leave the drawing alone.
    if (!m_page || !m_page->edTexte->hasFocus())
        return false;
    // Returns true while the memo has focus, so undo and redo do nothing to the drawing.
    m_page->edTexte->setFocus();
    return true;
}

void VectorEditorArea::annulerVers(int k)
{
    if (edRoulGarde() || !history::annulerVers(m_state, k))
        return;
    if (m_page) {
        m_page->btrefa->setEnabled(true);
        // Undo stays enabled only while more than one entry remains in ListeAnnuler.
        m_page->btannu->setEnabled(m_state.ListeAnnuler.size() > 1);
    }
    V_RetourEtape();
}

void VectorEditorArea::refaireVers(int k)
{
    if (edRoulGarde() || !history::refaireVers(m_state, k))
        return;
    if (m_page) {
        m_page->btrefa->setEnabled(!m_state.ListeRefaire.isEmpty());
        m_page->btannu->setEnabled(m_state.ListeAnnuler.size() > 1);
    }
    V_RetourEtape();
}

void VectorEditorArea::V_ED01_Annuler() { annulerVers(0); }

// The chosen combo index says how many steps to go back; without a page it goes back one.
void VectorEditorArea::V_ED01_AnnulerListe() { annulerVers(m_page ? m_page->tsxh_cbAnn->currentIndex() : 0); }

void VectorEditorArea::V_ED02_Refaire() { refaireVers(0); }

void VectorEditorArea::V_ED02_RefaireListe() { refaireVers(m_page ? m_page->tsxh_cbRef->currentIndex() : 0); }
