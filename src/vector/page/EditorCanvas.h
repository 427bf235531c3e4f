#pragma once

#include "pictures/Colours.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

// imDV: the editor's drawing surface. It shows the displayed picture at its
// top-left corner (screen points are its pixels) and, over it, the rubber band
// as an overlay: the picture itself is never drawn on for the band. Mouse
// events go to whoever listens; the editor's tools bind to them.
class EditorCanvas : public QWidget {
    Q_OBJECT
public:
    explicit EditorCanvas(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // Takes the parts of `picture` (the size of the one shown) and repaints
    // only them; a picture of another size is taken whole.
    void showPart(const QImage& picture, const QRegion& parts);

    // The rubber band between two screen points; cleared by clearRubberBand.
    void setRubberBand(QPoint a, QPoint b, ColorRef colour);
    void clearRubberBand();
    bool hasRubberBand() const { return m_band; }

    // What is shown: the picture with the overlay.
    QImage composed() const;

signals:
    void resized(QSize size);
    void pressed(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPoint at, Qt::MouseButtons buttons);
    void released(QPoint at, Qt::MouseButton button);
    void doubleClicked(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void paintOverlay(QPainter& painter) const;

    QImage m_picture;
    bool m_band = false;
    QPoint m_bandA;
    QPoint m_bandB;
    ColorRef m_bandColour = 0;
};
