#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

// Two small arrow buttons that step a number between a minimum and a maximum.
// With an associated edit, the edit shows the position, and a number typed in
// the edit within the range becomes the position.
//
// The up arrow moves the position towards the maximum by the increment, the down
// arrow towards the minimum. The minimum may lie above the maximum (a reversed
// range): the up arrow then lowers the position.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setRange(int minimum, int maximum);
    bool isReversed() const { return m_min > m_max; }
    int increment() const { return m_increment; }
    void setIncrement(int increment);
    int position() const { return m_position; }
    // Clamped into the range; the associated edit shows the new position.
    void setPosition(int position);

    void associate(QLineEdit* edit);
    QLineEdit* associate() const { return m_edit; }

    // The arrows, for tests.
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    // What a click on an arrow does: direction 1 the up arrow, -1 the down arrow.
    void step(int direction);

signals:
    void positionChanged(int position);
    // An arrow was clicked (1 up, -1 down); emitted after the position moved, or
    // stayed at its end of the range.
    void stepped(int direction);

private:
    void followEdit(const QString& text);

    QToolButton* m_up;
    QToolButton* m_down;
    QPointer<QLineEdit> m_edit;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_increment = 1;
    bool m_writing = false;
};
