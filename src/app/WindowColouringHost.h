#pragma once

#include "ColouringWiring.h"

#include "colouring/ColouringHost.h"

#include <memory>

// The window's colouring host: each call forwarded to the window's object that does it.
std::unique_ptr<ColouringHost> makeWindowColouringHost(const colouringwiring::HostParts& parts);
