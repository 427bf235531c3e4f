#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Text colours that read on the background they are drawn on, whatever the
// desktop's palette (light or dark): a widget that paints a background of its
// own takes its text colour from here.
namespace readable {

// The least contrast a caption keeps with its background (WCAG's ratio for text).
constexpr double kMinimumContrast = 4.5;

// WCAG's contrast ratio of two colours, 1 (same luminance) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// True when black text reads better than white on this background.
bool isLight(const QColor& background);

// The wanted colour when it keeps kMinimumContrast with the background; else a
// grey (the palette's text) becomes black or white, whichever reads there, and a
// colour is moved towards that just enough: a red warning stays reddish.
QColor textOn(const QColor& background, const QColor& wanted);

// Gives the widget's background role the colour and its text role (WindowText for
// Window, Text for Base, ButtonText for Button) a colour read on it, keeping the
// palette's text colour where it reads. For Window the widget fills its background.
void setBackground(QWidget* widget, const QColor& background, QPalette::ColorRole role = QPalette::Window);

// Gives the widget's text role (WindowText, Text, ButtonText…) the wanted colour,
// made readable on the background the role goes with in the widget's palette.
void setTextColour(QWidget* widget, const QColor& wanted, QPalette::ColorRole role = QPalette::WindowText);

// Style sheet rules of a background and a text colour read on it (the wanted
// colour where it reads): "background-color: #rrggbb; color: #rrggbb;".
QString styleRules(const QColor& background, const QColor& wanted);

} // namespace readable
