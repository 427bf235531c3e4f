#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace pellimar {

// The letters a looked-up word may begin with: a to z, then the accented letters
// (é before è). A letter's number is its place in that list, 1 to 54.
inline constexpr int kLetterCount = 54;
// The number of the letter (1 to 54), or 55 when it begins no looked-up word.
int RangLettre(QChar letter);

// FormesDuMot: the French plural and feminine forms of a lower-case word, from an
// exception table and the word's ending. Four texts, the non-empty ones first.
using WordForms = std::array<QString, 4>;
WordForms FormesDuMot(const QString& word);

} // namespace pellimar
