#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The macro window: the procedure of the chosen macro in its memo, the
// progress of a run (the document worked on, "n of N", and a bar), the start
// button (which, once the run ended, reads "Fermer" and closes the window)
// and the abandon button. Its owner does the two buttons' work on their
// signals. The
// close of its title bar and Escape are the abandon button: during a run they
// ask to stop it, and the window never goes out of sight while it runs.
// Its code name: TFMAC.
class MacroWindow : public QWidget {
    Q_OBJECT
public:
    explicit MacroWindow(QWidget* parent = nullptr);

    // "Lancer le traitement": the run starts, or, once it closes (`closes`),
    // the window goes as by the abandon button.
    void tsxc_btTMACClick();
    // "Abandon du traitement".
    void tsxc_btAbanClick();
    // The line of the document worked on, and the bar at `done` of `total`.
    void showProgress(const QString& line, int done, int total);
    void hideProgress();

    // True once a run ended: the start button closes the window.
    bool closes = false;

    QPlainTextEdit* meMac = nullptr;
    QLabel* tsxc_lbFF = nullptr;
    QLabel* lbProgress = nullptr;
    QProgressBar* pgProgress = nullptr;
    QPushButton* tsxc_btTMAC = nullptr;
    QPushButton* tsxc_btAban = nullptr;

signals:
    // The start button asks for a run.
    void runAsked();
    // The abandon button, Escape or the title bar's close: the owner's
    // abandon hides the window when it leaves.
    void abandonAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
};
