#pragma once

#include "pictures/QtColours.h"

#include <QWidget>

// A plain rectangle with a brush and a pen, as frames and pages use for colour
// swatches and selection frames. A press of the left button emits pressed().
class ShapeBox : public QWidget {
    Q_OBJECT
public:
    explicit ShapeBox(QWidget* parent = nullptr);

    ColorRef brushColour() const { return m_brush; }
    void setBrushColour(ColorRef colour);
    // Without a brush only the pen is drawn.
    bool hasBrush() const { return m_hasBrush; }
    void setHasBrush(bool on);
    ColorRef penColour() const { return m_pen; }
    void setPenColour(ColorRef colour);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ColorRef m_brush = 0xFFFFFF;
    ColorRef m_pen = 0;
    int m_penWidth = 1;
    bool m_hasBrush = true;
};
