/*
 * Implements the dialog service. The base class routes messages and questions to askWithCheckBox
 * and chooses nothing for colours and fonts, while the message-box service shows Qt dialogs over
 * its parent. The program's buttons and icons are mapped to Qt's, and the answer is mapped back;
 * any unrecognised answer becomes the escape button. Every Qt dialog is shown under
 * ArrowWhileAsking, so the user sees an arrow even during busy work.
 */
#include "DialogService.h"

#include "language/LanguageState.h"
#include "pictures/QtColours.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QApplication>
#include <QMessageBox>

namespace {

// A dialog shows the arrow even while the work that asks holds the hourglass.
class ArrowWhileAsking {
public:
    // Qt override cursors form a stack. The arrow is pushed only when a cursor is already set, and
    // the destructor pops just that arrow, giving back the caller's cursor.
    ArrowWhileAsking() : m_busy(QApplication::overrideCursor() != nullptr)
    {
        if (m_busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking()
    {
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool m_busy;
};

QMessageBox::Icon iconOf(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Information:
        return QMessageBox::Information;
    case DialogKind::Warning:
        return QMessageBox::Warning;
    case DialogKind::Error:
        return QMessageBox::Critical;
    case DialogKind::Confirmation:
        return QMessageBox::Question;
    case DialogKind::Plain:
        break;
    }
    // Plain leaves the switch and gets no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons standardButtons(DialogButtons buttons)
{
    QMessageBox::StandardButtons result;
    if (buttons & DialogButton::Ok)
        result |= QMessageBox::Ok;
    if (buttons & DialogButton::Yes)
        result |= QMessageBox::Yes;
    if (buttons & DialogButton::No)
        result |= QMessageBox::No;
    if (buttons & DialogButton::Cancel)
        result |= QMessageBox::Cancel;
    // An empty set still offers Ok, so the box can always be closed with a button.
    return result ? result : QMessageBox::StandardButtons(QMessageBox::Ok);
}

DialogButton buttonOf(int standard, DialogButtons offered)
{
    switch (standard) {
    case QMessageBox::Ok:
        return DialogButton::Ok;
    case QMessageBox::Yes:
        return DialogButton::Yes;
    case QMessageBox::No:
        return DialogButton::No;
    case QMessageBox::Cancel:
        return DialogButton::Cancel;
    default:
        // Any other result, such as closing the box without a standard button, counts as the
        // escape button of what was offered.
        return escapeButton(offered);
    }
}

} // namespace

DialogButton escapeButton(DialogButtons buttons)
{
    // Cancel wins over No, and No over Ok: Yes|No gives No, and Yes alone gives Ok.
    if (buttons & DialogButton::Cancel)
        return DialogButton::Cancel;
    if (buttons & DialogButton::No)
        return DialogButton::No;
    return DialogButton::Ok;
}

void DialogService::showMessage(const QString& text, DialogKind kind)
{
    ask(text, kind, DialogButton::Ok);
}

DialogButton DialogService::ask(const QString& text, DialogKind kind, DialogButtons buttons)
{
    // The empty check-box text means no check box is shown, and its state is discarded.
    bool unused = false;
    return askWithCheckBox(text, QString(), unused, kind, buttons);
}

bool DialogService::chooseColour(ColorRef&) { return false; }

bool DialogService::chooseFont(QFont&) { return false; }

bool MessageBoxDialogService::chooseFont(QFont& font)
{
    const ArrowWhileAsking arrow;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent_);
    if (!ok)
        return false;
    font = chosen;
    return true;
}

bool MessageBoxDialogService::chooseColour(ColorRef& colour)
{
    const ArrowWhileAsking arrow;
    const QColor chosen = QColorDialog::getColor(toQColor(colour), parent_);
    // The colour dialog returns an invalid colour when the user cancels.
    if (!chosen.isValid())
        return false;
    colour = fromQColor(chosen);
    return true;
}

DialogButton MessageBoxDialogService::askWithCheckBox(const QString& text,
                                                      const QString& checkBoxText,
                                                      bool& checked, DialogKind kind,
                                                      DialogButtons buttons)
{
    QMessageBox box(iconOf(kind), QCoreApplication::applicationName(), text, standardButtons(buttons), parent_);
    // Messages name files: a name is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    QCheckBox* checkBox = nullptr;
    if (!checkBoxText.isEmpty()) {
        // Parented to the box, the check box is deleted with it; its state is read back after
        // exec, before the box goes.
        checkBox = new QCheckBox(checkBoxText, &box);
        checkBox->setChecked(checked);
        box.setCheckBox(checkBox);
    }
    // Declared after the box, the arrow is restored before the box is destroyed.
    const ArrowWhileAsking arrow;
    const int answer = box.exec();
    if (checkBox)
        checked = checkBox->isChecked();
    return buttonOf(answer, buttons);
}

bool ConfirmerOuiNon(DialogService& dialogs, const LanguageState& language)
{
    const bool confirmed = dialogs.ask(language.text(language::kConfirmOperationText), DialogKind::Confirmation,
                                       DialogButton::Yes | DialogButton::No)
                           == DialogButton::Yes;
    // The work confirmed runs at once: the windows the closed box covered are
    // painted again first, so that no picture of it stays over them meanwhile.
    if (confirmed)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->repaint();
    return confirmed;
}
