#pragma once

#include <QFrame>

class PictureBox;
class QCheckBox;
class QLineEdit;
class QSlider;
class ShapeBox;

// An item of the texture list of the filters: thumbnail, an on/off box, the
// strength (track bar 1..20 and the edit that shows it) and a highlight frame
// with a red pen that its owner shows. 260 x 63.
// Its code name: TEMLTEXT.
class TextItemFrame : public QFrame {
    Q_OBJECT
public:
    explicit TextItemFrame(QWidget* parent = nullptr);

    // The edit shows the track bar's position.
    void tkTEXTChange();
    // The texture's name beside its box, over the frame's width beside the
    // picture, in a smaller font where it is long.
    void setCaption(const QString& caption);

    ShapeBox* shTEXT;
    PictureBox* imTEXT;
    QCheckBox* ckTEXT;
    QLineEdit* edTEXT;
    QSlider* tkTEXTN;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitCaption();
};
