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
    // The next colour dialog is confirmed with this colour; without a scripted
    // colour it is cancelled.
    void chooseColourNext(ColorRef colour) { colours_.append(colour); }
    // The colour each colour dialog was opened on, in order.
    const QList<ColorRef>& coloursAsked() const { return coloursAsked_; }

    const QList<Shown>& shown() const { return shown_; }
    QString lastText() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
    void clear()
    {
        shown_.clear();
        answers_.clear();
        checkStates_.clear();
        colours_.clear();
        coloursAsked_.clear();
    }

    DialogButton askWithCheckBox(const QString& text, const QString& checkBoxText,
                                 bool& checked, DialogKind kind, DialogButtons buttons) override;
    bool chooseColour(ColorRef& colour) override;

private:
    QList<Shown> shown_;
    QList<DialogButton> answers_;
    QList<bool> checkStates_;
    QList<ColorRef> colours_;
    QList<ColorRef> coloursAsked_;
};
