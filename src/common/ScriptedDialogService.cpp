/*
 * Test double for DialogService. Each call is recorded, then answered from its scripted queue
 * first, then from the matching answerer callback, and finally by the escape button or a cancel.
 */
#include "ScriptedDialogService.h"

DialogButton ScriptedDialogService::askWithCheckBox(const QString& text,
                                                    const QString& checkBoxText,
                                                    bool& checked, DialogKind kind,
                                                    DialogButtons buttons)
{
    // Recorded before whenShown runs, so a callback that looks at shown() sees this dialog.
    shown_.append({text, kind, buttons, checkBoxText});
    if (whenShown)
        whenShown(shown_.last());
    // A scripted check state is used only by dialogs that show a box. Otherwise checked keeps the
    // caller's value.
    if (!checkBoxText.isEmpty() && !checkStates_.isEmpty())
        checked = checkStates_.takeFirst();
    if (answers_.isEmpty())
        return answerer ? answerer(shown_.last()) : escapeButton(buttons);
    return answers_.takeFirst();
}

bool ScriptedDialogService::chooseFont(QFont& font)
{
    fontsAsked_.append(font);
    if (fonts_.isEmpty())
        return fontAnswerer && fontAnswerer(font);
    // A nullopt entry, queued by acceptFontNext, confirms the dialog with the font it was opened
    // on.
    const std::optional<QFont> answer = fonts_.takeFirst();
    if (answer)
        font = *answer;
    return true;
}

bool ScriptedDialogService::chooseColour(ColorRef& colour)
{
    coloursAsked_.append(colour);
    if (colours_.isEmpty())
        return colourAnswerer && colourAnswerer(colour);
    colour = colours_.takeFirst();
    return true;
}
