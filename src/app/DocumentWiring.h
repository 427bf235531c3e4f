#pragma once

class TFP;

// The document windows on the main window: the controls of the parameter pages
// they read and write (grid, marks, sizes, general filter, blazon, layer
// editing options, the position panel), the grid and marks commands they call,
// the tool mode, and the global keys that reach their commands.
namespace documentwiring {

void wire(TFP& window);

} // namespace documentwiring
