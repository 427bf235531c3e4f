#include "RestingWheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace {

// Sees every widget once when it is first laid out (Polish) and every turn of
// the wheel, before the widget under the pointer does.
class RestingWheelFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Polish && type != QEvent::Wheel)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!restingwheel::holdsValue(widget))
            return false;
        if (type == QEvent::Polish) {
            // The wheel would give it the focus, and then the turn.
            if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (widget->hasFocus())
            return false;
        // Left unaccepted, the turn goes on to the widgets that hold the box.
        event->ignore();
        return true;
    }
};

} // namespace

namespace restingwheel {

bool holdsValue(const QWidget* widget)
{
    if (!widget)
        return false;
    if (qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget))
        return true;
    return qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

void install()
{
    static QPointer<QObject> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = new RestingWheelFilter(application);
    application->installEventFilter(installed);
}

} // namespace restingwheel
