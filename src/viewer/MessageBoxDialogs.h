/*
 * Declares the QMessageBox implementation of the ViewerDialogs interface.
 */
#pragma once

#include "ViewerDialogs.h"

namespace pellimar {

class MessageBoxDialogs : public ViewerDialogs {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& text) override;
};

} // namespace pellimar
