/*
 * Compares and sorts words for the viewer's lists. compareWords ranks words by base letters with
 * case and accents folded. It breaks ties first case-insensitively, then exactly, and returns -1,
 * 0 or 1.
 */
#include "WordOrder.h"

#include <algorithm>

namespace pellimar {
namespace {

// The base letter of a character, lower-cased: "É" and "é" give "e".
char16_t foldedLetter(QChar c)
{
    if (c.unicode() < 0x80)
        return QChar::toLower(c.unicode());
    // A character with no decomposition, such as œ, is only lower-cased; é decomposes to e plus an
    // accent, and the e is kept.
    const QString decomposition = c.decomposition();
    const QChar base = decomposition.isEmpty() ? c : decomposition.at(0);
    return base.toLower().unicode();
}

int compareFolded(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = foldedLetter(a.at(i));
        const char16_t y = foldedLetter(b.at(i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one word's folded letters are a prefix of the other's, the shorter comes first: "or"
    // goes before "orle".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int compareWords(const QString& a, const QString& b)
{
    if (const int c = compareFolded(a, b))
        return c;
    if (const int c = a.compare(b, Qt::CaseInsensitive))
        return c < 0 ? -1 : 1;
    const int c = a.compare(b);
    return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

bool sameWordIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void sortWords(QStringList& words) { std::stable_sort(words.begin(), words.end(), lessWord); }

} // namespace pellimar
