#include "ScriptedDialogService.h"

void ScriptedDialogService::showMessage(const QString& text, DialogKind kind)
{
    ask(text, kind, DialogButton::Ok);
}

DialogButton ScriptedDialogService::ask(const QString& text, DialogKind kind,
                                        DialogButtons buttons)
{
    bool unused = false;
    return askWithCheckBox(text, QString(), unused, kind, buttons);
}

DialogButton ScriptedDialogService::askWithCheckBox(const QString& text,
                                                    const QString& checkBoxText,
                                                    bool& checked, DialogKind kind,
                                                    DialogButtons buttons)
{
    shown_.append({text, kind, buttons, checkBoxText});
    if (!checkBoxText.isEmpty() && !checkStates_.isEmpty())
        checked = checkStates_.takeFirst();
    if (answers_.isEmpty())
        return escapeButton(buttons);
    return answers_.takeFirst();
}
