#pragma once

#include <QString>

// Comparators for sorting list lines by number: "9" before "10". Each returns
// < 0, 0 or > 0. A line (or prefix) that is not an integer counts as 0.

// The whole line read as an integer.
int ComparerNombres(const QString& a, const QString& b);
// The text before the first occurrence of `separator`, read as an integer.
int ComparerPrefixeNombre(const QString& a, const QString& b, const QString& separator);

// Strict-weak-order forms for std::sort.
inline bool lessByNumber(const QString& a, const QString& b) { return ComparerNombres(a, b) < 0; }
