/*
 * Pure string helpers for file names, numbered names, "¤" fields and small numeric texts. Every
 * path split goes through lastSeparator, which takes the later of "/" and "\", so fileNamePart,
 * folderPart and the extension cutters agree on where the name begins. joinPath and fileNameFault
 * check names before they reach the file system.
 */
#include "Names.h"

#include "Numbers.h"

#include <QFile>

#include <algorithm>

namespace {

qsizetype lastSeparator(const QString& path)
{
    // Each lastIndexOf gives -1 when its separator is absent, so the result is -1 only when there
    // is none; fileNamePart then returns the whole path.
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

} // namespace

QString fileNamePart(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString folderPart(const QString& path)
{
    const qsizetype sep = lastSeparator(path);
    return sep < 0 ? QString() : path.left(sep);
}

QString NomSansExtension(const QString& path)
{
    const QString name = fileNamePart(path);
    // Clamped at 0, so a name shorter than 4 characters gives an empty string.
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

QString NomFichierSansExt(const QString& path)
{
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString RetirerExtension(const QString& text)
{
    return text.left(std::max<qsizetype>(0, text.size() - 4));
}

QString NombreAvecZeros(qint64 number, int n)
{
    if (n <= 0)
        return {};
    const QString s = QString(n, u'0') + QString::number(number);
    return s.right(n);
}

QString NumeroFichier(qint64 number, int n, int withSuffix)
{
    QString s;
    if (n > 0)
        s = (QString(n - 1, u'0') + QString::number(number)).right(n);
    if (withSuffix == 1)
        s += QLatin1String(".txt");
    return s;
}

QString NomMiniature(const QString& folder, const QString& path, bool forward)
{
    if (forward) {
        const QString name = fileNamePart(path);
        return folder + RetirerExtension(name) + name.right(3) + QLatin1String(".bmp");
    }
    // Reverse trace: "t/ajpg.bmp" gives base "ajpg", restored "a", name "a.jpg", then "t/a.jpg";
    // the separator written here is always "/".
    const QString base = NomSansExtension(path); // "ajpg"
    const QString restored = base.left(std::max<qsizetype>(0, base.size() - 3));
    const QString name = restored + u'.' + base.right(3);
    const QString folderOfPath = folderPart(path);
    return folderOfPath.isEmpty() ? name : folderOfPath + u'/' + name;
}

QString ChampNumero(const QString& text, int n)
{
    qsizetype start = 0;
    // Skips n - 1 separators; when they run out, start stays at the last field found: "a¤b¤c" with
    // n 2 gives "b", with n 9 gives "c".
    for (int i = 1; i < n; ++i) {
        const qsizetype sep = text.indexOf(QChar(0xA4), start);
        if (sep < 0)
            break;
        start = sep + 1;
    }
    const qsizetype end = text.indexOf(QChar(0xA4), start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString NettoyerTexte(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != u'\t' && c != u'\r' && c != u'\n')
            out.append(c);
    return out;
}

QString JoindreLignes(const QStringList& lines) { return lines.join(u' '); }

QString BornerTexteEntier(const QString& text, int minimum, int maximum)
{
    const int value = text.isEmpty() ? 0 : numbers::toIntOr(text, 0);
    // With minimum above maximum the maximum wins, since the outer std::min is applied last.
    return QString::number(std::min(maximum, std::max(minimum, value)));
}

QString ConvertirMmPixels(int unitIndex, const QString& text)
{
    constexpr double kPixelsPerMm = 3.7795;
    // The text is read as an integer, so "2,5" counts as 0. Example: 10 mm gives 37.795 and rounds
    // to 38; 38 px with unitIndex 1 gives 10.05 and rounds to 10.
    const double value = numbers::toIntOr(text, 0);
    const double result = unitIndex == 1 ? value / kPixelsPerMm : value * kPixelsPerMm;
    return QString::number(numbers::roundToInt(result));
}

QString nativeRelative(const QString& name)
{
    QString out = name;
    out.replace(u'\\', u'/');
    return out;
}

QString joinPath(const QString& folder, const QString& relative)
{
    QString rel = nativeRelative(relative);
    // Leading separators are stripped so the relative part cannot make the join an absolute path:
    // "\a\b" becomes "a/b".
    while (rel.startsWith(u'/'))
        rel.remove(0, 1);
    if (folder.isEmpty())
        return rel;
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + rel;
    return folder + u'/' + rel;
}

qsizetype encodedNameLength(const QString& name) { return QFile::encodeName(name).size(); }

NameFault fileNameFault(const QString& name)
{
    if (name.isEmpty())
        return NameFault::Empty;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return NameFault::DotName;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return NameFault::Forbidden;
    }
    // At most 3 bytes a UTF-16 unit: a short name is not encoded to be measured.
    if (name.size() * 3 > kMaxFileNameBytes && encodedNameLength(name) > kMaxFileNameBytes)
        return NameFault::TooLong;
    return NameFault::None;
}

bool isSafeFileName(const QString& name) { return fileNameFault(name) == NameFault::None; }
