#pragma once

#include "common/MemoryStatus.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The program's version and the machine's memory on the about page (p30_Apro1),
// and its "Fermer" (the main window binds it to MODU_FermerAPR).
class AboutPanel : public QWidget {
    Q_OBJECT
public:
    explicit AboutPanel(QWidget* parent = nullptr);

    // The program's version as this build carries it (four numbers).
    static QString LireVersionProgramme();

    // InfosApropos: the version, the memory load, and physical and virtual
    // memory available of their totals in megabytes; `text` gives the words of
    // a language-table entry in the user's language.
    void InfosApropos(const QString& version, const MemoryFigures& memory, const std::function<QString(int)>& text);

    QWidget* p30_Apro1;
    QLabel* lb36;
    QLabel* iUseRes;
    QLabel* iPhysMem;
    QLabel* iFreeRes;
    QPushButton* tsxc_btAPRfe;
};
