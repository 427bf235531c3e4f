#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;

// The general filter's box on the parameters page: its strength (cbAPHG, 10 to
// 100), its light profile (cbNPHG, one row of the filter picture each) and
// whether the next drawings keep it (tsxc_ckFGN).
class GeneralFilterBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GeneralFilterBox(QWidget* parent = nullptr);

    // One profile per row of the filter picture; the first strength chosen.
    void fillProfiles(int rows);
    QStringList strengths() const;

    QComboBox* cbAPHG;
    QComboBox* cbNPHG;
    QCheckBox* tsxc_ckFGN;
};
