/*
 * Builds the filter-list item and wires its two user inputs. A click on the check box or on the
 * thumbnail first updates the selection frame, then emits toggledByUser with the box's new state.
 * On the thumbnail path the frame flips the box itself, under a signal blocker.
 */
#include "FieldItemFrame.h"

#include "FrameParts.h"
#include "PictureBox.h"
#include "ShapeBox.h"
#include "language/Translation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

FieldItemFrame::FieldItemFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLCHAM"));
    translation::markAsFrame(this);
    setFixedSize(260, 80);

    // The selection frame is a filled rectangle behind the item.
    shCHAM = frameparts::highlight(this, QStringLiteral("shCHAM"), 0x808080);
    shCHAM->setHasBrush(true);
    shCHAM->setBrushColour(14412528);
    shCHAM->setPenWidth(1);

    imCHAM = frameparts::thumbnail(this, QStringLiteral("imCHAM"), QRect(3, 3, 74, 74));
    imCHAM->setCursor(Qt::PointingHandCursor);
    tsxh_ckCHAM = frameparts::box(this, QStringLiteral("tsxh_ckCHAM"), QRect(86, 8, 20, 20));
    translation::setTag(tsxh_ckCHAM, 706);
    // The strength's box beside its slider, so that the name above them has the
    // frame's width.
    tsxh_edCHAM = frameparts::strengthEdit(this, QStringLiteral("tsxh_edCHAM"), QRect(218, 41, 36, 22));
    translation::setTag(tsxh_edCHAM, 544);
    tsxh_tkCHAMN = frameparts::strengthBar(this, QStringLiteral("tsxh_tkCHAMN"), QRect(86, 40, 128, 24));

    // clicked fires only on a user action, not on setChecked, so setting the box from code never
    // emits toggledByUser.
    connect(tsxh_ckCHAM, &QCheckBox::clicked, this, [this] {
        tsxh_ckCHAMClick();
        emit toggledByUser(tsxh_ckCHAM->isChecked());
    });
    connect(imCHAM, &PictureBox::clicked, this, [this] {
        imCHAMClick();
        emit toggledByUser(tsxh_ckCHAM->isChecked());
    });
}

void FieldItemFrame::Traduire(const QStringList& textes) { TraduireCadre(textes, this); }

void FieldItemFrame::tsxh_ckCHAMClick() { shCHAM->setVisible(tsxh_ckCHAM->isChecked()); }

void FieldItemFrame::imCHAMClick()
{
    {
        // The blocker holds back the box's toggled and stateChanged signals while it is flipped.
        // It ends at the closing brace, before the selection frame is updated.
        const QSignalBlocker quiet(tsxh_ckCHAM);
        tsxh_ckCHAM->setChecked(!tsxh_ckCHAM->isChecked());
    }
    shCHAM->setVisible(tsxh_ckCHAM->isChecked());
}
