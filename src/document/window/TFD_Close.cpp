// The close question of a document window and what its close releases.
#include "document/window/TFD.h"

#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/model/WorkingFolders.h"

#include "common/AppContext.h"
#include "common/DialogService.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace {
constexpr int kSaveChanges = 158; // "Enregistrer les changements apportés au fichier :"
// The parameter page shown once no document is left.
constexpr int kParamsPageWithoutDocument = 1;
} // namespace

TFD::CloseAnswer TFD::askBeforeClosing()
{
    Document& doc = *m_document;
    if (doc.environment().MacroEnCours || (!doc.Modifie && !doc.ModifieVue))
        return CloseAnswer::Close;
    AppContext& ctx = m_commands.context();
    DialogService& dialogs = *ctx.dialogs;
    const QString question = ctx.text(kSaveChanges) + QLatin1String("\r\n ") + doc.CheminPtg + QLatin1String(" ?");
    switch (dialogs.ask(question, DialogKind::Confirmation,
                        DialogButton::Yes | DialogButton::No | DialogButton::Cancel)) {
    case DialogButton::Yes: {
        // A save that fails keeps the window: closing would lose the changes.
        // (No reason: its user chose not to replace a file changed on disk.)
        QString error;
        if (!doc.EnregistrerDocument(true, &error)) {
            if (!error.isEmpty())
                dialogs.showMessage(error, DialogKind::Error);
            return CloseAnswer::Keep;
        }
        doc.ModifieVue = 0;
        return CloseAnswer::Close;
    }
    case DialogButton::No:
        return CloseAnswer::Discard;
    default:
        return CloseAnswer::Keep;
    }
}

bool TFD::FormCloseQuery()
{
    if (m_closeAnswered)
        return true;
    const CloseAnswer answer = askBeforeClosing();
    if (answer == CloseAnswer::Keep)
        return false;
    if (answer == CloseAnswer::Discard) {
        m_document->Modifie = 0;
        m_document->ModifieVue = 0;
    }
    return true;
}

void TFD::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFD::FormClose()
{
    DocumentCommands& commands = m_commands;
    DocumentHost& host = commands.host();
    Document& doc = *m_document;
    const DocumentEnvironment& env = doc.environment();
    const bool last = commands.documentWindows().size() <= 1;

    // The filters go to the filters panel or to the running macro.
    host.documentClosing(doc.Filtres);

    // The working folder with its compositions.
    if (!doc.NomDocument.isEmpty() && QFileInfo::exists(doc.rootFolder()))
        SupprimerDossierTravail(env.DossierTemporaire, doc.NomDocument);
    commands.windowClosing(this);
    if (commands.zoomShownFor == this)
        commands.zoomShownFor = nullptr;
    host.clearLayerRows();
    doc.ReperesDocument.clear();
    host.REPE_Afficher();

    if (env.MacroEnCours || !last)
        return;
    // No document is left: the main window's document boxes are reset.
    const DocumentControls& controls = commands.controls();
    if (controls.pgParams && controls.tsxc_3TRF)
        controls.pgParams->setTabVisible(controls.pgParams->indexOf(controls.tsxc_3TRF), false);
    for (QLineEdit* edit : {controls.edTAH, controls.edTAL, controls.edTEH, controls.edTEL})
        if (edit)
            edit->setText(QStringLiteral("0"));
    commands.showBlazon(nullptr);
    commands.clearStatusFields();
    if (controls.pgParams)
        controls.pgParams->setCurrentIndex(kParamsPageWithoutDocument);
}
