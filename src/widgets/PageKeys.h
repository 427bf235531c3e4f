#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

// A page that answers the keyboard as a dialog does: Return (or Enter) confirms
// and Escape cancels, whatever control of the page has the focus, unless that
// control takes the key itself (a multi-line text, an open list).
namespace pagekeys {

void bind(QWidget* page, std::function<void()> confirm, std::function<void()> cancel);

// Marks the button by which a page is left (its close or cancel): Escape
// clicks it wherever the focus stands in the window.
void markWayOut(QAbstractButton* button);
// Clicks the way out of the page that the user can see and use; false when the
// page shows none.
bool leave(QWidget* page);

} // namespace pagekeys
