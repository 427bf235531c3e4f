#pragma once

#include <QFrame>
#include <QStringList>

class PictureBox;
class QCheckBox;
class QPlainTextEdit;
class ShapeBox;

// An item of the models board: the model's preview, a check box that marks it
// (the frame turns red), a hidden memo holding the model's codes, and a
// highlight frame its owner shows. 128 x 180.
// Its code name: TEMLAPER.
class PreviewItemFrame : public QFrame {
    Q_OBJECT
public:
    explicit PreviewItemFrame(QWidget* parent = nullptr);

    void Traduire(const QStringList& textes);
    // The frame's colour: red while the box is checked, white otherwise.
    void ckAPERClick();

    ShapeBox* shAPER;
    PictureBox* imAPER;
    QCheckBox* ckAPER;
    QPlainTextEdit* mmAPER;
};
