#pragma once

#include "DialogService.h"

#include <QList>
#include <QString>

// A dialog service for tests: records every dialog and answers from a queue of
// scripted answers (the escape button of the dialog once the queue is empty).
class ScriptedDialogService : public DialogService {
public:
    struct Shown {
        QString text;
        DialogKind kind = DialogKind::Plain;
        DialogButtons buttons;
        QString checkBoxText;
    };

    // Answers given in order to the next questions; a check box, when shown, takes
    // the next scripted state (kept as it was when none is scripted).
    void answerNext(DialogButton answer) { answers_.append(answer); }
    void checkNext(bool state) { checkStates_.append(state); }

    const QList<Shown>& shown() const { return shown_; }
    QString lastText() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
    void clear() { shown_.clear(); answers_.clear(); checkStates_.clear(); }

    DialogButton askWithCheckBox(const QString& text, const QString& checkBoxText,
                                 bool& checked, DialogKind kind, DialogButtons buttons) override;

private:
    QList<Shown> shown_;
    QList<DialogButton> answers_;
    QList<bool> checkStates_;
};
