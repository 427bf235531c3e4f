#pragma once

// Registers the pictures compiled into the widgets library (cursors and stock
// pictures). Call it once before using ":/cursors/…" or ":/stock/…"; calling it
// again does nothing.
void initWidgetResources();

class QImage;
// The stock picture shown for a thumbnail that cannot be read (a system picture).
QImage absentPicture();
