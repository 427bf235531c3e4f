/*
 * Three-way comparison of texts read as 64-bit integers, whole or up to a separator; text that
 * does not parse counts as 0.
 */
#include "Comparators.h"

#include "Numbers.h"

namespace {

int compareValues(qint64 x, qint64 y) { return x < y ? -1 : (x > y ? 1 : 0); }

qint64 numberOf(QStringView text)
{
    qint64 v = 0;
    return numbers::parseInt64(text, v) ? v : 0;
}

} // namespace

int ComparerNombres(const QString& a, const QString& b)
{
    return compareValues(numberOf(a), numberOf(b));
}

int ComparerPrefixeNombre(const QString& a, const QString& b, const QString& separator)
{
    auto prefix = [&separator](const QString& line) {
        // An empty separator, or one not found, compares the whole line.
        const qsizetype pos = separator.isEmpty() ? -1 : line.indexOf(separator);
        return pos < 0 ? QStringView(line) : QStringView(line).left(pos);
    };
    return compareValues(numberOf(prefix(a)), numberOf(prefix(b)));
}
