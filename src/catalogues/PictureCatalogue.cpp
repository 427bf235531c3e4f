/*
 * Reads and builds the lines of the compiled picture catalogue and turns them into archive member
 * names and catalogue paths. parse checks that the digit and code at the start repeat at the end
 * before it reads the middle. codes and catalogueImages run every line through parse and skip
 * those it rejects.
 */
#include "PictureCatalogue.h"

#include "language/CategoryLists.h"
#include "text/Names.h"

namespace picturecatalogue {

namespace {

constexpr int kCodeLength = 5;
// Digit and code at each end.
constexpr int kEnds = 2 * (1 + kCodeLength);

bool isCatalogueDigit(QChar c) { return c >= u'1' && c <= u'5'; }

} // namespace

bool parse(const QString& text, Line& line)
{
    line = {};
    if (text.size() < kEnds + 1)
        return false;
    const QChar first = text.at(0);
    // Position of the closing digit: "2manbo100-Cornes de boeuf2manbo" has 31 characters, so tail
    // is 25, and mid(26) must give "manbo" again.
    const qsizetype tail = text.size() - (1 + kCodeLength);
    if (!isCatalogueDigit(first) || text.at(tail) != first)
        return false;
    const QString code = text.mid(1, kCodeLength);
    if (text.mid(tail + 1) != code)
        return false;
    line.digit = first;
    line.code = code;
    if (text.at(1 + kCodeLength) == u'_') {
        line.motif = true;
        // A motif's name runs from just after "_" up to the closing digit; with only "_" in the
        // middle, the name is empty and the line is refused.
        line.label = text.mid(2 + kCodeLength, tail - (2 + kCodeLength));
        return !line.label.isEmpty();
    }
    // N on three digits, "-", then at least one character of label.
    if (text.size() < kEnds + 5)
        return false;
    const QString number = text.mid(1 + kCodeLength, 3);
    for (const QChar c : number)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    if (text.at(4 + kCodeLength) != u'-')
        return false;
    line.number = number;
    // In the example, the label is mid(10, 15), which is "Cornes de boeuf".
    line.label = text.mid(5 + kCodeLength, tail - (5 + kCodeLength));
    return !line.label.isEmpty();
}

QString pictureLine(QChar digit, const QString& code, int number, const QString& label)
{
    // Gives back a line that parse reads: digit, code, three-digit number, "-", label, then digit
    // and code again.
    return digit + code + NombreAvecZeros(number, 3) + u'-' + label + digit + code;
}

QString motifLine(QChar digit, const QString& code, const QString& name)
{
    return digit + code + u'_' + name + digit + code;
}

QString memberName(const QString& code, int number, const QString& label)
{
    return code + NombreAvecZeros(number, 3) + u'-' + label + QStringLiteral(".hqm");
}

QString memberName(const Line& line)
{
    return line.motif ? QString() : line.code + line.number + u'-' + line.label + QStringLiteral(".hqm");
}

QSet<QString> codes(const QStringList& lines)
{
    QSet<QString> out;
    // A single Line is reused, since parse resets it on every call.
    Line line;
    for (const QString& text : lines)
        if (parse(text, line))
            out.insert(line.code);
    return out;
}

Images catalogueImages(const QStringList& lines)
{
    Images images;
    Line line;
    for (const QString& text : lines) {
        if (!parse(text, line) || line.motif)
            continue;
        const QChar kind = line.kind();
        // Lines of any other kind, "y" among them, give no picture.
        if (kind != u'm' && kind != u'p' && kind != u'z' && kind != u'o')
            continue;
        QString folder = categoryFolder(kind);
        // The folder's "/" separators become "\" to match the catalogue paths, which are written
        // with backslashes.
        folder.replace(u'/', u'\\');
        const QString path = u'\\' + folder + line.code + u'\\' + memberName(line);
        // "$" ends a hit in the index records: such a path could not be found again.
        if (path.contains(u'$'))
            continue;
        images.labels.append(line.label);
        images.paths.append(path);
    }
    return images;
}

} // namespace picturecatalogue
