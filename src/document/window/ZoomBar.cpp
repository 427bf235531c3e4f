/*
 * Builds the zoom bar's widgets and lays them out in one row: the percent box with its up-down, a
 * second up-down by hundreds, the zoom scroll bar, and two fit buttons driven by actions. Every
 * control starts at 100 with its range taken from the zoom limits. No signals are connected here,
 * so nothing changes the zoom until other code binds these members.
 */
#include "document/window/ZoomBar.h"

#include "document/model/DocumentTexts.h"
#include "document/window/ZoomLayout.h"
#include "language/Translation.h"

#include "widgets/KeyFilterInstaller.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace {

// The icons of the two fits: a frame filled by the document, or by a layer
// within it.
QIcon fitIcon(bool layer)
{
    // The pixmap is filled transparent first, so only the frame and the blue block show on the
    // button.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn with no brush, leaving the frame hollow.
    painter.drawRect(1, 1, 13, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 90, 220));
    // The layer icon has a smaller block inside the frame, and the document icon a block that
    // nearly fills it.
    if (layer)
        painter.drawRect(5, 4, 6, 8);
    else
        painter.drawRect(3, 3, 10, 10);
    painter.end();
    return QIcon(picture);
}

QToolButton* fitButton(const char* name, QAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    // With its default action set, the button takes the action's icon and text and triggers it
    // when clicked.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ZoomBar::ZoomBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnZoom"));
    edZoom = new QLineEdit(QStringLiteral("100"), this);
    edZoom->setObjectName(QStringLiteral("edZoom"));
    edZoom->setAlignment(Qt::AlignRight);
    edZoom->setFixedWidth(40);
    translation::setHintTag(edZoom, documenttexts::kZoomField);
    // Keys typed into the box pass first through FiltreToucheChiffres.
    installKeyFilter(edZoom, FiltreToucheChiffres);

    updZ = new UpDown(this);
    updZ->setObjectName(QStringLiteral("updZ"));
    updZ->setRange(zoom::kMinimum, zoom::kMaximum);
    updZ->setIncrement(5);
    updZ->setPosition(100);
    // The up-downs take the edit box's height so the row lines up.
    updZ->setFixedHeight(edZoom->sizeHint().height());
    // Only updZ is tied to edZoom; updZ100 is left unassociated.
    updZ->associate(edZoom);

    updZ100 = new UpDown(this);
    updZ100->setObjectName(QStringLiteral("updZ100"));
    // The hundreds up-down starts its range at 100, not at the zoom minimum.
    updZ100->setRange(100, zoom::kMaximum);
    updZ100->setIncrement(100);
    updZ100->setPosition(100);
    updZ100->setFixedHeight(edZoom->sizeHint().height());

    tsxh_tkF0 = new QScrollBar(Qt::Horizontal, this);
    tsxh_tkF0->setObjectName(QStringLiteral("tsxh_tkF0"));
    tsxh_tkF0->setRange(zoom::kMinimum, zoom::kMaximum);
    tsxh_tkF0->setValue(100);
    tsxh_tkF0->setPageStep(10);
    tsxh_tkF0->setMinimumWidth(160);

    hnAF40 = new QAction(fitIcon(false), QString(), this);
    translation::setNameAndTag(hnAF40, QStringLiteral("hnAF40"), documenttexts::kFitDocument);
    hnAF41 = new QAction(fitIcon(true), QString(), this);
    translation::setNameAndTag(hnAF41, QStringLiteral("hnAF41"), documenttexts::kFitLayer);
    bt160 = fitButton("bt160", hnAF40, this);
    bt161 = fitButton("bt161", hnAF41, this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(edZoom);
    layout->addWidget(updZ);
    layout->addWidget(updZ100);
    // A stretch factor of 1 gives the scroll bar all the spare width in the row.
    layout->addWidget(tsxh_tkF0, 1);
    layout->addWidget(bt160);
    layout->addWidget(bt161);
}
