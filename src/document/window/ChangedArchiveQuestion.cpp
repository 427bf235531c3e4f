// The question asked before a save replaces a document's archive that someone
// else (another program, another copy of this one) changed on disk.
#include "document/window/DocumentCommands.h"

#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/window/DocumentHost.h"
#include "document/window/TFD.h"

#include "common/DialogService.h"
#include "common/MainEnvironment.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

// Answers Replace, Keep or AnotherName. For AnotherName, the save under another name is only
// scheduled here and runs after the caller has returned.
ChangedArchiveAnswer DocumentCommands::askChangedArchive(const Document& doc)
{
    using namespace documenttexts;
    const LanguageState* language = m_documentEnv.language;
    DialogService& dialogs = m_env.dialogs();
    // During a macro only Yes and No are offered: Yes replaces the archive, and any other answer
    // keeps the file on disk as it is.
    if (doc.environment().MacroEnCours) {
        const QString question =
            text(language, kChangedSinceMacro,
                 u"« %1 » a été modifié sur le disque depuis que la macro-commande l'a ouvert.")
                .arg(doc.CheminPtg)
            + QStringLiteral("\n\n")
            + text(language, kYesReplaceMacro, u"Oui : le remplacer par le document que la macro-commande a modifié.")
            + u'\n'
            + text(language, kNoLeaveIt, u"Non : le laisser tel quel ; la macro-commande passe au document suivant.");
        return dialogs.ask(question, DialogKind::Warning, DialogButton::Yes | DialogButton::No) == DialogButton::Yes
                 ? ChangedArchiveAnswer::Replace
                 : ChangedArchiveAnswer::Keep;
    }
    const QString question =
        text(language, kChangedOnDisk,
             u"« %1 » a été modifié sur le disque depuis que ce document l'a ouvert ou enregistré (par un autre "
             u"programme, ou une autre copie de celui-ci).")
            .arg(doc.CheminPtg)
        + QStringLiteral("\n\n") + text(language, kYesReplace, u"Oui : le remplacer par ce document.") + u'\n'
        + text(language, kNoAnotherName, u"Non : enregistrer ce document sous un autre nom.") + u'\n'
        + text(language, kCancelSaveNothing, u"Annuler : ne rien enregistrer.");
    // Yes replaces the archive. No breaks out of the switch to the save under another name.
    // Cancel, or any other result such as a dismissed dialog, gives Keep, so nothing is saved.
    switch (dialogs.ask(question, DialogKind::Warning, DialogButton::Yes | DialogButton::No | DialogButton::Cancel)) {
    case DialogButton::Yes:
        return ChangedArchiveAnswer::Replace;
    case DialogButton::No:
        break;
    default:
        return ChangedArchiveAnswer::Keep;
    }
    // The save as of this document, once the command that saved is over (a
    // close kept its window, File > Save gave the menus back).
    QPointer<TFD> window;
    for (TFD* open : documentWindows())
        if (&open->document() == &doc)
            window = open;
    // A zero delay runs the lambda from the event loop, once the current save command has
    // finished.
    QTimer::singleShot(0, this, [this, window] {
        if (!window)
            return; // closed meanwhile
        // The window is made active first, because saveUnderAnotherName takes no document.
        if (QMdiSubWindow* sub = subWindowOf(window); sub && m_area)
            m_area->setActiveSubWindow(sub);
        m_host->saveUnderAnotherName();
    });
    return ChangedArchiveAnswer::AnotherName;
}
