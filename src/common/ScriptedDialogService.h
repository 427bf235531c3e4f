#pragma once

#include "DialogService.h"

#include <QFont>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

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
    // The next font dialog is confirmed with this font, or with the font it was
    // opened on (acceptFontNext); without a scripted answer it is cancelled.
    void chooseFontNext(const QFont& font) { fonts_.append(font); }
    void acceptFontNext() { fonts_.append(std::nullopt); }
    // The font each font dialog was opened on, in order.
    const QList<QFont>& fontsAsked() const { return fontsAsked_; }

    // Who answers when nothing is scripted: a walk of many steps answers each
    // question, colour and font dialog as it comes (a colour or font answerer
    // returns false to cancel). Unset, the escape button answers and the
    // colour and font dialogs are cancelled.
    std::function<DialogButton(const Shown&)> answerer;
    std::function<bool(ColorRef&)> colourAnswerer;
    std::function<bool(QFont&)> fontAnswerer;

    const QList<Shown>& shown() const { return shown_; }
    // Called as each dialog shows, before it is answered: a test looks there at
    // what the user sees behind the dialog.
    std::function<void(const Shown&)> whenShown;
    QString lastText() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
    void clear()
    {
        shown_.clear();
        answers_.clear();
        checkStates_.clear();
        colours_.clear();
        coloursAsked_.clear();
        fonts_.clear();
        fontsAsked_.clear();
    }

    DialogButton askWithCheckBox(const QString& text, const QString& checkBoxText,
                                 bool& checked, DialogKind kind, DialogButtons buttons) override;
    bool chooseColour(ColorRef& colour) override;
    bool chooseFont(QFont& font) override;

private:
    QList<Shown> shown_;
    QList<DialogButton> answers_;
    QList<bool> checkStates_;
    QList<ColorRef> colours_;
    QList<ColorRef> coloursAsked_;
    QList<std::optional<QFont>> fonts_;
    QList<QFont> fontsAsked_;
};
