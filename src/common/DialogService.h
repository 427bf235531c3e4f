#pragma once

#include "pictures/Colours.h"

#include <QFlags>
#include <QString>

class QFont;
class QWidget;
struct LanguageState;

// Every question and message of the program goes through one dialog service: the
// main window owns one that shows message boxes, a test gives its own that
// answers by script (ScriptedDialogService).

enum class DialogKind { Plain, Information, Warning, Error, Confirmation };

enum class DialogButton { None = 0x0, Ok = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8 };
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

class DialogService {
public:
    virtual ~DialogService() = default;

    // A message with an OK button.
    void showMessage(const QString& text, DialogKind kind = DialogKind::Plain);

    // A message of the kind with the buttons; returns the button chosen. Closing the
    // dialog without a choice gives Cancel when offered, else No, else Ok.
    DialogButton ask(const QString& text, DialogKind kind, DialogButtons buttons);

    // The same with a check box under the text (none when its text is empty);
    // `checked` gives its first state and receives its last. Every dialog of the
    // service comes here.
    virtual DialogButton askWithCheckBox(const QString& text, const QString& checkBoxText,
                                         bool& checked, DialogKind kind,
                                         DialogButtons buttons) = 0;

    // The colour dialog, opened on `colour`: true with the choice in `colour` when
    // the user confirms, false (colour unchanged) otherwise. A service without a
    // colour dialog chooses nothing.
    virtual bool chooseColour(ColorRef& colour);
    // The font dialog, opened on `font`: true with the choice in `font` when the
    // user confirms, false (font unchanged) otherwise. A service without a font
    // dialog chooses nothing.
    virtual bool chooseFont(QFont& font);
};

// The button a dialog closed without a choice stands for.
DialogButton escapeButton(DialogButtons buttons);

// Shows message boxes over a parent window.
class MessageBoxDialogService : public DialogService {
public:
    explicit MessageBoxDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    DialogButton askWithCheckBox(const QString& text, const QString& checkBoxText,
                                 bool& checked, DialogKind kind, DialogButtons buttons) override;
    bool chooseColour(ColorRef& colour) override;
    bool chooseFont(QFont& font) override;

private:
    QWidget* parent_;
};

// Asks "Effectuer l'opération ?" (text 429 of the current language) with Yes and
// No; true when Yes was chosen, the windows then painted again before the work
// confirmed runs.
bool ConfirmerOuiNon(DialogService& dialogs, const LanguageState& language);
