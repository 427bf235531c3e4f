#pragma once

#include "MainKeyboard.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWheelEvent;
class QWidget;

// Shows the keys typed in the main window's own widgets to the main keyboard
// before the focused widget sees them, and the wheel turned over the editor's
// canvas. Keys typed in a document window are left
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
    // A turn of the wheel: the main keyboard's when it is over the editor's
    // canvas; true when it was taken.
    bool wheel(QObject* watched, QWheelEvent& event);

    QWidget& m_window;
    MainKeyboard& m_keyboard;
    QPointer<QWidget> m_modifierHeldIn; // the receiver of the last modifier pressed
};
