#include "LayerRowFrame.h"

#include "FittedFont.h"
#include "FrameParts.h"
#include "LiteralText.h"
#include "PictureBox.h"
#include "pictures/Pixels.h"
#include "pictures/QtColours.h"
#include "ReadableColours.h"
#include "ShapeBox.h"
#include "UpDown.h"
#include "language/CommonTexts.h"
#include "language/Translation.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <utility>

namespace {

constexpr int kIcon = 16;

// The association icons on the row's fill: two linked rings, or one ring left
// open, each drawn in a colour that stands out from the fill.
QImage associationIcon(bool linked, const QColor& fill)
{
    QImage icon = pixels::newPicture(kIcon, kIcon);
    icon.fill(fill);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(readable::textOn(fill, linked ? QColor(0, 70, 170) : QColor(150, 150, 150)), 2);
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
    translation::setHintTag(cxCALQ, commontexts::kShowHide);

    iaCALQ = new PictureBox(this);
    iaCALQ->setObjectName(QStringLiteral("iaCALQ"));
    iaCALQ->setGeometry(24, 3, kIcon, kIcon);
    ipCALQ = new PictureBox(this);
    ipCALQ->setObjectName(QStringLiteral("ipCALQ"));
    ipCALQ->setGeometry(24, 3, kIcon, kIcon);

    lbCALQ = new QLabel(this);
    lbCALQ->setTextFormat(Qt::PlainText);
    lbCALQ->setObjectName(QStringLiteral("lbCALQ"));
    lbCALQ->setGeometry(44, 1, kWidth - 44 - 96, 21);
    lbCALQ->installEventFilter(this);

    edCALQ = new QLineEdit(this);
    edCALQ->setObjectName(QStringLiteral("edCALQ"));
    edCALQ->setGeometry(42, 1, kWidth - 42 - 96, 21);
    readable::setTextColour(edCALQ, QColor(255, 0, 0), QPalette::Text);
    edCALQ->installEventFilter(this);
    edCALQ->hide();

    pvCALQ = new QFrame(this);
    pvCALQ->setObjectName(QStringLiteral("pvCALQ"));
    pvCALQ->setAutoFillBackground(true);
    // The palette's alternate base: a near white of its own in a light theme, a
    // shade of the rows' dark base in a dark one.
    pvCALQ->setBackgroundRole(QPalette::AlternateBase);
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

QColor LayerRowFrame::fillColour() const
{
    // The row's fill comes from the palette's base (white in a light theme);
    // the selected row is pale green on a light base, a shade towards the
    // palette's highlight on a dark one.
    const QColor base = palette().color(QPalette::Base).toRgb();
    if (!m_selected)
        return base;
    if (readable::isLight(base))
        return toQColor(kSelectedBackground);
    const QColor highlight = palette().color(QPalette::Highlight).toRgb();
    return QColor((2 * base.red() + highlight.red()) / 3, (2 * base.green() + highlight.green()) / 3,
                  (2 * base.blue() + highlight.blue()) / 3);
}

void LayerRowFrame::setLook(bool selected)
{
    m_selected = selected;
    const QColor fill = fillColour();
    imCALQ->picture().fill(fill);
    imCALQ->update();
    iaCALQ->setPicture(associationIcon(true, fill));
    ipCALQ->setPicture(associationIcon(false, fill));
    lbCALQ->setFont(nameFont());
    // Blue for the selected name, the palette's text for the others, each kept
    // readable on the row's fill.
    const QColor wanted = selected ? QColor(0, 0, 255) : palette().color(QPalette::Text);
    QPalette colours = lbCALQ->palette();
    colours.setColor(QPalette::WindowText, readable::textOn(fill, wanted));
    lbCALQ->setPalette(colours);
}

QFont LayerRowFrame::nameFont() const
{
    QFont font = this->font();
    font.setBold(m_selected);
    font.setItalic(!m_selected);
    const int room = lbCALQ->contentsRect().width();
    const QString name = lbCALQ->text();
    return fittedFont(font, [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(name) <= room; });
}

void LayerRowFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        setLook(m_selected);
}

void LayerRowFrame::Remplir(int identifier, const QString& name, ColorRef penColour, int penWidth, bool hasDrawing,
                       bool visible, bool selected)
{
    m_identifier = identifier;
    lbCALQ->setText(name);
    lbCALQ->setToolTip(literalToolTip(name));
    cxCALQ->setChecked(visible);
    if (hasDrawing) {
        pvCALQ->show();
        upCALQ->setPosition(penWidth);
        svCALQ->setBrushColour(penColour);
    }
    // The name takes the row's width up to the drawing's pen box, or to its end
    // when the layer has no drawing: a shape's name in a language of long
    // words ("Moderner französischer Schild") is read whole.
    const int end = pvCALQ->isVisibleTo(this) ? pvCALQ->x() - 2 : kWidth - 4;
    lbCALQ->setGeometry(44, 1, end - 44, 21);
    edCALQ->setGeometry(42, 1, end - 42, 21);
    setLook(selected);
}

void LayerRowFrame::Traduire(const QStringList& textes) { TraduireCadre(textes, this); }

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
