#include "LayerRowFrame.h"

#include "FrameParts.h"
#include "LiteralText.h"
#include "PictureBox.h"
#include "pictures/Pixels.h"
#include "ShapeBox.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <utility>

namespace {

constexpr int kIcon = 16;

// The association icons: two linked rings, or one ring left open.
QImage associationIcon(bool linked)
{
    QImage icon = pixels::newPicture(kIcon, kIcon);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(linked ? QColor(0, 70, 170) : QColor(150, 150, 150), 2);
    painter.setPen(pen);
    painter.drawEllipse(QRectF(1.5, 4.5, 8, 7));
    if (linked)
        painter.drawEllipse(QRectF(6.5, 4.5, 8, 7));
    else
        painter.drawArc(QRectF(8.5, 4.5, 6, 7), 60 * 16, 240 * 16);
    return icon;
}

} // namespace

LayerRowFrame::LayerRowFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLIMAG"));
    setFixedSize(kWidth, kHeight);

    imCALQ = frameparts::thumbnail(this, QStringLiteral("imCALQ"), rect());
    connect(imCALQ, &PictureBox::clicked, this, [this] { emit rowClicked(m_identifier); });

    cxCALQ = frameparts::box(this, QStringLiteral("cxCALQ"), QRect(4, 2, 18, 19));

    iaCALQ = new PictureBox(this);
    iaCALQ->setObjectName(QStringLiteral("iaCALQ"));
    iaCALQ->setGeometry(24, 3, kIcon, kIcon);
    iaCALQ->setPicture(associationIcon(true));
    ipCALQ = new PictureBox(this);
    ipCALQ->setObjectName(QStringLiteral("ipCALQ"));
    ipCALQ->setGeometry(24, 3, kIcon, kIcon);
    ipCALQ->setPicture(associationIcon(false));

    lbCALQ = new QLabel(this);
    lbCALQ->setTextFormat(Qt::PlainText);
    lbCALQ->setObjectName(QStringLiteral("lbCALQ"));
    lbCALQ->setGeometry(44, 1, kWidth - 44 - 96, 21);
    lbCALQ->installEventFilter(this);

    edCALQ = new QLineEdit(this);
    edCALQ->setObjectName(QStringLiteral("edCALQ"));
    edCALQ->setGeometry(42, 1, kWidth - 42 - 96, 21);
    QPalette red = edCALQ->palette();
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    edCALQ->setPalette(red);
    edCALQ->installEventFilter(this);
    edCALQ->hide();

    pvCALQ = new QFrame(this);
    pvCALQ->setObjectName(QStringLiteral("pvCALQ"));
    pvCALQ->setAutoFillBackground(true);
    QPalette panel = pvCALQ->palette();
    panel.setColor(QPalette::Window, toQColor(16250871));
    pvCALQ->setPalette(panel);
    pvCALQ->setGeometry(kWidth - 94, 1, 92, 21);
    svCALQ = new ShapeBox(pvCALQ);
    svCALQ->setObjectName(QStringLiteral("svCALQ"));
    svCALQ->setBrushColour(0);
    svCALQ->setPenColour(0x808080);
    svCALQ->setGeometry(4, 3, 24, 15);
    evCALQ = new QLineEdit(QStringLiteral("3"), pvCALQ);
    evCALQ->setObjectName(QStringLiteral("evCALQ"));
    evCALQ->setAlignment(Qt::AlignRight);
    evCALQ->setGeometry(34, 0, 40, 21);
    upCALQ = new UpDown(pvCALQ);
    upCALQ->setObjectName(QStringLiteral("upCALQ"));
    upCALQ->setGeometry(74, 0, 14, 21);
    upCALQ->setRange(1, 50);
    upCALQ->setPosition(3);
    upCALQ->associate(evCALQ);
    pvCALQ->hide();

    setAssociated(false);
    setLook(false);
}

void LayerRowFrame::setLook(bool selected)
{
    m_selected = selected;
    imCALQ->picture().fill(toQColor(selected ? kSelectedBackground : 0xFFFFFFu));
    imCALQ->update();
    QFont font = lbCALQ->font();
    font.setBold(selected);
    font.setItalic(!selected);
    lbCALQ->setFont(font);
    QPalette colours = lbCALQ->palette();
    colours.setColor(QPalette::WindowText, selected ? QColor(0, 0, 255) : QColor(0, 0, 0));
    lbCALQ->setPalette(colours);
}

void LayerRowFrame::Remplir(int identifier, const QString& name, ColorRef penColour, int penWidth, bool hasDrawing,
                       bool visible, bool selected)
{
    m_identifier = identifier;
    lbCALQ->setText(name);
    lbCALQ->setToolTip(literalToolTip(name));
    cxCALQ->setChecked(visible);
    setLook(selected);
    if (hasDrawing) {
        pvCALQ->show();
        upCALQ->setPosition(penWidth);
        svCALQ->setBrushColour(penColour);
    }
}

void LayerRowFrame::Selectionner()
{
    setLook(true);
    cxCALQ->setChecked(true);
    pvCALQ->setEnabled(true);
}

void LayerRowFrame::Deselectionner()
{
    setLook(false);
    pvCALQ->setEnabled(false);
}

void LayerRowFrame::lbCALQDblClick()
{
    edCALQ->setText(lbCALQ->text());
    edCALQ->show();
    edCALQ->raise();
    edCALQ->setFocus();
    edCALQ->selectAll();
}

void LayerRowFrame::FrameExit() { edCALQ->hide(); }

void LayerRowFrame::setAssociated(bool associated)
{
    m_associated = associated;
    (associated ? iaCALQ : ipCALQ)->raise();
}

bool LayerRowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbCALQ) {
        if (event->type() == QEvent::MouseButtonPress)
            m_doubleClicked = false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_doubleClicked = true;
            lbCALQDblClick();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // The release that ends a double click leaves the rename edit open:
            // the row was selected by the first click already.
            if (std::exchange(m_doubleClicked, false))
                return true;
            emit rowClicked(m_identifier);
        }
    } else if (watched == edCALQ && event->type() == QEvent::FocusOut) {
        FrameExit();
    }
    return QFrame::eventFilter(watched, event);
}
