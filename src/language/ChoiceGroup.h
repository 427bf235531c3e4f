#pragma once

#include <QStringList>

#include <functional>

// A list of choices whose item texts the language sets: the language library fills
// it through this interface without knowing the widget that shows it (the widgets
// library's radio group implements it).
class ChoiceGroup {
public:
    virtual ~ChoiceGroup() = default;

    // Replaces the items and chooses one (-1: none). Emits nothing.
    virtual void setChoices(const QStringList& items, int chosen) = 0;
    // Chooses an item (-1: none). Emits nothing.
    virtual void setChosen(int index) = 0;
    // The one handler of a user's choice; a new one replaces the previous one.
    virtual void setChoiceHandler(std::function<void(int)> handler) = 0;
};
