#pragma once

#include "KeyFilters.h"

class QLineEdit;

// Applies a key filter to the characters typed into a line edit: a dropped key is
// swallowed, a replaced key inserts the replacement. Keys that type nothing
// (arrows, Delete, shortcuts) are left alone. The filter object is owned by the edit.
void installKeyFilter(QLineEdit* edit, KeyFilter filter);
