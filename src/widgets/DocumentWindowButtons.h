#pragma once

class QPainter;
class QStyle;
class QStyleOptionComplex;
class QWidget;

// The minimise, restore and close buttons a maximised document window shows at
// the menu bar's right end, drawn by the program: the style draws their signs
// from black pictures, which do not read on the buttons of a dark palette. The
// signs are drawn here in the palette's button text, on the style's buttons.
namespace documentwindowbuttons {

void draw(const QStyle* style, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget);

} // namespace documentwindowbuttons
