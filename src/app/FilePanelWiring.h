#pragma once

class TFP;

// The file panel on the window: the close handlers and validations its operation
// table names (the palettes, the preference being chosen), its host (the macros,
// the libraries, the catalogue pages, the recent files, the status bar, the
// other areas' panels it hides, the active document), the shield libraries and
// armorials it hosts, and the output page it serves.
namespace filepanelwiring {

void wire(TFP& window);

} // namespace filepanelwiring
