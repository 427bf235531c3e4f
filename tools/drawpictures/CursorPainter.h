#pragma once

#include "widgets/CursorCatalogue.h"

#include <QImage>

// Draws one cursor picture (32 x 32, transparent background).
QImage paintCursor(const CursorEntry& entry);
