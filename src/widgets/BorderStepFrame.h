#pragma once

#include <QFrame>

class QLineEdit;
class UpDown;

// Four up-downs laid out as a cross, one per border of a picture: top (b4h)
// above, bottom (b4b) below, left (b4g) and right (b4d) at the sides. Each shows
// its position in a small edit beside it. The ranges and increments are the
// owner's; setIncrement gives every up-down the same step.
// Its code name: TEMLDIR4.
class BorderStepFrame : public QFrame {
    Q_OBJECT
public:
    explicit BorderStepFrame(QWidget* parent = nullptr);

    void setIncrement(int increment);
    // Every up-down back at 0 (the edits follow).
    void resetPositions();

    UpDown* b4h;
    UpDown* b4b;
    UpDown* b4g;
    UpDown* b4d;
    QLineEdit* edH;
    QLineEdit* edB;
    QLineEdit* edG;
    QLineEdit* edD;
};
