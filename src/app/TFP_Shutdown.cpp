// The close of the main window: each document's question, then the grid, the
// marks and the drawing being edited; a Cancel anywhere keeps everything open.
#include "TFP.h"

#include "AppTexts.h"
#include "GridMarksCommands.h"
#include "InstanceLock.h"
#include "MainPages.h"

#include "catalogues/ArmorialCheck.h"
#include "catalogues/CatalogueArea.h"
#include "common/DialogService.h"
#include "document/window/DocumentCommands.h"
#include "document/model/WorkingFolders.h"
#include "filepanel/FilePanel.h"
#include "language/CommonTexts.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/VectorEditorArea.h"

#include <QCloseEvent>

namespace {
constexpr int kLineP = 15;
constexpr int kLineQ = 16;
}

void TFP::writePreferenceLine(int index, const QString& line)
{
    Preferences& prefs = m_ctx.preferences;
    if (index >= prefs.LignesPreferences.size())
        return;
    prefs.LignesPreferences[index] = line;
    QString error;
    if (!EcrirePreferences(prefs, m_ctx.paths.preferences, &error))
        m_dialogs->showMessage(m_ctx.text(apptexts::kPreferencesNotSaved) + m_ctx.paths.preferences + u'\n' + error,
                               DialogKind::Warning);
}

void TFP::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_closing)
        return;
    m_ctx.flags.FermetureEnCours = true;

    // Each document asks its own question first.
    if (!m_documents->closeAllDocuments())
        return;

    // 1. The armorial entry being edited.
    if (m_catalogues->armorials().armorialEntryEdited() && !m_catalogues->armorials().MemoriserArmorial())
        return;

    const QString drawingName = m_vector->state().NomDessinVtg;
    // 2-3. Grid settings and marks: each changed line is kept on Yes.
    const auto keepIfChanged = [&](int index, const QString& line, int question) {
        if (line == m_ctx.preferences.LignesPreferences.value(index))
            return;
        const QString text = drawingName + u'\n' + m_ctx.text(question) + QLatin1String(" ?");
        if (m_dialogs->ask(text, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) ==
            DialogButton::Yes)
            writePreferenceLine(index, line);
    };
    keepIfChanged(kLineQ, m_gridMarksCommands->ComposerLigneGrille(), apptexts::kGridChanged);
    keepIfChanged(kLineP, m_gridMarksCommands->ComposerLigneReperes(), apptexts::kMarksChanged);

    // 4-5. The drawing being edited.
    m_ctx.flags.FermerApresEnregistrement = false;
    if (m_vector->state().DessinModifie) {
        m_ctx.flags.FermerApresEnregistrement = true;
        const QString question = drawingName + u'\n' + m_ctx.text(commontexts::kSaveFileQuestion);
        const DialogButton answer = m_dialogs->ask(
            question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
        if (answer == DialogButton::Yes) {
            // Saved now: the close goes on. Under the save-as panel the panel
            // closes the window again once it is validated or cancelled, and
            // that close asks again while the drawing is unsaved. A save that
            // failed (reported) leaves the window open.
            if (!m_vector->files().V_FH06_enregT()) {
                const bool panelShown = m_filePanel->currentOperation() == FileOperation::SaveDrawingAs
                                        && m_pages->pgGESTION->currentIndex() == MainPages::kFilePanelPage;
                if (!panelShown) {
                    m_ctx.flags.FermerApresEnregistrement = false;
                    m_ctx.flags.FermetureEnCours = false;
                }
                return;
            }
            m_ctx.flags.FermerApresEnregistrement = false;
        } else if (answer != DialogButton::No) {
            m_ctx.flags.FermerApresEnregistrement = false;
            m_ctx.flags.FermetureEnCours = false;
            return;
        } else {
            // No: the program ends without its clean-up; the next start purges.
            m_closing = true;
            event->accept();
            return;
        }
    }

    // 6. Nothing left to ask: the working folders go.
    m_closing = true;
    PurgerDossiersTravail(m_ctx.paths);
    m_lock.reset();
    event->accept();
}
