#include "ShieldThumbnail.h"

#include <QMouseEvent>
#include <QPainter>

namespace pellimar {

ShieldThumbnail::ShieldThumbnail(QWidget* parent)
    : QWidget(parent)
{
}

void ShieldThumbnail::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void ShieldThumbnail::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}

void ShieldThumbnail::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ShieldThumbnail::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace pellimar
