/*
 * Polishes the root, marks every child widget's size hint stale and invalidates every layout below
 * it.
 */
#include "MeasureAfresh.h"

#include <QLayout>
#include <QWidget>

namespace measureafresh {

void measure(QWidget* root)
{
    root->ensurePolished();
    for (QWidget* part : root->findChildren<QWidget*>())
        part->updateGeometry();
    for (QLayout* layout : root->findChildren<QLayout*>())
        layout->invalidate();
}

} // namespace measureafresh
