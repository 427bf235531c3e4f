#pragma once

#include <QFrame>

class PictureBox;
class QLabel;
class QPlainTextEdit;
class ShapeBox;

// A thumbnail of the compositions board: the composition's preview, its caption
// ("vue" until the owner names it), a memo, and a highlight frame its owner
// shows. 128 x 176.
// Its code name: TEMLCOMP.
class CompositionItemFrame : public QFrame {
    Q_OBJECT
public:
    explicit CompositionItemFrame(QWidget* parent = nullptr);

    // A click on the item's box: nothing is done here (the owner binds its own).
    void ckClick() {}

    ShapeBox* shCOMP;
    PictureBox* imCOMP;
    QLabel* lbCOMP;
    QPlainTextEdit* mmCOMP;
};
