#pragma once

class QWidget;

// Takes the keyboard focus away from every control of the parent, so that no
// visible control keeps it. Returns false at once when the parent is hidden.
bool RetirerFocus(QWidget* parent);
