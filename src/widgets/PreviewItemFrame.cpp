/*
 * Builds the fixed 128 x 180 item frame as children of itself: a highlight shape, a preview
 * picture with a pointing-hand cursor inside a 3-pixel margin, a check box below it and a hidden
 * plain-text memo. Each click of the box recolours the frame's background through
 * readable::setBackground, which also picks a text colour that reads on it.
 */
#include "PreviewItemFrame.h"

#include "FrameParts.h"
#include "PictureBox.h"
#include "pictures/QtColours.h"
#include "ShapeBox.h"
#include "language/Translation.h"
#include "ReadableColours.h"

#include <QCheckBox>
#include <QPlainTextEdit>

PreviewItemFrame::PreviewItemFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLAPER"));
    translation::markAsFrame(this);
    setFixedSize(128, 180);
    setAutoFillBackground(true);

    shAPER = frameparts::highlight(this, QStringLiteral("shAPER"), 0xFF0000); // blue
    imAPER = frameparts::thumbnail(this, QStringLiteral("imAPER"), QRect(3, 3, 122, 156));
    imAPER->setCursor(Qt::PointingHandCursor);
    ckAPER = frameparts::box(this, QStringLiteral("ckAPER"), QRect(4, 160, 18, 18));

    mmAPER = new QPlainTextEdit(this);
    mmAPER->setObjectName(QStringLiteral("mmAPER"));
    mmAPER->hide();

    connect(ckAPER, &QCheckBox::clicked, this, &PreviewItemFrame::ckAPERClick);
    // Run once here so the frame already shows the unchecked colour before any click.
    ckAPERClick();
}

void PreviewItemFrame::Traduire(const QStringList& textes) { TraduireCadre(textes, this); }

void PreviewItemFrame::ckAPERClick()
{
    readable::setBackground(this, toQColor(ckAPER->isChecked() ? 255u : 0xFFFFFFu));
}
