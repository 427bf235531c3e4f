/*
 * Gives a command the active document or, when none is open, warns the user through the dialog
 * service and gives none.
 */
#include "MainEnvironment.h"

#include "AppContext.h"
#include "DialogService.h"

DocumentWindowInterface* MainEnvironment::documentForCommand()
{
    DocumentWindowInterface* document = DocumentActif();
    if (!document)
        reportNoDocument();
    return document;
}

void MainEnvironment::reportNoDocument()
{
    dialogs().showMessage(context().text(kNoDocumentText), DialogKind::Warning);
}
