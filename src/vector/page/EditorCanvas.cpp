/*
 * Shows one held picture at the widget's top-left corner and paints the rest of each asked region
 * in the window colour. The rubber band is painted over the picture on every repaint and never
 * written into it. setPicture replaces the picture and repaints everything. showPart copies only
 * the given rectangles into the held picture when size and format match, so a small change costs
 * only a few rectangles. composed() returns a separate copy with the band drawn in. Resizes and
 * mouse events are re-emitted as signals with positions rounded to integers.
 */
#include "vector/page/EditorCanvas.h"

#include "vector/look/EditorRendering.h"
#include "vector/look/KeptPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

EditorCanvas::EditorCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imDV"));
    // Tracking makes moved fire even when no button is held.
    setMouseTracking(true);
    // paintEvent covers every asked pixel with the picture or the window colour, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(50, 50);
}

void EditorCanvas::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void EditorCanvas::showPart(const QImage& picture, const QRegion& parts)
{
    // A picture of another size or pixel format replaces the held one whole and repaints
    // everything.
    if (m_picture.size() != picture.size() || m_picture.format() != picture.format()) {
        setPicture(picture);
        return;
    }
    // Any part of the region that falls outside the picture is dropped; an empty result means no
    // repaint.
    const QRegion inside = parts & m_picture.rect();
    if (inside.isEmpty())
        return;
    // Both pictures may still share their pixels: the copy then stays shared.
    if (m_picture.constBits() != picture.constBits())
        for (const QRect& r : inside)
            copyRect(m_picture, picture, r);
    update(inside);
}

void EditorCanvas::setRubberBand(QPoint a, QPoint b, ColorRef colour)
{
    m_band = true;
    m_bandA = a;
    m_bandB = b;
    m_bandColour = colour;
    update();
}

void EditorCanvas::clearRubberBand()
{
    // Clearing a band that is not shown causes no repaint.
    if (!m_band)
        return;
    m_band = false;
    update();
}

QImage EditorCanvas::composed() const
{
    // copy() gives separate pixels, so drawing the band does not reach the held picture.
    QImage out = m_picture.copy();
    if (!out.isNull()) {
        QPainter painter(&out);
        paintOverlay(painter);
    }
    return out;
}

void EditorCanvas::paintOverlay(QPainter& painter) const
{
    if (m_band)
        editorpaint::paintRubberBand(painter, m_bandA, m_bandB, m_bandColour);
}

void EditorCanvas::paintEvent(QPaintEvent* event)
{
    // Only the parts asked for: a pointer move asks for the few rectangles it changed.
    QPainter painter(this);
    const QRegion asked = event->region();
    // With no picture, the whole asked region gets the window colour.
    const QRegion outside = m_picture.isNull() ? asked : asked - QRegion(m_picture.rect());
    for (const QRect& r : outside)
        painter.fillRect(r, palette().window());
    if (!m_picture.isNull())
        for (const QRect& r : asked & m_picture.rect())
            painter.drawImage(r.topLeft(), m_picture, r);
    // The band is painted after the picture, so it stays on top.
    paintOverlay(painter);
}

void EditorCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized(event->size());
}

void EditorCanvas::mousePressEvent(QMouseEvent* event)
{
    // The pointer's fractional position is rounded to a whole pixel, matching the picture's
    // pixels.
    emit pressed(event->position().toPoint(), event->button(), event->modifiers());
}

void EditorCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint(), event->buttons());
}

void EditorCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->position().toPoint(), event->button());
}

void EditorCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked(event->position().toPoint());
}
