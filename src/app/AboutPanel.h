#pragma once

#include "common/MemoryStatus.h"

#include <QWidget>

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
    // memory available of their totals in megabytes.
    void InfosApropos(const QString& version, const MemoryFigures& memory);

    QWidget* p30_Apro1;
    QLabel* lb36;
    QLabel* iUseRes;
    QLabel* iPhysMem;
    QLabel* iFreeRes;
    QPushButton* tsxc_btAPRfe;
};
