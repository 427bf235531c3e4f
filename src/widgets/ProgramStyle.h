#pragma once

// The application's style as the desktop gives it, the arrows of a menu bar
// or tool bar that runs out of room made only when first drawn. The style
// makes them from pictures whose format it finds by loading every picture
// plug-in of the system, at the first menu bar built, though the arrow shows
// only on a window too narrow for its menus. A maximised document window's
// buttons at the menu bar's end read on a light or a dark palette.
namespace programstyle {

// Sets it as the application's style (after the application is made, before
// any window).
void install();

} // namespace programstyle
