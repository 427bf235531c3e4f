#pragma once

#include <QWidget>

class QLineEdit;
class UpDown;

// The sizes page of the parameter pages (page 5 of pgParams): the active
// document's size (edTAL, edTAH) with the size of its arms copy (edTEL, edTEH,
// their up-downs, and the percent edPCTG), and the size of a new field image
// (edL, edH). The shield and layer commands bind to them.
class SizesPage : public QWidget {
    Q_OBJECT
public:
    explicit SizesPage(QWidget* parent = nullptr);

    QLineEdit* edTAL;
    QLineEdit* edTAH;
    QLineEdit* edTEL;
    QLineEdit* edTEH;
    UpDown* upTEL;
    UpDown* upTEH;
    QLineEdit* edPCTG;
    UpDown* upedPCTG;
    QLineEdit* edL;
    QLineEdit* edH;
    UpDown* upedL;
    UpDown* upedH;
};
