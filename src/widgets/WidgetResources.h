#pragma once

// Registers the pictures compiled into the widgets library (cursors and stock
// pictures). Call it once before using ":/cursors/…" or ":/stock/…"; calling it
// again does nothing.
void initWidgetResources();
