#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The window shown while a document is saved or read in the background: what
// runs, a bar that moves, and (when the work can be stopped) a Cancel button,
// which Escape and the window's close button also press. It blocks input to
// every other window while it is shown.
class WorkProgressWindow : public QDialog {
    Q_OBJECT
public:
    // `cancelCaption` empty: the work cannot be stopped, and no button shows.
    WorkProgressWindow(QWidget* parent, const QString& caption, const QString& cancelCaption);

    // 0 .. 1000.
    void setPermille(int permille);
    bool cancelRequested() const { return m_cancelRequested; }
    // The cancel button (btWorkCancel); none when the work cannot be cancelled.
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void cancelClicked();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_caption = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_cancelRequested = false;
};
