/*
 * Reads and writes the text of an armorial as five parallel columns and checks whether a text
 * splits into them. TexteVersArmorial splits each line at its first four separators, and
 * ArmorialVersTexte joins the columns back. detectSeparator and checkFormat both count each line's
 * separators through separatorsOn, and formatVerdict and formatReason turn the resulting
 * FormatCheck into language texts. The remaining helpers number and sort entries, accept armorial
 * names and build the paths of an entry's shield and arms documents.
 */
#include "ArmorialText.h"

#include "ArmorialTexts.h"

#include "text/Names.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace armorials {

using namespace armorialtexts;

QStringList separators()
{
    // The order matters, because detectSeparator returns the first candidate that fits every line,
    // so "$" wins when several fit.
    return {QStringLiteral("$"), QString(QChar(kOwnSeparator)), QStringLiteral("\u00A7"), QStringLiteral("&"),
            QStringLiteral("#"), QStringLiteral("@")};
}

void ArmorialColumns::append(const QString& number, const QString& name, const QString& comment1,
                             const QString& comment2, const QString& blazon)
{
    numbers.append(number);
    names.append(name);
    comments1.append(comment1);
    comments2.append(comment2);
    blazons.append(blazon);
}

void ArmorialColumns::removeAt(qsizetype i)
{
    // One index is removed from each of the five lists so they stay the same length; size() reads
    // only the names.
    for (QStringList* column : {&numbers, &names, &comments1, &comments2, &blazons})
        column->removeAt(i);
}

// Example with "$": the line "1$Dupont" gives number "1", then three missing separators, so the
// name and both comments are empty, the blazon is "Dupont" and missing is 3.
ArmorialColumns TexteVersArmorial(const QStringList& lines, QChar separator, int* missing)
{
    ArmorialColumns columns;
    int notFound = 0;
    for (const QString& line : lines) {
        QStringView rest(line);
        QString cells[4];
        for (QString& cell : cells) {
            const qsizetype at = rest.indexOf(separator);
            // A missing separator leaves the cell empty and consumes nothing, so the rest of the
            // line ends up in the blazon column.
            if (at < 0) {
                ++notFound;
                continue;
            }
            cell = rest.left(at).toString();
            rest = rest.mid(at + 1);
        }
        columns.append(cells[0], cells[1], cells[2], cells[3], rest.toString());
    }
    if (missing)
        *missing = notFound;
    return columns;
}

QStringList ArmorialVersTexte(const ArmorialColumns& columns, QChar separator)
{
    // The cell is taken by value, so the replacement changes a copy and never the columns.
    const auto cell = [separator](QString text) {
        text.replace(separator, u' ');
        return text;
    };
    QStringList lines;
    lines.reserve(columns.size());
    // value(i) gives an empty string where a column is shorter than the names.
    for (qsizetype i = 0; i < columns.size(); ++i)
        lines.append(cell(columns.numbers.value(i)) + separator + cell(columns.names.value(i)) + separator +
                     cell(columns.comments1.value(i)) + separator + cell(columns.comments2.value(i)) + separator +
                     columns.blazons.value(i));
    return lines;
}

namespace {

// The separators on the line, counting up to the four the columns need.
int separatorsOn(const QString& line, QChar separator)
{
    int found = 0;
    // Counting stops at four, so a line with more separators (in its blazon) still counts as
    // exactly four.
    for (qsizetype at = line.indexOf(separator); at >= 0 && found < 4; at = line.indexOf(separator, at + 1))
        ++found;
    return found;
}

} // namespace

QChar detectSeparator(const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    for (const QString& candidate : separators()) {
        const QChar separator = candidate.at(0);
        // A candidate must give four separators on every line.
        if (std::all_of(lines.cbegin(), lines.cend(),
                        [separator](const QString& line) { return separatorsOn(line, separator) == 4; }))
            return separator;
    }
    return {};
}

