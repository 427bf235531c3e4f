#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Windows that fit the screen: a window the program places keeps its wanted
// size where the screen's free area (the available geometry, without panels
// and docks) holds it, and shrinks and moves inside it where it does not.
namespace screenfit {

// Room kept for the window manager's title bar above a window's client area,
// and for its borders on the other sides.
inline constexpr int kTitleBar = 30;
inline constexpr int kBorder = 5;

// The client rectangle of a window of `wanted` geometry inside `available`:
// no larger than the area less the frame, moved so that the whole window
// (frame included) lies within it. A wanted rectangle at (0, 0) is centred.
QRect fitInside(const QRect& wanted, const QRect& available);

// The free area of the screen the window stands on (else the primary screen's).
QRect availableArea(const QWidget* window);

// Gives the window the wanted geometry, fitted in its screen's free area.
void placeWindow(QWidget* window, const QRect& wanted);
// The same, centred.
void centreWindow(QWidget* window, QSize wanted);

} // namespace screenfit
