/*
 * Shows a picture at its own size or stretched over the widget. The picture can be made lazily:
 * setPictureWhenShown stores a maker that makePending runs at the first paint, position conversion
 * or picture() call, and setPicture discards a waiting maker. Mouse releases are reported in
 * picture pixels.
 */
#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage& picture)
{
    m_pending = nullptr;
    m_picture = picture;
    update();
}

void PictureBox::setPictureWhenShown(std::function<QImage()> maker)
{
    if (isVisible()) {
        setPicture(maker());
        return;
    }
    m_pending = std::move(maker);
}

void PictureBox::makePending() const
{
    if (!m_pending)
        return;
    // The maker is taken out and cleared before it runs, so a call back into the box from the
    // maker finds nothing pending and cannot run it twice.
    const std::function<QImage()> maker = std::move(m_pending);
    m_pending = nullptr;
    m_picture = maker();
}

void PictureBox::setStretch(bool on)
{
    m_stretch = on;
    update();
}

QPoint PictureBox::toPicture(QPoint p) const
{
    makePending();
    if (!m_stretch || m_picture.isNull() || width() <= 0 || height() <= 0)
        return p;
    // Truncation, as every conversion from screen to picture pixels.
    return QPoint(int(qint64(p.x()) * m_picture.width() / width()),
                  int(qint64(p.y()) * m_picture.height() / height()));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    makePending();
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    if (m_stretch)
        painter.drawImage(rect(), m_picture);
    else
        painter.drawImage(QPoint(0, 0), m_picture);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseReleased(toPicture(at), event->button());
    // A press dragged off and released outside the widget gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(at))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
