/*
 * String helpers behind the libraries panel; none keeps state. Charge names split at their first "
 * - ", and drawings catalogue lines are filtered by their fields. Library lines are built and
 * parsed as flag, name, "¤", folder. Catalogue codes give the archive paths and the
 * "archive¤member" entries of cells.
 */
#include "LibrariesLists.h"

#include "DrawingsCatalogue.h"

#include "language/CategoryLists.h"
#include "text/FolderListing.h"
#include "text/Names.h"

#include <QDir>

#include <algorithm>

namespace librarieslists {

namespace {
const QString kGroupSeparator = QStringLiteral(" - ");
const QString kFieldSeparator = QString::fromUtf16(kDrawingsFieldSeparator);
const QString kEntryMark = QStringLiteral(".zip\u00A4");
} // namespace

QStringList sortedDistinct(const QStringList& texts)
{
    QStringList sorted = texts;
    // The sort is stable, so unique below keeps the first of texts equal but for case: "Lion",
    // "lion" gives "Lion".
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [](const QString& a, const QString& b) {
                                 return QString::compare(a, b, Qt::CaseInsensitive) == 0;
                             }),
                 sorted.end());
    return sorted;
}

QString chargeGroup(const QString& name)
{
    // Example: "A - B - C" has group "A" and category "B - C". A name without " - " is its own
    // group, with an empty category.
    const qsizetype at = name.indexOf(kGroupSeparator);
    return at < 0 ? name : name.left(at);
}

QString chargeCategory(const QString& name)
{
    const qsizetype at = name.indexOf(kGroupSeparator);
    return at < 0 ? QString() : name.mid(at + kGroupSeparator.size());
}

QStringList chargeGroups(const QStringList& names)
{
    QStringList groups;
    for (const QString& name : names)
        groups.append(chargeGroup(name));
    return sortedDistinct(groups);
}

QStringList chargeCategories(const QStringList& names, const QString& group)
{
    QStringList categories;
    // Neither sorted nor deduplicated.
    for (const QString& name : names)
        if (chargeGroup(name) == group)
            categories.append(chargeCategory(name));
    return categories;
}

QStringList drawingSubFolders(const QStringList& catalogueLines, const QString& category)
{
    QStringList subFolders;
    for (const QString& line : catalogueLines) {
        const QStringList fields = drawingsCatalogueFields(line);
        // A line without its four fields gives an empty list and is skipped. Fields compare with
        // case.
        if (!fields.isEmpty() && fields[0] == category)
            subFolders.append(fields[1]);
    }
    return sortedDistinct(subFolders);
}

QStringList drawingsOf(const QStringList& catalogueLines, const QString& category, const QString& subFolder)
{
    QStringList drawings;
    for (const QString& line : catalogueLines) {
        const QStringList fields = drawingsCatalogueFields(line);
        if (!fields.isEmpty() && fields[0] == category && fields[1] == subFolder)
            drawings.append(fields[2] + kFieldSeparator + fields[3]);
    }
    return drawings;
}

bool parseLibrary(const QString& line, Library& library)
{
    library = {};
    const qsizetype mark = line.indexOf(u'\u00A4');
    // mark < 1 rejects both a line without "¤" and one whose "¤" leaves no room for the flag.
    // Example: "1Lions¤C:/img" gives flag '1', name "Lions", folder "C:/img"; "1¤x" gives an empty
    // name.
    if (line.size() < 3 || mark < 1)
        return false;
    library.flag = line.at(0);
    library.name = line.mid(1, mark - 1);
    library.folder = line.mid(mark + 1);
    return true;
}

void tidyLibraries(QStringList& lines)
{
    lines.removeIf([](const QString& line) { return line.size() < 3; });
}

bool isAcceptableLibraryName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (c == u'\u00A4' || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
    return true;
}

QString libraryLine(bool withSubFolders, const QString& name, const QString& folder)
{
    // The line parseLibrary reads back: the flag, then the name up to the first "¤".
    return QString(withSubFolders ? u'1' : u'0') + name + u'\u00A4' + folder;
}

QString renamedLibraryLine(const QString& line, const QString& name)
{
    const qsizetype mark = line.indexOf(u'\u00A4');
    // A line that parseLibrary would reject comes back unchanged.
    if (line.isEmpty() || mark < 1)
        return line;
    return line.at(0) + name + line.mid(mark);
}

QString libraryChoiceText(const Library& library) { return library.name + QStringLiteral(" : ") + library.folder; }

QStringList libraryFolders(const QString& folder, bool withSubFolders)
{
    QStringList folders = {folder};
    if (withSubFolders)
        for (const QString& name : sortedEntryNames(folder, true))
            folders.append(joinPath(folder, name));
    return folders;
}

QString thumbnailArchiveOf(const QString& folder)
{
    QString clean = QDir::fromNativeSeparators(folder);
    // Trailing slashes are removed so that the last component is the folder's own name:
    // "C:/img/Lions/" gives "C:/img/Lions/Lions.ptb".
    while (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    const QString name = clean.mid(clean.lastIndexOf(u'/') + 1);
    return clean + u'/' + name + QStringLiteral(".ptb");
}

QString catalogueFolder(const QString& code)
{
    // The code's first letter alone chooses the folder.
    return code.isEmpty() ? QString() : categoryFolder(code.at(0));
}

QString chargeSizeFolder(int size)
{
    static const char* const folders[] = {"ensemble/meubles_gt/", "ensemble/meubles_mt/", "ensemble/meubles_pt/",
                                          "ensemble/meubles_tt/"};
    return size >= 0 && size < 4 ? QLatin1String(folders[size]) : QString();
}

CatalogueArchives archivesOfCode(const QString& code, const QString& plusAff, const QString& plus)
{
    const QString folder = catalogueFolder(code);
    const QString archive = code + QStringLiteral(".zip");
    CatalogueArchives archives;
    archives.display = plusAff + folder + archive;
    // A charge code (letter m) gets neither root nor folder: its size folder is put in front when
    // a cell is clicked.
    archives.source = code.startsWith(u'm') ? archive : plus + folder + archive;
    return archives;
}

QString catalogueEntry(const QString& archive, const QString& member)
{
    return archive + u'\u00A4' + member;
}

bool splitCatalogueEntry(const QString& entry, QString& archive, QString& member)
{
    // Example: ".../x.zip¤a.png" gives archive ".../x.zip", keeping the mark's first four
    // characters, and member "a.png". Both outputs are set even when the member is empty and false
    // is returned.
    const qsizetype at = entry.indexOf(kEntryMark, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    archive = entry.left(at + 4);
    member = entry.mid(at + kEntryMark.size());
    return !member.isEmpty();
}

} // namespace librarieslists
