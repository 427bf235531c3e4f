#include "ContentWidth.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace contentwidth {

namespace {

// Watches the content of one area, and lives as long as the area.
class Follower : public QObject {
public:
    explicit Follower(QScrollArea* area) : QObject(area), m_area(area) {}

    void fit()
    {
        QWidget* content = m_area ? m_area->widget() : nullptr;
        if (!content)
            return;
        int need = m_area->widgetResizable() ? content->minimumSizeHint().width() : content->width();
        need = std::max(need, content->minimumWidth());
        if (m_area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            need += m_area->verticalScrollBar()->sizeHint().width();
        need += 2 * m_area->frameWidth();
        if (m_area->minimumWidth() == need)
            return;
        m_area->setMinimumWidth(need);
        // A hidden page tells no one of its new width: the widgets around it
        // are told here, up to the window, so that the panel widens now.
        for (QWidget* w = m_area->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            w->updateGeometry();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type first: the content's other events come also while the area
        // is being destroyed, when it must not be looked at.
        if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) && m_area
            && watched == m_area->widget())
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QScrollArea> m_area;
};

} // namespace

void follow(QScrollArea* area)
{
    if (!area || !area->widget())
        return;
    auto* follower = new Follower(area);
    // The controls' sizes in the style and font they will be shown with.
    area->widget()->ensurePolished();
    area->widget()->installEventFilter(follower);
    follower->fit();
}

} // namespace contentwidth