FormatCheck checkFormat(const QStringList& lines, QChar separator)
{
    FormatCheck check;
    check.lines = lines.size();
    // An empty text counts as one error, so ok() is false; firstBadLine stays 0, and formatReason
    // reports the empty file through lines == 0.
    if (lines.isEmpty()) {
        check.errors = 1;
        return check;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int found = separatorsOn(lines.at(i), separator);
        // Each line adds the separators it lacks: a line holding one separator adds 3.
        check.errors += 4 - found;
        if (found < 4 && check.firstBadLine == 0) {
            check.firstBadLine = i + 1;
            check.separatorsOnIt = found;
        }
    }
    // Another separator is sought only when the given one failed.
    if (!check.ok())
        check.fitting = detectSeparator(lines);
    return check;
}

QString formatVerdict(const FormatCheck& check, const std::function<QString(int)>& text)
{
    QString verdict;
    // The line count is left out for an empty text, and the singular text is used for a single
    // line.
    if (check.lines > 0)
        verdict = text(kTextHas) + QString::number(check.lines) + text(check.lines == 1 ? kOneLine : kLines);
    if (check.ok())
        return verdict + text(kFormatMatches);
    return verdict + text(kNoFormat) + u' ' + QString::number(check.errors) + text(kErrorsCounted);
}

QString formatReason(const FormatCheck& check, QChar separator, const std::function<QString(int)>& text)
{
    if (check.ok())
        return {};
    if (check.lines == 0)
        return text(kEmptyFile);
    // The three placeholders take, in order, the bad line's number, the separator expected and the
    // count found on that line.
    QString reason = text(kLineWithoutColumns).arg(check.firstBadLine).arg(separator).arg(check.separatorsOnIt);
    if (!check.fitting.isNull())
        return reason + u' ' + text(kSeparatorFits).arg(check.fitting);
    return reason + u' ' + text(kNoSeparatorFits).arg(separators().join(u' '));
}

int entryNumber(const QString& text)
{
    bool ok = false;
    // The text is trimmed, so " 12 " reads as 12; any non-integer gives 0 and so never raises the
    // next number.
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

int ProchainNumero(const ArmorialColumns& columns)
{
    int largest = 0;
    for (const QString& number : columns.numbers)
        largest = std::max(largest, entryNumber(number));
    // For example, the numbers "3", "12bis" and "7" give 8; no entries gives 1.
    return largest + 1;
}

void sortEntries(ArmorialColumns& columns, int by)
{
    // An index order is sorted instead of the lists, so the five columns move together; any value
    // of by other than 0 or 1 sorts by blazon.
    std::vector<qsizetype> order(std::size_t(columns.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto less = [&](qsizetype a, qsizetype b) {
        switch (by) {
        case 0:
            return entryNumber(columns.numbers.at(a)) < entryNumber(columns.numbers.at(b));
        case 1:
            return columns.names.at(a).compare(columns.names.at(b), Qt::CaseInsensitive) < 0;
        default:
            return columns.blazons.at(a).compare(columns.blazons.at(b), Qt::CaseInsensitive) < 0;
        }
    };
    std::stable_sort(order.begin(), order.end(), less);
    ArmorialColumns sorted;
    for (const qsizetype i : order)
        sorted.append(columns.numbers.at(i), columns.names.at(i), columns.comments1.at(i), columns.comments2.at(i),
                      columns.blazons.at(i));
    columns = std::move(sorted);
}

bool isAcceptableArmorialName(const QString& name)
{
    if (name.isEmpty())
        return false;
    // Only ASCII letters pass, so an accented first letter is refused.
    const char16_t first = name.at(0).unicode();
    const bool letter = (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z');
    return letter && isSafeFileName(name);
}

namespace {
QString documentIn(const QString& armorialFolder, const QString& subFolder, const QString& fileName)
{
    // An unsafe name gives an empty path, as an empty name does.
    if (!isSafeFileName(fileName))
        return {};
    QString sub = subFolder;
    // Backslashes in the folder name become slashes before the join.
    sub.replace(u'\\', u'/');
    return joinPath(armorialFolder, sub + fileName + QStringLiteral(".ptg"));
}
} // namespace

QString shieldDocument(const QString& armorialFolder, const QString& shieldsFolderName, const QString& name)
{
    return name.isEmpty() ? QString() : documentIn(armorialFolder, shieldsFolderName, name);
}

QString armsDocument(const QString& armorialFolder, const QString& armsFolderName, const QString& name)
{
    return name.isEmpty() ? QString() : documentIn(armorialFolder, armsFolderName, name + QStringLiteral(" armes"));
}

} // namespace armorials
