/*
 * A fixed 128 by 180 preview item: a stretched picture over a check box, with a hidden outline and
 * a hidden text edit. The frame's background follows the check box, set by ckAPERClick.
 */
#include "PreviewItemFrame.h"

#include "PictureBox.h"
#include "Pixels.h"
#include "ShapeBox.h"
#include "Translation.h"

#include <QCheckBox>
#include <QPlainTextEdit>

TEMLAPER::TEMLAPER(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLAPER"));
    translation::markAsFrame(this);
    setFixedSize(128, 180);
    setAutoFillBackground(true);

    shAPER = new ShapeBox(this);
    shAPER->setObjectName(QStringLiteral("shAPER"));
    shAPER->setGeometry(0, 0, 128, 180);
    shAPER->setHasBrush(false);
    shAPER->setPenWidth(2);
    shAPER->setPenColour(0xFF0000); // blue
    shAPER->hide();

    // The picture is inset 3 pixels and ends at y = 158, leaving the strip from y = 160 for the
    // check box.
    imAPER = new PictureBox(this);
    imAPER->setObjectName(QStringLiteral("imAPER"));
    imAPER->setGeometry(3, 3, 122, 156);
    imAPER->setStretch(true);
    imAPER->setPicture(pixels::newPicture(122, 156));
    imAPER->setCursor(Qt::PointingHandCursor);

    ckAPER = new QCheckBox(this);
    ckAPER->setObjectName(QStringLiteral("ckAPER"));
    ckAPER->setGeometry(4, 160, 18, 18);

    mmAPER = new QPlainTextEdit(this);
    mmAPER->setObjectName(QStringLiteral("mmAPER"));
    mmAPER->hide();

    connect(ckAPER, &QCheckBox::clicked, this, &TEMLAPER::ckAPERClick);
    // Run once so the background starts with the unchecked colour. Qt emits clicked only on user
    // clicks, not on setChecked, so a state set in code repaints only when ckAPERClick is called.
    ckAPERClick();
}

void TEMLAPER::Traduire(const QStringList& textes) { TraduireCadre(textes, this); }

void TEMLAPER::ckAPERClick()
{
    QPalette colours = palette();
    // autoFillBackground makes the Window role paint the whole frame: white when unchecked,
    // ColorRef 255 when checked.
    colours.setColor(QPalette::Window, toQColor(ckAPER->isChecked() ? 255u : 0xFFFFFFu));
    setPalette(colours);
}
