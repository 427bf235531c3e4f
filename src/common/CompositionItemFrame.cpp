/*
 * Builds a fixed 128 by 176 composition tile. It holds a hidden outline over the whole tile, a
 * stretched clickable preview, and a caption and small text box stacked under the preview, all
 * with 3-pixel margins.
 */
#include "CompositionItemFrame.h"

#include "PictureBox.h"
#include "Pixels.h"
#include "ShapeBox.h"

#include <QLabel>
#include <QPlainTextEdit>

TEMLCOMP::TEMLCOMP(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLCOMP"));
    setFixedSize(128, 176);

    // Outline only, with no fill, so when shown it frames the preview rather than covering it.
    shCOMP = new ShapeBox(this);
    shCOMP->setObjectName(QStringLiteral("shCOMP"));
    shCOMP->setGeometry(0, 0, 128, 176);
    shCOMP->setHasBrush(false);
    shCOMP->setPenWidth(2);
    shCOMP->setPenColour(0xFF0000); // blue
    shCOMP->hide();

    imCOMP = new PictureBox(this);
    imCOMP->setObjectName(QStringLiteral("imCOMP"));
    imCOMP->setGeometry(3, 3, 122, 128);
    imCOMP->setStretch(true);
    imCOMP->setPicture(pixels::newPicture(122, 128));
    imCOMP->setCursor(Qt::PointingHandCursor);

    lbCOMP = new QLabel(QStringLiteral("vue"), this);
    lbCOMP->setObjectName(QStringLiteral("lbCOMP"));
    lbCOMP->setAlignment(Qt::AlignCenter);
    lbCOMP->setGeometry(3, 133, 122, 16);

    mmCOMP = new QPlainTextEdit(this);
    mmCOMP->setObjectName(QStringLiteral("mmCOMP"));
    mmCOMP->setGeometry(3, 151, 122, 22);
    // At 22 pixels high, scroll bars would take most of the box.
    mmCOMP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmCOMP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
