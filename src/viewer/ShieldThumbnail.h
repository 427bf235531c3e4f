#pragma once

#include <QImage>
#include <QWidget>

namespace pellimar {

// An image control showing one shield picture stretched to its rectangle. It
// knows the shield it shows and, on the glossary board, the posting it stands for.
class ShieldThumbnail : public QWidget {
    Q_OBJECT
public:
    explicit ShieldThumbnail(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

    int shield() const { return m_shield; }
    void setShield(int shield) { m_shield = shield; }
    int posting() const { return m_posting; }
    void setPosting(int posting) { m_posting = posting; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    int m_shield = -1;
    int m_posting = -1;
};

} // namespace pellimar
