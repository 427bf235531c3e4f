#pragma once

#include <QPoint>

class QWidget;

namespace testsupport {

// A turn of the wheel with the pointer resting at that point of the widget
// (120 a notch, positive away from the user), delivered as the system delivers
// it: a spontaneous event to the widget's window, which gives it to the widget
// under the pointer and, when that widget leaves it, to the widgets holding it
// (and gives the focus to a widget that takes it by the wheel).
void turnWheel(QWidget* widget, QPoint at, int delta);

} // namespace testsupport
