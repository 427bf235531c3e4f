#pragma once

class QWidget;

// The wheel changes no value the user did not pick: a box that holds a value
// (a spin box, a drop-down list, a slider other than a scroll bar) takes the
// wheel only once the user gave it the focus, by a click or Tab. Over a box at
// rest the wheel goes on to what holds it, and scrolls the page; it never gives
// such a box the focus either.
namespace restingwheel {

// Applies the rule to every box of the application, those made later among
// them; once per application, whoever asks again.
void install();

// True for a box that the rule covers.
bool holdsValue(const QWidget* widget);

} // namespace restingwheel
