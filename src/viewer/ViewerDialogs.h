#pragma once

#include <QString>

class QWidget;

namespace pellimar {

// The viewer's messages and questions. The program shows them in message boxes
// (MessageBoxDialogs); tests answer them through an implementation of their own.
class ViewerDialogs {
public:
    virtual ~ViewerDialogs() = default;
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
};

} // namespace pellimar
