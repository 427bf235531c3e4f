/*
 * Resets a filter-settings record by assigning a default-constructed one.
 */
#include "FilterSettings.h"

void InitialiserFiltres(EnsFIL& filters) { filters = EnsFIL{}; }
