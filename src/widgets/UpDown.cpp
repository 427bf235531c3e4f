/*
 * A pair of auto-repeating arrows steps a clamped integer. setPosition is the one path that
 * clamps, writes the associated edit and emits positionChanged; followEdit reads typed text back.
 * m_writing marks the writes setPosition makes to the edit, so the textChanged they raise is
 * ignored and the two never feed each other.
 */
#include "UpDown.h"

#include "language/CommonTexts.h"
#include "language/Translation.h"
#include "text/Numbers.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

UpDown::UpDown(QWidget* parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        // Without focus on the arrows, a click leaves the focus in the edit.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        button->setIconSize(QSize(7, 5));
        layout->addWidget(button);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    translation::setHintTag(m_up, commontexts::kIncrease);
    translation::setHintTag(m_down, commontexts::kDecrease);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    setFixedWidth(15);
}

void UpDown::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    // Runs the current position through setPosition again, so it is clamped into the new range and
    // the edit shows it.
    setPosition(m_position);
}

void UpDown::setIncrement(int increment) { m_increment = std::max(1, increment); }

void UpDown::setPosition(int position)
{
    // The bounds are ordered first, so a reversed range also clamps: with the range 10..0, a
    // position of 15 becomes 10.
    const int clamped = std::clamp(position, std::min(m_min, m_max), std::max(m_min, m_max));
    const bool changed = clamped != m_position;
    m_position = clamped;
    // The edit is rewritten even when the position did not change, replacing whatever text it
    // held.
    if (m_edit) {
        m_writing = true;
        m_edit->setText(numbers::formatInt(m_position));
        m_writing = false;
    }
    if (changed)
        emit positionChanged(m_position);
}

void UpDown::associate(QLineEdit* edit)
{
    m_edit = edit;
    if (!edit)
        return;
    connect(edit, &QLineEdit::textChanged, this, &UpDown::followEdit);
    // The edit takes the current position's text at once.
    setPosition(m_position);
}

void UpDown::step(int direction)
{
    // With the range 0..100, an increment of 5 and position 50, the up arrow gives 55; with the
    // range 100..0 it gives 45. stepped is emitted even when the clamp leaves the position where
    // it was.
    const int towardsMaximum = isReversed() ? -1 : 1;
    setPosition(m_position + direction * towardsMaximum * m_increment);
    emit stepped(direction);
}

void UpDown::followEdit(const QString& text)
{
    if (m_writing)
        return;
    int value = 0;
    // Text that does not parse, lies outside the range, or equals the position changes nothing and
    // leaves the typed text in place.
    if (numbers::parseInt(text, value) && value >= std::min(m_min, m_max) && value <= std::max(m_min, m_max)
        && value != m_position) {
        m_position = value;
        emit positionChanged(m_position);
    }
}
