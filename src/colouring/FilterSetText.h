#pragma once

#include "records/FilterSettings.h"

#include <QString>
#include <QStringList>

#include <functional>

// The words a user reads for a filter set: one line per filter the set would
// write into a document (blur, shadow, each light field, shape and texture with
// its strength), in the engine's order. Light fields and shapes say whether they
// go to shield or arms documents. Empty when the set writes nothing.
// `text(entry, fallback)` gives a language-table entry.
QStringList describeFilterSet(const EnsFIL& filters, const std::function<QString(int, const char*)>& text);
