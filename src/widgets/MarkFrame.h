#pragma once

#include <QFrame>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class ShapeBox;
class UpDown;

// One row of the reference-mark list: the mark's position (Y of a horizontal
// mark, X of a vertical one, 0 to 4000) and its four flags: shown, general,
// selected, ticked for deletion. Rows stand 23 pixels apart.
// Its code name: TEMLREPE.
class MarkFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 292;
    static constexpr int kHeight = 22;
    static constexpr int kRowSpacing = 23;

    explicit MarkFrame(QWidget* parent = nullptr);

    void Traduire(const QStringList& textes);
    // After a key in the X edit: an empty text becomes "0" (keys are filtered
    // as they are typed: anything but a digit types a "0").
    void tsxh_lKeyPress();
    // After a key in the Y edit: an empty text becomes "0".
    void tsxh_tKeyUp();

    ShapeBox* sha;
    QLabel* tsxc_lbh;
    QLabel* tsxc_lbv;
    QCheckBox* tsxh_vis;
    UpDown* upt;
    UpDown* upl;
    QLineEdit* tsxh_t;
    QLineEdit* tsxh_l;
    QCheckBox* tsxh_gen;
    QCheckBox* tsxh_sup;
    QCheckBox* tsxh_afm;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
