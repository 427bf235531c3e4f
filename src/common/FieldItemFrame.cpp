/*
 * Builds a fixed 260 by 80 field tile. Its check box, and equally a click on its picture, toggles
 * a hidden outline around the tile, and each user toggle is reported through toggledByUser with
 * the new state. The tile also holds a read-only number edit starting at 1 and a slider from 1 to
 * 20.
 */
#include "FieldItemFrame.h"

#include "PictureBox.h"
#include "Pixels.h"
#include "ShapeBox.h"
#include "Translation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

TEMLCHAM::TEMLCHAM(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLCHAM"));
    translation::markAsFrame(this);
    setFixedSize(260, 80);

    // Filled, spanning the whole tile and created first, so it lies behind the other children; it
    // shows only while the box is checked.
    shCHAM = new ShapeBox(this);
    shCHAM->setObjectName(QStringLiteral("shCHAM"));
    shCHAM->setGeometry(0, 0, 260, 80);
    shCHAM->setBrushColour(14412528);
    shCHAM->setPenColour(0x808080);
    shCHAM->hide();

    imCHAM = new PictureBox(this);
    imCHAM->setObjectName(QStringLiteral("imCHAM"));
    imCHAM->setGeometry(3, 3, 74, 74);
    imCHAM->setStretch(true);
    imCHAM->setPicture(pixels::newPicture(74, 74));
    imCHAM->setCursor(Qt::PointingHandCursor);

    tsxh_ckCHAM = new QCheckBox(this);
    translation::setNameAndTag(tsxh_ckCHAM, QStringLiteral("tsxh_ckCHAM"), 706);
    tsxh_ckCHAM->setGeometry(86, 8, 20, 20);

    tsxh_edCHAM = new QLineEdit(QStringLiteral("1"), this);
    translation::setNameAndTag(tsxh_edCHAM, QStringLiteral("tsxh_edCHAM"), 544);
    tsxh_edCHAM->setReadOnly(true);
    tsxh_edCHAM->setAlignment(Qt::AlignRight);
    tsxh_edCHAM->setGeometry(218, 6, 36, 22);

    tsxh_tkCHAMN = new QSlider(Qt::Horizontal, this);
    tsxh_tkCHAMN->setObjectName(QStringLiteral("tsxh_tkCHAMN"));
    tsxh_tkCHAMN->setRange(1, 20);
    tsxh_tkCHAMN->setValue(1);
    tsxh_tkCHAMN->setGeometry(86, 40, 168, 24);

    // clicked fires only for user clicks, after the state has changed, so the emitted value is the
    // new one.
    connect(tsxh_ckCHAM, &QCheckBox::clicked, this, [this] {
        tsxh_ckCHAMClick();
        emit toggledByUser(tsxh_ckCHAM->isChecked());
    });
    connect(imCHAM, &PictureBox::clicked, this, [this] {
        imCHAMClick();
        emit toggledByUser(tsxh_ckCHAM->isChecked());
    });
}

void TEMLCHAM::Traduire(const QStringList& textes) { TraduireCadre(textes, this); }

void TEMLCHAM::tsxh_ckCHAMClick() { shCHAM->setVisible(tsxh_ckCHAM->isChecked()); }

void TEMLCHAM::imCHAMClick()
{
    {
        // Blocked so that the programmatic flip raises none of the check box's signals; the
        // outline is then updated by hand, as a click on the box would do.
        const QSignalBlocker quiet(tsxh_ckCHAM);
        tsxh_ckCHAM->setChecked(!tsxh_ckCHAM->isChecked());
    }
    shCHAM->setVisible(tsxh_ckCHAM->isChecked());
}
