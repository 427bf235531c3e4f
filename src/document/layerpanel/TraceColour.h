#pragma once

// The safe trace colour lives with the colours: the editor's zoning uses it too.
#include "pictures/TraceColour.h"
