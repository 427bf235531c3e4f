#pragma once

class QLineEdit;
class QWidget;
class UpDown;

// The number boxes of pages and panels: an edit of whole numbers and the up-down
// that steps it, laid side by side.
namespace numberfields {

// A right-aligned edit that takes only whole numbers.
QLineEdit* numberEdit(const char* name, QWidget* parent = nullptr);
// An up-down of the range and position, as high as the edit, showing its
// position in the edit.
UpDown* upDownFor(const char* name, QLineEdit* edit, int minimum, int maximum, int position,
                  QWidget* parent = nullptr);
// The edit and its up-down side by side.
QWidget* numberPair(QLineEdit* edit, UpDown* upDown);

} // namespace numberfields
