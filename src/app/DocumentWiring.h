#pragma once

class TFP;

// The document windows on the main window: the controls of the parameter pages
// they read and write (grid, marks, sizes, general filter, layer editing
// options, the position panel), the cursors, and the global keys that reach
// their commands through their host (WindowDocumentHost); the blazon box
// through their host too.
namespace documentwiring {

void wire(TFP& window);

} // namespace documentwiring
