/*
 * Wraps a QButtonGroup whose button ids are the item indexes, so checkedId is itself the chosen
 * index. The group's idClicked is re-emitted as clicked, and clicked in turn runs the ChoiceGroup
 * handler when one is set. Changes made from code go through setChecked, which does not emit
 * idClicked.
 */
#include "RadioGroup.h"

#include "language/Translation.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    setProperty(translation::kCaptionAndHintProperty, true);
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
    connect(this, &RadioGroup::clicked, this, [this](int index) {
        if (choiceHandler_)
            choiceHandler_(index);
    });
}

void RadioGroup::setInRow()
{
    // A widget holds only one layout, so the column is deleted before the row is made; buttons
    // already in it would be left unplaced, hence the call before setItems.
    const QMargins margins = layout()->contentsMargins();
    delete layout();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margins);
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QRadioButton* button : buttons_) {
        // Each button is taken out of the group before it is deleted; the loop below then hands
        // out ids 0..n-1 afresh, matching the new item order.
        group_->removeButton(button);
        delete button;
    }
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        group_->addButton(button, i);
        layout()->addWidget(button);
        buttons_.append(button);
    }
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton* button : buttons_)
        texts.append(button->text());
    return texts;
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    const QSignalBlocker blocker(group_);
    if (index >= 0 && index < buttons_.size()) {
        buttons_.at(index)->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button: lift the rule for a moment.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_)
        button->setChecked(false);
    group_->setExclusive(true);
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_.at(index) : nullptr;
}

void RadioGroup::setChoices(const QStringList& items, int chosen)
{
    setItems(items);
    setItemIndex(chosen);
}

void RadioGroup::setChoiceHandler(std::function<void(int)> handler)
{
    choiceHandler_ = std::move(handler);
}
