/*
 * Builds the category lists of each group from the language table's "D" lines.
 * ConstruireListesCategories sorts the lines by their second letter into six groups, then hands
 * each group to ListerCategorie with that group's catalogue folder. The "v" lines become the
 * drawingLabels lookup, keyed by kind letter plus French name, which drawingLabel reads.
 */
#include "CategoryLists.h"

#include "text/Names.h"

#include <QFileInfo>

QString categoryFolder(QChar group)
{
    // "a" and "m" share one folder; any other letter gives an empty folder.
    switch (group.unicode()) {
    case u'a':
    case u'm':
        return QStringLiteral("ensemble/meubles/");
    case u'p':
        return QStringLiteral("ensemble/partitions/");
    case u'z':
        return QStringLiteral("ensemble/pieces/");
    case u'o':
        return QStringLiteral("ornements/");
    case u'e':
        return QStringLiteral("bordures/");
    default:
        return QString();
    }
}

void ListerCategorie(const QStringList& groupLines, QStringList& codes, QStringList& labels,
                     const QString& folder, int n, const QString& dossierBase,
                     const QSet<QString>& knownCodes)
{
    codes.clear();
    labels.clear();
    // E.g. dossierBase "/data", folder "ensemble/meubles/" and code "mabcd" check
    // "/data/sources/plus_aff/ensemble/meubles/mabcd.zip".
    const QString archiveFolder = dossierBase + QStringLiteral("/sources/plus_aff/") + folder;
    for (const QString& line : groupLines) {
        const QString variant = ChampNumero(line, n);
        const QString code = variant.left(5);
        // A field shorter than five characters, or with an unknown code, is skipped. A code and
        // its label are appended together, so their positions stay parallel.
        if (code.size() < 5 || !knownCodes.contains(code))
            continue;
        if (!QFileInfo::exists(archiveFolder + code + QStringLiteral(".zip")))
            continue;
        codes.append(code);
        labels.append(variant.mid(5));
    }
}

void ConstruireListesCategories(const QStringList& tableLangues, int n,
                                const QString& dossierBase, const QSet<QString>& knownCodes,
                                CategoryLists& lists)
{
    struct Group {
        QChar letter;
        CategoryList* list;
        QStringList lines;
    };
    Group groups[] = {
        {u'a', &lists.a, {}}, {u'm', &lists.m, {}}, {u'p', &lists.p, {}},
        {u'z', &lists.z, {}}, {u'o', &lists.o, {}}, {u'e', &lists.e, {}},
    };
    for (const QString& line : tableLangues) {
        // mid(1) drops the "D" but keeps the group letter, as ListerCategorie expects; "v" lines
        // match no group here.
        if (line.size() < 2 || line.at(0) != u'D')
            continue;
        for (Group& group : groups)
            if (line.at(1) == group.letter)
                group.lines.append(line.mid(1));
    }
    for (Group& group : groups)
        ListerCategorie(group.lines, group.list->codes, group.list->labels,
                        categoryFolder(group.letter), n, dossierBase, knownCodes);
    lists.drawingLabels.clear();
    for (const QString& line : tableLangues) {
        if (line.size() < 3 || line.at(0) != u'D' || line.at(1) != u'v')
            continue;
        // Field 1 is the French text and field n the user's; both lose the five-character code.
        // The key is the kind letter (line.at(2)) plus the French name, e.g. "c" + French.
        const QString french = ChampNumero(line.mid(1), 1).mid(5);
        const QString label = ChampNumero(line.mid(1), n).mid(5);
        // With an empty French name or label no entry is made, so drawingLabel falls back to the
        // name itself.
        if (!french.isEmpty() && !label.isEmpty())
            lists.drawingLabels.insert(line.at(2) + french, label);
    }
}

QString drawingLabel(const CategoryLists& lists, DrawingNameKind kind, const QString& name)
{
    // The enum's value is the kind letter, so the key is built the same way as in
    // ConstruireListesCategories; a missing key returns the name given.
    return lists.drawingLabels.value(QChar(char16_t(kind)) + name, name);
}
