#pragma once

#include "language/ChoiceGroup.h"

#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QStringList>

class QButtonGroup;

// A titled group of radio buttons built from a list of item texts, with one chosen
// item (or none). Setting the items or the chosen item from code emits nothing;
// a user's click emits clicked(index).
class RadioGroup : public QGroupBox, public ChoiceGroup {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Lays the buttons in a row rather than a column; called before setItems.
    void setInRow();

    // Replaces the buttons; no item is chosen afterwards.
    void setItems(const QStringList& items);
    QStringList items() const;
    int count() const { return int(buttons_.size()); }
    // The item buttons, in item order.
    const QList<QRadioButton*>& itemButtons() const { return buttons_; }

    // The chosen item, -1 when none.
    int itemIndex() const;
    // Chooses an item; an index outside the items chooses none.
    void setItemIndex(int index);

    QRadioButton* button(int index) const;

    // ChoiceGroup: the language sets the items; the handler runs on a user's click.
    void setChoices(const QStringList& items, int chosen) override;
    void setChosen(int index) override { setItemIndex(index); }
    void setChoiceHandler(std::function<void(int)> handler) override;

signals:
    void clicked(int index);

private:
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    std::function<void(int)> choiceHandler_;
};
