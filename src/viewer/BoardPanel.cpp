/*
 * Lays shield thumbnails and a red selection frame over a white panel. Both take their rectangles
 * from grid(), which is worked out again from the panel's current size and row count each time. So
 * rows must be set before thumbnails are added, and every resize repositions them all. The frame
 * is a separate child widget placed over the chosen cell. It is replaced whole on every frameCell
 * call and removed by clearBoard.
 */
#include "BoardPanel.h"

#include "ShieldThumbnail.h"
#include "widgets/ReadableColours.h"

#include <QPainter>
#include <QPalette>

namespace pellimar {
namespace {

// The selection frame: a red rectangle with no fill that lets clicks through to
// the thumbnail under it.
class SelectionFrame : public QWidget {
public:
    explicit SelectionFrame(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("cadre"));
        setEnabled(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel so the 2-pixel pen stays inside the widget and is not clipped.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

BoardPanel::BoardPanel(QWidget* parent)
    : QWidget(parent)
{
    readable::setBackground(this, Qt::white);
}

void BoardPanel::clearBoard()
{
    // The frame is dropped first so that no stale cell index is left once the thumbnails it marks
    // are gone.
    delete m_frame;
    m_frame = nullptr;
    m_framedCell = -1;
    qDeleteAll(m_thumbnails);
    m_thumbnails.clear();
}

ShieldThumbnail* BoardPanel::addThumbnail(int k, const QString& namePrefix)
{
    auto* thumbnail = new ShieldThumbnail(this);
    thumbnail->setObjectName(namePrefix + QString::number(k + 1));
    // The position comes from the current size and row count, so a later setRows takes effect only
    // at the next resize.
    thumbnail->setGeometry(grid().PositionVignette(k));
    thumbnail->show();
    m_thumbnails.append(thumbnail);
    return thumbnail;
}

void BoardPanel::frameCell(int k, const QString& hint)
{
    delete m_frame;
    m_frame = nullptr;
    // The index is stored even when it is negative, so framedCell reports -1 when nothing is
    // framed.
    m_framedCell = k;
    if (k < 0)
        return;
    m_frame = new SelectionFrame(this);
    m_frame->setToolTip(hint);
    m_frame->setGeometry(grid().PositionVignette(k));
    m_frame->show();
    // Raised so it sits above the thumbnails already added; thumbnails added after it would cover
    // it.
    m_frame->raise();
}

void BoardPanel::relayout()
{
    const BoardGrid g = grid();
    for (int k = 0; k < m_thumbnails.size(); ++k)
        m_thumbnails.at(k)->setGeometry(g.PositionVignette(k));
    // A frame exists only for a non-negative cell, so m_framedCell is a valid index here.
    if (m_frame)
        m_frame->setGeometry(g.PositionVignette(m_framedCell));
}

void BoardPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

ShieldImagePanel::ShieldImagePanel(QWidget* parent)
    : QWidget(parent)
    , m_image(new ShieldThumbnail(this))
{
    readable::setBackground(this, Qt::white);
    m_image->setObjectName(QStringLiteral("Img"));
}

void ShieldImagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The top of 1 matches the one-pixel border that bigImageRect leaves on each side.
    m_image->setGeometry(bigImageRect(size(), 1));
}

} // namespace pellimar
