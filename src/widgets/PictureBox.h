#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A picture shown in a control: drawn at the top-left corner, or stretched over
// the control. Mouse positions are given in picture pixels (scaled back when the
// picture is stretched). Owners draw into picture() through its row table and
// call update().
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    QImage& picture()
    {
        makePending();
        return m_picture;
    }
    const QImage& picture() const
    {
        makePending();
        return m_picture;
    }
    void setPicture(const QImage& picture);
    // The picture `maker` makes, made at once when the box is shown, else when
    // it is first painted or its picture is first asked for: a picture of a
    // hidden page, or of a box shown out of sight (below the fold of a scrolled
    // panel), costs nothing until then. A picture set meanwhile replaces it.
    void setPictureWhenShown(std::function<QImage()> maker);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    // A stretched picture drawn with smooth scaling (thumbnails), not nearest pixels.
    void setSmooth(bool on) { m_smooth = on; }

    // The picture pixel under a point of the control (not clamped).
    QPoint toPicture(QPoint widgetPoint) const;

signals:
    void clicked();
    void doubleClicked();
    void mouseReleased(QPoint picturePoint, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void makePending() const;

    // Made on demand from the const accessor too.
    mutable QImage m_picture;
    mutable std::function<QImage()> m_pending;
    bool m_stretch = false;
    bool m_smooth = false;
};
