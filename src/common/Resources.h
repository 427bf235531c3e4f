#pragma once

// Registers the resources compiled into the common library (cursors, stock
// pictures). Programs and tests call it once before using ":/cursors/…" or
// ":/stock/…"; calling it again does nothing.
void initCommonResources();
