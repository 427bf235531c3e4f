#pragma once

#include <QWidget>

class QAction;
class QLineEdit;
class QScrollBar;
class QToolButton;
class UpDown;

// The zoom controls of the main window: the percent box edZoom with its up-down
// updZ (20..500 by 5), the up-down by hundreds updZ100 (100..500), the zoom bar
// tsxh_tkF0 (20..500) and the two fits: the whole document (hnAF40 on bt160)
// and the current layer (hnAF41 on bt161). The document commands bind them.
class ZoomBar : public QWidget {
    Q_OBJECT
public:
    explicit ZoomBar(QWidget* parent = nullptr);

    QLineEdit* edZoom;
    UpDown* updZ;
    UpDown* updZ100;
    QScrollBar* tsxh_tkF0;
    QAction* hnAF40;
    QAction* hnAF41;
    QToolButton* bt160;
    QToolButton* bt161;
};
