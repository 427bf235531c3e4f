/*
 * Draws a filled rectangle framed by pen lines, taken from its colour fields; each setter stores
 * its value and asks for a repaint, and a left press emits pressed() before the base class sees
 * it.
 */
#include "ShapeBox.h"

#include <QMouseEvent>
#include <QPainter>

ShapeBox::ShapeBox(QWidget* parent) : QWidget(parent) {}

void ShapeBox::setBrushColour(ColorRef colour)
{
    m_brush = colour;
    update();
}

void ShapeBox::setHasBrush(bool on)
{
    m_hasBrush = on;
    update();
}

void ShapeBox::setPenColour(ColorRef colour)
{
    m_pen = colour;
    update();
}

void ShapeBox::setPenWidth(int width)
{
    // A negative width is stored as 0, which draws no pen.
    m_penWidth = std::max(0, width);
    update();
}

void ShapeBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    if (m_hasBrush)
        painter.fillRect(area, toQColor(m_brush));
    if (m_penWidth > 0) {
        const QColor pen = isEnabled() ? toQColor(m_pen) : palette().color(QPalette::Disabled, QPalette::WindowText);
        painter.setPen(pen);
        // The pen is drawn as nested one-pixel rings that stop before crossing the middle: a width
        // of 5 on a box 6 pixels high draws 3 rings.
        for (int i = 0; i < m_penWidth && 2 * i < std::min(area.width(), area.height()); ++i)
            painter.drawRect(area.adjusted(i, i, -i - 1, -i - 1));
    }
}

void ShapeBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
    QWidget::mousePressEvent(event);
}
