/*
 * Loads the viewer's shield library and glossary word file and wraps the scrambling helpers.
 * loadShieldLibrary lists the .hqm names in the pictures folder, reads and unscrambles the shields
 * file, then lines it up with the names so LignesEcus[i] belongs to NomsEcus[i]. ChargerIndex
 * reads and unscrambles the word file. Each leaves its line list empty and returns false when its
 * file cannot be read.
 */
#include "ViewerData.h"

#include "WordOrder.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QHash>

namespace pellimar {

QString BrouillerLigne(const QString& text) { return CoderTexte(text); }
QString DebrouillerLigne(const QString& text) { return DecoderTexte(text); }
void DebrouillerListe(QStringList& lines) { DecoderListe(lines); }

bool SauverListeBrouillee(const QStringList& lines, const QString& path, QString* error)
{
    return EcrireListeCodee(lines, path, error);
}

QString ShieldLibrary::name(int shield) const
{
    return shield >= 0 && shield < NomsEcus.size() ? NomsEcus.at(shield) : QString();
}

QString ShieldLibrary::blazon(int shield) const
{
    if (shield < 0 || shield >= LignesEcus.size())
        return {};
    const QString& line = LignesEcus.at(shield);
    // Without ¤, indexOf gives -1 and the whole line is the blazon; otherwise the blazon is the
    // text after the first ¤.
    return line.mid(line.indexOf(QChar(0xA4)) + 1);
}

QStringList listShieldNames(const QString& picturesFolder)
{
    QStringList names;
    // size > 4 rejects a file named only ".hqm"; the suffix test is case-sensitive.
    for (const QString& file : sortedEntryNames(picturesFolder, false))
        if (file.size() > 4 && file.endsWith(QStringLiteral(".hqm")))
            names.append(NomSansExtension(file));
    sortWords(names);
    return names;
}

QStringList matchShieldLines(const QStringList& names, const QStringList& lines)
{
    const QChar sep(0xA4);
    // The name that begins a line: the text before its "¤" (none without one).
    const auto nameOf = [sep](const QString& line) {
        const qsizetype at = line.indexOf(sep);
        // at <= 0 also treats a line that starts with ¤ as unnamed.
        return at <= 0 ? QString() : line.left(at);
    };
    QHash<QString, qsizetype> byName;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = nameOf(lines[i]);
        // A repeated name keeps its first line.
        if (!name.isEmpty() && !byName.contains(name))
            byName.insert(name, i);
    }
    QStringList out;
    out.reserve(names.size());
    // Example: for names A, B, C and lines "A¤x", "y", "C¤z", A and C match by name, and B takes
    // "y" because the line at its position has no name; an unmatched name whose same-position line
    // has a name gets an empty line.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto named = byName.constFind(names[i]);
        if (named != byName.constEnd())
            out.append(lines[*named]);
        else if (i < lines.size() && nameOf(lines[i]).isEmpty())
            out.append(lines[i]);
        else
            out.append(QString());
    }
    return out;
}

bool loadShieldLibrary(const ViewerPaths& paths, ShieldLibrary& library, QString* error)
{
    library.NomsEcus = listShieldNames(paths.picturesFolder());
    QStringList lines;
    if (!textfile::readLines(paths.shieldsFile(), lines, error)) {
        library.LignesEcus.clear();
        return false;
    }
    DebrouillerListe(lines);
    library.LignesEcus = matchShieldLines(library.NomsEcus, lines);
    return true;
}

bool ChargerIndex(const ViewerPaths& paths, QStringList& motsIndex, QString* error)
{
    if (!textfile::readLines(paths.indexFile(), motsIndex, error)) {
        motsIndex.clear();
        return false;
    }
    DebrouillerListe(motsIndex);
    return true;
}

} // namespace pellimar
