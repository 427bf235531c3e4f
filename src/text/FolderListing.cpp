/*
 * Lists folder entries for the file lists and filters pictures by wildcard masks. sortedEntryNames
 * is the one place that reads a folder: it picks files or sub-folders, drops hidden names and
 * applies sortNames. The other listers take its bare names and prefix them with the folder as
 * given. ListerImagesDossier adds matchesMask, which tries each ";"-separated pattern through
 * wildcardMatch.
 */
#include "FolderListing.h"

#include "FileNames.h"

#include <QDir>

#include <algorithm>

QStringList sortedEntryNames(const QString& folder, bool folders)
{
    // An empty folder lists the working directory.
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QDir::Filters filters = folders ? (QDir::Dirs | QDir::NoDotAndDotDot) : QDir::Files;
    QStringList names = dir.entryList(filters, QDir::NoSort);
    // Dot names are removed here whatever the filter let through.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& n) { return n.startsWith(u'.'); }),
                names.end());
    sortNames(names);
    return names;
}

QStringList ListerDossier(const QString& folder, const QString& kind)
{
    const bool folders = kind == QLatin1String("Dossiers");
    QStringList out;
    for (const QString& name : sortedEntryNames(folder, folders))
        out.append(folders ? folder + name + u'/' : folder + name);
    return out;
}

QStringList ListerNomsFichiersPrefixe(const QString& folder, const QString& prefix)
{
    QStringList out;
    for (const QString& name : sortedEntryNames(folder, false))
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            out.append(name);
    return out;
}

QStringList ListerFichiersPrefixe(const QString& folder, const QString& prefix)
{
    QStringList out;
    for (const QString& name : ListerNomsFichiersPrefixe(folder, prefix))
        out.append(folder + name);
    return out;
}

void AjouterFichiersDossier(QStringList& list, const QString& folder, const QString& prefix)
{
    list.append(ListerFichiersPrefixe(folder, prefix));
}

QString defaultPictureMask()
{
    return QStringLiteral("*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif;*.emf;*.wmf");
}

namespace {

// "*" any run of characters, "?" one character, case ignored; "*.*" also matches
// a name without a dot, as the file lists take it.
bool wildcardMatch(QStringView pattern, QStringView name)
{
    if (pattern == u"*.*")
        return true;
    // star is the position of the last "*" seen and mark the name position it currently stops at;
    // on a mismatch the star takes one more character and matching resumes after it. "*.jpg"
    // against "x.JPG": the star is recorded, "." fails on "x", the star absorbs "x", then ".JPG"
    // matches case-folded.
    qsizetype p = 0, n = 0, star = -1, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            mark = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool matchesMask(const QString& name, const QString& mask)
{
    // Empty parts are skipped and each pattern is trimmed, so "*.bmp; *.jpg" works; an empty mask
    // matches nothing.
    for (QStringView pattern : QStringView(mask).split(u';', Qt::SkipEmptyParts))
        if (wildcardMatch(pattern.trimmed(), name))
            return true;
    return false;
}

QStringList ListerImagesDossier(const QString& folder, const QString& mask)
{
    QStringList out;
    QString base = folder;
    // Trailing separators are dropped so that exactly one "/" joins: "pics//" gives "pics/a.jpg".
    while (base.endsWith(u'/'))
        base.chop(1);
    for (const QString& name : sortedEntryNames(folder, false))
        if (matchesMask(name, mask))
            out.append(base + u'/' + name);
    return out;
}
