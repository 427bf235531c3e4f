/*
 * Paints the document's picture stretched to the widget's size through a kept buffer, then runs
 * the overlay callback over it. Mouse presses, moves and releases are passed on as signals, and a
 * press takes the keyboard focus first.
 */
#include "document/window/DocumentCanvas.h"

#include "pictures/StretchedPart.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

DocumentCanvas::DocumentCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImFond"));
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted: no background to fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DocumentCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the part of the update rectangle inside the widget is painted; an update lying wholly
    // outside the widget paints nothing.
    const QRect exposed = event->rect() & rect();
    if (exposed.isEmpty())
        return;
    // With no picture, or an empty one, the exposed part is filled white so that the opaque widget
    // shows nothing stale.
    if (!m_picture || m_picture->isNull()) {
        painter.fillRect(exposed, Qt::white);
    } else {
        // The buffer only ever grows. For example, a 300×200 buffer and a 400×100 exposed area
        // give a 400×200 buffer, and later smaller exposures reuse its top-left corner.
        if (m_buffer.width() < exposed.width() || m_buffer.height() < exposed.height())
            m_buffer = QImage(exposed.size().expandedTo(m_buffer.size()), QImage::Format_RGB32);
        pixels::drawStretchedPart(*m_picture, size(), exposed, m_buffer, QPoint(0, 0));
        painter.drawImage(exposed.topLeft(), m_buffer, QRect(QPoint(0, 0), exposed.size()));
    }
    if (overlay) {
        painter.setClipRect(exposed);
        overlay(painter, exposed);
    }
}

void DocumentCanvas::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    emit mousePressed(event);
}

void DocumentCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event);
}

void DocumentCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event);
}

void DocumentCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    // Without its popup the picture shows none, not the one of the panel behind it.
    if (m_popup)
        m_popup->exec(event->globalPos());
    // The event is accepted even without a popup, so it does not go on to the parent widget.
    event->accept();
}
