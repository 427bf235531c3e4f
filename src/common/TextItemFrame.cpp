/*
 * A fixed 260 by 63 text item: a stretched picture, a check box and a slider whose value from 1 to
 * 20 is echoed in a read-only edit. There is also a hidden outline around the whole frame.
 */
#include "TextItemFrame.h"

#include "Numbers.h"
#include "PictureBox.h"
#include "Pixels.h"
#include "ShapeBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

TEMLTEXT::TEMLTEXT(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLTEXT"));
    setFixedSize(260, 63);

    // The outline has no brush, so when shown it draws only a 2-pixel border over the whole frame.
    shTEXT = new ShapeBox(this);
    shTEXT->setObjectName(QStringLiteral("shTEXT"));
    shTEXT->setGeometry(0, 0, 260, 63);
    shTEXT->setHasBrush(false);
    shTEXT->setPenWidth(2);
    shTEXT->setPenColour(255); // red
    shTEXT->hide();

    imTEXT = new PictureBox(this);
    imTEXT->setObjectName(QStringLiteral("imTEXT"));
    imTEXT->setGeometry(2, 2, 160, 58);
    imTEXT->setStretch(true);
    imTEXT->setPicture(pixels::newPicture(160, 58));

    ckTEXT = new QCheckBox(this);
    ckTEXT->setObjectName(QStringLiteral("ckTEXT"));
    ckTEXT->setGeometry(168, 6, 20, 20);

    // The edit starts at "1" to match the slider. setRange clamps the slider to 1 before the
    // connection exists, so no signal sets this text at construction.
    edTEXT = new QLineEdit(QStringLiteral("1"), this);
    edTEXT->setObjectName(QStringLiteral("edTEXT"));
    edTEXT->setReadOnly(true);
    edTEXT->setAlignment(Qt::AlignRight);
    edTEXT->setGeometry(222, 5, 34, 22);

    tkTEXTN = new QSlider(Qt::Horizontal, this);
    tkTEXTN->setObjectName(QStringLiteral("tkTEXTN"));
    tkTEXTN->setRange(1, 20);
    tkTEXTN->setValue(1);
    tkTEXTN->setGeometry(166, 34, 90, 24);
    connect(tkTEXTN, &QSlider::valueChanged, this, &TEMLTEXT::tkTEXTChange);
}

// Called on every value change, including changes made in code, so the edit always shows the
// slider's current value.
void TEMLTEXT::tkTEXTChange() { edTEXT->setText(numbers::formatInt(tkTEXTN->value())); }
