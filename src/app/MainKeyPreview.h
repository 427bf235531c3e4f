#pragma once

#include "MainKeyboard.h"

#include <QObject>

class QKeyEvent;
class QWidget;

// Shows the keys typed in the main window's own widgets to the main keyboard
// before the focused widget sees them. Keys typed in a document window are left
// to that window's own handler, so a shortcut runs once; only Escape, which
// leaves the page shown beside the documents, is seen there too.
class MainKeyPreview : public QObject {
    Q_OBJECT
public:
    MainKeyPreview(QWidget& window, MainKeyboard& keyboard, QObject* parent = nullptr);

    // The keyboard's view of a key typed with the focus on that widget.
    static MainKeyboard::Key keyOf(const QKeyEvent& event, const QWidget* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    MainKeyboard& m_keyboard;
};
