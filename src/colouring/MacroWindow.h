#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The macro window: the procedure of the chosen macro in its memo, the start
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

    std::function<void()> startRun;
    std::function<void()> abandon;
    // The text the start button reads once the run ended ("Fermer", entry 5).
    QString closeText;

    QPlainTextEdit* meMac = nullptr;
    QLabel* tsxc_lbFF = nullptr;
    QPushButton* tsxc_btTMAC = nullptr;
    QPushButton* tsxc_btAban = nullptr;
};
