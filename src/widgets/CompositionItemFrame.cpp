/*
 * Builds the fixed-size compositions-board thumbnail: the highlight frame and the preview come
 * from frameparts helpers, and a caption and a memo are stacked under the preview.
 */
#include "CompositionItemFrame.h"

#include "FrameParts.h"
#include "PictureBox.h"

#include <QLabel>
#include <QPlainTextEdit>

CompositionItemFrame::CompositionItemFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLCOMP"));
    setFixedSize(128, 176);

    shCOMP = frameparts::highlight(this, QStringLiteral("shCOMP"), 0xFF0000); // blue
    imCOMP = frameparts::thumbnail(this, QStringLiteral("imCOMP"), QRect(3, 3, 122, 128));
    imCOMP->setCursor(Qt::PointingHandCursor);

    lbCOMP = new QLabel(QStringLiteral("vue"), this);
    lbCOMP->setObjectName(QStringLiteral("lbCOMP"));
    lbCOMP->setAlignment(Qt::AlignCenter);
    // The preview covers rows 3 to 130, so the caption starts two rows below it at 133, and the
    // memo follows at 151.
    lbCOMP->setGeometry(3, 133, 122, 16);

    mmCOMP = new QPlainTextEdit(this);
    mmCOMP->setObjectName(QStringLiteral("mmCOMP"));
    mmCOMP->setGeometry(3, 151, 122, 22);
    mmCOMP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmCOMP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
