#pragma once

// Registers the resources compiled into Vorn (cursors, stock pictures, the word
// forms table). Programs and tests call it once before using ":/cursors/…",
// ":/stock/…" or ":/tables/…"; calling it again does nothing.
void initCommonResources();
