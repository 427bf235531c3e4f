#pragma once

#include <QFrame>
#include <QStringList>

class PictureBox;
class QCheckBox;
class QLineEdit;
class QSlider;
class ShapeBox;

// An item of the light-field and shape lists of the filters: thumbnail, an
// on/off box, the intensity (edit and track bar 1..20) and a selection frame
// shown while the box is checked. 260 x 80.
// Its code name: TEMLCHAM.
class FieldItemFrame : public QFrame {
    Q_OBJECT
public:
    explicit FieldItemFrame(QWidget* parent = nullptr);

    // Writes the texts of the current language into the frame's controls.
    void Traduire(const QStringList& textes);

    // The check box was clicked: the selection frame follows it.
    void tsxh_ckCHAMClick();
    // The thumbnail was clicked: the check box is turned over (its click handler
    // does not run) and the selection frame follows.
    void imCHAMClick();

    ShapeBox* shCHAM;
    PictureBox* imCHAM;
    QCheckBox* tsxh_ckCHAM;
    QLineEdit* tsxh_edCHAM;
    QSlider* tsxh_tkCHAMN;

signals:
    // The user turned the item on or off (check box or thumbnail).
    void toggledByUser(bool checked);
};
