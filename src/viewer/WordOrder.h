#pragma once

#include <QString>
#include <QStringList>

namespace pellimar {

// The order of the viewer's sorted lists (shield names, glossary words in the
// editor): letter case and accents are ignored first, as a French dictionary
// orders words ("écu" between "dextre" and "fasce"); words equal in that sense
// are then ordered case-insensitively, then exactly, so the order is total.
int compareWords(const QString& a, const QString& b);
inline bool lessWord(const QString& a, const QString& b) { return compareWords(a, b) < 0; }

// True when the two words are the same word, letter case ignored.
bool sameWordIgnoringCase(const QString& a, const QString& b);

// Sorts the list in that order, keeping repeats (stable).
void sortWords(QStringList& words);

} // namespace pellimar
