#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The macro window: the procedure of the chosen macro in its memo, the
// progress of a run (the document worked on, "n of N", and a bar), the start
// button (which reads "Fermer" once the run ended and then closes the window)
// and the abandon button. Its owner gives the two buttons their work.
// Its name in the program's design: TFMAC.
class MacroWindow : public QWidget {
    Q_OBJECT
public:
    explicit MacroWindow(QWidget* parent = nullptr);

    // "Lancer le traitement": the run starts, or, once it reads "Fermer", the
    // window goes as by the abandon button.
    void tsxc_btTMACClick();
    // "Abandon du traitement".
    void tsxc_btAbanClick();
    // The line of the document worked on, and the bar at `done` of `total`.
    void showProgress(const QString& line, int done, int total);
    void hideProgress();

    std::function<void()> startRun;
    std::function<void()> abandon;
    // The text the start button reads once the run ended ("Fermer", entry 5).
    QString closeText;

    QPlainTextEdit* meMac = nullptr;
    QLabel* tsxc_lbFF = nullptr;
    QLabel* lbProgress = nullptr;
    QProgressBar* pgProgress = nullptr;
    QPushButton* tsxc_btTMAC = nullptr;
    QPushButton* tsxc_btAban = nullptr;
};
