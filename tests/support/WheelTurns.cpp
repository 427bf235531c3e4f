#include "WheelTurns.h"

#include <QGuiApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace testsupport {

void turnWheel(QWidget* widget, QPoint at, int delta)
{
    QTest::mouseMove(widget, at);
    QWindow* handle = widget->window()->windowHandle();
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QWheelEvent turn(handle->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // Given to the application as the platform gives it: sendEvent would mark
    // it as made by the program, which Qt gives to the widget under the pointer
    // alone.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QGuiApplication::instance()->notify(handle, &turn);
}

} // namespace testsupport
