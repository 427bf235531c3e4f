#pragma once

#include "filepanel/FilePanelHost.h"

#include <memory>

class TFP;

// The window's file panel host: each call forwarded to the window's object
// that does it, reached when the panel asks.
std::unique_ptr<FilePanelHost> makeWindowFilePanelHost(TFP& window);
