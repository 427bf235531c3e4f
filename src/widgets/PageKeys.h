#pragma once

#include <functional>

class QWidget;

// A page that answers the keyboard as a dialog does: Return (or Enter) confirms
// and Escape cancels, whatever control of the page has the focus, unless that
// control takes the key itself (a multi-line text, an open list).
namespace pagekeys {

void bind(QWidget* page, std::function<void()> confirm, std::function<void()> cancel);

} // namespace pagekeys
