/*
 * Gathers a library's picture files in two steps: it first lists the folder and every sub-folder
 * reachable from it, depth first, and then asks each listed folder for its files that match the
 * mask. It drops any path that the index cannot hold. A set of canonical paths, shared through the
 * recursion, keeps a folder reached twice (for example through a link) from being listed again.
 */
#include "LibraryWalk.h"

#include "text/FolderListing.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

QString withoutTrailingSlash(QString folder)
{
    // The size check keeps a lone "/" as it is instead of emptying it, while "a//" becomes "a".
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// Appends the folder and, depth first, its sub-folders not walked yet.
void collectFolders(const QString& folder, QStringList& folders, QSet<QString>& walked)
{
    // An empty canonical path (a folder that cannot be resolved) ends that branch, as does a
    // folder already reached under another name.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || walked.contains(canonical))
        return;
    walked.insert(canonical);
    folders.append(folder);
    for (const QString& name : sortedEntryNames(folder, true))
        collectFolders(folder + u'/' + name, folders, walked);
}

// A control character would break the line of the index files, "¤" the record.
bool unfitForIndex(const QString& path)
{
    return std::any_of(path.cbegin(), path.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c == QChar(0x7F) || c == QChar(0x00A4); });
}

} // namespace

void ListerFichiersBibliotheque(const QString& folder, QStringList& files, const QString& mask)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    QStringList folders;
    QSet<QString> walked;
    // Trailing slashes are removed so that the paths joined below with "/" never hold "//".
    collectFolders(withoutTrailingSlash(folder), folders, walked);
    for (const QString& each : folders)
        for (const QString& file : ListerImagesDossier(each, mask))
            if (!unfitForIndex(file))
                files.append(file);
}
