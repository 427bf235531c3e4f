/*
 * Paints the MDI control buttons that the option lists. For each one, the style draws a plain
 * command-button face in the sub-control's rect, then drawSign strokes the sign over it in the
 * palette's button text. The painter is saved and restored, so the antialiasing hint does not
 * reach the caller.
 */
#include "DocumentWindowButtons.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace documentwindowbuttons {

namespace {

enum class Sign { Minimise, Restore, Close };

// The sign in the middle of a button, in a square half as wide as the button.
void drawSign(QPainter* painter, const QRect& button, Sign sign, const QColor& colour)
{
    // The sign's square is half of the button's shorter side, at least 6. For example, a 24 x 20
    // button gives side 10 and a pen of lround(10/6) = 2.
    const qreal side = std::max(6, std::min(button.width(), button.height()) / 2);
    const QRectF box(button.center().x() + 0.5 - side / 2, button.center().y() + 0.5 - side / 2, side, side);
    // Two pixels thick on the usual buttons, on whole pixels.
    QPen pen(colour, std::max(1, int(std::lround(side / 6.0))));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    switch (sign) {
    case Sign::Minimise:
        // Raised by half the pen width, so the whole thickness of the line stays inside the box.
        painter->drawLine(QPointF(box.left(), box.bottom() - pen.widthF() / 2),
                          QPointF(box.right(), box.bottom() - pen.widthF() / 2));
        break;
    case Sign::Restore: {
        // A window behind another: the back one's corner shows above and right.
        const qreal step = side / 3;
        // With side 9 and step 3, front is a 6 x 6 square at the box's bottom-left and back is the
        // same square moved 3 right and 3 up. The polyline draws only the edges of back that front
        // does not cover.
        const QRectF front(box.left(), box.top() + step, side - step, side - step);
        const QRectF back = front.translated(step, -step);
        painter->drawPolyline(QPolygonF({QPointF(back.left(), front.top()), back.topLeft(), back.topRight(),
                                         back.bottomRight(), QPointF(front.right(), back.bottom())}));
        painter->drawRect(front);
        break;
    }
    case Sign::Close:
        painter->drawLine(box.topLeft(), box.bottomRight());
        painter->drawLine(box.topRight(), box.bottomLeft());
        break;
    }
}

} // namespace

void draw(const QStyle* style, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget)
{
    struct Button {
        QStyle::SubControl control;
        Sign sign;
    };
    static constexpr Button buttons[] = {{QStyle::SC_MdiMinButton, Sign::Minimise},
                                         {QStyle::SC_MdiNormalButton, Sign::Restore},
                                         {QStyle::SC_MdiCloseButton, Sign::Close}};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const Button& button : buttons) {
        if (!(option->subControls & button.control))
            continue;
        QStyleOptionButton face;
        face.QStyleOption::operator=(*option);
        // Hover is cleared so that the face never shows a hover look; only the press state changes
        // it.
        face.state &= ~QStyle::State_MouseOver;
        face.rect = style->subControlRect(QStyle::CC_MdiControls, option, button.control, widget);
        const bool pressed = (option->activeSubControls & button.control) && (option->state & QStyle::State_Sunken);
        // The face is sunken only while this sub-control is the active one and the option is
        // pressed; otherwise sunken is cleared and raised is set.
        face.state = pressed ? (face.state | QStyle::State_Sunken) : (face.state & ~QStyle::State_Sunken) | QStyle::State_Raised;
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &face, painter, widget);
        const QPalette::ColorGroup group = (option->state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
        drawSign(painter, face.rect, button.sign, option->palette.color(group, QPalette::ButtonText));
    }
    painter->restore();
}

} // namespace documentwindowbuttons
