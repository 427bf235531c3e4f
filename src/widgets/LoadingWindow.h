#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

// The loading window shown during start-up and long runs: an emblem, a marquee
// label and a progress bar that keep moving. The program has one thread, so the
// window only moves when events run: long work calls avancer() between steps.
// Its code name: TFCHG.
class LoadingWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoadingWindow(QWidget* parent = nullptr);
    ~LoadingWindow() override;

    QLabel* lb_premt = nullptr;
    QLabel* lb1 = nullptr;
    QLabel* lb2 = nullptr;
    QProgressBar* pgB = nullptr;

    // Runs one animation step when more than 50 ms passed since the last one;
    // lets pending events (painting) run at the first call and after each step.
    void avancer();

public slots:
    void TimMtsTimer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer* m_timer = nullptr;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    bool m_drawn = false;
};
