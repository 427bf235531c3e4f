/*
 * A scroll area that holds one picture widget in its viewport and places it from a
 * zoom::Placement. setPlacement stores the placement, resizes the picture and rebuilds both scroll
 * ranges, applying the wanted scroll positions. A viewport resize rebuilds the ranges but keeps
 * the current positions. Each scroll or range change moves the picture to its centring offset
 * minus the scroll bar value. Viewport paint events first let the optional paintAround callback
 * draw, and mouse presses emit clicked.
 */
#include "document/window/DocumentScrollBox.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The extent of the content in one direction: a centred picture within the
// viewport (more when the other scroll bar narrowed the viewport below it), else
// the picture.
int contentExtent(const zoom::AxisPlacement& axis, int picture, int viewport)
{
    // With a centred picture of 300 at offset 50 in a 400 viewport, the extent is max(400, 350) =
    // 400. If the viewport narrows to 320, the extent is 350 and 30 can be scrolled.
    return axis.centred ? std::max(viewport, axis.offset + picture) : picture;
}

void setRangeFor(QScrollBar* bar, int content, int viewport)
{
    // For content 1200 in a 500 viewport the range is 0..700. When the content fits, the maximum
    // is clamped to 0.
    bar->setRange(0, std::max(0, content - viewport));
    // A page step of at least 1 holds even while the viewport has no size yet.
    bar->setPageStep(std::max(1, viewport));
    bar->setSingleStep(20);
}

} // namespace

DocumentScrollBox::DocumentScrollBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("ScriM"));
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
}

void DocumentScrollBox::setPicture(QWidget* picture)
{
    m_picture = picture;
    // As a child of the viewport, the picture's move() works in viewport coordinates.
    picture->setParent(viewport());
    picture->show();
}

void DocumentScrollBox::setPlacement(const zoom::Placement& placement)
{
    m_placement = placement;
    if (m_picture)
        m_picture->resize(placement.picture);
    updateRanges(true);
}

void DocumentScrollBox::setPanelColour(const QColor& colour)
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, colour);
    viewport()->setPalette(palette);
}

QColor DocumentScrollBox::panelColour() const { return viewport()->palette().color(QPalette::Window); }

void DocumentScrollBox::updateRanges(bool applyWanted)
{
    const QSize view = viewport()->size();
    const QSize picture = m_placement.picture;
    setRangeFor(horizontalScrollBar(), contentExtent(m_placement.horizontal, picture.width(), view.width()),
                view.width());
    setRangeFor(verticalScrollBar(), contentExtent(m_placement.vertical, picture.height(), view.height()),
                view.height());
    if (applyWanted) {
        // A centred axis always goes back to 0. QScrollBar::setValue clamps to the range just set,
        // so a wanted scroll beyond it stops at the maximum.
        horizontalScrollBar()->setValue(m_placement.horizontal.centred ? 0 : m_placement.horizontal.scroll);
        verticalScrollBar()->setValue(m_placement.vertical.centred ? 0 : m_placement.vertical.scroll);
    }
    // Called directly because setValue emits nothing when the value is unchanged, and then
    // scrollContentsBy would not run.
    movePicture();
}

void DocumentScrollBox::movePicture()
{
    if (!m_picture)
        return;
    const int left = m_placement.horizontal.centred ? m_placement.horizontal.offset : 0;
    const int top = m_placement.vertical.centred ? m_placement.vertical.offset : 0;
    // A centred axis with offset 50 gives x = 50. A scrolled axis at value 120 gives x = -120.
    m_picture->move(left - horizontalScrollBar()->value(), top - verticalScrollBar()->value());
}

// The deltas are ignored: the position is rebuilt from absolute values, so repeated scrolls cannot
// drift.
void DocumentScrollBox::scrollContentsBy(int, int) { movePicture(); }

bool DocumentScrollBox::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // A scroll bar shown or hidden changes the viewport: the ranges follow.
        updateRanges(false);
        break;
    case QEvent::MouseButtonPress:
        emit clicked();
        break;
    case QEvent::Paint:
        if (paintAround && m_picture) {
            QPainter painter(viewport());
            const QPoint origin = m_picture->pos();
            painter.translate(origin);
            // With the picture at (50, 20) in a 400×300 viewport, `around` is (-50, -20, 400,
            // 300).
            paintAround(painter, viewport()->rect().translated(-origin));
        }
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
