#pragma once

class TFP;

// The file panel on the window: the close handlers and validations its operation
// table names, the pieces of other areas it calls (the palettes, the preference
// being chosen, the catalogue pages, the status bar), the shield libraries and
// armorials it hosts, and the output page it serves.
namespace filepanelwiring {

void wire(TFP& window);

} // namespace filepanelwiring
