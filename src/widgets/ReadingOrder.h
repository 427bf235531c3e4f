#pragma once

#include <QList>
#include <QWidget>

// Tab in the order a panel reads, whatever the order its controls were made in.
namespace readingorder {

// The controls under root that Tab stops at (shown, enabled, taking the focus by
// Tab), in reading order: the root's children top to bottom, those side by side
// (each one's middle within the first one's height) left to right, and the
// controls within each child together, in the same order, before the next child.
QList<QWidget*> tabStops(QWidget* root);

} // namespace readingorder

// A panel that Tab and Shift+Tab walk in reading order (readingorder::tabStops);
// past its last or before its first control the focus leaves it as usual.
class ReadingOrderPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool focusNextPrevChild(bool next) override;
};
