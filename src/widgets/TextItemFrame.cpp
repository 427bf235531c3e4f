/*
 * Builds the texture item's parts at fixed positions through frameparts, keeps the edit showing
 * the slider's value through valueChanged, and picks a font for the caption that fits the box's
 * width. That fitting runs again on every font change of the frame.
 */
#include "TextItemFrame.h"

#include "FittedFont.h"
#include "FrameParts.h"
#include "text/Numbers.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QSlider>

TextItemFrame::TextItemFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLTEXT"));
    setFixedSize(260, 63);

    shTEXT = frameparts::highlight(this, QStringLiteral("shTEXT"), 255); // red
    imTEXT = frameparts::thumbnail(this, QStringLiteral("imTEXT"), QRect(2, 2, 140, 58));
    // The name over the frame's width beside the picture; the strength's figure
    // beside its slider, under it.
    ckTEXT = frameparts::box(this, QStringLiteral("ckTEXT"), QRect(148, 6, 20, 20));
    edTEXT = frameparts::strengthEdit(this, QStringLiteral("edTEXT"), QRect(220, 35, 36, 22));
    tkTEXTN = frameparts::strengthBar(this, QStringLiteral("tkTEXTN"), QRect(146, 34, 72, 24));
    // Each move of the slider, by the user or by code, rewrites the edit.
    connect(tkTEXTN, &QSlider::valueChanged, this, &TextItemFrame::tkTEXTChange);
}

void TextItemFrame::tkTEXTChange() { edTEXT->setText(numbers::formatInt(tkTEXTN->value())); }

void TextItemFrame::setCaption(const QString& caption)
{
    ckTEXT->setText(caption);
    // The box is stretched to the frame's right edge less 2 pixels before fitting, because
    // fitCaption measures against this width: at x 148 in a frame 260 wide, it becomes 110.
    ckTEXT->resize(width() - ckTEXT->x() - 2, ckTEXT->height());
    fitCaption();
}

void TextItemFrame::fitCaption()
{
    // For each font fittedFont tries, the lambda puts it on the box so that sizeHint measures it;
    // the returned font is set last, so the box does not keep just the last one tried.
    ckTEXT->setFont(fittedFont(font(), [this](const QFont& f) {
        ckTEXT->setFont(f);
        return ckTEXT->sizeHint().width() <= ckTEXT->width();
    }));
}

void TextItemFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The base class handles the event first; a new frame font changes the caption's measured
    // width.
    if (event->type() == QEvent::FontChange)
        fitCaption();
}
