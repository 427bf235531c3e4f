/*
 * Implements the viewer's dialogs with modal QMessageBox boxes carrying the program's title: a
 * plain message with OK, and a yes/no question.
 */
#include "MessageBoxDialogs.h"

#include <QMessageBox>

namespace pellimar {

void MessageBoxDialogs::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pellimar"), text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxDialogs::askYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pellimar"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Closing the box by any answer other than Yes counts as no.
    return box.exec() == QMessageBox::Yes;
}

} // namespace pellimar
