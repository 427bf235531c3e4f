#pragma once

#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

// The display picture of a document window (ImFond): the document's display
// picture stretched to the widget's size, nearest neighbour, painted only where
// exposed. A click takes the keyboard focus, so that the arrow keys reach the
// document window.
class DocumentCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DocumentCanvas(QWidget* parent = nullptr);

    // The picture shown; it belongs to the document, which outlives the canvas's use of it.
    void setPicture(const QImage* picture) { m_picture = picture; }
    const QImage* picture() const { return m_picture; }

    // The popup of the picture (ImPP); none while the mouse is detached.
    void setPopup(QMenu* popup) { m_popup = popup; }
    QMenu* popup() const { return m_popup; }

    // Drawn over the picture at the end of every paint, in the canvas's
    // coordinates and clipped to the exposed rectangle: the place of transient
    // drawings (drag frames, grid, marks).
    std::function<void(QPainter& painter, const QRect& exposed)> overlay;

signals:
    // The mouse on the picture: pressed (once the canvas took the focus), moved,
    // released.
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const QImage* m_picture = nullptr;
    QPointer<QMenu> m_popup;
    // The exposed part of the stretched picture, kept between paints.
    QImage m_buffer;
};
