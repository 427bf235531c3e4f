#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The window shown while long work runs in the background (a document saved
// or read, files processed): what runs, a bar that moves, how many items of
// how many when it counts them, and (when the work can be stopped) a Cancel button,
// which Escape and the window's close button also press. It blocks input to
// every other window while it is shown.
class WorkProgressWindow : public QDialog {
    Q_OBJECT
public:
    // `cancelCaption` empty: the work cannot be stopped, and no button shows.
    WorkProgressWindow(QWidget* parent, const QString& caption, const QString& cancelCaption);

    // 0 .. 1000.
    void setPermille(int permille);
    // Work over items: "done / total" shows under the bar (lbWorkCount).
    void setCount(qint64 done, qint64 total);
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
    QLabel* m_count = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_cancelRequested = false;
};
